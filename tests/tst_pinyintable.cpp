#include "pinyin/pinyintable.h"
#include "support/literalconversion.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

const QString table = QStringLiteral("拼音表\r\n 中zhōng \r\n 国guó \r\n 行xíng \r\n 行háng \r\n 长cháng \r\n"
                                     " 怪guàiguàiguàiguài \r\n 空 \r\n A \r\n");

QString convert(const QString& text, bool pure)
{
    QString out;
    pinyin::PinyinTable(table).convert(text, pure, out);
    return out;
}

} // namespace

class TestPinyinTable : public QObject {
    Q_OBJECT

private slots:
    void conversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pure");
        QTest::addColumn<QString>("result");
        QTest::newRow("pure pinyin") << "中国" << true << "zhōng guó ";
        QTest::newRow("side by side") << "中国" << false << "中zhōng 国guó ";
        QTest::newRow("first entry of a character wins") << "行" << true << "xíng ";
        QTest::newRow("line breaks stay in place") << "中\r\n国" << true << "zhōng \r\nguó ";
        QTest::newRow("characters without entries pass") << "中文!" << true << "zhōng 文!";
        QTest::newRow("spaces pass although found") << "中 国" << true << "zhōng  guó ";
        QTest::newRow("no space within 14 characters") << "怪" << true << "";
        QTest::newRow("no space within 14, side by side") << "怪" << false << "怪";
        QTest::newRow("an entry with an empty pinyin") << "空" << false << "空 ";
        QTest::newRow("ASCII found after a space") << "A" << true << " ";
        QTest::newRow("empty") << "" << true << "";
    }
    void conversion()
    {
        QFETCH(QString, text);
        QFETCH(bool, pure);
        QFETCH(QString, result);
        QCOMPARE(convert(text, pure), result);
        QCOMPARE(convertLiterally(table, text, pure), result);
    }

    // A character outside the Basic Multilingual Plane is one character, not two halves that
    // would each take the pinyin of whatever character follows a space.
    void surrogatePairsAreOneCharacter()
    {
        const QString rare = QString::fromUcs4(U"𠀀");
        const QString withRare = table + u' ' + rare + QStringLiteral("qiū \r\n");
        QString out;
        pinyin::PinyinTable(withRare).convert(QString(rare + u"中"), true, out);
        QCOMPARE(out, QStringLiteral("qiū zhōng "));
        out.clear();
        pinyin::PinyinTable(table).convert(QString(rare + u"中"), false, out);
        QCOMPARE(out, QString(rare + u"中zhōng "));
    }

    void sameResultAsTheLiteralSearch()
    {
        // Random text over the table's characters and others, with breaks and spaces.
        const QString alphabet = QStringLiteral("中国行长怪空文字A a\r\n。，") + QString(QChar(0x4E00 + 7));
        QRandomGenerator random(2024);
        const pinyin::PinyinTable indexed(table);
        for (int run = 0; run < 200; ++run) {
            QString text;
            const int length = random.bounded(60);
            for (int i = 0; i < length; ++i)
                text += alphabet[random.bounded(int(alphabet.size()))];
            for (bool pure : {true, false}) {
                QString out;
                indexed.convert(text, pure, out);
                QCOMPARE(out, convertLiterally(table, text, pure));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPinyinTable)
#include "tst_pinyintable.moc"
