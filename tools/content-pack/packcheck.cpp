/*
 * Checks a content-pack data tree the way the pages read it, and counts what it holds. checkPack
 * builds a Checker, whose constructor loads the data texts once. run then calls the section checks
 * in a fixed order; each one appends messages to the shared m_result.problems and counts to
 * m_result.figures. After the checks, run counts dictionary lines, recordings and animations, and
 * the bytes of the data folder. A text file that cannot be read becomes one problem through
 * lines(), and its section is skipped. A core::Error that escapes the constructor or run is caught
 * by checkPack and returned as the only problem. figureLines turns the figures into printable
 * lines.
 */
#include "packcheck.h"

#include "packtexts.h"
#include "syllableset.h"

#include "characters/characterstudy.h"
#include "characters/hskvocabulary.h"
#include "characters/picturecards.h"
#include "characters/writinglessons.h"
#include "content/datatexts.h"
#include "content/textloader.h"
#include "core/error.h"
#include "core/programfolder.h"
#include "speech/tonemarktable.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace pack {

namespace {

// The structure names a details record may give. Any other value, the empty text included, is
// reported for that character.
const QSet<QString> structures{QStringLiteral("独体"),   QStringLiteral("左右"),   QStringLiteral("上下"),
                               QStringLiteral("左中右"), QStringLiteral("上中下"), QStringLiteral("半包围"),
                               QStringLiteral("全包围"), QStringLiteral("品字")};

// Each instance serves one check: the constructor loads the texts and run fills and returns
// m_result. A second run would add to the same counts and problems.
class Checker {
public:
    Checker(const QString& root, const content::DataKeys& keys, int lessons)
        : m_folder(root)
        , m_lessons(lessons)
    {
        m_texts.load(m_folder, keys);
    }

