#include "characters/characterstudy.h"
#include "content/datatexts.h"

#include <QtTest>

using characters::CharacterSteps;
using characters::HskSteps;

namespace {

// Three characters; 长 has several readings, 好 a details line whose words run past the window.
content::DataTexts texts()
{
    content::DataTexts t;
    t.commonCharacters = QStringLiteral("一 长 好 ");
    t.characterPinyin = QStringLiteral(" 一yī \r\n 长cháng \r\n 好hǎo \r\n");
    t.soundNames = QStringLiteral("一yi1 \r\n长chang2 \r\n好hao3 \r\n");
    t.characterDetails = u"汉字 部首 笔画 结构 英语 [组词\r\n"
                         u"一 一 1 独体 一 one [一般 一半 \r\n"
                         u"长 长 4 独体 长 long; grow [长城 长大 \r\n"
                         u"好 女 6 左右 好 good ["
                         + QString(200, u'好') + u"\r\n";
    t.characterReadings = QStringLiteral("长cháng zhǎng\r\n");
    return t;
}

// A draw that answers from a fixed list, and counts how often it was asked.
struct Script {
    QList<int> answers;
    QList<int> bounds;
    int operator()(int highest)
    {
        bounds << highest;
        return answers.takeFirst();
    }
};

} // namespace

class TestCharacterStudy : public QObject {
    Q_OBJECT

private slots:
    void displayRule_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>(
            "shown"); // character, pinyin, readings, radical, strokes, structure, English, words, sound
        QTest::newRow("first character") << 1 << QStringList{"一",   "yī",     "yī",         "一", "1",
                                                             "独体", "一 one", "一般 一半 ", "yi1"};
        QTest::newRow("below 1 shows the first")
            << -1 << QStringList{"一", "yī", "yī", "一", "1", "独体", "一 one", "一般 一半 ", "yi1"};
        QTest::newRow("all readings beside the main one")
            << 3
            << QStringList{"长", "cháng", "cháng zhǎng", "长", "4", "独体", "长 long; grow", "长城 长大 ", "chang2"};
        QTest::newRow("words past the 200-character window are empty")
            << 5 << QStringList{"好", "hǎo", "hǎo", "女", "6", "左右", "好 good", "", "hao3"};
    }
    void displayRule()
    {
        QFETCH(int, position);
        QFETCH(QStringList, shown);
        const characters::CharacterDetails d = characters::characterDetails(texts(), position);
        QCOMPARE((QStringList{d.character, d.pinyin, d.readings, d.radical, d.strokes, d.structure, d.english, d.words,
                              d.soundName}),
                 shown);
    }

    void readingsLongerThanTheWindowAreEmpty()
    {
        content::DataTexts t = texts();
        t.characterReadings = u"长" + QString(29, u'a') + u"\r\n";
        QCOMPARE(characters::characterDetails(t, 3).readings, QStringLiteral("cháng")); // falls back to the pinyin
    }

    void stepsInOrder()
    {
        const CharacterSteps steps(QString(7000, u'x') + u"\r\n"); // 3500 characters and a final line break
        QCOMPARE(steps.last(), 6999);
        QCOMPARE(steps.next(1, false), 3);
        QCOMPARE(steps.next(6997, false), 6999);
        QVERIFY(steps.nextEnabledAt(6997));
        QVERIFY(!steps.nextEnabledAt(6999));
        QCOMPARE(steps.previous(3, false), 1);
        QVERIFY(!CharacterSteps::previousEnabledAt(1));
        QVERIFY(CharacterSteps::previousEnabledAt(3));
        // Past the end (a bookmark from a longer list) the last character shows, not an endless search.
        QCOMPARE(steps.next(9001, false), 6999);
        QCOMPARE(CharacterSteps(QStringLiteral("一 的 是 ")).last(), 5);
    }

    void randomStepsDrawEvenNumbers()
    {
        const CharacterSteps steps(QString(7000, u'x'));
        Script next{{7, 6996}};
        QCOMPARE(steps.next(1, true, std::ref(next)), 6997); // never the 3500th character
        QCOMPARE(next.bounds, (QList<int>{6997, 6997}));
        Script previous{{0}};
        QCOMPARE(steps.previous(41, true, std::ref(previous)), -1);
        QVERIFY(!CharacterSteps::previousEnabledAt(-1));
        QCOMPARE(steps.next(-1, false), 1);
    }

    void bookmark_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("reopened");
        QTest::newRow("position 41") << 41 << 39 << 41;
        QTest::newRow("the first character") << 1 << -1 << 1;
        QTest::newRow("before the first (random previous)") << -1 << -3 << 1;
    }
    void bookmark()
    {
        QFETCH(int, shown);
        QFETCH(int, stored);
        QFETCH(int, reopened);
        const CharacterSteps steps(QString(7000, u'x'));
        QCOMPARE(CharacterSteps::bookmarkOf(shown), stored);
        QCOMPARE(std::max(1, steps.next(steps.positionOfBookmark(stored), false)), reopened);
    }

    void anUnsavedBookmarkOpensTheFirstCharacter()
    {
        const CharacterSteps steps(QString(7000, u'x'));
        QCOMPARE(steps.next(steps.positionOfBookmark(0), false), 1);
    }

    void hskSteps_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("drawn"); // what the draw answers when asked
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<QList<int>>("bounds"); // what the draw was asked for
        const QList<int> none;
        const QList<int> all{1032};
        QTest::newRow("the first next") << 0 << +1 << false << 0 << 1 << false << none;
        QTest::newRow("next in order") << 5 << +1 << false << 0 << 6 << false << none;
        QTest::newRow("previous in order") << 5 << -1 << false << 0 << 4 << false << none;
        QTest::newRow("next onto the last word") << 1032 << +1 << false << 0 << 1033 << false << none;
        QTest::newRow("next at the last word") << 1033 << +1 << false << 0 << 1033 << true << none;
        QTest::newRow("previous at the first word") << 1 << -1 << false << 0 << 1 << true << none;
        QTest::newRow("previous from the last word") << 1033 << -1 << false << 0 << 1032 << false << none;
        QTest::newRow("random: the first word") << 7 << +1 << true << 0 << 1 << false << all;
        QTest::newRow("random: the last word") << 7 << -1 << true << 1032 << 1033 << false << all;
        // At random no end stops the step, whichever way it goes.
        QTest::newRow("random previous at the first word") << 1 << -1 << true << 499 << 500 << false << all;
        QTest::newRow("random next at the last word") << 1033 << +1 << true << 9 << 10 << false << all;
    }
    void hskSteps()
    {
        QFETCH(int, position);
        QFETCH(int, delta);
        QFETCH(bool, random);
        QFETCH(int, drawn);
        QFETCH(int, shown);
        QFETCH(bool, atEnd);
        QFETCH(QList<int>, bounds);
        Script draw{{drawn}};
        const HskSteps::Step step = HskSteps().step(position, delta, random, std::ref(draw));
        QCOMPARE(step.position, shown);
        QCOMPARE(step.atEnd, atEnd);
        QCOMPARE(draw.bounds, bounds);
    }
};

QTEST_GUILESS_MAIN(TestCharacterStudy)
#include "tst_characterstudy.moc"
