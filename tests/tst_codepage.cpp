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
        // 学习 in GB18030 happens to be well-formed UTF-8; the rest of the text decides.
        QTest::newRow("gb18030 that begins like utf-8") << QByteArray("\xD1\xA7\xCF\xB0\xBA\xBA\xD3\xEF") << "学习汉语";
        QTest::newRow("empty") << QByteArray() << "";
        // One bad byte used to turn a whole UTF-8 file into GB18030 mojibake.
        QTest::newRow("utf-8 cut inside its last character")
            << QByteArray("[TForm1]\nlbl_gj=\xE9\xAB\x98\xE7\xBA\xA7\nlbl_zj=\xE4\xB8\xAD\xE7")
            << "[TForm1]\nlbl_gj=高级\nlbl_zj=中\uFFFD";
        QTest::newRow("utf-8 with a stray byte")
            << QByteArray("\xE4\xB8\xAD\xFF\xE6\x96\x87\xE5\xAD\x97") << "中\uFFFD文字";
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(core::decodeCodePage(bytes), text);
    }

    void encodeWritesUtf8() { QCOMPARE(core::encodeCodePage(u"zhōng 中"), QByteArray("zh\xC5\x8Dng \xE4\xB8\xAD")); }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
