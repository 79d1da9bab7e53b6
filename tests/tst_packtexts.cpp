/*
 * Tests the texts the packer writes for the pages by reading them back with the page-side readers,
 * characterDetails and hskWord, and by running checkPack over a whole data tree. Records from the
 * local record helper are turned into the list, details, pinyin, readings and sound-name texts.
 * These are placed in a content::DataTexts as the pages would load them. writeSmallPack builds a
 * complete, partly scrambled tree in a temporary directory. Each checkPack row damages one file of
 * it and expects the matching problem, while the undamaged tree sets the expected counts. Further
 * tests cover the writing-lesson plan and the syllable set.
 */
#include "cedict.h"
#include "characterrecords.h"
#include "characterwords.h"
#include "hskwords.h"
#include "packcheck.h"
#include "packtexts.h"
#include "syllableset.h"
#include "wordfrequency.h"
#include "writinglessonplan.h"

#include "characters/characterstudy.h"
#include "characters/hskvocabulary.h"
#include "content/datakeys.h"
#include "content/datatexts.h"
#include "content/scrambledfilestream.h"
#include "support/fixtures.h"

#include <QtTest>

#include <functional>

namespace {

pack::CharacterRecord record(const QString& character, const QStringList& readings, const QString& soundName)
{
    // The main reading is the first of readings, or empty for an empty list. Every record shares
    // the same radical, strokes, structure and English.
    return {.character = character,
            .readings = {readings.value(0), readings},
            .soundName = soundName,
            .radical = QStringLiteral("丨"),
            .strokes = 4,
            .structure = QStringLiteral("独体"),
            .english = QStringLiteral("middle; centre")};
}

// Words of two characters containing 中, each listed with a count so that they are all ranked.
pack::CharacterWords manyWords(int count)
{
    QList<pack::CedictEntry> entries;
    QString counts;
    for (int i = 0; i < count; ++i) {
        // 0x4E00 + 100 is U+4E64, so word i is 中 followed by a distinct character from U+4E64
        // onward.
        const QString word = QStringLiteral("中") + QChar(0x4E00 + 100 + i);
        entries << pack::CedictEntry{word, word, QStringLiteral("zhong1 yi1"), {QStringLiteral("a word")}};
        // Counts fall from 1000, so word i ranks i-th. A count of 0 gives no words at all.
        counts += word + QStringLiteral(" %1 n\n").arg(1000 - i);
    }
    return pack::CharacterWords(entries, pack::WordFrequency::parse(counts), {});
}

pack::HskEntry hskEntry(const QString& word, const QString& pinyin)
{
    // The test reads 名 and "n." back joined as the part of speech.
    return {word, QStringLiteral("名"), pinyin, QStringLiteral("a thing"), QStringLiteral("n."), 1};
}

} // namespace

// Qt Test suite; each private slot runs as a test, fed by the *_data slot of the same name where
// there is one.
class TestPackTexts : public QObject {
    Q_OBJECT

private slots:
    // The page cuts a character's details from 200 characters after the character: the words
    // stop where the next one would push the line end out of that window.
    void detailsKeepWithinThePagesWindow()
    {
        content::DataTexts texts;
        const QList<pack::CharacterRecord> records{
            record(QStringLiteral("中"), {QStringLiteral("zhōng")}, QStringLiteral("zhong1"))};
        texts.commonCharacters = pack::characterListText(records);
        texts.characterDetails = pack::detailsText(records, manyWords(80));
        texts.characterPinyin = pack::pinyinText(records);
        texts.soundNames = pack::soundNameText(records);
        // Piece 1 of the CR LF-separated text is 中's line; piece 0 comes before it.
        const QString line = texts.characterDetails.section(QStringLiteral("\r\n"), 1, 1);
        // The window starts after "中 " and holds the CR LF.
        QVERIFY(line.size() - 2 + 2 <= pack::DetailsWindow);
        // One more word of two characters and a space (3) would overflow the window, so the cut is
        // as late as it can be.
        QVERIFY(line.size() - 2 + 2 + 3 > pack::DetailsWindow);
        const characters::CharacterDetails details = characters::characterDetails(texts, 1);
        QCOMPARE(details.radical, QStringLiteral("丨"));
        QCOMPARE(details.structure, QStringLiteral("独体"));
        // The English is read back prefixed by the character and a space.
        QCOMPARE(details.english, QStringLiteral("中 middle; centre"));
        QVERIFY2(details.words.startsWith(QStringLiteral("中") + QChar(0x4E00 + 100)), qPrintable(details.words));
        // Each kept word ends with its space, so the cut falls between words.
        QVERIFY(details.words.endsWith(u' '));
        QCOMPARE(details.pinyin, QStringLiteral("zhōng"));
        QCOMPARE(details.soundName, QStringLiteral("zhong1"));
    }

