/*
 * Tests the word-packing helpers with small inline inputs and exact expected outputs. It covers
 * pinyin tone marks and sound names, CC-CEDICT parsing, word frequency sums, the shortened
 * dictionary line and its ordering, the ranked words that hold each character, HSK entry assembly
 * and spelling out digits in English. The HSK tests share one ten-word fixture: its JSON list, the
 * HSK 3.0 CSV rows and the tab-separated HSK 2.0 level table all go into pack::hskEntries
 * together. The expected strings record the rules the pack code keeps.
 */
#include "cedict.h"
#include "characterwords.h"
#include "core/error.h"
#include "dictionarytext.h"
#include "hskwords.h"
#include "numberwords.h"
#include "pinyinmarks.h"
#include "wordfrequency.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Fills both headword fields with the same text, so a test need not care which one the code under
// test reads.
pack::CedictEntry entry(const QString& simplified, const QString& pinyin, const QStringList& glosses)
{
    return {simplified, simplified, pinyin, glosses};
}

// A word of the HSK 2.0 list: its frequency rank, tags and forms of numbered pinyin with meanings.
QJsonObject hskWord(const QString& word, int rank, const QStringList& tags,
                    const QList<std::pair<QString, QStringList>>& forms)
{
    // Each form repeats the word under "t" and nests its numbered pinyin in an object under "i",
    // while meanings go in as an array under "m".
    QJsonArray formArray;
    for (const auto& [numbered, meanings] : forms) {
        formArray.append(
            QJsonObject{{"t", word}, {"i", QJsonObject{{"n", numbered}}}, {"m", QJsonArray::fromStringList(meanings)}});
    }
    // The keys carry the arguments as given: "s" the word, "q" the rank, "p" the tags and "f" the
    // forms. A lower rank counts as more frequent in the ordering test below.
    return {{"s", word}, {"q", rank}, {"p", QJsonArray::fromStringList(tags)}, {"f", formArray}};
}

// Ten words in list order, and their levels: 大 of level five and 很 and 癌 without one count as
// level four, the list's highest.
QByteArray hskFixture()
{
    // 都 has three forms, two of them du1, so its reading must come from the HSK 3.0 row. 好's
    // backslash and long asides, 八's "8" and "2nd", and 本's classifier gloss feed the clean-up
    // rows of hskEntryFields.
    const QJsonArray words{
        hskWord("爱", 5, {"v"}, {{"ai4", {"to love"}}}),
        hskWord("八", 50, {"m"}, {{"ba1", {"eight; 8", "a 2nd go/try"}}}),
        hskWord("都", 25, {"d"}, {{"Du1", {"surname Du"}}, {"du1", {"capital city"}}, {"dou1", {"all; both"}}}),
        hskWord("大", 1, {"a"}, {{"da4", {"big"}}}),
        hskWord(
            "好", 20, {"a"},
            {{"hao3", {"good\\fine", "to think (i.e. to take it to be true that the thing is so) (often mistaken)"}}}),
        hskWord("很", 9, {"d"}, {{"hen3", {"very"}}}),
        hskWord("癌", 6, {"n"}, {{"ai2", {"cancer"}}}),
        hskWord("一会儿", 30, {"mq"}, {{"yi1 hui4 r5", {"a moment"}}}),
        hskWord("不客气", 40, {}, {{"bu4 ke4 qi5", {"you're welcome"}}}),
        hskWord("本", 100, {"q"}, {{"ben3", {"root", "stem", "classifier for books"}}}),
    };
    return QJsonDocument(words).toJson();
}

// Tab-separated word and level after a comment line. 都 is listed at both 3 and 5 and is reported
// at 3. 很, 癌 and 本 are absent.
const QString hsk20Levels =
    QStringLiteral("# word and level\n八\t1\n好\t2\n都\t3\n都\t5\n一会儿\t3\n爱\t4\n大\t5\n不客气\t1\n");

