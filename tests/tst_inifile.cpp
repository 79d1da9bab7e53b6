/*
 * Checks core::IniFile against option.ini in a fresh temporary folder for each test. Reads cover
 * name matching that ignores case, first-match rules, trimming, quotes and a missing file. Writes
 * and section deletions are checked byte for byte against the expected file, including line-break
 * style. One test forces a failed write and checks that the error names the path.
 */
#include "core/error.h"
#include "core/inifile.h"
#include "support/fixtures.h"

#include <QtTest>

class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        // The file is not created here. A test that needs it writes it, so a test that does not,
        // such as readMissingFileGivesDefault, reads from a file that does not exist.
        m_path = m_dir->filePath(QStringLiteral("option.ini"));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QByteArray options = "[language]\r\nlanguage=2\r\n[Version]\r\nVersion=4.42\r\n";
        QTest::newRow("present") << options << "language"
                                 << "language"
                                 << "2";
        // Both the section and the key are matched ignoring case, so VERSION/version finds
        // Version=4.42.
        QTest::newRow("section and key ignore case") << options << "VERSION"
                                                     << "version"
                                                     << "4.42";
        QTest::newRow("missing key") << options << "language"
                                     << "lang"
                                     << "default";
        QTest::newRow("missing section") << options << "start"
                                         << "update"
                                         << "default";
        // A key is only looked up inside its section. Version exists, but under [Version], not
        // under [language].
        QTest::newRow("key of another section") << options << "language"
                                                << "Version"
                                                << "default";
        // Spaces around brackets, names and the equals sign are trimmed, and LF-only breaks are
        // accepted.
        QTest::newRow("spaces around") << QByteArray(" [ dzxx ] \n wz = 5 \n") << "dzxx"
                                       << "wz"
                                       << "5";
        QTest::newRow("quotes removed") << QByteArray("[a]\nk=\"x y\"\n") << "a"
                                        << "k"
                                        << "x y";
        QTest::newRow("empty value") << QByteArray("[a]\nk=\n") << "a"
                                     << "k"
                                     << "";
        QTest::newRow("first key wins") << QByteArray("[a]\nk=1\nk=2\n") << "a"
                                        << "k"
                                        << "1";
        QTest::newRow("first section wins") << QByteArray("[a]\nk=1\n[a]\nk=2\n") << "a"
                                            << "k"
                                            << "1";
        // Only the first equals sign splits the line, so the value keeps x=y.
        QTest::newRow("equals in value") << QByteArray("[a]\nk=x=y\n") << "a"
                                         << "k"
                                         << "x=y";
        QTest::newRow("no break at the end") << QByteArray("[a]\nk=1") << "a"
                                             << "k"
                                             << "1";
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        fixtures::writeFile(m_dir->path(), QStringLiteral("option.ini"), file);
        // The default "default" tells a missing key apart from the empty-value row, which must
        // give "".
        QCOMPARE(core::IniFile(m_path).read(section, key, QStringLiteral("default")), value);
    }

    void readMissingFileGivesDefault()
    {
        QCOMPARE(
            core::IniFile(m_path).read(QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("3")),
            QStringLiteral("3"));
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("creates the file") << QByteArray() << "start"
                                          << "update" << QByteArray("[start]\r\nupdate=1\r\n");
        // Matching ignores case, but the file keeps its own spelling update=1 rather than the
        // Update asked for. The comment line and the other keys and sections are left untouched.
        QTest::newRow("replaces the value, keeps the rest")
            << QByteArray("; settings\r\n[start]\r\nupdate=0\r\nother=x\r\n[dzxx]\r\nwz=5\r\n") << "START"
            << "Update" << QByteArray("; settings\r\n[start]\r\nupdate=1\r\nother=x\r\n[dzxx]\r\nwz=5\r\n");
        // A new key goes after the section's last key, ahead of the blank line that separates it
        // from the next section.
        QTest::newRow("adds the key at the end of its section")
            << QByteArray("[start]\r\nother=x\r\n\r\n[dzxx]\r\nwz=5\r\n") << "start"
            << "update" << QByteArray("[start]\r\nother=x\r\nupdate=1\r\n\r\n[dzxx]\r\nwz=5\r\n");
        QTest::newRow("appends the section") << QByteArray("[dzxx]\r\nwz=5\r\n") << "start"
                                             << "update" << QByteArray("[dzxx]\r\nwz=5\r\n[start]\r\nupdate=1\r\n");
        // New lines follow the file's existing LF breaks; a new file gets CRLF.
        QTest::newRow("keeps LF breaks") << QByteArray("[start]\nupdate=0\n") << "start"
                                         << "update" << QByteArray("[start]\nupdate=1\n");
    }
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        // An empty "before" means no file at all, so the write must create it.
        if (!before.isEmpty())
            fixtures::writeFile(m_dir->path(), QStringLiteral("option.ini"), before);
        const core::IniFile ini(m_path);
        ini.write(section, key, QStringLiteral("1"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        // Reading back through the same object must see the new value, whatever case the names
        // were given in.
        QCOMPARE(ini.read(section, key, QString()), QStringLiteral("1"));
    }

    void deleteSection_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // Deletion runs from the header to the next section header, taking blank lines and
        // comments with it.
        QTest::newRow("up to the next section, blank lines and comments too")
            << QByteArray("[a]\r\nk=1\r\n\r\n[Version]\r\nv=2\r\n; note\r\n\r\n[b]\r\nk=3\r\n")
            << QByteArray("[a]\r\nk=1\r\n\r\n[b]\r\nk=3\r\n");
        QTest::newRow("every section of the name, ignoring case")
            << QByteArray("[version]\nv=1\n[a]\nk=1\n[VERSION]\nv=2\n") << QByteArray("[a]\nk=1\n");
        // Deleting the only section leaves an empty file rather than removing it.
        QTest::newRow("the only section leaves an empty file") << QByteArray("[Version]\r\nv=1\r\n") << QByteArray();
        // With no match, the file stays byte-identical, including its missing final break.
        QTest::newRow("no such section leaves the file as it was") << QByteArray("[a]\nk=1") << QByteArray("[a]\nk=1");
    }
    void deleteSection()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        fixtures::writeFile(m_dir->path(), QStringLiteral("option.ini"), before);
        core::IniFile(m_path).deleteSection(QStringLiteral("Version"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
    }

    void writeFailureNamesTheFile()
    {
        // A folder where the file should be: the write cannot replace it.
        QVERIFY(QDir().mkpath(m_path));
        try {
            core::IniFile(m_path).write(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v"));
            QFAIL("no error");
        } catch (const core::Error& error) {
            // The path is expected in native separator form. On failure, QVERIFY2 prints the
            // actual error text.
            QVERIFY2(error.text().contains(QDir::toNativeSeparators(m_path)), qPrintable(error.text()));
        }
    }

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
