#include "pinyin/soundtables.h"

#include <QtTest>

class TestSoundTables : public QObject {
    Q_OBJECT

private slots:
    void tables()
    {
        QCOMPARE(pinyin::initials().size(), 21);
        QCOMPARE(pinyin::finals().size(), 35);
        QCOMPARE(QString::fromUtf16(pinyin::finals()[30].text), QStringLiteral("üan"));
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        // The lookup is a plain substring search, so a name that begins a longer one (z, zh; uen,
        // ueng; ian, iang) finds its own entry only while the shorter entry comes first.
        for (const QString& line : pinyin::soundDescriptions().split(QStringLiteral("\r\n"))) {
            if (line.size() > 1 && line.startsWith(u'|'))
                QTest::newRow(qPrintable(line.mid(1))) << line.mid(1) << line.mid(1);
        }
        QTest::newRow("none") << "xyz" << "";
    }
    void descriptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        const QString description = pinyin::descriptionOf(name);
        QCOMPARE(description.section(QStringLiteral("\r\n"), 0, 0), heading);
        QVERIFY(!description.contains(u'|'));
        if (!heading.isEmpty())
            QCOMPARE(description.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 3);
    }

    void theBEntryReadsAsWritten()
    {
        QCOMPARE(pinyin::descriptionOf("b"),
                 QStringLiteral("b\r\n\r\n发音时，双唇紧闭，口腔蓄气，然后气流冲破双唇阻碍，在口腔发生共鸣而发声。  \r\n"
                                "Close tightly your lips with air in your mouth; then the breath break through your lips "
                                "and make resonance inside the oral cavity.  \r\n"));
    }

    void everyGridItemHasItsOwnDescription()
    {
        for (const auto* table : {&pinyin::initials(), &pinyin::finals()}) {
            for (const pinyin::SoundItem& item : *table) {
                const QString name = QString::fromUtf16(item.text);
                QCOMPARE(pinyin::descriptionOf(name).section(QStringLiteral("\r\n"), 0, 0), name);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSoundTables)
#include "tst_soundtables.moc"
