/*
 * Parses an author's lesson or dialogue source into an AuthoredText. parseAuthoredText removes
 * CRs, skips '#' lines and groups the other lines under their [section] header, then checks that
 * the sections the kind needs are present. It cuts the title and the text into three-line blocks
 * at blank lines, parses the new words in the lesson or the dialogue format, and splits the
 * writing list into single characters. Each error is a core::Error that starts with a 1-based line
 * number.
 */
#include "authoredcontent.h"

#include "core/error.h"

#include <QHash>
#include <QRegularExpression>

namespace pack {

namespace {

[[noreturn]] void fail(int line, const QString& what)
{
    throw core::Error(QStringLiteral("line %1: %2").arg(line).arg(what));
}

// A source line with its 1-based number, kept so that errors and blocks can point back to the
// file.
struct Line {
    int number;
    QString text;
};

NewWord lessonWord(const Line& line)
{
    // "营业员 yíngyèyuán (n.) clerk": the word, its pinyin up to the part of speech, then the English.
    const qsizetype space = line.text.indexOf(u' ');
    // Traced: in "营业员 yíngyèyuán (n.) clerk" the space is at 3 and " (" at 14, so mid(4, 10) is
    // the pinyin; the English starts after the ')' at 18 and gives "clerk".
    const qsizetype partOfSpeech = line.text.indexOf(QStringLiteral(" ("), space);
    const QString pinyin =
        space < 0 || partOfSpeech < 0 ? QString() : line.text.mid(space + 1, partOfSpeech - space - 1).trimmed();
    // A line without a space, or without " (" after it, gives an empty pinyin and fails.
    if (pinyin.isEmpty())
        fail(line.number, QStringLiteral("a new word is \"<word> <pinyin> (<part of speech>) <English>\""));
    return {line.text.left(space), pinyin, line.text,
            line.text.mid(line.text.indexOf(u')', partOfSpeech) + 1).trimmed(), line.number};
}

NewWord dialogueWord(const Line& line)
{
    // Colons inside the English are kept, because every part after the second is joined again. The
    // word and pinyin must not be blank, but the English may be.
    const QStringList parts = line.text.split(u':');
    if (parts.size() < 3 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
        fail(line.number, QStringLiteral("a new word is \"<word>:<pinyin>:<English>\""));
    return {parts[0].trimmed(), parts[1].trimmed(), line.text, parts.mid(2).join(u':').trimmed(), line.number};
}

// A blank line closes a block, and extra blank lines close nothing because finish ignores an empty
// block. The last block closes without a trailing blank line, and each block takes the line number
// of its pinyin line.
QList<SentenceBlock> blocksOf(const QList<Line>& lines)
{
    QList<SentenceBlock> blocks;
    QList<Line> block;
    const auto finish = [&] {
        if (block.isEmpty())
            return;
        if (block.size() != 3)
            fail(block.first().number,
                 QStringLiteral("a block has %1 lines, not three (pinyin, Chinese, English)").arg(block.size()));
        blocks << SentenceBlock{block[0].text, block[1].text, block[2].text, block[0].number};
        block.clear();
    };
    for (const Line& line : lines) {
        if (line.text.isEmpty())
            finish();
        else
            block << line;
    }
    finish();
    return blocks;
}

} // namespace

std::pair<QString, QString> splitSpeaker(const QString& line)
{
    // A name is 1 to 24 characters without colons or sentence punctuation, followed by a
    // full-width colon or by ": ". "Màikè: hi" splits as ("Màikè", "hi"), while "Note:x" keeps the
    // whole line, since an ASCII colon needs a following space.
    static const QRegularExpression speaker(QStringLiteral("^([^:：，。！？,.!?]{1,24})(?:：|: )(.*)$"));
    const QRegularExpressionMatch match = speaker.match(line);
    if (!match.hasMatch())
        return {QString(), line};
    return {match.captured(1), match.captured(2)};
}

AuthoredText parseAuthoredText(const QString& text, SourceKind kind)
{
    static const QStringList sections{QStringLiteral("title"), QStringLiteral("text"), QStringLiteral("background"),
                                      QStringLiteral("new words"), QStringLiteral("writing")};
    QHash<QString, QList<Line>> content;
    QString section;
    // Removing every CR lets CR LF and LF sources parse alike.
    const QStringList lines = QString(text).remove(u'\r').split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(u'#'))
            continue;
        // A header must start with '[' in its first column; trailing spaces are trimmed.
        if (line.startsWith(u'[') && line.trimmed().endsWith(u']')) {
            section = line.trimmed().mid(1).chopped(1);
            if (!sections.contains(section) || content.contains(section))
                fail(i + 1, QStringLiteral("\"%1\" is not a section, or a second one").arg(line.trimmed()));
            if ((section == u"background" || section == u"writing") && kind == SourceKind::Dialogue)
                fail(i + 1, QStringLiteral("a dialogue has no %1").arg(section));
            // Creates an empty entry, so a section that is present but empty still counts as
            // present and a repeat of it is caught.
            content[section];
            continue;
        }
        if (section.isEmpty()) {
            if (!line.trimmed().isEmpty())
                fail(i + 1, QStringLiteral("text before the first section"));
            continue;
        }
        // Only background lines keep their spaces; other lines are trimmed, so a line of spaces in
        // the text separates blocks.
        content[section] << Line{i + 1, section == u"background" ? line : line.trimmed()};
    }
    QStringList required{QStringLiteral("title"), QStringLiteral("text"), QStringLiteral("new words")};
    if (kind == SourceKind::Lesson)
        required << QStringLiteral("background") << QStringLiteral("writing");
    for (const QString& name : required) {
        if (!content.contains(name))
            fail(int(lines.size()), QStringLiteral("the section [%1] is missing").arg(name));
    }

    AuthoredText authored;
    const QList<SentenceBlock> title = blocksOf(content.value(QStringLiteral("title")));
    if (title.size() != 1)
        fail(content.value(QStringLiteral("title")).value(0).number,
             QStringLiteral("the title is one block of three lines"));
    authored.title = title.first();
    authored.blocks = blocksOf(content.value(QStringLiteral("text")));
    if (authored.blocks.isEmpty())
        fail(int(lines.size()), QStringLiteral("the text has no sentence block"));

    QStringList background;
    for (const Line& line : content.value(QStringLiteral("background")))
        background << line.text;
    // Blank lines at the start and end of the background are dropped; blank lines inside it stay.
    while (!background.isEmpty() && background.last().trimmed().isEmpty())
        background.removeLast();
    while (!background.isEmpty() && background.first().trimmed().isEmpty())
        background.removeFirst();
    authored.background = background.join(u'\n');

    for (const Line& line : content.value(QStringLiteral("new words"))) {
        // Blank lines in the word list are skipped, not parsed as words.
        if (!line.text.isEmpty())
            authored.words << (kind == SourceKind::Lesson ? lessonWord(line) : dialogueWord(line));
    }
    for (const Line& line : content.value(QStringLiteral("writing"))) {
        for (const QString& entry : line.text.split(u' ', Qt::SkipEmptyParts)) {
            // toUcs4 counts code points, so a character outside the BMP passes as one character.
            if (entry.toUcs4().size() != 1)
                fail(line.number, QStringLiteral("\"%1\" is not one character").arg(entry));
            authored.writing << entry;
        }
    }
    return authored;
}

} // namespace pack