    void readingsKeepWithinThePagesWindow()
    {
        content::DataTexts texts;
        const QStringList readings{QStringLiteral("zhuó"), QStringLiteral("zhe"),    QStringLiteral("zháo"),
                                   QStringLiteral("zhāo"), QStringLiteral("zhuāng"), QStringLiteral("zhuàng"),
                                   QStringLiteral("zhǔ")};
        const QList<pack::CharacterRecord> records{
            record(QStringLiteral("着"), readings, QStringLiteral("zhuo2")),
            record(QStringLiteral("一"), {QStringLiteral("yī")}, QStringLiteral("yi1"))};
        texts.commonCharacters = pack::characterListText(records);
        texts.characterReadings = pack::readingsText(records);
        // manyWords(0) gives no words, so only the readings text can fill the window.
        texts.characterDetails = pack::detailsText(records, manyWords(0));
        texts.characterPinyin = pack::pinyinText(records);
        // 着 has seven readings, and only the first five come back; zhuàng and zhǔ fall outside the
        // window.
        QCOMPARE(characters::characterDetails(texts, 1).readings, QStringLiteral("zhuó zhe zháo zhāo zhuāng"));
        // A character with one reading has no line: the page shows its pinyin there.
        QCOMPARE(characters::characterDetails(texts, 3).readings, QStringLiteral("yī"));
    }

    // Records are found by their number's digits, so 1 must not find 10 and 10 not 1.
    void hskRecordsReadBackByNumber()
    {
        QList<pack::HskEntry> entries;
        for (int i = 1; i <= 12; ++i)
            entries << hskEntry(QStringLiteral("词") + QChar(0x4E00 + i), QStringLiteral("cí yī"));
        const QString text = pack::hskText(entries);
        // 1, 2, 10 and 12 mix one- and two-digit numbers, covering the prefix cases named above.
        for (int n : {1, 2, 10, 12}) {
            const characters::HskWord word = characters::hskWord(text, n);
            QCOMPARE(word.number, QString::number(n));
            QCOMPARE(word.word, entries[n - 1].word);
            // The part of speech and its abbreviation read back joined as 名(n.).
            QCOMPARE(word.partOfSpeech, QStringLiteral("名(n.)"));
            QCOMPARE(word.pinyin, QStringLiteral("cí yī"));
            QCOMPARE(word.english, QStringLiteral("a thing"));
        }
    }