    PackCheck run()
    {
        checkCharacters();
        checkHsk();
        checkCards();
        checkWritingLessons();
        checkLessons();
        checkDialogues();
        // The dictionary text starts with a heading line, so there is one entry fewer than there
        // are lines: a heading and 3 entries give 4 lines and 3 entries.
        m_result.figures.dictionaryEntries = int(content::textLines(m_texts.dictionaryText).size()) - 1;
        m_result.figures.soundFiles = countFiles(u"data\\mp3", QStringLiteral("*.mp3"));
        m_result.figures.animations = countFiles(u"data\\swf", QStringLiteral("*.swf"));
        // Unlike the two counts above, this walks every subfolder of data and adds up the size of
        // each file.
        QDirIterator files(m_folder.path(u"data"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            m_result.figures.bytes += files.nextFileInfo().size();
        return m_result;
    }

private:
    bool exists(const QString& relative) const { return QFileInfo::exists(m_folder.path(relative)); }

    int countFiles(QStringView folder, const QString& pattern) const
    {
        // Only files directly in the folder that match the wildcard pattern are counted;
        // subfolders are not searched.
        return int(QDir(m_folder.path(folder)).entryList({pattern}, QDir::Files).size());
    }

    void problem(const QString& text) { m_result.problems << text; }

    // Every syllable of `pinyin` must name a recording, as the pinyin speaker finds it. An erhua
    // syllable has none and is left unread, which only does no harm at the end: the speaker would
    // stop there and keep the syllables after it waiting.
    void checkSpoken(const QString& pinyin, const QString& where)
    {
        const QStringList syllables = pinyin.split(u' ', Qt::SkipEmptyParts);
        for (const QString& syllable : syllables) {
            const std::optional<QString> stem = speech::soundStem(syllable);
            // The test compares addresses, so only the final element of the list is excused. An
            // erhua syllable with the same text earlier in the pinyin is still reported.
            if (!stem && isErhua(syllable) && &syllable == &syllables.last())
                continue;
            if (!stem)
                problem(QStringLiteral("%1: the syllable \"%2\" has no recording name").arg(where, syllable));
            else if (!exists(u"data\\mp3\\" + *stem + u".mp3"))
                problem(QStringLiteral("%1: the recording %2.mp3 is missing").arg(where, *stem));
        }
    }

    void checkCharacters()
    {
        const QString& list = m_texts.commonCharacters;
        // The character list holds each character followed by one space, so the characters sit at
        // the odd 1-based positions. In "的 一 " they are at 1 and 3, and that position is what
        // characterDetails takes. A blank at such a position ends the list, as does running past
        // its end.
        int position = 1;
        for (; position <= list.size(); position += 2) {
            const QString character = list.mid(position - 1, 1);
            if (character.trimmed().isEmpty())
                break;
            ++m_result.figures.characters;
            // A character counts as complete only if none of the checks below added a problem,
            // judged by comparing the problem count before and after.
            const int before = int(m_result.problems.size());
            const characters::CharacterDetails details = characters::characterDetails(m_texts, position);
            const auto missing = [&](const QString& what) { problem(QStringLiteral("%1: %2").arg(character, what)); };
            // A record starts a line. The details text opens with a heading line, so even the
            // first record has a CR LF before it.
            const qsizetype record = m_texts.characterDetails.indexOf(u"\r\n" + character);
            if (record < 0) {
                missing(QStringLiteral("no details record"));
            } else {
                // The words end at the CR LF, which must lie in the window the page reads.
                const qsizetype end = m_texts.characterDetails.indexOf(u"\r\n", record + 2);
                // record points at the CR before the character, and record + 4 at the radical
                // after the character and its space; the window runs to just past the closing CR
                // LF. For a record at 100 whose line ends with a CR at 150, the window holds 150 +
                // 2 - 104 = 48 characters.
                if (end < 0 || end + 2 - (record + 4) > pack::DetailsWindow)
                    missing(QStringLiteral("the details record is longer than the page's 200-character window"));
            }
            // Each pinyin line starts with a space and then the character, so searching for both
            // finds that entry.
            if (!m_texts.characterPinyin.contains(u' ' + character) || details.pinyin.isEmpty())
                missing(QStringLiteral("no pinyin entry"));
            // toInt gives 0 for a text that is not a number, so a non-numeric stroke count is
            // reported as well.
            if (details.radical.isEmpty() || details.english.isEmpty() || details.strokes.toInt() <= 0)
                missing(QStringLiteral("radical, strokes or English missing"));
            if (!structures.contains(details.structure))
                missing(QStringLiteral("unknown structure \"%1\"").arg(details.structure));
            // The recording is looked for only when the sound name has passed these tests.
            if (!m_texts.soundNames.contains(character) || details.soundName.isEmpty() || details.soundName.size() > 8)
                missing(QStringLiteral("no sound name of at most 8 characters"));
            else if (!exists(u"data\\mp3\\" + details.soundName + u".mp3"))
                missing(QStringLiteral("the recording %1.mp3 is missing").arg(details.soundName));
            if (m_result.problems.size() == before)
                ++m_result.figures.completeCharacters;
        }
    }

    void checkHsk()
    {
        // Records are found by their number's digits: numbers ascend from 1 and no other digit occurs.
        static const QRegularExpression recordPattern(QStringLiteral("(\\d+)([^\\\\]*)\\\\"));
        static const QRegularExpression digit(QStringLiteral("\\d"));
        QRegularExpressionMatchIterator records = recordPattern.globalMatch(m_texts.hskVocabulary);
        int expected = 1;
        while (records.hasNext()) {
            const QRegularExpressionMatch record = records.next();
            const QString where = QStringLiteral("HSK word %1").arg(expected);
            // Numbers must run 1, 2, 3 without gaps. At the first mismatch the check stops, so the
            // records after it go unchecked and hskWords keeps its value of 0.
            if (record.captured(1).toInt() != expected) {
                problem(QStringLiteral("%1: the record is numbered %2").arg(where, record.captured(1)));
                return;
            }
            const QString body = record.captured(2);
            const QStringList fields = body.split(u'/');
            // hskText ends each record with " \", so the space stays in the last field. A last
            // field shorter than two characters is that space alone, an empty English part of
            // speech: "n " passes, " " does not.
            if (fields.size() != 5 || fields.contains(QString()) || fields.last().size() < 2)
                problem(QStringLiteral("%1: \"%2\" does not have five fields").arg(where, body));
            else if (body.contains(digit))
                problem(QStringLiteral("%1: \"%2\" holds a digit").arg(where, body));
            else
                checkSpoken(characters::hskWord(m_texts.hskVocabulary, expected).pinyin, where);
            ++expected;
        }
        m_result.figures.hskWords = expected - 1;
    }

    void checkCards()
    {
        const QStringList& categories = m_texts.cardCategories;
        // An empty category list also fails this test, since value(0) then gives an empty text.
        if (categories.value(0) != u"fruit")
            problem(QStringLiteral("the first picture-card category is not fruit"));
        m_result.figures.cardCategories = int(categories.size());
        for (const QString& category : categories) {
            // A missing list was already reported by lines(); its cards are neither checked nor
            // counted.
            const auto cards = lines(characters::cardListPath(category));
            if (!cards)
                continue;
            // Cards are numbered from 1, the number that cardPicturePath takes.
            for (int n = 1; n <= cards->size(); ++n) {
                const QString where = QStringLiteral("card %1 of %2").arg(n).arg(category);
                const QString& line = (*cards)[n - 1];
                const characters::CardFields fields = characters::cardFields(line);
                if (fields.word.isEmpty() || fields.english.isEmpty() || !line.endsWith(u',' + fields.pinyin))
                    problem(QStringLiteral("%1: \"%2\" does not fit the card's fields").arg(where, line));
                if (!exists(characters::cardPicturePath(category, n)))
                    problem(QStringLiteral("%1: its picture is missing").arg(where));
                checkSpoken(fields.pinyin, where);
                // Each card read is counted, with or without problems.
                ++m_result.figures.cards;
            }
        }
    }

    void checkWritingLessons()
    {
        const auto lessons = lines(QStringLiteral("data\\swf\\xxhz.txt"));
        // lines() has already reported the missing file.
        if (!lessons)
            return;
        if (!exists(QStringLiteral("data\\swf\\zhong1_1.swf")))
            problem(QStringLiteral("the animation zhong1_1.swf is missing"));
        // Lessons are numbered from 0 here for lessonCharacters and animationPath, and from 1 in
        // the messages.
        for (int lesson = 0; lesson < lessons->size(); ++lesson) {
            QSet<QString> names;
            for (const QString& character : characters::lessonCharacters(*lessons, lesson)) {
                const QString where = QStringLiteral("writing lesson %1, %2").arg(lesson + 1).arg(character);
                const QString name = characters::animationName(m_texts.soundNames, character);
                if (name.isEmpty()) {
                    problem(QStringLiteral("%1: no animation name").arg(where));
                    continue;
                }
                // names is kept per lesson, so a duplicate is reported only within one lesson. The
                // second character's file is still checked.
                if (names.contains(name))
                    problem(QStringLiteral("%1: another character of the lesson is also named %2").arg(where, name));
                names.insert(name);
                if (!exists(characters::animationPath(name, lesson)))
                    problem(QStringLiteral("%1: the animation %2_%3.swf is missing").arg(where, name).arg(lesson));
            }
        }
    }

    // Reads a text file of the tree into lines, or notes that it is missing.
    std::optional<QStringList> lines(const QString& relative)
    {
        try {
            // A core::Error from reading or splitting the file becomes one problem instead of
            // ending the whole check.
            return content::textLines(content::loadFile(m_folder.path(relative)));
        } catch (const core::Error& error) {
            problem(error.text());
            return std::nullopt;
        }
    }

    void requireFile(const QString& relative)
    {
        if (!exists(relative))
            problem(QStringLiteral("%1 is missing").arg(relative));
    }

    // The lesson list offers its lessons (54); each needs its four files, the recordings of its title,
    // sentences and new words, and the animations of its writing list.
    void checkLessons()
    {
        for (int n = 1; n <= m_lessons; ++n) {
            const QString stem = QStringLiteral("data\\lesson\\%1\\%1").arg(n);
            const auto text = lines(stem + u".txt");
            const auto words = lines(stem + u"_sc.txt");
            const auto writing = lines(stem + u"_sz.txt");
            requireFile(stem + u"_bj.txt");
            // The _bj file only has to exist. The other three are read, and if any of them cannot
            // be, the lesson's recordings are not checked and the lesson is not counted.
            if (!text || !words || !writing)
                continue;
            // Recordings are numbered from 0, and the text takes three lines per recording after
            // the first: 9 lines give (9 - 3) / 3 = 2, so -0 to -2. Division truncates toward
            // zero, so 1 or 2 lines still require -0, and an empty text requires none.
            for (qsizetype k = 0; k <= (text->size() - 3) / 3; ++k)
                requireFile(QStringLiteral("%1-%2.mp3").arg(stem).arg(k));
            // New-word recordings run from -c0 to -c(n-1), one for each line of the word list.
            for (qsizetype i = 0; i < words->size(); ++i)
                requireFile(QStringLiteral("%1-c%2.mp3").arg(stem).arg(i));
            // section(u' ', 1) gives everything after the first space of the entry, which names
            // the animation in the lesson's folder.
            for (const QString& entry : *writing)
                requireFile(QStringLiteral("data\\lesson\\%1\\%2.swf").arg(n).arg(entry.section(u' ', 1)));
            ++m_result.figures.lessons;
        }
    }

    // Every dialogue folder of every category needs its two files and the recordings of its
    // sentences and new words.
    void checkDialogues()
    {
        const QDir categories(m_folder.path(u"data\\dialog"));
        // fewest starts at -1 to mean no category has been seen yet. The max below turns that into
        // 0 when data\dialog has no category folders or is missing.
        int fewest = -1;
        for (const QString& category : categories.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QStringList names =
                QDir(categories.filePath(category)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            // Every dialogue folder counts toward the smallest category, whether or not its texts
            // can be read.
            fewest = fewest < 0 ? int(names.size()) : std::min(fewest, int(names.size()));
            for (const QString& name : names) {
                const QString folder = QStringLiteral("data\\dialog\\%1\\%2\\").arg(category, name);
                const auto text = lines(folder + u"dialog.txt");
                const auto words = lines(folder + u"newword.txt");
                if (!text || !words)
                    continue;
                // Unlike the lessons, dialogue recordings start at 1: 9 lines give 1 and 2, and
                // fewer than 6 lines require none.
                for (qsizetype k = 1; k <= (text->size() - 3) / 3; ++k)
                    requireFile(QStringLiteral("%1%2.mp3").arg(folder).arg(k));
                // New-word recordings run from sc1 to scN, one for each line.
                for (qsizetype m = 1; m <= words->size(); ++m)
                    requireFile(QStringLiteral("%1sc%2.mp3").arg(folder).arg(m));
                ++m_result.figures.dialogues;
            }
        }
        m_result.figures.fewestDialogues = std::max(fewest, 0);
    }

    core::ProgramFolder m_folder;
    int m_lessons;
    content::DataTexts m_texts;
    PackCheck m_result;
};

} // namespace

PackCheck checkPack(const QString& root, const content::DataKeys& keys, int lessons)
{
    try {
        // Whichever part of the check throws, the answer then holds that error as its only
        // problem, with every figure at zero.
        return Checker(root, keys, lessons).run();
    } catch (const core::Error& error) {
        PackCheck failed;
        failed.problems << error.text();
        return failed;
    }
}

QStringList figureLines(const PackFigures& figures)
{
    // Bytes are shown in units of 1024 × 1024 with one decimal: 5,242,880 bytes give 5.0 MB.
    return {
        QStringLiteral("characters complete:  %1 of %2").arg(figures.completeCharacters).arg(figures.characters),
        QStringLiteral("dictionary entries:   %1").arg(figures.dictionaryEntries),
        QStringLiteral("HSK words:            %1").arg(figures.hskWords),
        QStringLiteral("syllable recordings:  %1").arg(figures.soundFiles),
        QStringLiteral("stroke animations:    %1").arg(figures.animations),
        QStringLiteral("picture cards:        %1 in %2 categories").arg(figures.cards).arg(figures.cardCategories),
        QStringLiteral("lessons:              %1").arg(figures.lessons),
        QStringLiteral("dialogues:            %1, at least %2 in each category")
            .arg(figures.dialogues)
            .arg(figures.fewestDialogues),
        QStringLiteral("data tree:            %1 MB").arg(double(figures.bytes) / (1024 * 1024), 0, 'f', 1),
    };
}

} // namespace pack
