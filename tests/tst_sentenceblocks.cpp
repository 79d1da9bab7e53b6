/*
 * Tests the functions behind the lesson and dialogue viewers, none of which needs a widget.
 * sentenceBlocks turns text lines into one LineLayout each, in blocks of three whose middle line
 * is the playable title or sentence; the speaker functions place icons and map a tag back to its
 * line. lessonWord, dialogueWord and writingEntry split a line into fields, and writingPlace puts
 * writing entries on a two-column grid. dialogueFolders and sortByCharacterCodes list a category's
 * subfolders and order them. Most tests are data-driven, with one row per case.
 */
#include "lessons/dialoguefolders.h"
#include "lessons/sentenceblocks.h"

#include <QtTest>

using lessons::LineLayout;
using lessons::LineRole;
using lessons::Viewer;

namespace {

// A title block and two sentence blocks, the second without its English line.
const QStringList lessonText = {
    "Dì sān kè",
    "问路",
    "Asking the way",
    "Qǐngwèn, yínháng zài nǎr?",
    "请问，银行在哪儿？",
    "Excuse me, where is the bank?",
    "Yìzhí wǎng qián zǒu.",
    "一直往前走。",
};

// `count` numbered lines: for texts longer or shorter than the one above.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i);
    return lines;
}

// Compares field by field, so a failing row reports which field differs.
void compareLayout(const LineLayout& actual, const LineLayout& expected)
{
    QCOMPARE(actual.role, expected.role);
    QCOMPARE(actual.caption, expected.caption);
    QCOMPARE(actual.top, expected.top);
    QCOMPARE(actual.left, expected.left);
    QCOMPARE(actual.timesFont, expected.timesFont);
    QCOMPARE(actual.pointSize, expected.pointSize);
    QCOMPARE(actual.bold, expected.bold);
    QCOMPARE(actual.centred, expected.centred);
    QCOMPARE(actual.playable, expected.playable);
    QCOMPARE(actual.sentence, expected.sentence);
    QCOMPARE(actual.tag, expected.tag);
}

