#include "characters/dictionary.h"

#include <QtTest>

using characters::DictionaryEntry;

namespace {

const QString dictionary = QStringLiteral("汉英词典\r\n大 [dà] big\r\n中 [zhōng] middle\r\n中国 [Zhōng guó] China\r\n"
                                          "中文 [Zhōng wén] Chinese\r\nabc [a b c] letters\r\n");

QStringList words(const QList<DictionaryEntry>& rows)
{
    QStringList result;
    for (const DictionaryEntry& row : rows)
        result << row.word;
    return result;
}

} // namespace

class TestDictionary : public QObject {
    Q_OBJECT

private slots:
    void lookUp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("english");
        QTest::newRow("中国") << dictionary << "中国"
                              << "Zhōng guó"
                              << "China";
        QTest::newRow("the first line beginning with the input")
            << QStringLiteral("x\r\n中国人 [Zhōng guó rén] Chinese person\r\n中国 [Zhōng guó] China\r\n") << "中国"
            << "Zhōng guó rén"
            << "Chinese person";
        QTest::newRow("Latin letters") << dictionary << "ab"
                                       << "a b c"
                                       << "letters";
        QTest::newRow("a line longer than the window has no English")
            << QString(u"x\r\n长 [cháng] " + QString(250, u'a') + u"\r\n") << "长"
            << "cháng"
            << "";
    }
    void lookUp()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, english);
        const auto found = characters::lookUp(text, word);
        QVERIFY(found);
        QCOMPARE(found->pinyin, pinyin);
        QCOMPARE(found->english, english);
    }

    void theFirstLineIsNeverFound()
    {
        QVERIFY(!characters::lookUp(dictionary, "汉英"));
        QVERIFY(!characters::lookUp(dictionary, "日"));
    }

    void resultRowsOfTheFirstCharacter()
    {
        const QList<DictionaryEntry> rows = characters::resultRows(dictionary, "中国");
        QCOMPARE(words(rows), (QStringList{"中", "中国", "中文"}));
        QCOMPARE(rows[1].pinyin, QStringLiteral("Zhōng guó"));
        QCOMPARE(rows[2].english, QStringLiteral("Chinese"));
        QVERIFY(characters::resultRows(dictionary, "日").isEmpty());
    }

    void rowsComeFromTheWindowAfterTheFirstMatch()
    {
        // A matching line more than 50,000 characters after the first one is not listed.
        const QString far = u"x\r\n中 [zhōng] middle\r\n" + QString(50000, u'z') + u"\r\n中国 [Zhōng guó] China\r\n";
        QCOMPARE(words(characters::resultRows(far, "中")), QStringList{"中"});
    }
};

QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