// The HSK 3.0 rows of three of the words: 爱 with a quoted field that holds commas, 都 with its
// reading, 一会儿 once without a part of speech and later with one.
const QString hsk30Fixture =
    QStringLiteral("ID,Simplified,Traditional,Pinyin,POS,Level,WebNo,WebPinyin,OCR,Variants,CEDICT\n"
                   "L1-0001,爱,愛,ài,V/N,1,18,ài,爱,,\"[{\"\"a\"\": \"\"b, c\"\"}]\"\n"
                   "L1-0002,都,都,dōu,Adv,1,1,dōu,都,,\n"
                   "L1-0003,一会儿,一會兒,yīhuìr,,1,1,yíhuìr,一会儿,,\n"
                   "L2-0001,一会儿,一會兒,yīhuìr,Adv,2,1,yíhuìr,一会儿,,\n");

} // namespace

// Lets QTest::addColumn and QFETCH carry whole CedictEntry values in dictionaryLine_data.
Q_DECLARE_METATYPE(pack::CedictEntry)

class TestPackWords : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row of the table that its *_data slot fills.
    void markedSyllable_data();
    void markedSyllable();
    void soundNameOfNumbered_data();
    void soundNameOfNumbered();
    void parsesCedictLines();
    void sumsFrequenciesOfCharacters();
    void dictionaryLine_data();
    void dictionaryLine();
    void ordersDictionaryLines();
    void ranksCharacterWords();
    void hskEntriesFollowLevelsThenFrequency();
    void hskEntryFields_data();
    void hskEntryFields();
    void hskEntriesThrowWhenTooFew();
    void spellOutNumbers_data();
    void spellOutNumbers();
};

// The mark goes on a, then on e, then on the o of ou, and otherwise on the last vowel of iu and
// ui. Both u: and v mean ü, and tone 5 drops the digit. Apart from m, ng and the erhua r, a
// syllable with no vowel to mark comes back unchanged, as does one with no digit.
void TestPackWords::markedSyllable_data()
{
    QTest::addColumn<QString>("numbered");
    QTest::addColumn<QString>("marked");
    QTest::newRow("o of ong") << "zhong1"
                              << "zhōng";
    QTest::newRow("v is ü") << "lv4"
                            << "lǜ";
    QTest::newRow("u: is ü") << "lu:4"
                             << "lǜ";
    QTest::newRow("n and ü") << "nu:3"
                             << "nǚ";
    QTest::newRow("e of üe") << "nu:e4"
                             << "nüè";
    QTest::newRow("o of ou") << "gou3"
                             << "gǒu";
    QTest::newRow("last of iu") << "liu2"
                                << "liú";
    QTest::newRow("last of ui") << "gui4"
                                << "guì";
    QTest::newRow("a before o") << "hao3"
                                << "hǎo";
    QTest::newRow("e before u") << "xue2"
                                << "xué";
    QTest::newRow("er") << "er2"
                        << "ér";
    QTest::newRow("neutral") << "ma5"
                             << "ma";
    QTest::newRow("capital kept") << "Zhong1"
                                  << "Zhōng";
    QTest::newRow("marked capital") << "E4"
                                    << "È";
    QTest::newRow("erhua") << "r5"
                           << "r";
    QTest::newRow("interjection ng") << "ng2"
                                     << "ńg";
    QTest::newRow("interjection m") << "m2"
                                    << "ḿ";
    QTest::newRow("punctuation") << "，"
                                 << "，";
    QTest::newRow("Latin letter") << "A"
                                  << "A";
    QTest::newRow("no vowel") << "xx5"
                              << "xx5";
    QTest::newRow("no tone digit") << "zhong"
                                   << "zhong";
}

// QCOMPARE compares QString code units, so the marked letter must use the same Unicode form as the
// expected text.
void TestPackWords::markedSyllable()
{
    QFETCH(QString, numbered);
    QFETCH(QString, marked);
    QCOMPARE(pack::markedSyllable(numbered), marked);
}

