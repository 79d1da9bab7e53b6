/*
 * Tests content::Settings, which reads and writes option.ini in the program folder. The tests
 * cover the defaults when the file is missing, how the start-up update key is read, that the two
 * version keys stay separate, and that a second Settings can read a write back at once. init gives
 * each test a new, empty folder.
 */
#include "content/settings.h"
#include "core/programfolder.h"
#include "support/fixtures.h"

#include <QtTest>

using content::Settings;

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh temporary folder for each test, so no option.ini carries over from another.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
    }

    // Every key falls back to its one default when option.ini is missing: a first start is English,
    // shows the version the program was built as and looks for no update.
    void defaultsWithoutAFile()
    {
        const Settings settings(core::ProgramFolder(m_dir->path()));
        QCOMPARE(settings.interfaceLanguage(), QStringLiteral("3"));
        QCOMPARE(settings.installedVersion(), QStringLiteral(PELORIN_VERSION));
        QCOMPARE(settings.updateDialogVersion(), QStringLiteral(PELORIN_VERSION));
        QCOMPARE(Settings::builtVersion(), QStringLiteral(PELORIN_VERSION));
        QVERIFY(!settings.checkUpdatesAtStart());
        QCOMPARE(settings.characterBookmark(), QStringLiteral("0"));
        QCOMPARE(settings.serverUrl(), QUrl(QString::fromUtf16(content::DefaultServerAddress)));
        QCOMPARE(settings.email(), QString::fromUtf16(content::DefaultEmailAddress));
        QCOMPARE(settings.dataKeys().general, content::DataKeys::builtIn().general);
        QCOMPARE(settings.dataKeys().hsk, content::DataKeys::builtIn().hsk);
        // Reading the defaults must not create option.ini.
        QVERIFY(!QFile::exists(m_dir->filePath("option.ini")));
    }

    void updateAtStart_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("checks");
        QTest::newRow("no") << QByteArray("[start]\nupdate=0\n") << int(Settings::UpdateAtStart::No) << false;
        // The section and key are written in different case in the two rows, and both are found.
        QTest::newRow("yes") << QByteArray("[Start]\nUpdate=1\n") << int(Settings::UpdateAtStart::Yes) << true;
        // Only "0" keeps the start-up check off; the options dialog ticks its box only for "1".
        QTest::newRow("other text") << QByteArray("[start]\nupdate=yes\n") << int(Settings::UpdateAtStart::Other)
                                    << true;
        // An empty value counts as Other, so the start-up check stays on.
        QTest::newRow("empty") << QByteArray("[start]\nupdate=\n") << int(Settings::UpdateAtStart::Other) << true;
    }
    void updateAtStart()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, answer);
        QFETCH(bool, checks);
        fixtures::writeFile(m_dir->path(), "option.ini", file);
        const Settings settings(core::ProgramFolder(m_dir->path()));
        QCOMPARE(int(settings.updateAtStart()), answer);
        QCOMPARE(settings.checkUpdatesAtStart(), checks);
    }

    // The two version keys are separate settings: the update dialog's does not follow the program's.
    void versionKeysAreSeparate()
    {
        // Only the [Version] Version key is set; the update dialog's key is left at its default.
        fixtures::writeFile(m_dir->path(), "option.ini", "[Version]\nVersion=4.50\n");
        const Settings settings(core::ProgramFolder(m_dir->path()));
        QCOMPARE(settings.installedVersion(), QStringLiteral("4.50"));
        QCOMPARE(settings.updateDialogVersion(), QStringLiteral(PELORIN_VERSION));
    }

    void writesAreReadBackAtOnce()
    {
        const Settings settings(core::ProgramFolder(m_dir->path()));
        settings.setInterfaceLanguage(QStringLiteral("1"));
        settings.setCheckUpdatesAtStart(true);
        settings.setCharacterBookmark(5);
        // The second Settings is built from the file path itself, and nothing is saved in between,
        // so the test expects each setter called on the const object to have reached option.ini
        // already.
        const Settings again(m_dir->filePath("option.ini"));
        QCOMPARE(again.interfaceLanguage(), QStringLiteral("1"));
        QCOMPARE(again.updateAtStart(), Settings::UpdateAtStart::Yes);
        QCOMPARE(again.characterBookmark(), QStringLiteral("5"));
    }

private:
    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
