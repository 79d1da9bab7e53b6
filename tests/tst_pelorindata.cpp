/*
 * Runs the pelorin-data tool as a child process and checks it only through its files, exit code
 * and standard error. Scrambling then unscrambling must give the input back byte for byte, and the
 * scrambled bytes must equal fixtures::scrambleIndependently with the same key. Keys may also come
 * from a settings file. Bad arguments must give the listed exit code and message and write no
 * output. Each test row works in a fresh temporary directory made by init.
 */
#include "content/datakeys.h"
#include "support/fixtures.h"

#include <QtTest>

namespace {

// Exit status and all the tool wrote to standard error, which badInput searches for its expected
// message.
struct Run {
    int exitCode;
    QString errors;
};

// The tool's path is fixed at build time by PELORIN_BIN_DIR. A run that takes more than 30 seconds
// aborts the whole test binary through qFatal instead of failing one row.
Run runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(PELORIN_BIN_DIR "/pelorin-data"), arguments);
    if (!process.waitForFinished(30000))
        qFatal("pelorin-data did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// A file that cannot be opened reads as the text <missing>, so an output the tool never wrote
// cannot pass for the empty input in the empty rows.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestPelorinData : public QObject {
    Q_OBJECT

private slots:
    // init runs before each test function and each data row. emplace destroys the previous
    // QTemporaryDir, which removes its files, so each row starts with an empty directory.
    void init() { m_dir.emplace(); }

    // Both keys get the same inputs: UTF-16 in either byte order, UTF-8, a raw GB18030 row, an
    // empty file and UTF-16 with a stray odd byte. Each must come back exactly, whether or not it
    // decodes as text.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QString>("keyName");
        const QString sample = QStringLiteral("中zhōng \n国guó \r\n");
        for (const char* key : {"general", "hsk"}) {
            const QString name = QString::fromLatin1(key);
            QTest::addRow("utf-16le %s", key) << fixtures::utf16le(sample) << name;
            QTest::addRow("utf-16be %s", key) << fixtures::utf16be(sample) << name;
            QTest::addRow("utf-8 %s", key) << sample.toUtf8() << name;
            QTest::addRow("gb18030 %s", key) << QByteArray("\xD6\xD0\xCE\xC4\r\n") << name;
            QTest::addRow("empty %s", key) << QByteArray() << name;
            QTest::addRow("odd utf-16 %s", key) << fixtures::utf16le(sample) + 'z' << name;
        }
    }
    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QString, keyName);
        const QString in = fixtures::writeFile(m_dir->path(), QStringLiteral("in.txt"), plain);
        const QString scrambled = m_dir->filePath(QStringLiteral("scrambled.txt"));
        const QString back = m_dir->filePath(QStringLiteral("back.txt"));

        // Comparing with the fixture's own scrambling under the built-in key of the same name
        // checks the output format, not only that the round trip restores the input.
        QCOMPARE(runTool({QStringLiteral("scramble"), QStringLiteral("--key"), keyName, in, scrambled}).exitCode, 0);
        const content::DataKeys keys = content::DataKeys::builtIn();
        const QByteArray& key = keyName == u"hsk" ? keys.hsk : keys.general;
        QCOMPARE(readAll(scrambled), fixtures::scrambleIndependently(plain, key));

        QCOMPARE(runTool({QStringLiteral("unscramble"), QStringLiteral("--key"), keyName, scrambled, back}).exitCode,
                 0);
        QCOMPARE(readAll(back), plain);
    }

    void keysFromASettingsFile()
    {
        // Key= and hskkey= under [Data] supply the keys. The general scramble must then match the
        // key from this file rather than the built-in one.
        const QString ini = fixtures::writeFile(m_dir->path(), QStringLiteral("option.ini"),
                                                "[Data]\r\nKey=Zyxwvut\r\nhskkey=Abcd\r\n");
        const QString in = fixtures::writeFile(m_dir->path(), QStringLiteral("in.txt"), "abcdefgh");
        const QString out = m_dir->filePath(QStringLiteral("out.txt"));
        QCOMPARE(runTool({QStringLiteral("scramble"), QStringLiteral("--key"), QStringLiteral("general"),
                          QStringLiteral("--option-ini"), ini, in, out})
                     .exitCode,
                 0);
        QCOMPARE(readAll(out), fixtures::scrambleIndependently("abcdefgh", "Zyxwvut"));
    }

    // Exit code 1 marks files that cannot be read or written, and 2 marks argument errors: missing
    // or unknown key, unknown command or missing output. Each row also names text that must appear
    // on standard error.
    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing input") << QStringList{"scramble", "--key", "general", "@/none.txt", "@/out.txt"} << 1
                                       << "none.txt";
        QTest::newRow("unknown key") << QStringList{"scramble", "--key", "other", "@/in.txt", "@/out.txt"} << 2
                                     << "--key";
        QTest::newRow("no key") << QStringList{"scramble", "@/in.txt", "@/out.txt"} << 2 << "--key";
        QTest::newRow("unknown command") << QStringList{"shuffle", "--key", "hsk", "@/in.txt", "@/out.txt"} << 2
                                         << "usage";
        QTest::newRow("missing output") << QStringList{"scramble", "--key", "hsk", "@/in.txt"} << 2 << "usage";
        QTest::newRow("missing settings file")
            << QStringList{"scramble", "--key", "hsk", "--option-ini", "@/none.ini", "@/in.txt", "@/out.txt"} << 1
            << "none.ini";
        QTest::newRow("output folder missing")
            << QStringList{"scramble", "--key", "hsk", "@/in.txt", "@/no/such/out.txt"} << 1 << "out.txt";
    }
    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        fixtures::writeFile(m_dir->path(), QStringLiteral("in.txt"), "abc");
        // Every @ becomes the row's temporary directory, so the paths point into it.
        for (QString& argument : arguments)
            argument.replace(QStringLiteral("@"), m_dir->path());
        const Run run = runTool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        // No failure may leave out.txt in the directory. The missing-folder row targets a deeper
        // path, so for it this only shows that nothing fell back to here.
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("out.txt"))));
    }

private:
    // Held in an optional so init can replace it for each row.
    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestPelorinData)
#include "tst_pelorindata.moc"