// Sound names are lowercase, spell ü as v and write the neutral tone as 0. A syllable without a
// digit, with tone 6, or punctuation gives an empty name.
void TestPackWords::soundNameOfNumbered_data()
{
    QTest::addColumn<QString>("numbered");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "zhong1"
                           << "zhong1";
    QTest::newRow("capital and u:") << "Lu:4"
                                    << "lv4";
    QTest::newRow("ü") << "lü3"
                       << "lv3";
    QTest::newRow("neutral is 0") << "ma5"
                                  << "ma0";
    QTest::newRow("no digit") << "zhong"
                              << "";
    QTest::newRow("tone 6") << "zhong6"
                            << "";
    QTest::newRow("punctuation") << "，"
                                 << "";
}

void TestPackWords::soundNameOfNumbered()
{
    QFETCH(QString, numbered);
    QFETCH(QString, name);
    QCOMPARE(pack::soundNameOfNumbered(numbered), name);
}

// Of the 7 lines only 3 become entries: the two comment lines, the line without bracketed pinyin
// and the entry with an empty gloss list are skipped. The \r\n ending and the last line without a
// newline still parse, and lu:4 is kept as written.
void TestPackWords::parsesCedictLines()
{
    const QList<pack::CedictEntry> entries =
        pack::parseCedict(QStringLiteral("# CC-CEDICT\n"
                                         "#! version=1\n"
                                         "中國 中国 [Zhong1 guo2] /China/Middle Kingdom/\r\n"
                                         "綠 绿 [lu:4] /green/\n"
                                         "broken line without brackets\n"
                                         "空 空 [kong1] //\n"
                                         "一點兒 一点儿 [yi1 dian3 r5] /a bit/"));
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0].traditional, "中國");
    QCOMPARE(entries[0].simplified, "中国");
    QCOMPARE(entries[0].pinyin, "Zhong1 guo2");
    QCOMPARE(entries[0].glosses, QStringList({"China", "Middle Kingdom"}));
    QCOMPARE(entries[1].pinyin, "lu:4");
    QCOMPARE(entries[2].simplified, "一点儿");
    QCOMPARE(entries[2].glosses, QStringList{"a bit"});
}

// Rows are word, count and an optional tag, and a row whose count is not a number (国 many) adds
// nothing. 中国 keeps 100 of its two counts, so 中 sums 100 + 50 = 150, not 180.
void TestPackWords::sumsFrequenciesOfCharacters()
{
    const pack::WordFrequency frequency = pack::WordFrequency::parse(QStringLiteral("中国 100 ns\n"
                                                                                    "中 50 f\n"
                                                                                    "中国 30 ns\n"
                                                                                    "人人 7 r\n"
                                                                                    "国 many\n"));
    QCOMPARE(frequency.of("中国"), 100LL); // a word listed twice keeps its larger count
    QCOMPARE(frequency.of("国"), 0LL);
    QCOMPARE(frequency.ofCharacter("中"), 150LL);
    QCOMPARE(frequency.ofCharacter("国"), 100LL);
    QCOMPARE(frequency.ofCharacter("人"), 7LL); // once per word, however often it holds the character
}

// A line is the simplified word, the tone-marked pinyin in brackets with runs of spaces collapsed,
// and the glosses joined by "; ". Glosses that would pass DictionaryLineLimit are dropped whole.
// Only a first gloss that is too long on its own is cut at a word and ends in "…". A headword
// holding a space gives an empty line.
void TestPackWords::dictionaryLine_data()
{
    QTest::addColumn<pack::CedictEntry>("source");
    QTest::addColumn<QString>("line");
    const QString head = "词 [cí] ";
    const QString long100 = QString(u'x').repeated(100);
    // 60 copies of "word " make 300 characters, far past the limit, so the cut must fall between
    // words.
    const QString words = QStringLiteral("word ").repeated(60);
    // The head leaves 189 characters of the 197: 188 and "…", cut back to the last whole word.
    const QString cutWords = QStringLiteral("word ").repeated(37).trimmed() + u'…';
    QTest::newRow("glosses joined") << entry("中国", "Zhong1  guo2", {"China", "Middle Kingdom"})
                                    << "中国 [Zhōng guó] China; Middle Kingdom";
    // Head plus one 100-character gloss fits, but "; " and a second 100 characters would pass the
    // limit, so the whole second gloss goes.
    QTest::newRow("trailing gloss dropped") << entry("词", "ci2", {long100, long100}) << QString(head + long100);
    QTest::newRow("first gloss cut at a word") << entry("词", "ci2", {words}) << QString(head + cutWords);
    QTest::newRow("line break in gloss") << entry("词", "ci2", {"two\nlines"}) << "词 [cí] two lines";
    QTest::newRow("space in headword") << entry("卡拉 OK", "ka3 la1 O K", {"karaoke"}) << "";
    // A traditional|simplified pair in a cross-reference keeps only the simplified side, and
    // pinyin inside brackets is tone-marked, even in a one-letter reference like A[a1].
    QTest::newRow("references read as the learner reads")
        << entry("个", "ge4", {"CL:個|个[ge4],位[wei4]", "see 习惯成自然[xi2 guan4 cheng2 zi4 ran2]", "A[a1]"})
        << "个 [gè] CL:个[gè],位[wèi]; see 习惯成自然[xí guàn chéng zì rán]; A[ā]";
}

