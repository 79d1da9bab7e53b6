// pelorin-pack: builds the content pack from open data, and checks a finished data tree.
//
//   pelorin-pack build --unihan DIR --cedict FILE --decomposition FILE --word-frequency FILE
//                      --hsk20 FILE --hsk20-levels FILE --hsk30 FILE --reviewed DIR --cards FILE
//                      --lessons DIR --dialogues DIR --out DATA_DIR --work DIR
//   pelorin-pack check PROGRAM_DIR
//
// build writes the character texts, the dictionary and the HSK vocabulary (scrambled as the program
// reads them), the character list, the writing lessons, the picture-card lists and the authored
// lessons and dialogues into DATA_DIR, and into DIR the plain sound-name text and the lesson
// animation list (for the stroke-animation writer) and the recording lists of every syllable and of
// the authored texts. The same inputs give the same bytes. It prints the mean HSK level of each
// lesson's new words and warns of new words an earlier lesson already teaches. check reads a
// finished tree as the pages do, prints its figures and fails when a page would find something
// missing.

#include "authoredcontent.h"
#include "authoredfiles.h"
#include "cardsource.h"
#include "cedict.h"
#include "characterrecords.h"
#include "characterwords.h"
#include "components.h"
#include "dictionarytext.h"
#include "hskwords.h"
#include "lessoncurve.h"
#include "packcheck.h"
#include "packtexts.h"
#include "pinyinmarks.h"
#include "readings.h"
#include "sourcefiles.h"
#include "syllableset.h"
#include "tonecontour.h"
#include "unihan.h"
#include "wordfrequency.h"
#include "writinglessonplan.h"

#include "content/datakeys.h"
#include "content/scrambledfilestream.h"
#include "core/error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTextStream>

#include <algorithm>

namespace {

// Progress and the summary share this one stdout stream. Plain "\n" does not flush it; only the
// explicit Qt::flush calls do.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Numbered steps with the time each took, so a long build shows where it is.
class Progress {
public:
    // The step count is only printed after the slash; step() does not check the running number
    // against it.
    explicit Progress(int steps)
        : m_steps(steps)
    {
    }

