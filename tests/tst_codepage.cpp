#include "core/codepage.h"

#include <QtTest>

class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("abc") << "abc";
        QTest::newRow("utf-8") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87") << "中文";
        QTest::newRow("utf-8 mark dropped") << QByteArray("\xEF\xBB\xBF\xE4\xB8\xAD") << "中";
        // Text written on a Chinese Windows system: not valid UTF-8, so read as GB18030.
        QTest::newRow("gb18030") << QByteArray("\xD6\xD0\xCE\xC4") << "中文";
        QTest::newRow("gb18030 with ascii") << QByteArray("a\xD6\xD0 b") << "a中 b";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(core::decodeCodePage(bytes), text);
    }

    void encodeWritesUtf8()
    {
        QCOMPARE(core::encodeCodePage(u"zhōng 中"), QByteArray("zh\xC5\x8Dng \xE4\xB8\xAD"));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