// Every expected line is also checked against DictionaryLineLimit, so a row whose expectation is
// longer than the limit fails here.
void TestPackWords::dictionaryLine()
{
    QFETCH(pack::CedictEntry, source);
    QFETCH(QString, line);
    QCOMPARE(pack::dictionaryLine(source), line);
    QVERIFY(line.size() <= pack::DictionaryLineLimit);
}

// Lines sort by first character in code point order (一, 中, 人). Within 中 the bare character comes
// first, then known words by falling frequency, with 中国 (100) placed just before 中国人 (200) and so
// ahead of 中午 (80) and 中心 (50). Words with no frequency come last: 介 sorts before 文.
void TestPackWords::ordersDictionaryLines()
{
    const QList<pack::CedictEntry> entries{
        entry("中国人", "Zhong1 guo2 ren2", {"Chinese person"}),
        entry("中", "Zhong1", {"surname Zhong"}),
        entry("中文", "Zhong1 wen2", {"Chinese"}),
        entry("中心", "zhong1 xin1", {"center"}),
        entry("中", "zhong1", {"middle"}),
        entry("中国", "Zhong1 guo2", {"China"}),
        entry("中午", "zhong1 wu3", {"noon"}),
        entry("人", "ren2", {"person"}),
        entry("中", "zhong1", {"middle"}),
        entry("中介", "zhong1 jie4", {"agent"}),
        entry("一", "yi1", {"one"}),
    };
    const pack::WordFrequency frequency = pack::WordFrequency::parse(QStringLiteral("中国人 200\n"
                                                                                    "中国 100\n"
                                                                                    "中午 80\n"
                                                                                    "中心 50\n"));
    const QStringList expected{
        "一 [yī] one",
        "中 [zhōng] middle", // the common reading first, the duplicate dropped
        "中 [Zhōng] surname Zhong",
        "中国 [Zhōng guó] China",                // before the more frequent word it begins
        "中国人 [Zhōng guó rén] Chinese person", // whose frequency puts 中国 first in 中
        "中午 [zhōng wǔ] noon",
        "中心 [zhōng xīn] center",
        "中介 [zhōng jiè] agent", // unknown words by code point
        "中文 [Zhōng wén] Chinese",
        "人 [rén] person",
    };
    QCOMPARE(pack::dictionaryLines(entries, frequency), expected);
}