    // Ends the previous step's line with its time, then prints the next header without a newline.
    // A step's line thus reads "[3/10] Choosing readings, radicals and structures... 412 ms".
    void step(const QString& what)
    {
        finish();
        out() << "[" << ++m_step << "/" << m_steps << "] " << what << "..." << Qt::flush;
        m_timer.start();
    }
    // Does nothing when no step is running. Invalidating the timer keeps a second call from
    // printing the same time twice.
    void finish()
    {
        if (m_timer.isValid())
            out() << " " << m_timer.elapsed() << " ms\n" << Qt::flush;
        m_timer.invalidate();
    }

private:
    int m_steps;
    int m_step = 0;
    QElapsedTimer m_timer;
};

// Creates any missing parent folders first. QSaveFile replaces the target only on commit(), so a
// failed write leaves an earlier file at the path unchanged.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw core::Error(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

// The characters the writing page shows before a lesson is chosen: its first lesson.
const QString firstWritingLesson = QStringLiteral("一二三四五六七八九十百千万个上中下左右前后东西南北金木水");

// English for characters the Han database gives none: the glosses of the dictionary's
// single-character entry, lower-case readings first.
QHash<QString, QString> englishOfCharacters(const QList<pack::CedictEntry>& entries)
{
    QHash<QString, QString> english;
    QSet<QString> fromLowerCase;
    // A character's English is final once an entry with lower-case pinyin supplies it. An entry
    // with capitalised pinyin fills in only while no entry has done so, and a later lower-case
    // entry replaces it.
    for (const pack::CedictEntry& entry : entries) {
        const QString& character = entry.simplified;
        if (character.size() != 1 || entry.glosses.isEmpty() || fromLowerCase.contains(character))
            continue;
        // Capitalised dictionary pinyin marks a proper-name reading, which ranks below a
        // lower-case one.
        const bool lowerCase = !entry.pinyin.front().isUpper();
        if (english.contains(character) && !lowerCase)
            continue;
        english.insert(character, entry.glosses.join(QStringLiteral("; ")));
        if (lowerCase)
            fromLowerCase.insert(character);
    }
    return english;
}

QString requiredValue(const QCommandLineParser& parser, const char* name)
{
    // An option given with an empty path fails here the same way as an absent one.
    const QString value = parser.value(QString::fromLatin1(name));
    if (value.isEmpty())
        throw core::Error(QStringLiteral("pelorin-pack build: --%1 is missing").arg(QString::fromLatin1(name)));
    return value;
}

// The lessons (lessons/NN.txt) and dialogues (dialogues/<category>/<name>.txt), checked: every
// problem of every file is listed before the build fails.
pack::AuthoredOutput authoredContent(const QCommandLineParser& parser, const pack::ReadingChooser& readings,
                                     const QList<pack::CedictEntry>& cedict, const pack::SyllableSet& syllables,
                                     const QList<pack::CharacterRecord>& records, const QHash<QString, int>& hskLevels)
{
    // Lower-case readings of the dictionary's single-character entries. These are appended to the
    // chooser's readings, so an authored text may use a reading that the Han data does not give.
    QHash<QString, QStringList> dictionaryReadings;
    for (const pack::CedictEntry& entry : cedict) {
        if (entry.simplified.size() == 1 && !entry.pinyin.front().isUpper())
            dictionaryReadings[entry.simplified] << pack::markedSyllable(entry.pinyin);
    }
    pack::AuthoredContext context;
    context.spellings = syllables.spellings();
    // Captures readings and dictionaryReadings by reference, so the context is only usable within
    // this function, where it is consumed.
    context.readingsOf = [&](const QString& character) {
        return readings.of(character).all + dictionaryReadings.value(character);
    };
    for (const pack::CharacterRecord& record : records)
        context.soundNames.insert(record.character, record.soundName);
    // One accepted entry per line. Blank lines and lines starting with # are skipped, and the rest
    // are trimmed.
    for (const QString& line : pack::readSourceText(requiredValue(parser, "accepted-pinyin")).split(u'\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            context.accepted.insert(line.trimmed());
    }

    pack::AuthoredOutput output;
    // Turns a parse error into a problem line with the path, so every file is still checked before
    // the build stops.
    const auto parsed = [&](const QString& path, pack::SourceKind kind) -> std::optional<pack::AuthoredText> {
        try {
            return pack::parseAuthoredText(pack::readSourceText(path), kind);
        } catch (const core::Error& error) {
            output.problems << QStringLiteral("%1: %2").arg(path, error.text());
            return std::nullopt;
        }
    };
    const QDir lessons(requiredValue(parser, "lessons"));
    QList<pack::LessonWords> lessonWords;
    for (const QString& name : lessons.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        bool isNumber = false;
        // The file name without ".txt" must be a number. A file such as intro.txt is still parsed,
        // so its errors are counted, but it is then left out.
        const int number = name.chopped(4).toInt(&isNumber);
        if (const auto lesson = parsed(lessons.filePath(name), pack::SourceKind::Lesson); lesson && isNumber) {
            pack::addLesson(output, number, *lesson, context);
            // Lessons that failed to parse never reach lessonWords, so the repeat warnings and the
            // grading cover only the parsed lessons.
            lessonWords << pack::LessonWords{number, lesson->words};
        }
    }
    output.repeats = pack::repeatedNewWords(lessonWords);
    output.grading = pack::gradeLines(lessonWords, hskLevels);
    const QDir dialogues(requiredValue(parser, "dialogues"));
    // Each sub-folder is a dialogue category. Folders and files are listed sorted by name, so the
    // output order is the same on every run.
    for (const QString& category : dialogues.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(dialogues.filePath(category));
        for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            if (const auto dialogue = parsed(folder.filePath(name), pack::SourceKind::Dialogue))
                pack::addDialogue(output, category, name.chopped(4), *dialogue, context);
        }
    }
    // One error lists every collected problem: a header with the count, then each problem on an
    // indented line.
    if (!output.problems.isEmpty())
        throw core::Error(QStringLiteral("The lessons and dialogues have %1 problems:\n  %2")
                              .arg(output.problems.size())
                              .arg(output.problems.join(QStringLiteral("\n  "))));
    return output;
}

// The characters of the pack: the 3500 common ones with their records, and the pinyin table of the
// conversion page, which holds the whole general standard table.
struct Characters {
    QList<pack::CharacterRecord> common;
    QList<pack::CharacterRecord> converted;
};

Characters chooseCharacters(const pack::Unihan& unihan, const pack::ReadingChooser& readings,
                            const pack::ComponentChooser& components, const QList<pack::CedictEntry>& cedict)
{
    // The first 3500 characters get full records. mid(common.size()) skips exactly as many entries
    // of the longer list, which assumes both lists start with the same characters.
    const QStringList common = unihan.generalStandard(3500);
    Characters characters;
    characters.common = pack::characterRecords(common, unihan, readings, components, englishOfCharacters(cedict));
    characters.converted = characters.common;
    for (const QString& character : unihan.generalStandard(8105).mid(common.size())) {
        const pack::Readings r = readings.of(character);
        // A character beyond the common set enters the pinyin table with its readings only, and
        // only when a main reading was chosen.
        if (!r.main.isEmpty())
            characters.converted << pack::CharacterRecord{.character = character, .readings = r};
    }
    return characters;
}

pack::WritingLessonPlan planWritingLessons(const QList<pack::CharacterRecord>& records,
                                           const pack::WordFrequency& frequency)
{
    QList<pack::NamedCharacter> byFrequency;
    QHash<QString, QString> soundNames;
    for (const pack::CharacterRecord& record : records) {
        byFrequency << pack::NamedCharacter{record.character, record.soundName};
        soundNames.insert(record.character, record.soundName);
    }
    // A stable sort by falling frequency keeps the record order among characters of equal
    // frequency.
    std::stable_sort(byFrequency.begin(), byFrequency.end(), [&](const auto& a, const auto& b) {
        return frequency.ofCharacter(a.character) > frequency.ofCharacter(b.character);
    });
    QList<pack::NamedCharacter> first;
    // A first-lesson character with no record gets an empty sound name from value().
    for (const QChar character : firstWritingLesson)
        first << pack::NamedCharacter{QString(character), soundNames.value(QString(character))};
    // The page plays zhong1_1.swf on entry, as the animation of 中: no other character takes that file.
    return pack::planWritingLessons(first, byFrequency, 10, {{1, QStringLiteral("zhong1")}});
}

// Every syllable to record: the readings of the table, the other tones of known syllables that the
// dictionary's words use, and the syllables of the HSK words and cards, which must all have a name.
pack::SyllableSet collectSyllables(const QList<pack::CharacterRecord>& converted,
                                   const QList<pack::CedictEntry>& cedict, const QList<pack::HskEntry>& hsk,
                                   const QList<pack::CardCategory>& cards)
{
    pack::SyllableSet syllables;
    // First the readings of the whole table, in marked pinyin.
    for (const pack::CharacterRecord& record : converted)
        for (const QString& reading : record.readings.all)
            syllables.addMarked(reading);
    // This snapshot is taken before the dictionary pass, so only spellings from the table count as
    // known.
    const QSet<QString> spellings = syllables.spellings();
    for (const pack::CedictEntry& entry : cedict)
        for (const QString& syllable : entry.pinyin.split(u' ', Qt::SkipEmptyParts)) {
            // A numbered dictionary syllable is added only when its sound name without the last
            // character is a known spelling. Syllables that give an empty name, or whose spelling
            // the table lacks, are skipped.
            const QString name = pack::soundNameOfNumbered(syllable);
            if (!name.isEmpty() && spellings.contains(name.chopped(1)))
                syllables.add(name);
        }
    // addMarked returns the syllables it could not name. They are gathered over all HSK words and
    // cards, so a single error lists them all.
    QStringList unnamed;
    for (const pack::HskEntry& entry : hsk)
        unnamed << syllables.addMarked(entry.pinyin);
    for (const pack::CardCategory& category : cards)
        for (const pack::Card& card : category.cards)
            unnamed << syllables.addMarked(card.line.section(u',', 2));
    if (!unnamed.isEmpty())
        throw core::Error(QStringLiteral("These syllables of the HSK words or cards have no recording name: %1")
                              .arg(unnamed.join(u' ')));
    return syllables;
}

// What the build writes, gathered by the steps before.
struct PackContents {
    Characters characters;
    pack::CharacterWords words;
    QStringList dictionary;
    QList<pack::HskEntry> hsk;
    pack::WritingLessonPlan lessons;
    QList<pack::CardCategory> cards;
    pack::SyllableSet syllables;
    pack::AuthoredOutput authored;
};

void writeDataTree(const QDir& data, const PackContents& pack)
{
    const content::DataKeys keys = content::DataKeys::builtIn();
    // UTF-16 with its mark: the program reads it straight into its texts, the quickest load at start.
    const auto scrambled = [](const QString& text, const QByteArray& key) {
        // A new encoder for each call, so every scrambled file starts with its own byte-order
        // mark.
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return content::scramble(utf16.encode(text), key);
    };
    const QList<pack::CharacterRecord>& records = pack.characters.common;
    writeFile(data.filePath(QStringLiteral("py/py.txt")),
              scrambled(pack::pinyinText(pack.characters.converted), keys.general));
    writeFile(data.filePath(QStringLiteral("py/ws.txt")), scrambled(pack::soundNameText(records), keys.general));
    writeFile(data.filePath(QStringLiteral("py/hzjm.txt")),
              scrambled(pack::detailsText(records, pack.words), keys.general));
    writeFile(data.filePath(QStringLiteral("py/dyjm.txt")), scrambled(pack::readingsText(records), keys.general));
    writeFile(data.filePath(QStringLiteral("zy/dictjm.txt")),
              scrambled(pack::dictionaryText(pack.dictionary), keys.general));
    // The HSK text is scrambled with its own key, and the other scrambled texts use the general
    // key.
    writeFile(data.filePath(QStringLiteral("hsk/cs.txt")), scrambled(pack::hskText(pack.hsk), keys.hsk));
    // From here on the files are plain UTF-8, without a mark or scrambling.
    writeFile(data.filePath(QStringLiteral("xxnr/3500.txt")), pack::characterListText(records).toUtf8());
    writeFile(data.filePath(QStringLiteral("swf/xxhz.txt")), pack::writingLessonsText(pack.lessons.lessons).toUtf8());
    QStringList categoryNames;
    for (const pack::CardCategory& category : pack.cards) {
        categoryNames << category.name;
        QString list;
        for (const pack::Card& card : category.cards)
            list += card.line + QStringLiteral("\r\n");
        writeFile(data.filePath(QStringLiteral("picture/%1/%1-list.txt").arg(category.name)), list.toUtf8());
    }
    // Names the categories in the order of the card source, with CR LF after each, the last
    // included.
    writeFile(data.filePath(QStringLiteral("picture/card_list.txt")),
              (categoryNames.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    for (const pack::AuthoredOutput::File& file : pack.authored.files)
        writeFile(data.filePath(file.path), file.text.toUtf8());
}

// The lists the later build steps read: sound names for the animations, syllables and authored
// texts to record, the lesson animations to draw.
void writeWorkFiles(const QDir& work, const PackContents& pack)
{
    // The same sound-name text as py/ws.txt, but as plain UTF-8 for the animation writer.
    writeFile(work.filePath(QStringLiteral("ws.txt")), pack::soundNameText(pack.characters.common).toUtf8());
    writeFile(work.filePath(QStringLiteral("syllables.tsv")), pack.syllables.recordingList().toUtf8());
    writeFile(work.filePath(QStringLiteral("authored.tsv")), pack.authored.recordingList().toUtf8());
    writeFile(work.filePath(QStringLiteral("lesson-animations.txt")), pack.authored.animationList().toUtf8());
}

void printSummary(const PackContents& pack)
{
    out() << "characters " << pack.characters.common.size() << ", pinyin table " << pack.characters.converted.size()
          << ", HSK words " << pack.hsk.size() << ", dictionary lines " << pack.dictionary.size() << ", syllables "
          << pack.syllables.names().size() << ", writing lessons " << pack.lessons.lessons.join(QString()).size()
          << " characters\n";
    // The plan's left-over characters are printed only when there are any.
    if (!pack.lessons.left.isEmpty())
        out() << pack.lessons.left.size() << " characters share their sound name with a character of every writing "
              << "lesson and have no animation: " << pack.lessons.left.join(QString()) << "\n";
    out() << "The HSK 3.0 level of each lesson's new words (7 for 7-9), on average:\n";
    for (const QString& line : pack.authored.grading)
        out() << "  " << line << "\n";
    for (const QString& repeat : pack.authored.repeats)
        out() << "warning: " << repeat << "\n";
    // The count is printed even when it is zero.
    out() << "new words repeated from earlier lessons: " << pack.authored.repeats.size() << "\n";
}

int build(const QCommandLineParser& parser)
{
    const auto value = [&](const char* name) { return requiredValue(parser, name); };
    // Reading --reviewed first makes a missing option fail before the long Unihan read starts.
    const QDir reviewed(value("reviewed"));

    // Ten equals the number of step() calls below; adding a step needs this count raised.
    Progress progress(10);
    progress.step(QStringLiteral("Reading the Unicode Han database"));
    QStringList unihanFiles;
    // The three Unihan files, read from the compressed .txt.bz2 form inside the --unihan folder.
    for (const char* name : {"Unihan_OtherMappings", "Unihan_Readings", "Unihan_IRGSources"})
        unihanFiles << QDir(value("unihan")).filePath(QString::fromLatin1(name) + u".txt.bz2");
    const pack::Unihan unihan = pack::Unihan::read(unihanFiles);

    progress.step(QStringLiteral("Reading the dictionary and the word frequencies"));
    const QList<pack::CedictEntry> cedict = pack::parseCedict(pack::readSourceText(value("cedict")));
    const pack::WordFrequency frequency = pack::WordFrequency::parse(pack::readSourceText(value("word-frequency")));

    progress.step(QStringLiteral("Choosing readings, radicals and structures"));
    const pack::ReadingChooser readings(
        unihan, pack::parseReadingExceptions(pack::readSourceText(reviewed.filePath(QStringLiteral("readings.txt")))));
    const pack::ComponentChooser components(
        unihan, pack::readSourceText(value("decomposition")),
        pack::parseComponentExceptions(pack::readSourceText(reviewed.filePath(QStringLiteral("components.txt")))));
    // Not const, because it is moved into the contents at the end.
    Characters characters = chooseCharacters(unihan, readings, components, cedict);

    progress.step(QStringLiteral("Choosing the HSK words"));
    // Kept as text because it is parsed twice: here for the HSK words, and later for the HSK 3.0
    // levels used in grading.
    const QString hsk30 = pack::readSourceText(value("hsk30"));
    QList<pack::HskEntry> hsk =
        pack::hskEntries(pack::readSourceBytes(value("hsk20")), hsk30, pack::readSourceText(value("hsk20-levels")));
    QStringList hskWords;
    for (const pack::HskEntry& entry : hsk)
        hskWords << entry.word;

    progress.step(QStringLiteral("Ranking the words of each character"));
    // The word ranking takes the dictionary, the frequencies and the chosen HSK word list.
    pack::CharacterWords words(cedict, frequency, hskWords);

    progress.step(QStringLiteral("Ordering the dictionary"));
    QStringList dictionary = pack::dictionaryLines(cedict, frequency);

    progress.step(QStringLiteral("Planning the writing lessons"));
    pack::WritingLessonPlan lessons = planWritingLessons(characters.common, frequency);

    progress.step(QStringLiteral("Collecting the syllables"));
    QList<pack::CardCategory> cards = pack::parseCardSource(pack::readSourceText(value("cards")));
    pack::SyllableSet syllables = collectSyllables(characters.converted, cedict, hsk, cards);

    progress.step(QStringLiteral("Checking the lessons and dialogues"));
    // hsk30Levels throws when a column is missing, which stops the build before anything is
    // written.
    pack::AuthoredOutput authored =
        authoredContent(parser, readings, cedict, syllables, characters.common, pack::hsk30Levels(hsk30));

    progress.step(QStringLiteral("Writing the data texts"));
    // Every gathered result is moved into one aggregate; none of the named locals is used after
    // this.
    const PackContents contents{std::move(characters), std::move(words), std::move(dictionary), std::move(hsk),
                                std::move(lessons),    std::move(cards), std::move(syllables),  std::move(authored)};
    // The data tree is written before the work files. A failure in between leaves a new data tree
    // next to the older work files.
    writeDataTree(QDir(value("out")), contents);
    writeWorkFiles(QDir(value("work")), contents);
    // Ends the last step's timing line before the summary prints its own lines.
    progress.finish();
    printSummary(contents);
    return 0;
}

int check(const QString& root)
{
    // Reads the finished tree with the built-in keys, the same ones the build scrambles with.
    const pack::PackCheck result = pack::checkPack(root, content::DataKeys::builtIn());
    for (const QString& line : pack::figureLines(result.figures))
        out() << line << "\n";
    // The tone survey reads the syllable recordings under data/mp3 of the program folder.
    const pack::ToneSurvey tones = pack::surveyTones(root + QStringLiteral("/data/mp3"));
    for (const QString& line : pack::toneTableLines(tones))
        out() << line << "\n";
    QTextStream err(stderr);
    // Tone problems end the check at once with exit code 1, before the pack's own problems are
    // printed.
    if (const QStringList toneProblems = pack::toneProblems(tones); !toneProblems.isEmpty()) {
        err << "The syllable recordings of " << root << "/data/mp3 do not carry their tones:\n";
        for (const QString& problem : toneProblems)
            err << "  " << problem << "\n";
        return 1;
    }
    // A recording heard as another tone is only reported; it does not fail the check.
    if (!tones.mismatches.isEmpty())
        out() << "heard as another tone: " << tones.mismatches.join(QStringLiteral("; ")) << "\n";
    if (result.problems.isEmpty())
        return 0;
    err << "The content pack in " << root << "/data has " << result.problems.size() << " problems:\n";
    // At most 60 problems are listed, followed by "..." when there are more.
    for (const QString& problem : result.problems.mid(0, 60))
        err << "  " << problem << "\n";
    if (result.problems.size() > 60)
        err << "  ...\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the content pack from open data, and checks a data tree."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("build, or check PROGRAM_DIR"));
    // Every option takes a path. Both commands accept all of them, but check reads none.
    for (const char* name : {"unihan", "cedict", "decomposition", "word-frequency", "hsk20", "hsk20-levels", "hsk30",
                             "reviewed", "cards", "lessons", "dialogues", "accepted-pinyin", "out", "work"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QStringLiteral("a source file or folder"),
                                            QStringLiteral("path")));
    parser.process(application);
    const QStringList positional = parser.positionalArguments();
    try {
        // build must come alone and check with exactly one folder. Anything else falls through to
        // the usage line and exit code 2.
        if (positional.value(0) == u"build" && positional.size() == 1)
            return build(parser);
        if (positional.value(0) == u"check" && positional.size() == 2)
            return check(positional[1]);
    } catch (const core::Error& error) {
        // Starts with a newline, because an unfinished progress line ("...") may still be open on
        // stdout. Only core::Error is caught and turned into exit code 1.
        QTextStream(stderr) << "\npelorin-pack: " << error.text() << "\n";
        return 1;
    }
    QTextStream(stderr) << "usage: pelorin-pack build --unihan DIR ... --out DATA_DIR --work DIR | check PROGRAM_DIR\n";
    return 2;
}
