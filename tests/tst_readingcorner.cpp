#include "characters/readingcorner.h"
#include "content/textloader.h"

#include <QtTest>

namespace {

// The number `j` in Chinese digits: a poem's text holds no ASCII digits.
QString chineseDigits(int j)
{
    QString digits = QString::number(j);
    for (QChar& digit : digits)
        digit = QStringView(u"〇一二三四五六七八九")[digit.digitValue()];
    return digits;
}

// Poems 1 to 101 with their numbers padded to four characters, and the end marker 102.
QString poems()
{
    QString text;
    for (int j = 1; j <= 101; ++j) {
        const QString key = characters::poemKey(j);
        text += key + QString(4 - key.size(), u' ') + u"诗" + chineseDigits(j) + u"\r\n床前明月光。\r\n";
    }
    return text + u"102\r\n";
}

} // namespace

class TestReadingCorner : public QObject {
    Q_OBJECT

private slots:
    void poemKeys()
    {
        QCOMPARE(characters::poemKey(1), "001");
        QCOMPARE(characters::poemKey(9), "009");
        QCOMPARE(characters::poemKey(10), "10");
        QCOMPARE(characters::poemKey(320), "320");
    }

    // A text ends two characters before the next number or marker: with the CR of its last line.
    void poemCut_data()
    {
        QTest::addColumn<int>("j");
        QTest::addColumn<QString>("text");
        QTest::newRow("001 up to 002") << 1 << "诗一\r\n床前明月光。\r";
        QTest::newRow("009 up to 10") << 9 << "诗九\r\n床前明月光。\r";
        QTest::newRow("10 up to 11") << 10 << "诗一〇\r\n床前明月光。\r";
        QTest::newRow("100 up to 101") << 100 << "诗一〇〇\r\n床前明月光。\r";
        QTest::newRow("the last up to the end marker") << 101 << "诗一〇一\r\n床前明月光。\r";
    }
    void poemCut()
    {
        QFETCH(int, j);
        QFETCH(QString, text);
        QCOMPARE(characters::poemText(poems(), j), text);
    }

    void poemPastTheWindowIsEmpty()
    {
        const QString text = u"001 长\r\n" + QString(4000, u'长') + u"\r\n002 短\r\n003";
        QCOMPARE(characters::poemText(text, 1), QString());
        QCOMPARE(characters::poemText(text, 2), "短\r");
    }

    void jokeCut_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("text");
        QTest::newRow("[0] up to [1]") << 0 << "换靴子\r\n　　从前……\r";
        QTest::newRow("[1] not found in [10]") << 1 << "省钱\r\n　　儿子……\r";
        QTest::newRow("[10]") << 10 << "停车\r\n　　小李……\r";
    }
    void jokeCut()
    {
        QFETCH(int, i);
        QFETCH(QString, text);
        const QString jokes = QStringLiteral("[0]  换靴子\r\n　　从前……\r\n[1]  省钱\r\n　　儿子……\r\n"
                                             "[10] 停车\r\n　　小李……\r\n[11]");
        QCOMPARE(characters::jokeText(jokes, i), text);
    }

    // Each title names the text the page shows for it from the program folder, and every text has its
    // title: idiom story i is cygs/<i>.txt, and a story, poem or joke begins with its title, a poem's
    // next line with its poet; the poems and jokes files end with the marker after the last title's.
    void titleListsMatchTheirTexts()
    {
        const QString data = QStringLiteral(PELORIN_SOURCE_DIR "/runtime/data/");
        const auto line = [](const QString& text, int n) { return text.section(u'\n', n, n).trimmed(); };

        const QStringList idioms = characters::idiomTitles();
        QVERIFY(!idioms.isEmpty());
        for (qsizetype i = 0; i <= idioms.size(); ++i) {
            const QString story = data + u"cygs/" + QString::number(i) + u".txt";
            QCOMPARE(QFile::exists(story), i < idioms.size());
            if (i < idioms.size())
                QCOMPARE(line(content::loadFile(story), 0), idioms[i]);
        }

        const QString poems = content::loadFile(data + u"Poems/poems.txt");
        const QStringList poemTitles = characters::poemTitles();
        QVERIFY(!poemTitles.isEmpty());
        for (int j = 1; j <= poemTitles.size(); ++j) {
            const QString poem = characters::poemText(poems, j);
            QCOMPARE(u'(' + line(poem, 1).section(u'〕', 1) + u')' + line(poem, 0), poemTitles[j - 1]);
        }
        QVERIFY(poems.trimmed().endsWith(u'\n' + characters::poemKey(int(poemTitles.size()) + 1)));

        const QString jokes = content::loadFile(data + u"xiaohua/joke.txt");
        const QStringList jokeTitles = characters::jokeTitles();
        QVERIFY(!jokeTitles.isEmpty());
        for (int i = 0; i < jokeTitles.size(); ++i)
            QCOMPARE(line(characters::jokeText(jokes, i), 0), jokeTitles[i]);
        QVERIFY(jokes.trimmed().endsWith(QString(u"\n[" + QString::number(jokeTitles.size()) + u']')));
    }
};

QTEST_GUILESS_MAIN(TestReadingCorner)
#include "tst_readingcorner.moc"