// Under 中 the non-HSK words rank 中国 (100), then 中心 and 中文, tied at 50 and ordered 心 before 文 by
// code point, then 中国人 (5). Under 国, 国家 (70) falls between 中国 and 中国人.
void TestPackWords::ranksCharacterWords()
{
    const QList<pack::CedictEntry> entries{
        entry("中国", "", {}),
        entry("中心", "", {}),
        entry("中文", "", {}),
        entry("中午", "", {}),
        entry("国家", "", {}),
        entry("中国人", "", {}),
        entry("中央", "", {}),
        entry("中间", "", {}),
        entry("中A", "", {}),
        entry("中", "", {}),
        entry("中华人民共和国", "", {}),
        entry("中山", "Zhong1 shan1", {}),
        entry("中文", "Zhong1 wen2", {}),
    };
    const pack::WordFrequency frequency = pack::WordFrequency::parse(QStringLiteral(
        "中国 100\n中山 60\n中心 50\n中文 50\n中午 10\n国家 70\n中国人 5\n中A 90\n中 900\n中华人民共和国 80\n"));
    // The third argument lists HSK words. 学生 is listed but has no entry, and 学 gets no words at
    // all.
    const pack::CharacterWords words(entries, frequency, {"中央", "中午", "学生"});
    // HSK words first, even unknown to the frequency list (中央); then by frequency, ties by code
    // point; 中间 is unknown, 中A not all Han, 中 and the seven-character name out of length, 中山
    // only a name (中文 is a name too, but not only).
    QCOMPARE(words.wordsWith("中"), QStringList({"中央", "中午", "中国", "中心", "中文", "中国人"}));
    QCOMPARE(words.wordsWith("国"), QStringList({"中国", "国家", "中国人"}));
    QVERIFY(words.wordsWith("学").isEmpty());
}

void TestPackWords::hskEntriesFollowLevelsThenFrequency()
{
    // A count of 6 takes all five words of levels 1 to 3 and one of level 4. There 大 with rank 1
    // beats 爱 (5), 癌 (6) and 很 (9). Levels come from the tab table: 一会儿 is 3 there though its HSK
    // 3.0 rows say 1 and 2.
    const QList<pack::HskEntry> entries = pack::hskEntries(hskFixture(), hsk30Fixture, hsk20Levels, 6);
    QStringList words;
    QList<int> levels;
    for (const pack::HskEntry& e : entries) {
        words << e.word;
        levels << e.level;
    }
    // Levels 1 to 3 in level order, then the most frequent of level 4 (大).
    QCOMPARE(words, QStringList({"八", "不客气", "好", "都", "一会儿", "大"}));
    QCOMPARE(levels, QList<int>({1, 1, 2, 3, 3, 4}));
}

// Each row names a fixture word and the fields its entry must carry: the Chinese part of speech,
// its English abbreviation, tone-marked pinyin and cleaned-up English.
void TestPackWords::hskEntryFields_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("partOfSpeech");
    QTest::addColumn<QString>("englishPartOfSpeech");
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QString>("english");
    // V/N from the HSK 3.0 row becomes both Chinese names joined by 、 and both English
    // abbreviations joined the same way.
    QTest::newRow("HSK 3.0 parts of speech") << "爱"
                                             << "动、名"
                                             << "v. 、n."
                                             << "ài"
                                             << "to love";
    // 八 has no HSK 3.0 row, so its part of speech comes from the tag m. "2nd" is spelled out and
    // the slash in go/try becomes "or".
    QTest::newRow("tags, numbers spelled out") << "八"
                                               << "数"
                                               << "num."
                                               << "bā"
                                               << "eight; a second go or try"; // "8" repeats "eight"
    // Of 都's three forms, the meaning is taken from the one read as the HSK 3.0 pinyin dōu, not
    // from du1 or the surname Du1.
    QTest::newRow("reading of HSK 3.0") << "都"
                                        << "副"
                                        << "adv."
                                        << "dōu"
                                        << "all; both";
    // The backslash becomes a space, and the second meaning loses both of its bracketed asides.
    QTest::newRow("backslash, long aside dropped") << "好"
                                                   << "形"
                                                   << "adj."
                                                   << "hǎo"
                                                   << "good fine; to think";
    // The erhua r5 joins the syllable before it. The part of speech comes from the level-2 row
    // because the level-1 row leaves it empty.
    QTest::newRow("erhua, later row's part of speech") << "一会儿"
                                                       << "副"
                                                       << "adv."
                                                       << "yī huìr"
                                                       << "a moment";
    // With no tags and no HSK 3.0 row, the word falls back to phrase.
    QTest::newRow("no part of speech anywhere") << "不客气"
                                                << "短语"
                                                << "phr."
                                                << "bù kè qi"
                                                << "you're welcome";
    // The tag q gives the measure word, and the classifier meaning is moved ahead of the word's
    // other meanings.
    QTest::newRow("measure word as a classifier first") << "本"
                                                        << "量"
                                                        << "m."
                                                        << "běn"
                                                        << "classifier for books; root; stem";
}