    // Every plan starts with 一 (yi1) as its first lesson and spreads the other characters over the
    // remaining lessons in order. Two characters with the same sound name may not share a lesson,
    // and lesson 1 keeps zhong1 free.
    void writingLessonsAvoidSharedNames_data()
    {
        using Named = QList<pack::NamedCharacter>;
        QTest::addColumn<Named>("characters");
        QTest::addColumn<int>("lessons");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("left");
        const Named first{{"一", "yi1"}};
        QTest::newRow("spread evenly in order")
            << Named{{"人", "ren2"}, {"大", "da4"}, {"小", "xiao3"}, {"山", "shan1"}} << 3
            << QStringList{"一", "人大", "小山"} << "";
        // 事 shares shi4 with 是, so it moves to the next lesson and 大 takes its place.
        QTest::newRow("a shared name moves on") << Named{{"是", "shi4"}, {"事", "shi4"}, {"大", "da4"}, {"小", "xiao3"}}
                                                << 3 << QStringList{"一", "是大", "事小"} << "";
        // Three shi4 characters and only two lessons besides the first, so 市 is left over.
        QTest::newRow("no lesson is free")
            << Named{{"是", "shi4"}, {"事", "shi4"}, {"市", "shi4"}} << 3 << QStringList{"一", "是", "事"} << "市";
        // 一 is already in the first lesson and is not placed twice; 衣 shares yi1, so it goes to
        // lesson 2.
        QTest::newRow("the first lesson's characters stay there")
            << Named{{"一", "yi1"}, {"衣", "yi1"}} << 2 << QStringList{"一", "衣"} << "";
        // 钟 is named zhong1, which lesson 1 keeps free, so 钟 goes to lesson 2 and 大 takes lesson
        // 1.
        QTest::newRow("a reserved name is kept free")
            << Named{{"钟", "zhong1"}, {"大", "da4"}} << 3 << QStringList{"一", "大", "钟"} << "";
    }
    void writingLessonsAvoidSharedNames()
    {
        QFETCH(QList<pack::NamedCharacter>, characters);
        QFETCH(int, lessons);
        QFETCH(QStringList, expected);
        QFETCH(QString, left);
        const pack::WritingLessonPlan plan =
            pack::planWritingLessons({{"一", "yi1"}}, characters, lessons, {{1, QStringLiteral("zhong1")}});
        QCOMPARE(plan.lessons, expected);
        // Left-over characters are joined for comparison; the result is empty when all were
        // placed.
        QCOMPARE(plan.left.join(QString()), left);
    }

    void syllablesAreNamedAsThePagesNameThem()
    {
        pack::SyllableSet set;
        // ma0 is accepted, while ma5 and the capitalised Ma1 are refused.
        QVERIFY(set.add("ma0"));
        QVERIFY(!set.add("ma5"));
        QVERIFY(!set.add("Ma1"));
        // Marked syllables may be separated by more than one space. Only those that cannot be
        // named come back, here hm.
        QCOMPARE(set.addMarked("xué  lǜ de hm"), QStringList{"hm"});
        // names() comes back sorted and holds the syllables from both add and addMarked.
        QCOMPARE(set.names(), (QStringList{"de0", "lv4", "ma0", "xue2"}));
        // Each recording-list line is tab-separated: the mp3 path, "pinyin", and the name, ended
        // by a newline.
        QVERIFY(set.recordingList().contains("mp3/lv4.mp3\tpinyin\tlv4\n"));
    }

