#include "content/datakeys.h"
#include "content/datatexts.h"
#include "content/settings.h"
#include "core/error.h"
#include "core/inifile.h"
#include "core/programfolder.h"
#include "support/fixtures.h"

#include <QtTest>

namespace {

using fixtures::DataFile;
using fixtures::dataFiles;

QList<QString> heldTexts(const content::DataTexts& texts)
{
    return {texts.characterPinyin,
            texts.soundNames,
            texts.characterDetails,
            texts.hskVocabulary,
            texts.commonCharacters,
            texts.characterReadings,
            texts.dictionaryText,
            texts.cardCategories.join(u"\r\n") + u"\r\n",
            texts.fruitCards.join(u"\r\n") + u"\r\n"};
}

} // namespace

class TestDataTexts : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        fixtures::writeDataTree(m_dir->path(), content::DataKeys::builtIn());
    }

    void loadsEveryTextInOrder()
    {
        content::DataTexts texts;
        texts.load(core::ProgramFolder(m_dir->path()), content::DataKeys::builtIn());
        const QList<QString> held = heldTexts(texts);
        for (int i = 0; i < dataFiles().size(); ++i)
            QCOMPARE(held[i], dataFiles()[i].content);
        QCOMPARE(texts.cardCategories, QStringList({QStringLiteral("fruit"), QStringLiteral("animal")}));
    }

    void missingFileStopsTheSequence_data()
    {
        QTest::addColumn<int>("missing");
        for (int i = 0; i < dataFiles().size(); ++i)
            QTest::newRow(dataFiles()[i].path) << i;
    }
    void missingFileStopsTheSequence()
    {
        QFETCH(int, missing);
        const QString path = m_dir->filePath(QString::fromLatin1(dataFiles()[missing].path));
        QVERIFY(QFile::rename(path, path + u".renamed"));

        content::DataTexts texts;
        try {
            texts.load(core::ProgramFolder(m_dir->path()), content::DataKeys::builtIn());
            QFAIL("no error");
        } catch (const core::Error& error) {
            // Scrambled files name themselves; plain files report the system error.
            if (dataFiles()[missing].storage != DataFile::Plain)
                QVERIFY2(error.text().contains(QDir::toNativeSeparators(path)), qPrintable(error.text()));
            else
                QVERIFY2(error.text().startsWith(u"System Error.  Code: 2."), qPrintable(error.text()));
        }
        const QList<QString> held = heldTexts(texts);
        for (int i = 0; i < dataFiles().size(); ++i) {
            const bool loaded = held[i] == dataFiles()[i].content;
            QVERIFY2(loaded == (i < missing), dataFiles()[i].path);
        }
    }

    void emptyCharacterListIsNoError()
    {
        fixtures::writeFile(m_dir->path(), QStringLiteral("data/xxnr/3500.txt"), QByteArray());
        content::DataTexts texts;
        texts.load(core::ProgramFolder(m_dir->path()), content::DataKeys::builtIn());
        QVERIFY(texts.commonCharacters.isEmpty());
        QVERIFY(!texts.dictionaryText.isEmpty());
    }

    void keysComeFromTheSettings()
    {
        const content::DataKeys own{"Abcdefg", "Wxyz"};
        fixtures::writeDataTree(m_dir->path(), own);
        const core::IniFile settings(m_dir->filePath(QStringLiteral("option.ini")));
        settings.write(QStringLiteral("data"), QStringLiteral("key"), QString::fromLatin1(own.general));
        settings.write(QStringLiteral("data"), QStringLiteral("hskkey"), QString::fromLatin1(own.hsk));

        content::DataTexts texts;
        texts.load(core::ProgramFolder(m_dir->path()), content::Settings(settings.path()).dataKeys());
        QCOMPARE(texts.hskVocabulary, dataFiles()[3].content);
        QCOMPARE(texts.dictionaryText, dataFiles()[6].content);
    }

    void settingsWithoutKeysGiveTheBuiltInOnes()
    {
        const content::DataKeys keys = content::Settings(m_dir->filePath(QStringLiteral("none.ini"))).dataKeys();
        QCOMPARE(keys.general, content::DataKeys::builtIn().general);
        QCOMPARE(keys.hsk, content::DataKeys::builtIn().hsk);
        QCOMPARE(keys.general.size(), 7);
        QCOMPARE(keys.hsk.size(), 4);
    }

private:
    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestDataTexts)
#include "tst_datatexts.moc"
