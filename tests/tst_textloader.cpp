/*
 * Exercises the text loader. It reads files scrambled with a repeating key, detects UTF-16
 * byte-order marks or falls back to 8-bit decoding, converts every line break to CR LF and splits
 * text into lines. Fixtures scramble plain bytes into a fresh temporary directory made by init
 * before each test, and the loader must restore them. A counting in-memory stream checks that
 * loading a whole text issues few read requests, and the error cases compare the exact messages
 * thrown as core::Error.
 */
#include "content/scrambledfilestream.h"
#include "content/textloader.h"
#include "core/error.h"
#include "support/fixtures.h"

#include <QtTest>

namespace {

const QByteArray key = "Kq7#zP2"; // seven characters, like the general key

// An in-memory stream that counts its read requests.
class CountingStream final : public content::ByteStream {
public:
    explicit CountingStream(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    // Copies at most the bytes left after the current position, so a request at the end copies
    // nothing, returns 0 and is still counted.
    qint64 read(char* buffer, qint64 count) override
    {
        ++reads;
        const qint64 n = std::min(count, qint64(m_bytes.size()) - m_position);
        memcpy(buffer, m_bytes.constData() + m_position, size_t(n));
        m_position += n;
        return n;
    }
    qint64 position() const override { return m_position; }
    void seek(qint64 position) override { m_position = position; }
    qint64 size() const override { return m_bytes.size(); }
    // Public so the test can read how many read calls the loader made, including calls that
    // returned 0.
    int reads = 0;

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

} // namespace

class TestTextLoader : public QObject {
    Q_OBJECT

private slots:
    // Makes a new temporary directory before each test function, so files from one test never
    // appear in the next.
    void init() { m_dir.emplace(); }

