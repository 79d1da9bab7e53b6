/*
 * Writes the pack's data texts from character records, character words and HSK entries, each in
 * the layout its declaration describes. Every text except the character list is built as lines,
 * each ended with CR LF through joinedLines. The details and readings are cut to fit DetailsWindow
 * and ReadingsLimit.
 */
#include "packtexts.h"

#include "characterrecords.h"
#include "characterwords.h"
#include "hskwords.h"

namespace pack {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// Every line, the last included, gets its CR LF; an empty list gives an empty text.
QString joinedLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + lineEnd;
    return text;
}

} // namespace

QString characterListText(const QList<CharacterRecord>& records)
{
    QString text;
    for (const CharacterRecord& record : records)
        text += record.character + u' ';
    return text;
}

QString pinyinText(const QList<CharacterRecord>& records)
{
    QStringList lines;
    for (const CharacterRecord& record : records)
        lines << u' ' + record.character + record.readings.main + u' ';
    return joinedLines(lines);
}

QString soundNameText(const QList<CharacterRecord>& records)
{
    QStringList lines;
    for (const CharacterRecord& record : records)
        lines << record.character + record.soundName + u' ';
    return joinedLines(lines);
}

QString readingsText(const QList<CharacterRecord>& records)
{
    QStringList lines;
    for (const CharacterRecord& record : records) {
        // Characters with fewer than two readings get no line.
        if (record.readings.all.size() < 2)
            continue;
        QString readings = record.readings.all.first();
        for (const QString& reading : record.readings.all.mid(1)) {
            // The first reading is always kept. After it, readings are added in order until one
            // would push the text past ReadingsLimit, and none after that one are tried: text of
            // 26 characters and a reading of 2 give 26 + 1 + 2 = 29 > 28, so it stops.
            if (readings.size() + 1 + reading.size() > ReadingsLimit)
                break;
            readings += u' ' + reading;
        }
        lines << record.character + readings;
    }
    return joinedLines(lines);
}

QString detailsText(const QList<CharacterRecord>& records, const CharacterWords& words)
{
    // The heading puts a CR LF before the first record too, so every record can be found as CR LF
    // followed by its character.
    QStringList lines{QStringLiteral("汉字 部首 笔画 结构 英语 [组词")};
    for (const CharacterRecord& record : records) {
        // What the page cuts from its window: from the radical to the CR LF of the line end.
        QString details = record.radical + u' ' + QString::number(record.strokes) + u' ' + record.structure + u' '
                          + record.character + u' ' + record.english + QStringLiteral(" [");
        for (const QString& word : words.wordsWith(record.character)) {
            // The limit counts the word, its space and the 2-character line end. Details of 190
            // characters take a 7-character word (190 + 7 + 1 + 2 = 200) but not an 8-character
            // one.
            if (details.size() + word.size() + 1 + lineEnd.size() > DetailsWindow)
                break;
            details += word + u' ';
        }
        lines << record.character + u' ' + details;
    }
    return joinedLines(lines);
}

QString dictionaryText(const QStringList& lines)
{
    return joinedLines(QStringList{QStringLiteral("汉英词典 Chinese-English dictionary")} + lines);
}

QString hskText(const QList<HskEntry>& entries)
{
    QStringList records;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const HskEntry& entry = entries[i];
        // The number is followed directly by the word, and the closing " \" leaves a space at the
        // end of the last field.
        records << QString::number(i + 1) + entry.word + u'/' + entry.partOfSpeech + u'/' + entry.pinyin + u'/'
                       + entry.english + u'/' + entry.englishPartOfSpeech + QStringLiteral(" \\");
    }
    return joinedLines(records);
}

QString writingLessonsText(const QStringList& lessons)
{
    return joinedLines(lessons);
}

} // namespace pack