void TestPackWords::hskEntryFields()
{
    QFETCH(QString, word);
    // A count of 10 takes every fixture word, so each row's word must be found.
    const QList<pack::HskEntry> entries = pack::hskEntries(hskFixture(), hsk30Fixture, hsk20Levels, 10);
    const auto found = std::ranges::find(entries, word, &pack::HskEntry::word);
    QVERIFY(found != entries.end());
    QTEST(found->partOfSpeech, "partOfSpeech");
    QTEST(found->englishPartOfSpeech, "englishPartOfSpeech");
    QTEST(found->pinyin, "pinyin");
    QTEST(found->english, "english");
    // The page finds a record by its number and cuts it at slashes and backslashes.
    static const QRegularExpression forbidden(QStringLiteral("[0-9/\\\\]"));
    for (const QString& field :
         {found->word, found->partOfSpeech, found->pinyin, found->english, found->englishPartOfSpeech})
        QVERIFY2(!field.contains(forbidden), qPrintable(field));
}

// Asking 11 words of a ten-word fixture throws core::Error rather than returning fewer. So does
// JSON that fails to parse, and a level table whose row is space-separated with a level that is
// not a number.
void TestPackWords::hskEntriesThrowWhenTooFew()
{
    QVERIFY_THROWS_EXCEPTION(core::Error, pack::hskEntries(hskFixture(), hsk30Fixture, hsk20Levels, 11));
    QVERIFY_THROWS_EXCEPTION(core::Error, pack::hskEntries("not json", hsk30Fixture, hsk20Levels, 1));
    QVERIFY_THROWS_EXCEPTION(core::Error, pack::hskEntries(hskFixture(), hsk30Fixture, "八 one\n", 1));
}

// Digit runs become English words up to thousands, and a thousands comma is read as part of the
// number. Ordinal suffixes become ordinal words, and after a decimal point or with a leading zero
// each digit is read alone. Neighbouring hyphens, full stops and words such as million stay as
// they are.
void TestPackWords::spellOutNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spelled");
    QTest::newRow("in text") << "24 hours"
                             << "twenty-four hours";
    QTest::newRow("zero") << "0"
                          << "zero";
    QTest::newRow("teen") << "13"
                          << "thirteen";
    QTest::newRow("hundred") << "100"
                             << "one hundred";
    QTest::newRow("largest four digits") << "9999"
                                         << "nine thousand nine hundred ninety-nine";
    QTest::newRow("thousands comma") << "1,000 li"
                                     << "one thousand li";
    QTest::newRow("million") << "100 million"
                             << "one hundred million";
    QTest::newRow("1st") << "1st"
                         << "first";
    QTest::newRow("2nd") << "2nd"
                         << "second";
    QTest::newRow("3rd") << "3rd"
                         << "third";
    QTest::newRow("4th") << "4th"
                         << "fourth";
    QTest::newRow("12th") << "12th"
                          << "twelfth";
    QTest::newRow("20th") << "20th century"
                          << "twentieth century";
    QTest::newRow("21st") << "21st"
                          << "twenty-first";
    QTest::newRow("decimal") << "0.5"
                             << "zero point five";
    QTest::newRow("decimal digits") << "0.33 cm"
                                    << "zero point three three cm";
    QTest::newRow("leading zero") << "007"
                                  << "zero zero seven";
    QTest::newRow("hyphenated") << "16-bit"
                                << "sixteen-bit";
    QTest::newRow("sentence end") << "in 2009."
                                  << "in two thousand nine.";
    QTest::newRow("no digits") << "plain text"
                               << "plain text";
}

void TestPackWords::spellOutNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, spelled);
    QCOMPARE(pack::spellOutNumbers(text), spelled);
}

// Runs the slots under a QCoreApplication. The moc include supplies the meta-object, since the
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPackWords)
#include "tst_packwords.moc"