// Builds a category folder of `names`: a name ending in "/" is a folder, any other a file.
void makeEntries(const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        if (name.endsWith(u'/')) {
            QVERIFY(QDir(folder).mkdir(name.chopped(1)));
        } else {
            QFile file(folder + u'/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
}

} // namespace

class TestSentenceBlocks : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so no run touches the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void layout_data()
    {
        QTest::addColumn<Viewer>("viewer");
        QTest::addColumn<int>("line");
        QTest::addColumn<LineLayout>("expected");
        // Lines one and three of the title block: Times, 14 point, bold and centred, not playable,
        // with left, sentence and tag at their default values.
        const auto titleCompanion = [](const QString& caption, int top) {
            return LineLayout{.role = LineRole::TitleCompanion,
                              .caption = caption,
                              .top = top,
                              .timesFont = true,
                              .pointSize = 14,
                              .bold = true,
                              .centred = true};
        };
        // Lines around a sentence, such as its pinyin and English, indented both by four spaces in
        // the caption and by a left of 10.
        const auto companion = [](const QString& line, int top) {
            return LineLayout{.role = LineRole::Companion,
                              .caption = "    " + line,
                              .top = top,
                              .left = 10,
                              .timesFont = true,
                              .pointSize = 13};
        };
        // The playable middle line of a block, captioned "k." before its text, with sentence
        // number k and the tag its speaker uses.
        const auto sentence = [](const QString& caption, int top, int k, int tag) {
            return LineLayout{.role = LineRole::Sentence,
                              .caption = caption,
                              .top = top,
                              .left = 10,
                              .pointSize = 12,
                              .playable = true,
                              .sentence = k,
                              .tag = tag};
        };
        QTest::newRow("lesson line 1") << Viewer::Lesson << 1 << titleCompanion("Dì sān kè", 0);
        QTest::newRow("lesson title plays recording 0") << Viewer::Lesson << 2
                                                        << LineLayout{.role = LineRole::Title,
                                                                      .caption = "问路",
                                                                      .top = 25,
                                                                      .pointSize = 14,
                                                                      .bold = true,
                                                                      .centred = true,
                                                                      .playable = true,
                                                                      .sentence = 0,
                                                                      .tag = 1};
        QTest::newRow("lesson line 3") << Viewer::Lesson << 3 << titleCompanion("Asking the way", 50);
        // The block step: line 4 sits 32 below line 3, not 25.
        QTest::newRow("lesson line 4 indented") << Viewer::Lesson << 4 << companion("Qǐngwèn, yínháng zài nǎr?", 82);
        QTest::newRow("lesson sentence 1 is 57 below line 3")
            << Viewer::Lesson << 5 << sentence("1.请问，银行在哪儿？", 107, 1, 2);
        QTest::newRow("lesson line 6") << Viewer::Lesson << 6 << companion("Excuse me, where is the bank?", 132);
        // Tops step 25 within a block and 32 from one block to the next: 0, 25, 50, then 82, 107,
        // 132, then 164, 189.
        QTest::newRow("lesson line 7 after the block step")
            << Viewer::Lesson << 7 << companion("Yìzhí wǎng qián zǒu.", 164);
        // In the lesson viewer the title takes tag 1, so sentence k gets tag k + 1; the dialogue
        // rows below drop the title's recording and tag sentence k with k.
        QTest::newRow("lesson sentence 2") << Viewer::Lesson << 8 << sentence("2.一直往前走。", 189, 2, 3);
        QTest::newRow("dialogue title has no recording") << Viewer::Dialogue << 2
                                                         << LineLayout{.role = LineRole::Title,
                                                                       .caption = "问路",
                                                                       .top = 25,
                                                                       .pointSize = 14,
                                                                       .bold = true,
                                                                       .centred = true};
        QTest::newRow("dialogue sentence 1 tagged 1")
            << Viewer::Dialogue << 5 << sentence("1.请问，银行在哪儿？", 107, 1, 1);
        QTest::newRow("dialogue sentence 2 tagged 2") << Viewer::Dialogue << 8 << sentence("2.一直往前走。", 189, 2, 2);
    }
    void layout()
    {
        QFETCH(Viewer, viewer);
        QFETCH(int, line);
        QFETCH(LineLayout, expected);
        const QList<LineLayout> layouts = lessons::sentenceBlocks(lessonText, viewer);
        // Each text line gets exactly one layout, in the same order, so line n is layouts[n - 1].
        QCOMPARE(layouts.size(), lessonText.size());
        compareLayout(layouts[line - 1], expected);
    }

    // Every line is laid out: short texts show what they have, long ones run past the 51 labels the
    // viewer once had room for.
    void wholeText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<LineRole>("lastRole");
        QTest::addColumn<int>("lastTop");
        QTest::addColumn<int>("lastTag");
        // A one-line text stops at the first title companion, with top 0 and tag 0; two lines
        // reach the title with tag 1.
        QTest::newRow("one line") << 1 << LineRole::TitleCompanion << 0 << 0;
        QTest::newRow("two lines") << 2 << LineRole::Title << 25 << 1;
        QTest::newRow("title block only") << 3 << LineRole::TitleCompanion << 50 << 0;
        QTest::newRow("ends inside a block") << 4 << LineRole::Companion << 82 << 0;
        QTest::newRow("56 lines") << 56 << LineRole::Sentence << 25 * 55 + 7 * 18 << 19;
    }
    void wholeText()
    {
        QFETCH(int, count);
        QFETCH(LineRole, lastRole);
        QFETCH(int, lastTop);
        QFETCH(int, lastTag);
        const QList<LineLayout> layouts = lessons::sentenceBlocks(numberedLines(count), Viewer::Lesson);
        QCOMPARE(layouts.size(), count);
        QCOMPARE(layouts.last().role, lastRole);
        QCOMPARE(layouts.last().top, lastTop);
        QCOMPARE(layouts.last().tag, lastTag);
    }

    // An empty text gives an empty list, not a title block.
    void emptyTextHasNoLines() { QVERIFY(lessons::sentenceBlocks({}, Viewer::Dialogue).isEmpty()); }

    // Half an odd width goes to the even neighbour, not always up.
    void titleSpeakerLeft_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("left");
        // Each row expects half the width, rounded half to even, plus 100: 542 gives 271 + 100,
        // and 543 gives 271.5, rounded up to 272, so 372.
        QTest::newRow("even width") << 542 << 371;
        QTest::newRow("270.5 down to 270") << 541 << 370;
        QTest::newRow("271.5 up to 272") << 543 << 372;
        QTest::newRow("0.5 down to 0") << 1 << 100;
    }
    void titleSpeakerLeft()
    {
        QFETCH(int, viewWidth);
        QFETCH(int, left);
        QCOMPARE(lessons::titleSpeakerLeft(viewWidth), left);
    }

    void speakers()
    {
        const LineLayout sentence1 = lessons::sentenceBlocks(lessonText, Viewer::Lesson)[4];
        QCOMPARE(lessons::sentenceSpeakerAt(sentence1, 160), QPoint(165, 102));
        // A speaker's tag leads back to the title (0) or its sentence's line.
        QCOMPARE(lessons::lineOfSpeaker(0), 1);
        // lineOfSpeaker counts lines from 0: tag k leads to 3k + 1, the middle of block k, so tag
        // 1 gives 4, the index of the sentence fetched above.
        QCOMPARE(lessons::lineOfSpeaker(1), 4);
        QCOMPARE(lessons::lineOfSpeaker(2), 7);
    }

    void lessonWord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<bool>("playsByWord");
        // The rows split at the first space, with the word before it and the pinyin after it, each
        // trimmed, so a line that starts with a space has an empty word and all its text as
        // pinyin.
        QTest::newRow("numbered word") << "1.你好 nǐ hǎo"
                                       << "1.你好"
                                       << "nǐ hǎo" << true;
        QTest::newRow("word of characters") << "你好 nǐ hǎo"
                                            << "你好"
                                            << "nǐ hǎo" << false;
        QTest::newRow("no space: all pinyin") << " 你好\r"
                                              << ""
                                              << "你好" << false;
        QTest::newRow("leading blank: the first space comes first") << " 2.谢谢 xièxie"
                                                                    << ""
                                                                    << "2.谢谢 xièxie" << false;
        // The tab, the control character and the trailing CR are all trimmed; the first space
        // comes after the tab, so the word is "3.再见".
        QTest::newRow("tab and control characters trimmed") << "\t\x01"
                                                               "3.再见\t zàijiàn \r"
                                                            << "3.再见"
                                                            << "zàijiàn" << true;
        QTest::newRow("empty") << ""
                               << ""
                               << "" << false;
    }
    void lessonWord()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(bool, playsByWord);
        const lessons::LessonWord parsed = lessons::lessonWord(line);
        QCOMPARE(parsed.word, word);
        QCOMPARE(parsed.pinyin, pinyin);
        QCOMPARE(lessons::playsByWord(parsed.word), playsByWord);
    }

    void playsByWord_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("plays");
        // Only a caption that starts with an ASCII digit from 1 to 9 plays by word; 0, a
        // full-width digit or an empty caption does not.
        QTest::newRow("9") << "9.太" << true;
        QTest::newRow("0 is not a word number") << "0.太" << false;
        QTest::newRow("full-width digit") << "１.太" << false;
        QTest::newRow("empty") << "" << false;
    }
    void playsByWord()
    {
        QFETCH(QString, caption);
        QFETCH(bool, plays);
        QCOMPARE(lessons::playsByWord(caption), plays);
    }

    void dialogueWord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("english");
        // The first two colons end the word and the pinyin, any later colon stays in the English,
        // and every field is trimmed of spaces, tabs and the CR.
        QTest::newRow("three fields") << "你好:nǐ hǎo:hello"
                                      << "你好"
                                      << "nǐ hǎo"
                                      << "hello";
        QTest::newRow("English with a colon") << "再见: zàijiàn: goodbye: see you"
                                              << "再见"
                                              << "zàijiàn"
                                              << "goodbye: see you";
        // With one colon, the text before it is the word and the text after it is the English,
        // leaving the pinyin empty.
        QTest::newRow("one colon: no pinyin") << "\t谢谢 : thank you \r"
                                              << "谢谢"
                                              << ""
                                              << "thank you";
        QTest::newRow("no colon: all English") << "  excuse me "
                                               << ""
                                               << ""
                                               << "excuse me";
    }
    void dialogueWord()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, english);
        const lessons::DialogueWord parsed = lessons::dialogueWord(line);
        QCOMPARE(parsed.word, word);
        QCOMPARE(parsed.pinyin, pinyin);
        QCOMPARE(parsed.english, english);
    }

    void writingEntry_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        // The label is the trimmed text before the first space, and the file is everything after
        // that space, untrimmed, with .swf appended: "\t中  zhong1 " gives " zhong1 .swf".
        QTest::newRow("label and name") << "中 zhong1"
                                        << "中"
                                        << "zhong1.swf";
        QTest::newRow("name not trimmed") << "\t中  zhong1 "
                                          << "中"
                                          << " zhong1 .swf";
        QTest::newRow("no space: all name") << "zhong1"
                                            << ""
                                            << "zhong1.swf";
    }
    void writingEntry()
    {
        QFETCH(QString, line);
        QFETCH(QString, label);
        QFETCH(QString, file);
        const lessons::WritingEntry entry = lessons::writingEntry(line);
        QCOMPARE(entry.label, label);
        QCOMPARE(entry.file, file);
    }

    // Entries 0 and 1 share the first row, entry 2 opens the next one 200 lower.
    void writingPlace_data()
    {
        QTest::addColumn<int>("j");
        QTest::addColumn<QPoint>("label");
        QTest::addColumn<QPoint>("animation");
        // Even entries sit at x 50 and odd ones at 350, each pair 200 lower than the last,
        // starting at y 20; in every row the animation is 30 right of its label and 25 above it.
        QTest::newRow("0 left") << 0 << QPoint(50, 20) << QPoint(80, -5);
        QTest::newRow("1 right") << 1 << QPoint(350, 20) << QPoint(380, -5);
        QTest::newRow("2 left, next row") << 2 << QPoint(50, 220) << QPoint(80, 195);
    }
    void writingPlace()
    {
        QFETCH(int, j);
        QFETCH(QPoint, label);
        QFETCH(QPoint, animation);
        const lessons::WritingPlace place = lessons::writingPlace(j);
        QCOMPARE(place.label, label);
        QCOMPARE(place.animation, animation);
    }

    void dialogueFolders()
    {
        QTemporaryDir category;
        QVERIFY(category.isValid());
        // Besides the three plain folders there are a hidden one, a read-only one, a file and,
        // below, a link to a; the expected list keeps only a, B and c.
        makeEntries(category.path(), {"c/", "B/", "a/", ".hidden/", "Locked/", "notes.txt"});
        QVERIFY(QFile::link(category.filePath("a"), category.filePath("link")));
        // Read-only by its bits: root could still write into it.
        QVERIFY(QFile::setPermissions(category.filePath("Locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                                       | QFile::ExeGroup | QFile::ReadOther
                                                                       | QFile::ExeOther));

        QStringList names = lessons::dialogueFolders(category.path());
        // dialogueFolders gives a, B, c, an order that ignores case, while sortByCharacterCodes
        // reorders them by character code, where each capital letter here comes before each small
        // one.
        QCOMPARE(names, QStringList({"a", "B", "c"}));
        lessons::sortByCharacterCodes(names);
        QCOMPARE(names, QStringList({"B", "a", "c"}));
    }

    void missingCategoryListsNothing()
    {
        QTemporaryDir root;
        // A category folder that does not exist gives an empty list.
        QVERIFY(lessons::dialogueFolders(root.filePath("Shopping")).isEmpty());
    }

    void sortByCharacterCodes()
    {
        QStringList names = {"ab", "a", "Zoo", "B", "a"};
        lessons::sortByCharacterCodes(names);
        // Code order puts B and Zoo before a, keeps both copies of a, and puts a before ab because
        // a prefix sorts first.
        QCOMPARE(names, QStringList({"B", "Zoo", "a", "a", "ab"}));
    }
};

QTEST_GUILESS_MAIN(TestSentenceBlocks)
#include "tst_sentenceblocks.moc"
