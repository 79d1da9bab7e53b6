/*
 * Tests the update check: how version strings are compared, and how a downloaded version page is
 * stored, read and edited under the program folder. Each test gets a fresh temporary folder from
 * init and builds a VersionFile on it. store writes the page to disk, latestVersion reads the
 * "latest version" key of the [Version] section back from that file, and deleteVersionSection
 * rewrites the file without that section. The tests require that a new page replaces the old one,
 * that it ends in one CR LF, that it goes into an existing folder of any letter case, and that a
 * write failure names the file.
 */
#include "core/error.h"
#include "core/programfolder.h"
#include "support/fixtures.h"
#include "update/versioncheck.h"

#include <QtTest>

class TestVersionCheck : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so no test sees another's files; emplace destroys the
    // previous QTemporaryDir, which removes its folder.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
    }

    // Worked rows: "4.5" is newer than "4.42" because '5' sorts after '4' at the third character,
    // while "10.0" loses because '1' sorts before '4'.
    void isNewerVersion_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        // Plain string order, as the update server has always been read: no numbers are compared.
        QTest::newRow("4.5 after 4.42") << "4.5"
                                        << "4.42" << true;
        QTest::newRow("4.100 before 4.42") << "4.100"
                                           << "4.42" << false;
        QTest::newRow("10.0 before 4.42") << "10.0"
                                          << "4.42" << false;
        // With an equal start, the longer string sorts later, so "4.421" counts as newer than
        // "4.42"; an empty string sorts before anything and is never newer.
        QTest::newRow("longer with the same start") << "4.421"
                                                    << "4.42" << true;
        QTest::newRow("equal") << "4.42"
                               << "4.42" << false;
        QTest::newRow("older") << "4.41"
                               << "4.42" << false;
        QTest::newRow("empty") << ""
                               << "4.42" << false;
    }
    void isNewerVersion()
    {
        QFETCH(QString, latest);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(update::isNewerVersion(latest, installed), newer);
    }

    // Rows cover CR LF and LF, a page with no final break, spaces around the value, and names in
    // any case. The same key in another section is ignored; a missing key or a page that is not
    // INI text gives an empty string.
    void latestVersion_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("latest");
        QTest::newRow("CR LF, no break at the end") << QByteArray("[Version]\r\nlatest version=4.50") << "4.50";
        QTest::newRow("LF, among other sections")
            << QByteArray("[News]\nlatest version=9.9\n[Version]\nlatest version = 4.50 \nurl=x\n") << "4.50";
        QTest::newRow("names ignore case") << QByteArray("[VERSION]\nLatest Version=4.50\n") << "4.50";
        QTest::newRow("missing key") << QByteArray("[Version]\nversion=4.50\n") << "";
        QTest::newRow("not an INI text") << QByteArray("<html><body>Not found</body></html>") << "";
    }
    void latestVersion()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, latest);
        // latestVersion reads the stored file, so the page must be written first.
        const update::VersionFile file{core::ProgramFolder(m_dir->path())};
        file.store(page);
        QCOMPARE(file.latestVersion(), latest);
    }

    void storeKeepsTheBodyAndAddsOneBreak()
    {
        const update::VersionFile file{core::ProgramFolder(m_dir->path())};
        // The page goes to update.ini inside an "update" subfolder of the program folder.
        QCOMPARE(file.path(), m_dir->filePath("update/update.ini"));
        file.store("[Version]\nlatest version=4.50");
        file.store("[Version]\nlatest version=4.51"); // replaces, never appends
        // Only the second body remains, and exactly one CR LF is added after it even though the
        // body has no final break.
        QCOMPARE(readAll(file.path()), QByteArray("[Version]\nlatest version=4.51\r\n"));
    }

    void storeUsesTheFolderWhateverItsCase()
    {
        // A folder that differs only in case already holds the file, and store must write there
        // rather than create a second folder.
        fixtures::writeFile(m_dir->path(), "Update/update.ini", "old");
        const update::VersionFile file{core::ProgramFolder(m_dir->path())};
        file.store("new");
        QCOMPARE(readAll(m_dir->filePath("Update/update.ini")), QByteArray("new\r\n"));
    }

    void storeFailureNamesTheFile()
    {
        // A file where the folder should be: neither the folder nor the page can be made.
        fixtures::writeFile(m_dir->path(), "update", "");
        const update::VersionFile file{core::ProgramFolder(m_dir->path())};
        try {
            file.store("[Version]\n");
            QFAIL("no error");
        } catch (const core::Error& error) {
            // The message must contain the path with native separators; QVERIFY2 prints the whole
            // message if the check fails.
            QVERIFY2(error.text().contains(QDir::toNativeSeparators(file.path())), qPrintable(error.text()));
        }
    }

    void deleteVersionSectionKeepsTheRest()
    {
        const update::VersionFile file{core::ProgramFolder(m_dir->path())};
        file.store("[News]\r\ntext=faster\r\n\r\n[Version]\r\nlatest version=4.50\r\n\r\n[Links]\r\nhome=/");
        file.deleteVersionSection();
        // The [Version] header, its key and the blank line after it are gone; the other sections
        // and the final CR LF stay.
        QCOMPARE(readAll(file.path()), QByteArray("[News]\r\ntext=faster\r\n\r\n[Links]\r\nhome=/\r\n"));
        QCOMPARE(file.latestVersion(), QString());
    }

private:
    // Returns "(missing)" when the file cannot be opened, so a missing file never compares equal
    // to an expected empty content.
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Optional, so init can replace it with a fresh folder for each test.
    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