    void checkFindsWhatAPageWouldMiss_data()
    {
        // Each row damages the small pack in one way and gives a substring expected among the
        // problems; "nothing" leaves the tree whole.
        QTest::addColumn<std::function<void(const QString&)>>("damage");
        QTest::addColumn<QString>("problem");
        const auto remove = [](const char* relative) {
            // The closure keeps only the path, and QVERIFY fails the row if the file was not there
            // to remove.
            return [relative](const QString& root) { QVERIFY(QFile::remove(root + '/' + relative)); };
        };
        const auto write = [](const char* relative, QByteArray bytes, const QByteArray& key) {
            return [=](const QString& root) {
                // An empty key writes the bytes plainly, as writeSmallPack does for the lesson
                // list.
                fixtures::writeFile(root, relative, key.isEmpty() ? bytes : content::scramble(bytes, key));
            };
        };
        const content::DataKeys keys = content::DataKeys::builtIn();
        QTest::newRow("nothing") << std::function<void(const QString&)>([](const QString&) {}) << "";
        QTest::newRow("character recording") << std::function<void(const QString&)>(remove("data/mp3/zhong1.mp3"))
                                             << "中: the recording zhong1.mp3 is missing";
        QTest::newRow("details record") << std::function<void(const QString&)>(
            write("data/py/hzjm.txt", "汉字\r\n一 一 1 独体 一 one [一样 \r\n", keys.general))
                                        << "中: no details record";
        // A 中 record with 200 x's is longer than the details window.
        QTest::newRow("details beyond the window") << std::function<void(const QString&)>(write(
            "data/py/hzjm.txt", "汉字\r\n一 一 1 独体 一 one [\r\n中 丨 4 独体 中 " + QByteArray(200, 'x') + " [\r\n",
            keys.general)) << "中: the details record is longer";
        // A digit inside a record body is reported, since records are found by their number's
        // digits.
        QTest::newRow("digit in an HSK record") << std::function<void(const QString&)>(
            write("data/hsk/cs.txt", "1一/数/yī/1/num. \\\r\n2中/名/zhōng/middle/n. \\\r\n", keys.hsk))
                                                << "HSK word 1: \"一/数/yī/1/num. \" holds a digit";
        QTest::newRow("HSK field missing")
            << std::function<void(const QString&)>(write("data/hsk/cs.txt", "1一/数/yī/one \\\r\n", keys.hsk))
            << "does not have five fields";
        QTest::newRow("card picture") << std::function<void(const QString&)>(remove("data/picture/fruit/fruit-2.jpg"))
                                      << "card 2 of fruit: its picture is missing";
        QTest::newRow("card syllable recording") << std::function<void(const QString&)>(remove("data/mp3/guo3.mp3"))
                                                 << "card 1 of fruit: the recording guo3.mp3 is missing";
        QTest::newRow("animation") << std::function<void(const QString&)>(remove("data/swf/yi1_1.swf"))
                                   << "writing lesson 2, 一: the animation yi1_1.swf is missing";
        // The second lesson 一一 names two characters yi1, which clashes.
        QTest::newRow("shared animation name")
            << std::function<void(const QString&)>(write("data/swf/xxhz.txt", "一中\r\n一一\r\n", {}))
            << "another character of the lesson is also named yi1";
        QTest::newRow("lesson file") << std::function<void(const QString&)>(remove("data/lesson/1/1_bj.txt"))
                                     << "1_bj.txt is missing";
        QTest::newRow("lesson sentence recording")
            << std::function<void(const QString&)>(remove("data/lesson/1/1-1.mp3")) << "1-1.mp3 is missing";
        QTest::newRow("lesson word recording")
            << std::function<void(const QString&)>(remove("data/lesson/1/1-c0.mp3")) << "1-c0.mp3 is missing";
        QTest::newRow("lesson animation")
            << std::function<void(const QString&)>(remove("data/lesson/1/yi1.swf")) << "yi1.swf is missing";
        QTest::newRow("dialogue word recording")
            << std::function<void(const QString&)>(remove("data/dialog/Shopping/Buying Tea/sc1.mp3"))
            << "sc1.mp3 is missing";
    }
    void checkFindsWhatAPageWouldMiss()
    {
        QFETCH(std::function<void(const QString&)>, damage);
        QFETCH(QString, problem);
        // A fresh temporary directory per row, removed when dir goes out of scope.
        QTemporaryDir dir;
        writeSmallPack(dir.path());
        damage(dir.path());
        const pack::PackCheck check = pack::checkPack(dir.path(), content::DataKeys::builtIn(), 1);
        // The undamaged tree must give no problems and the counts writeSmallPack was built with.
        if (problem.isEmpty()) {
            QCOMPARE(check.problems, QStringList());
            QCOMPARE(check.figures.completeCharacters, 2);
            QCOMPARE(check.figures.hskWords, 2);
            QCOMPARE(check.figures.cards, 2);
            QCOMPARE(check.figures.dictionaryEntries, 1);
            QCOMPARE(check.figures.lessons, 1);
            QCOMPARE(check.figures.dialogues, 1);
            return;
        }
        // Rows match against all problems joined, so the order of problems does not matter.
        QVERIFY2(check.problems.join('\n').contains(problem), qPrintable(check.problems.join('\n')));
    }

private:
    // A complete tree of two characters, two HSK words, two cards, two writing lessons, a lesson of one
    // sentence and a dialogue of one sentence.
    static void writeSmallPack(const QString& root)
    {
        const content::DataKeys keys = content::DataKeys::builtIn();
        const QList<pack::CharacterRecord> records{record("一", {"yī"}, "yi1"),
                                                   record("中", {"zhōng", "zhòng"}, "zhong1")};
        // Writes the UTF-8 text scrambled with the given key, as the pages expect for these files.
        const auto scrambled = [&](const char* path, const QString& text, const QByteArray& key) {
            fixtures::writeFile(root, path, content::scramble(text.toUtf8(), key));
        };
        scrambled("data/py/py.txt", pack::pinyinText(records), keys.general);
        scrambled("data/py/ws.txt", pack::soundNameText(records), keys.general);
        scrambled("data/py/hzjm.txt", pack::detailsText(records, manyWords(3)), keys.general);
        scrambled("data/py/dyjm.txt", pack::readingsText(records), keys.general);
        // The one dictionary entry expected in the undamaged counts.
        scrambled("data/zy/dictjm.txt", pack::dictionaryText({"中 [zhōng] middle"}), keys.general);
        scrambled("data/hsk/cs.txt", pack::hskText({hskEntry("一", "yī"), hskEntry("中国", "zhōng guó")}), keys.hsk);
        // The character list and the writing-lesson list are written unscrambled.
        fixtures::writeFile(root, "data/xxnr/3500.txt", pack::characterListText(records).toUtf8());
        // Two lessons, one for 中 and one for 一, which the check matches against the zhong1_0 and
        // yi1_1 animations below.
        fixtures::writeFile(root, "data/swf/xxhz.txt", pack::writingLessonsText({"中", "一"}).toUtf8());
        fixtures::writeFile(root, "data/picture/card_list.txt", "fruit\r\n");
        fixtures::writeFile(root, "data/picture/fruit/fruit-list.txt", "苹果,Apple,píng guǒ\r\n梨,Pear,lí\r\n");
        fixtures::writeFile(root, "data/lesson/1/1.txt", "Yī\n一\nOne\nYī.\n一。\nOne.\n");
        fixtures::writeFile(root, "data/lesson/1/1_bj.txt", "One\n");
        fixtures::writeFile(root, "data/lesson/1/1_sc.txt", "1.一 yī (num.) one\n");
        fixtures::writeFile(root, "data/lesson/1/1_sz.txt", "一 yi1\n");
        fixtures::writeFile(root, "data/dialog/Shopping/Buying Tea/dialog.txt",
                            "Chá\n茶\nBuying Tea\nChá.\n茶。\nTea.\n");
        fixtures::writeFile(root, "data/dialog/Shopping/Buying Tea/newword.txt", "茶:chá:tea\n");
        // Media files only need to exist, so each holds a single byte.
        for (const char* file :
             {"data/mp3/yi1.mp3", "data/mp3/zhong1.mp3", "data/mp3/guo2.mp3", "data/mp3/ping2.mp3", "data/mp3/guo3.mp3",
              "data/mp3/li2.mp3", "data/swf/zhong1_0.swf", "data/swf/yi1_1.swf", "data/swf/zhong1_1.swf",
              "data/picture/fruit/fruit-1.jpg", "data/picture/fruit/fruit-2.jpg", "data/lesson/1/1-0.mp3",
              "data/lesson/1/1-1.mp3", "data/lesson/1/1-c0.mp3", "data/lesson/1/yi1.swf",
              "data/dialog/Shopping/Buying Tea/1.mp3", "data/dialog/Shopping/Buying Tea/sc1.mp3"})
            fixtures::writeFile(root, file, "x");
    }
};

// Runs the suite without a GUI application; the .moc include is needed because the Q_OBJECT class
// lives in this .cpp.
QTEST_GUILESS_MAIN(TestPackTexts)
#include "tst_packtexts.moc"
