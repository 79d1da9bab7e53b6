/*
 * Tests the one-based position helpers that parsers combine. find returns the 1-based index of a
 * substring, or 0 when it is absent. take cuts a window from a 1-based start and a count, clamping
 * values out of range. cutAt removes and returns what comes before a separator. takeAfterFind
 * shows the chaining: for a one-character key, find's result plus one is the first character after
 * the key.
 */
#include "core/textpos.h"

#include <QtTest>

class TestTextPos : public QObject {
    Q_OBJECT

private slots:
    void find_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // Positions count from 1, so 0 can mean not found.
        QTest::newRow("at the start") << "中"
                                      << "中国人" << 1;
        QTest::newRow("first of several") << "人"
                                          << "人中人" << 1;
        QTest::newRow("inside") << "国人"
                                << "中国人" << 2;
        QTest::newRow("absent") << "美"
                                << "中国人" << 0;
        // An empty sub returns 0 rather than 1.
        QTest::newRow("empty sub is never found") << ""
                                                  << "中国人" << 0;
        QTest::newRow("empty text") << "中"
                                    << "" << 0;
        QTest::newRow("longer than text") << "中国人民"
                                          << "中国人" << 0;
    }
    void find()
    {
        QFETCH(QString, sub);
        QFETCH(QString, text);
        QFETCH(int, position);
        QCOMPARE(core::find(sub, text), position);
    }

    void take_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("result");
        QTest::newRow("middle") << "abcdef" << 2 << 3 << "bcd";
        QTest::newRow("stops at the end") << "abcdef" << 5 << 10 << "ef";
        // Start 7 in a six-character text is past the end and gives empty text.
        QTest::newRow("start past the end") << "abcdef" << 7 << 2 << "";
        // Starts below 1 are raised to 1 without shortening the count: from -5 with count 3 still
        // gives abc.
        QTest::newRow("start 0 counts as 1") << "abcdef" << 0 << 2 << "ab";
        QTest::newRow("negative start counts as 1") << "abcdef" << -5 << 3 << "abc";
        QTest::newRow("zero count") << "abcdef" << 2 << 0 << "";
        // A count of zero or below gives empty text.
        QTest::newRow("negative count") << "abcdef" << 2 << -1 << "";
        QTest::newRow("whole") << "abcdef" << 1 << 6 << "abcdef";
        QTest::newRow("empty text") << "" << 1 << 3 << "";
    }
    void take()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, count);
        QFETCH(QString, result);
        QCOMPARE(core::take(text, from, count), result);
    }

    void takeAfterFind()
    {
        // The parsers' pattern: find a key, then cut a window after it.
        const QString text = QStringLiteral("x 中zhōng y 国guó z");
        // find gives 10 for 国, so take starts at 11 and its three characters are guó.
        const int at = core::find(u"国", text);
        QCOMPARE(core::take(text, at + 1, 3), QStringLiteral("guó"));
    }

    void cutAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("first of two") << "动/ài/love"
                                      << "/"
                                      << "动"
                                      << "ài/love";
        // cutAt changes text in place. It returns what comes before the first separator, leaves
        // what follows it, and drops the separator itself.
        QTest::newRow("at the start") << "/ài"
                                      << "/"
                                      << ""
                                      << "ài";
        QTest::newRow("two-character separator") << "a\r\nb"
                                                 << "\r\n"
                                                 << "a"
                                                 << "b";
        // With no separator the result is empty and text stays whole.
        QTest::newRow("absent: nothing before, all stays") << "ài"
                                                           << "/"
                                                           << ""
                                                           << "ài";
    }
    void cutAt()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(core::cutAt(text, separator), before);
        QCOMPARE(text, after);
    }
};

QTEST_GUILESS_MAIN(TestTextPos)
#include "tst_textpos.moc"
