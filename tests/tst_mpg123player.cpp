#include "core/error.h"
#include "platform/mpg123decoder.h"
#include "platform/mpg123player.h"
#include "platform/recording.h"
#include "support/fixtures.h"

#include <QtTest>

using platform::Mpg123Decoder;
using platform::Mpg123Player;

namespace {

const QString tone = QStringLiteral(PELORIN_FIXTURES "/tone-500ms.mp3");
constexpr int toneMs = 500;
constexpr int patienceMs = 10000; // sound servers have been seen to start late; order matters, not time

void run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
}

// Writes `name`.mp3 under `folder`: `seconds` of rising sweeps (a different one on each channel), so
// no stretch of samples repeats and a stretch read from the wrong place, or with its channels
// swapped, shows.
QString makeSweep(const QString& folder, const QString& name, int seconds, int channels, int rate)
{
    const QString wav = folder + u'/' + name + u".wav";
    const QString mp3 = folder + u'/' + name + u".mp3";
    run(QStringLiteral("sox"),
        {QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate), QStringLiteral("-c"),
         QString::number(channels), wav, QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
         QStringLiteral("200-4000"), QStringLiteral("sine"), QStringLiteral("300-3000")});
    // At 128 kbit/s even a 22.05 kHz frame has room for the encoder's note of its delay and padding,
    // which the decoder needs for the exact length.
    run(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("128"), wav, mp3});
    return mp3;
}

// Reads the open stretch `chunk` bytes at a time, the way an audio output pulls, to its end.
QByteArray readInChunks(QIODevice& device, qint64 chunk)
{
    QByteArray all;
    QByteArray piece(chunk, Qt::Uninitialized);
    for (qint64 got = 0; (got = device.read(piece.data(), chunk)) > 0;)
        all += piece.first(got);
    return all;
}

// Returns the largest difference between two equally long runs of 16-bit samples.
int largestDifference(const QByteArray& a, const QByteArray& b)
{
    const auto sample = [](const QByteArray& bytes, qsizetype at) {
        return int(qFromLittleEndian<qint16>(bytes.constData() + at));
    };
    int largest = 0;
    for (qsizetype at = 0; at + 1 < std::min(a.size(), b.size()); at += 2)
        largest = std::max(largest, std::abs(sample(a, at) - sample(b, at)));
    return largest;
}

} // namespace

