/*
 * Turns parsed lessons and dialogues into a content pack's files, recording list and animation
 * list. Problems are collected in the output rather than thrown. addLesson and addDialogue each
 * check their counts, run textLines over the title and blocks, then run wordSpeech over the new
 * words. textLines checks each pinyin line against its Chinese and assigns voices, and wordSpeech
 * compares each word with the aligned lines the text gave. The add functions fill in recording
 * paths after textLines, since lessons and dialogues name them differently, and append everything
 * to the shared AuthoredOutput.
 */
#include "authoredfiles.h"

#include "pinyinstyle.h"

#include <QRegularExpression>

namespace pack {

namespace {

QString joinedLines(const QStringList& lines)
{
    // Every file ends with exactly one newline after its last line; an empty list gives "\n".
    return lines.join(u'\n') + u'\n';
}

// Checks one pinyin text against its Chinese and the house style; returns the two aligned when they
// agree.
std::optional<AlignedPinyin> checkPinyin(const QString& pinyin, const QString& chinese, const AuthoredContext& context,
                                         const QString& where, QStringList& problems)
{
    // Unsplit words stop the check first. Disagreements with the Chinese, or a failed alignment,
    // stop it next. Only an aligned pair is checked for style, and style faults are reported
    // without withholding the alignment.
    const PinyinSplit split = splitPinyin(pinyin, context.spellings);
    for (const QString& word : split.unsplit)
        problems << QStringLiteral("%1: \"%2\" is no pinyin word").arg(where, word);
    if (!split.unsplit.isEmpty())
        return std::nullopt;
    const QStringList differences = disagreements(chinese, split.syllables, context.readingsOf, context.accepted);
    for (const QString& difference : differences)
        problems << where + QStringLiteral(": ") + difference;
    const std::optional<AlignedPinyin> aligned = alignPinyin(chinese, split.syllables);
    if (!differences.isEmpty() || !aligned)
        return std::nullopt;
    for (const QString& fault : styleFaults(*aligned))
        problems << where + QStringLiteral(": ") + fault;
    return aligned;
}

void checkCount(qsizetype count, int least, int most, const QString& what, const QString& where, QStringList& problems)
{
    if (count < least || count > most)
        problems << QStringLiteral("%1: %2 %3, not %4 to %5").arg(where).arg(count).arg(what).arg(least).arg(most);
}

QString lineOf(const QString& where, int lineNumber)
{
    return QStringLiteral("%1, line %2").arg(where).arg(lineNumber);
}

// Returns the voice of each named speaker of `blocks`: the two voices in turn in the order the speakers
// first speak, starting with the one that gives the most of the regular cast their own voice.
QHash<QString, AuthoredOutput::Voice> speakerVoices(const QList<SentenceBlock>& blocks)
{
    using Voice = AuthoredOutput::Voice;
    static const QHash<QString, Voice> cast{{QStringLiteral("安娜"), Voice::Main},
                                            {QStringLiteral("丽丽"), Voice::Main},
                                            {QStringLiteral("麦克"), Voice::Second},
                                            {QStringLiteral("大卫"), Voice::Second},
                                            {QStringLiteral("张伟"), Voice::Second}};
    // Speakers are listed from the Chinese lines in the order they first speak, each one once.
    QStringList speakers;
    for (const SentenceBlock& block : blocks)
        if (const QString name = splitSpeaker(block.chinese).first; !name.isEmpty() && !speakers.contains(name))
            speakers << name;
    // Even positions get Main when mainFirst is true, and Second otherwise.
    const auto turn = [](qsizetype i, bool mainFirst) {
        return (i % 2 == 0) == mainFirst ? Voice::Main : Voice::Second;
    };
    // Each known cast member adds 1 if its preset voice matches the main-first turn and subtracts
    // 1 if not; unknown speakers do not count. If the first speaker is a known Second voice and
    // the next a known Main, the score is -2, so the first speaker gets Second. A tie keeps
    // main-first.
    int fitsMainFirst = 0;
    for (qsizetype i = 0; i < speakers.size(); ++i)
        if (const auto known = cast.constFind(speakers[i]); known != cast.constEnd())
            fitsMainFirst += *known == turn(i, true) ? 1 : -1;
    QHash<QString, Voice> voices;
    for (qsizetype i = 0; i < speakers.size(); ++i)
        voices.insert(speakers[i], turn(i, fitsMainFirst >= 0));
    return voices;
}

// The text lines of the title and the blocks, their recordings (without paths), and the pinyin lines
// that agree with their Chinese.
QStringList textLines(const AuthoredText& text, const AuthoredContext& context, const QString& where,
                      QStringList& problems, QList<AuthoredOutput::Recording>& spoken, QList<AlignedPinyin>& aligned)
{
    const QHash<QString, AuthoredOutput::Voice> voices = speakerVoices(text.blocks);
    QStringList lines{text.title.pinyin, text.title.chinese, text.title.english};
    const auto check = [&](const SentenceBlock& block, const QString& at) {
        if (const auto line = checkPinyin(block.pinyin, block.chinese, context, at, problems))
            aligned << *line;
    };
    check(text.title, lineOf(where, text.title.lineNumber) + QStringLiteral(", title"));
    // The title gets a recording of its own spoken pinyin, placed first, before any block.
    spoken << AuthoredOutput::Recording{{}, spokenPinyin(text.title.pinyin, text.title.chinese, context.spellings)};
    for (const SentenceBlock& block : text.blocks) {
        const QString at = lineOf(where, block.lineNumber);
        const auto [pinyinName, pinyin] = splitSpeaker(block.pinyin);
        const auto [chineseName, chinese] = splitSpeaker(block.chinese);
        const auto [englishName, english] = splitSpeaker(block.english);
        // The speaker must be named on all three lines or on none.
        if (pinyinName.isEmpty() != chineseName.isEmpty() || chineseName.isEmpty() != englishName.isEmpty())
            problems << at + QStringLiteral(": the speaker is not named on all three lines");
        // The names are checked with the line; the recordings leave them out.
        check(block, at);
        spoken << AuthoredOutput::Recording{{},
                                            spokenPinyin(pinyin, chinese, context.spellings),
                                            voices.value(chineseName, AuthoredOutput::Voice::Main)};
        // The output text keeps the speaker names; only the recordings drop them.
        lines << block.pinyin << block.chinese << block.english;
    }
    return lines;
}

// Checks the new words against the text (`aligned`: its pinyin lines that agree with their Chinese)
// and returns what each speaks.
QStringList wordSpeech(const AuthoredText& text, const AuthoredContext& context, const QList<AlignedPinyin>& aligned,
                       const QString& where, QStringList& problems)
{
    // The search text is the title followed by every block's Chinese.
    QString chinese = text.title.chinese;
    for (const SentenceBlock& block : text.blocks)
        chinese += block.chinese;
    QStringList spoken;
    for (const NewWord& word : text.words) {
        const QString at = QStringLiteral("%1, new word %2").arg(lineOf(where, word.lineNumber), word.word);
        // A separable word (打折 in 打八折) may have a few characters between its two.
        const QStringList characters = hanCharacters(word.word);
        // Only words of exactly two Han characters get this allowance, and the gap may be any one
        // to three characters.
        const bool separated =
            characters.size() == 2
            && QRegularExpression(QRegularExpression::escape(characters[0]) + QStringLiteral(".{1,3}")
                                  + QRegularExpression::escape(characters[1]))
                   .match(chinese)
                   .hasMatch();
        if (!chinese.contains(word.word) && !separated)
            problems << at + QStringLiteral(": not in the title or the text");
        // Only a word whose own pinyin checks out is compared with the text's other writings of
        // it.
        if (const auto wordPinyin = checkPinyin(word.pinyin, word.word, context, at, problems)) {
            for (const QString& other : otherWritings(*wordPinyin, aligned))
                problems
                    << QStringLiteral("%1: written \"%2\", but the text writes \"%3\"").arg(at, word.pinyin, other);
        }
        // Added even when problems were found, so the result has one entry per new word, which the
        // add functions index in step with the words.
        spoken << spokenPinyin(word.pinyin, word.word, context.spellings);
    }
    return spoken;
}

} // namespace

QString AuthoredOutput::recordingList() const
{
    // Each line is the path, a tab, "pinyin" or "pinyin-male" for the voice, a tab and the spoken
    // text.
    QString list = QStringLiteral("# The recordings of the authored lessons and dialogues.\n");
    for (const Recording& recording : recordings)
        list += recording.path
                + (recording.voice == Voice::Main ? QStringLiteral("\tpinyin\t") : QStringLiteral("\tpinyin-male\t"))
                + recording.spoken + u'\n';
    return list;
}

QString AuthoredOutput::animationList() const
{
    QString list;
    for (const Animation& animation : animations)
        list += animation.character + u' ' + animation.path + u'\n';
    return list;
}

void addLesson(AuthoredOutput& output, int number, const AuthoredText& lesson, const AuthoredContext& context)
{
    const QString where = QStringLiteral("lesson %1").arg(number);
    // For lesson 3 the folder is "lesson/3/" and the stem "lesson/3/3". The title becomes
    // "lesson/3/3-0.mp3", the blocks follow from -1, and the words get "lesson/3/3-c0.mp3" onward.
    const QString folder = QStringLiteral("lesson/%1/").arg(number);
    const QString stem = folder + QString::number(number);
    checkCount(lesson.blocks.size(), 8, 20, QStringLiteral("sentence blocks"), where, output.problems);
    checkCount(lesson.words.size(), 8, 20, QStringLiteral("new words"), where, output.problems);
    checkCount(lesson.writing.size(), 4, 8, QStringLiteral("writing characters"), where, output.problems);

    QList<AuthoredOutput::Recording> spoken;
    QList<AlignedPinyin> aligned;
    const QStringList text = textLines(lesson, context, where, output.problems, spoken, aligned);
    for (qsizetype k = 0; k < spoken.size(); ++k) {
        spoken[k].path = QStringLiteral("%1-%2.mp3").arg(stem).arg(k);
        output.recordings << spoken[k];
    }
    const QStringList words = wordSpeech(lesson, context, aligned, where, output.problems);
    QStringList wordLines;
    for (qsizetype i = 0; i < lesson.words.size(); ++i) {
        // Word lines are numbered from 1 ("1.<line>"), while their recordings count from c0.
        wordLines << QStringLiteral("%1.%2").arg(i + 1).arg(lesson.words[i].line);
        output.recordings << AuthoredOutput::Recording{QStringLiteral("%1-c%2.mp3").arg(stem).arg(i), words[i]};
    }
    QStringList writingLines;
    QSet<QString> names;
    for (const QString& character : lesson.writing) {
        const QString name = context.soundNames.value(character);
        // A character without a sound name is reported and left out of the lines and animations.
        if (name.isEmpty()) {
            output.problems << QStringLiteral("%1, writing %2: not one of the common characters").arg(where, character);
            continue;
        }
        // A name used twice is reported, but the character is still written, so two animations can
        // share one path.
        if (names.contains(name))
            output.problems
                << QStringLiteral("%1, writing %2: another character is also named %3").arg(where, character, name);
        names.insert(name);
        writingLines << character + u' ' + name;
        output.animations << AuthoredOutput::Animation{character, folder + name + QStringLiteral(".swf")};
    }
    // Four files: the text, the background (_bj), the word list (_sc) and the writing list (_sz).
    output.files << AuthoredOutput::File{stem + QStringLiteral(".txt"), joinedLines(text)}
                 << AuthoredOutput::File{stem + QStringLiteral("_bj.txt"), lesson.background + u'\n'}
                 << AuthoredOutput::File{stem + QStringLiteral("_sc.txt"), joinedLines(wordLines)}
                 << AuthoredOutput::File{stem + QStringLiteral("_sz.txt"), joinedLines(writingLines)};
}

void addDialogue(AuthoredOutput& output, const QString& category, const QString& name, const AuthoredText& dialogue,
                 const AuthoredContext& context)
{
    const QString where = QStringLiteral("dialogue %1/%2").arg(category, name);
    const QString folder = QStringLiteral("dialog/%1/%2/").arg(category, name);
    checkCount(dialogue.blocks.size(), 6, 16, QStringLiteral("sentence blocks"), where, output.problems);
    checkCount(dialogue.words.size(), 4, 12, QStringLiteral("new words"), where, output.problems);
    // The English title must equal the dialogue's name exactly.
    if (dialogue.title.english != name)
        output.problems << QStringLiteral("%1: the English title is \"%2\"").arg(where, dialogue.title.english);

    QList<AuthoredOutput::Recording> spoken;
    QList<AlignedPinyin> aligned;
    const QStringList text = textLines(dialogue, context, where, output.problems, spoken, aligned);
    // The title of a dialogue is not played: its recording is left out.
    for (qsizetype k = 1; k < spoken.size(); ++k) {
        // Since k starts at 1, the first block is "1.mp3" in the dialogue folder, as in
        // "dialog/food/Ordering/1.mp3".
        spoken[k].path = QStringLiteral("%1%2.mp3").arg(folder).arg(k);
        output.recordings << spoken[k];
    }
    const QStringList words = wordSpeech(dialogue, context, aligned, where, output.problems);
    QStringList wordLines;
    for (qsizetype m = 0; m < dialogue.words.size(); ++m) {
        // Dialogue word lines are not numbered; their recordings are sc1 onward.
        wordLines << dialogue.words[m].line;
        output.recordings << AuthoredOutput::Recording{QStringLiteral("%1sc%2.mp3").arg(folder).arg(m + 1), words[m]};
    }
    // A dialogue has only two files: the text and the new words.
    output.files << AuthoredOutput::File{folder + QStringLiteral("dialog.txt"), joinedLines(text)}
                 << AuthoredOutput::File{folder + QStringLiteral("newword.txt"), joinedLines(wordLines)};
}

} // namespace pack
