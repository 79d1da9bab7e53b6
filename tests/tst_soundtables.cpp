#include "pinyin/soundtables.h"

#include <QtTest>

namespace {

const QString runtimeDir = QStringLiteral(PELORIN_SOURCE_DIR "/runtime");

// The recordings the build speaks for the initials, finals and spelling pages.
QSet<QString> listedRecordings()
{
    QFile list(runtimeDir + u"/recordings/syllables.tsv");
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("missing %s", qPrintable(list.fileName()));
    QSet<QString> files;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (line.startsWith("mp3/"))
            files << QString::fromUtf8(line.sliced(4, line.indexOf('\t') - 4));
    }
    return files;
}

} // namespace

class TestSoundTables : public QObject {
    Q_OBJECT

private slots:
    // Two columns of the 15-row grid for the initials, three for the finals.
    void gridSizes()
    {
        QCOMPARE(pinyin::initials().size(), 21);
        QCOMPARE(pinyin::finals().size(), 35);
    }

    void items_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("picture");
        for (const auto* table : {&pinyin::initials(), &pinyin::finals()}) {
            for (const pinyin::SoundItem& item : *table) {
                const QString name = QString::fromUtf16(item.text);
                QTest::newRow(qPrintable(name))
                    << name << QString::fromUtf16(item.character) << QString::fromLatin1(item.sound) << item.picture;
            }
        }
    }
    // Each item is written in pinyin letters, stands for one character, plays a recording the build
    // speaks, and has a mouth picture exactly when the build draws one for it.
    void items()
    {
        QFETCH(QString, name);
        QFETCH(QString, character);
        QFETCH(QString, sound);
        QFETCH(bool, picture);
        static const QRegularExpression letters(QStringLiteral("^[a-zü]+$"));
        static const QSet<QString> recordings = listedRecordings();
        QVERIFY(letters.match(name).hasMatch());
        QCOMPARE(character.size(), 1);
        QCOMPARE(character[0].script(), QChar::Script_Han);
        QVERIFY2(recordings.contains(sound), qPrintable(sound));
        QCOMPARE(QFile::exists(runtimeDir + u"/bmp-src/" + name + u".svg"), picture);
    }

    // No two items share a name, and no drawing is left that no item shows.
    void namesAndDrawingsBelongToOneItem()
    {
        QSet<QString> names;
        QSet<QString> pictures;
        for (const auto* table : {&pinyin::initials(), &pinyin::finals()}) {
            for (const pinyin::SoundItem& item : *table) {
                const QString name = QString::fromUtf16(item.text);
                QVERIFY2(!names.contains(name), qPrintable(name));
                names << name;
                if (item.picture)
                    pictures << name;
            }
        }
        for (const QString& drawing : QDir(runtimeDir + u"/bmp-src").entryList({QStringLiteral("*.svg")}, QDir::Files))
            QVERIFY2(pictures.contains(drawing.chopped(4)), qPrintable(drawing));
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
        QTest::newRow("none") << "xyz"
                              << "";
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
        QCOMPARE(
            pinyin::descriptionOf("b"),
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