// Runs against the system's audio output (a null sink in CI) and against the silent clock.
class TestMpg123Player : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dir.emplace(); }

    void lengthIsExact()
    {
        Mpg123Player player;
        player.setFileName(tone);
        player.open();
        QCOMPARE(player.length(), toneMs);
        QCOMPARE(player.position(), 0);
    }

    void output_data()
    {
        QTest::addColumn<Mpg123Player::Output>("output");
        QTest::newRow("system output") << Mpg123Player::Output::System;
        QTest::newRow("silent clock") << Mpg123Player::Output::Silent;
    }

    void playsToTheEndAndNotifies_data() { output_data(); }
    void playsToTheEndAndNotifies()
    {
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        platform::playRecording(player, tone);
        QCOMPARE(notified.count(), 0); // play returns at once
        QVERIFY(notified.wait(patienceMs));
        QCOMPARE(notified.count(), 1);
        QCOMPARE(player.position(), player.length());
        QVERIFY(player.isOpen());
    }

    void positionsAreOneShot_data() { output_data(); }
    void positionsAreOneShot()
    {
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        platform::playRecording(player, tone, {220, 300});
        QVERIFY(player.position() >= 220);
        QVERIFY(notified.wait(patienceMs));
        QCOMPARE(player.position(), 300); // stopped at the end position

        // The next play starts from the beginning and runs to the end again.
        platform::playRecording(player, tone);
        QVERIFY(player.position() < 220);
        QVERIFY(notified.wait(patienceMs));
        QCOMPARE(player.position(), toneMs);
    }

    void replacingNotifiesAfterTheNewRecordingStarted_data() { output_data(); }
    void replacingNotifiesAfterTheNewRecordingStarted()
    {
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QList<qint64> positionsAtNotify;
        connect(&player, &platform::MediaPlayer::notify, this, [&] { positionsAtNotify << player.position(); });
        platform::playRecording(player, tone);
        platform::playRecording(player, tone, {100, {}});
        // The notify of the replaced recording is not delivered inside the call that replaced it.
        QVERIFY(positionsAtNotify.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(positionsAtNotify.size(), 2, patienceMs);
        // The first notify sees the new recording just started, far from its end, so a handler that
        // continues a chain at "position >= length - 200" does not continue it.
        QVERIFY2(positionsAtNotify[0] < toneMs - 200, qPrintable(QString::number(positionsAtNotify[0])));
        QCOMPARE(positionsAtNotify[1], toneMs);
    }

    void closeStopsAndNotifies_data() { output_data(); }
    void closeStopsAndNotifies()
    {
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        platform::playRecording(player, tone);
        player.close();
        QVERIFY(!player.isOpen());
        QCOMPARE(player.position(), 0);
        QCOMPARE(player.length(), 0);
        QVERIFY(notified.wait(patienceMs));
        QTest::qWait(toneMs + 200);
        QCOMPARE(notified.count(), 1); // nothing more from the closed recording
    }

    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "No such file or directory";
        QTest::newRow("empty") << QByteArray("") << "not an mp3";
        QTest::newRow("not an mp3") << QByteArray("RIFF this is not sound at all") << "not an mp3";
    }
    void openFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QString path = m_dir->filePath(QStringLiteral("x.mp3"));
        if (!content.isNull())
            path = fixtures::writeFile(m_dir->path(), QStringLiteral("x.mp3"), content);

        Mpg123Player player;
        platform::playRecording(player, tone);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        try {
            platform::playRecording(player, path);
            QFAIL("no error");
        } catch (const core::Error& error) {
            QVERIFY2(error.text().startsWith(u"Cannot open file \"" + QDir::toNativeSeparators(path) + u"\"."),
                     qPrintable(error.text()));
            QVERIFY2(error.text().contains(reason), qPrintable(error.text()));
        }
        QVERIFY(!player.isOpen());
        QVERIFY(notified.wait(patienceMs)); // the recording that played was stopped
    }

    void emptyStretchEndsAtOnce_data() { output_data(); }
    void emptyStretchEndsAtOnce()
    {
        // An output given no samples at all must still report the end, or notify() never comes.
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        platform::playRecording(player, tone, {300, 200});
        QVERIFY(notified.wait(patienceMs));
        QCOMPARE(notified.count(), 1);
        QCOMPARE(player.position(), 300);
    }

    void playWithoutOpenDoesNothing()
    {
        Mpg123Player player;
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        player.play();
        QTest::qWait(50);
        QCOMPARE(notified.count(), 0);
        QCOMPARE(player.position(), 0);
    }

    // The decoder the player's output pulls from.

    void stretchIsTheSameSamplesAsTheWhole_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("startMs");
        QTest::addColumn<qint64>("endMs");
        QTest::addColumn<qint64>("chunk");
        // Frames hold 1152 samples at 44.1 kHz and 576 at 22.05 kHz (26.1 ms both); the stretches below
        // start and end inside frames, and the odd chunk sizes split samples.
        const auto row = [](const char* name, int channels, int rate, qint64 startMs, qint64 endMs, qint64 chunk) {
            QTest::newRow(name) << channels << rate << startMs << endMs << chunk;
        };
        row("stereo, from the start", 2, 44100, 0, 700, 3528);
        row("stereo, across frames", 2, 44100, 1013, 1337, 1000);
        row("stereo, inside one frame", 2, 44100, 1003, 1011, 4096);
        row("stereo, odd reads", 2, 44100, 1500, 1600, 3);
        row("stereo, to the end", 2, 44100, 2222, 99999, 3528);
        row("mono 22 kHz, across frames", 1, 22050, 1013, 1337, 882);
        row("mono 22 kHz, odd reads to the end", 1, 22050, 2950, 99999, 7);
        row("start after the end", 2, 44100, 1500, 1400, 3528);
        row("start beyond the recording", 2, 44100, 99999, 99999, 3528);
    }
    void stretchIsTheSameSamplesAsTheWhole()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(qint64, startMs);
        QFETCH(qint64, endMs);
        QFETCH(qint64, chunk);
        Mpg123Decoder decoder(makeSweep(m_dir->path(), QStringLiteral("sweep"), 3, channels, rate));
        QCOMPARE(decoder.sampleRate(), rate);
        QCOMPARE(decoder.channelCount(), channels);
        QCOMPARE(decoder.lengthMs(), 3000);

        decoder.openStretch(0, decoder.lengthMs());
        const QByteArray whole = decoder.readAll();
        const qint64 bytesPerSample = 2 * channels;
        QCOMPARE(whole.size(), 3 * rate * bytesPerSample);

        // Stretches start and end on the sample their millisecond falls in.
        const auto offsetAt = [&](qint64 ms) {
            return std::min<qint64>(ms * rate / 1000 * bytesPerSample, whole.size());
        };
        const QByteArray expected =
            whole.mid(offsetAt(startMs), std::max<qint64>(offsetAt(endMs) - offsetAt(startMs), 0));
        decoder.openStretch(startMs, endMs);
        // The output takes the size of a short stretch for its prebuffer, and the end for the end of play.
        QCOMPARE(decoder.bytesAvailable(), expected.size());
        const QByteArray stretch = readInChunks(decoder, chunk);
        QCOMPARE(stretch.size(), expected.size());
        // After a seek libmpg123's synthesis filter may run in the other half of its buffer, which
        // rounds a few samples one step differently; a stretch one sample off differs by far more.
        const int difference = largestDifference(stretch, expected);
        QVERIFY2(difference <= 1, qPrintable(QString::number(difference)));
        QVERIFY(decoder.atEnd());
    }

    void decodesTheFileAsItIsRead()
    {
        // Guards against decoding the whole stretch when it opens: a long recording then took many
        // times its size in memory before the first sample played.
        QFile file(makeSweep(m_dir->path(), QStringLiteral("sweep"), 20, 1, 22050));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QBuffer source;
        source.setData(file.readAll());
        source.open(QIODevice::ReadOnly);
        Mpg123Decoder decoder(source, file.fileName());
        const auto readSoFar = [&] { return double(source.pos()) / double(source.size()); };
        const qint64 tenthOfASecond = 22050 * 2 / 10;

        decoder.openStretch(10000, 20000);
        QCOMPARE(decoder.read(tenthOfASecond).size(), tenthOfASecond);
        // The decoder sought to the middle of the file and went no further than the samples it gave.
        QVERIFY2(readSoFar() > 0.45 && readSoFar() < 0.55, qPrintable(QString::number(readSoFar())));
        QCOMPARE(decoder.read(49 * tenthOfASecond).size(), 49 * tenthOfASecond);
        QVERIFY2(readSoFar() > 0.7 && readSoFar() < 0.8, qPrintable(QString::number(readSoFar())));
    }

private:
    std::optional<QTemporaryDir> m_dir;
};

QTEST_MAIN(TestMpg123Player)
#include "tst_mpg123player.moc"