    void loadsScrambled_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QString>("text");
        // Mixed Chinese, pinyin with tone marks, a CR LF and a trailing space check the round trip
        // through each encoding and that an existing CR LF is kept.
        const QString chinese = QStringLiteral("中zhōng \r\n国guó ");
        QTest::newRow("utf-16 little-endian") << fixtures::utf16le(chinese) << chinese;
        QTest::newRow("utf-16 big-endian") << fixtures::utf16be(chinese) << chinese;
        QTest::newRow("8-bit utf-8") << chinese.toUtf8() << chinese;
        QTest::newRow("8-bit gb18030") << QByteArray("\xD6\xD0 a") << QStringLiteral("中 a");
        // An empty file and a file holding only a byte-order mark both load as empty text.
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("mark only") << QByteArray("\xFF\xFE") << QString();
        QTest::newRow("one byte") << QByteArray("a") << QStringLiteral("a");
        // UTF-16 data of odd length loses its last lone byte rather than failing.
        QTest::newRow("odd trailing byte dropped")
            << fixtures::utf16le(QStringLiteral("ab")) + 'x' << QStringLiteral("ab");
        // Bytes 8 to 10 are keyed with K[1] to K[3]: long enough to wrap the key.
        QTest::newRow("8-bit longer than the key") << QByteArray("0123456789abcdef") << "0123456789abcdef";
    }
    void loadsScrambled()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QString, text);
        const QString path =
            fixtures::writeFile(m_dir->path(), QStringLiteral("s.txt"), fixtures::scrambleIndependently(plain, key));
        QCOMPARE(content::loadScrambledFile(path, key), text);
    }

    void bodyKeyRestartsAfterTheMark()
    {
        // Byte 2 of a marked file is the body's first byte and is keyed with K[0], not K[2].
        QByteArray stored = fixtures::scrambleIndependently(fixtures::utf16le(QStringLiteral("A")), key);
        // The check is on the stored bytes themselves, so the fixture's scrambling agrees with
        // what the loader undoes.
        QCOMPARE(quint8(stored[2]), quint8('A' + key[0]));
        const QString path = fixtures::writeFile(m_dir->path(), QStringLiteral("m.txt"), stored);
        QCOMPARE(content::loadScrambledFile(path, key), QStringLiteral("A"));
    }

    void keyIndexStartsAtZeroInEveryRead()
    {
        const QByteArray plain = "abcdef";
        const QString path =
            fixtures::writeFile(m_dir->path(), QStringLiteral("r.txt"), fixtures::scrambleIndependently(plain, key));
        content::ScrambledFileStream stream(path, key);
        char first[3];
        char second[3];
        // Two three-byte requests on one stream: the first gives back abc because its key index
        // starts at zero, as the file's scrambling did.
        QCOMPARE(stream.read(first, 3), 3);
        QCOMPARE(stream.read(second, 3), 3);
        QCOMPARE(QByteArray(first, 3), QByteArray("abc"));
        // The second request subtracts K[0..2] from bytes stored with K[3..5].
        for (int i = 0; i < 3; ++i)
            QCOMPARE(quint8(second[i]), quint8(plain[3 + i] + key[3 + i] - key[i]));
    }

    void atMostThreeReadRequests_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Large inputs, so the bound of three requests must hold whatever the size; the empty case
        // counts the request that finds no data.
        QTest::newRow("utf-16") << fixtures::utf16le(QString(5000, u'字'));
        QTest::newRow("8-bit") << QByteArray(100000, 'a');
        QTest::newRow("empty") << QByteArray();
    }
    void atMostThreeReadRequests()
    {
        QFETCH(QByteArray, bytes);
        CountingStream stream(bytes);
        content::loadText(stream);
        QVERIFY(stream.reads <= 3);
    }

    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LF") << "a\nb\n"
                            << "a\r\nb\r\n";
        QTest::newRow("CR") << "a\rb"
                            << "a\r\nb";
        QTest::newRow("CR LF kept") << "a\r\nb"
                                    << "a\r\nb";
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a\r\nb";
        // LF followed by CR is not a pair: each becomes its own CR LF, while CR followed by LF
        // stays one break.
        QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                             << "a\r\n\r\nb";
        QTest::newRow("empty lines") << "\n\n"
                                     << "\r\n\r\n";
        QTest::newRow("mixed") << QStringLiteral("1\r2\n3\r\n4\u20285") << "1\r\n2\r\n3\r\n4\r\n5";
        QTest::newRow("control characters kept") << "a\tb\x0b"
                                                 << "a\tb\x0b";
        // Each lone LF grows by one character, so 100 LFs become 200 characters.
        QTest::newRow("many lone breaks grow the text") << QString(100, u'\n') << QStringLiteral("\r\n").repeated(100);
    }
    void lineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(content::toCrLf(text), expected);
    }

    void lineBreaksAtEveryPosition_data()
    {
        // The scan tests many characters at a time: breaks at every offset, including the edges of
        // those blocks, must come out as a plain character-by-character conversion gives them.
        QTest::addColumn<QString>("text");
        // Nine copies of an eight-character line give 72 characters, and every insert offset from
        // 0 to 72 is tried, both ends included.
        const QString crlfText = QStringLiteral("中文 abc\r\n").repeated(9);
        for (const QString& lineBreak : {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\u2028"),
                                         QStringLiteral("\r\n"), QStringLiteral("\n\r")}) {
            for (int at = 0; at <= crlfText.size(); ++at) {
                // Row names percent-encode the break so control characters stay readable in the
                // test output.
                QTest::addRow("%s at %d", qPrintable(lineBreak.toUtf8().toPercentEncoding()), at)
                    << QString(crlfText).insert(at, lineBreak);
            }
        }
    }
    void lineBreaksAtEveryPosition()
    {
        QFETCH(QString, text);
        QString expected;
        // Reference conversion: CR, LF and U+2028 each become CR LF, and a CR directly followed by
        // LF skips that LF, so the pair stays one break.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\r' || c == u'\n' || c == QChar(0x2028)) {
                expected += QStringLiteral("\r\n");
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
            } else {
                expected += c;
            }
        }
        QCOMPARE(content::toCrLf(text), expected);
    }

    void plainFileLoadsEitherEncoding()
    {
        const QString path =
            fixtures::writeFile(m_dir->path(), QStringLiteral("p.txt"), fixtures::utf16be(QStringLiteral("一\n二")));
        // Unscrambled loading of a big-endian file: the mark is detected and the LF becomes CR LF.
        QCOMPARE(content::loadFile(path), QStringLiteral("一\r\n二"));
    }

    void missingFileMessages()
    {
        // The first expected message quotes this path, so the test builds it in native form to
        // compare it with the message.
        const QString path = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("none.txt")));
        try {
            content::loadScrambledFile(path, key);
            QFAIL("no error");
        } catch (const core::Error& error) {
            QCOMPARE(error.text(), QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path));
        }
        try {
            content::loadFile(path);
            QFAIL("no error");
        } catch (const core::Error& error) {
            // The plain loader reports a numbered system error and its text, without the path.
            QCOMPARE(error.text(), QStringLiteral("System Error.  Code: 2.\nNo such file or directory"));
        }
    }

    void emptyKeyIsRefused()
    {
        const QString path = fixtures::writeFile(m_dir->path(), QStringLiteral("k.txt"), "abc");
        // Building the stream with an empty key throws at once, before any read.
        QVERIFY_THROWS_EXCEPTION(core::Error, content::ScrambledFileStream(path, QByteArray()));
    }

    void textLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // A trailing CR LF ends the last line instead of starting an empty one.
        QTest::newRow("final break adds no line") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("no final break") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("empty line inside") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
        // Empty text gives no lines at all.
        QTest::newRow("empty") << "" << QStringList{};
    }
    void textLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(content::textLines(text), lines);
    }

private:
    // Optional so that init can put a new directory in place each time; replacing it destroys the
    // previous QTemporaryDir, which removes its files.
    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestTextLoader)
#include "tst_textloader.moc"
