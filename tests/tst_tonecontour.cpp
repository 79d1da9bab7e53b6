/*
 * Checks the pitch-tracking pack end to end. A synthetic voice is written as WAV, encoded to mp3
 * by the lame command, tracked frame by frame with trackPitch, reduced to a ToneShape and
 * classified. The survey check is tested for its pass threshold and for listing each mismatch.
 * trackPitch must throw core::Error on a missing file or a file that is not audio. The recording
 * test needs lame on the path and fails if lame exits with a nonzero code.
 */
#include "core/error.h"
#include "tonecontour.h"
#include "tones/toneshape.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Writes a 16 kHz mono mp3 recording (made by lame, as the build makes its own) of a voice-like tone (a pulse train's
// first harmonics) whose pitch follows `semitones(t)` for t from 0 to 1 over 0.5 s, between 0.2 s of silence.
void writeVoice(const QString& path, const std::function<double(double)>& semitones)
{
    constexpr int rate = 16000;
    QByteArray samples;
    auto append = [&](double value) {
        // Clamped to -1..1 and scaled by 20000, which stays under the 16-bit limit of 32767.
        const qint16 sample = qint16(std::lround(std::clamp(value, -1.0, 1.0) * 20000));
        samples.append(reinterpret_cast<const char*>(&sample), 2);
    };
    // rate / 5 samples make 0.2 s of silence, here and after the tone.
    for (int i = 0; i < rate / 5; ++i)
        append(0);
    double phase = 0;
    for (int i = 0; i < rate / 2; ++i) {
        // Phase advances by the current frequency, 100 Hz raised by semitones/12 octaves, so the
        // pitch glides without jumps; at 12 semitones it would be 200 Hz.
        phase += 2 * M_PI * 100.0 * std::pow(2.0, semitones(double(i) / (rate / 2)) / 12.0) / rate;
        double value = 0;
        // Harmonics 1 to 6 at amplitude 1/n; the sum is halved before clamping.
        for (int harmonic = 1; harmonic <= 6; ++harmonic)
            value += std::sin(harmonic * phase) / harmonic;
        append(0.5 * value);
    }
    for (int i = 0; i < rate / 5; ++i)
        append(0);

    // The four dots hold the RIFF size, filled in below once the total length is known.
    QByteArray header("RIFF....WAVEfmt ");
    auto u32 = [&](quint32 v) { header.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { header.append(reinterpret_cast<const char*>(&v), 2); };
    // Format chunk: 16 bytes long, PCM, one channel, 16000 Hz, 32000 bytes per second, 2-byte
    // blocks, 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    header.append("data");
    u32(quint32(samples.size()));
    // The RIFF size is the file length minus the 8 bytes of the RIFF tag and the size field.
    qToLittleEndian(quint32(header.size() + samples.size() - 8), header.data() + 4);
    const QString wav = path + QStringLiteral(".wav");
    QFile file(wav);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header + samples);
    file.close();
    QCOMPARE(QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, path}), 0);
}

} // namespace

class TestToneContour : public QObject {
    Q_OBJECT

private slots:
    // The pitch of an mp3 recording of known pitch, decoded and tracked.
    void tracksARecordedContour_data()
    {
        QTest::addColumn<std::function<double(double)>>("semitones");
        QTest::addColumn<int>("tone");
        // Rising from 2 to 8 semitones must classify as tone 2, falling from 8 to -2 as tone 4.
        QTest::newRow("rising") << std::function<double(double)>([](double t) { return 2 + 6 * t; }) << 2;
        QTest::newRow("falling") << std::function<double(double)>([](double t) { return 8 - 10 * t; }) << 4;
    }
    void tracksARecordedContour()
    {
        QFETCH(std::function<double(double)>, semitones);
        QFETCH(int, tone);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("voice.mp3"));
        writeVoice(path, semitones);
        QList<double> hz;
        for (const tones::PitchFrame& frame : pack::trackPitch(path))
            hz << frame.hz;
        const tones::ToneShape shape = tones::toneShape(hz);
        QCOMPARE(tones::classifyTone(shape, {-3.0, 9.0}), tone);
        // The shape's start must lie within 1.5 semitones of the generated starting pitch,
        // semitones(0).
        QVERIFY2(std::abs(shape.start - semitones(0)) < 1.5, qPrintable(QString::number(shape.start)));
    }

    // The pack fails below 97 % heard as their own tone, and then names every recording heard otherwise.
    void failsBelowTheRequiredShare_data()
    {
        QTest::addColumn<int>("heardAsOwn");
        QTest::addColumn<bool>("fails");
        QTest::newRow("97 of 100") << 97 << false;
        QTest::newRow("96 of 100") << 96 << true;
    }
    void failsBelowTheRequiredShare()
    {
        QFETCH(int, heardAsOwn);
        pack::ToneSurvey survey;
        // The last fields of the two rows add up to heardAsOwn: 50 plus heardAsOwn - 50.
        survey.rows = {{1, 50, 0, 0, 14, 50}, {3, 50, 2, 4, 8, heardAsOwn - 50}};
        // One mismatch line for each recording not heard as its own: 3 lines for 97, 4 for 96.
        for (int i = heardAsOwn; i < 100; ++i)
            survey.mismatches << QStringLiteral("ma%1.mp3: tone 3, heard as rising").arg(i);
        const QStringList problems = pack::toneProblems(survey);
        QTEST(!problems.isEmpty(), "fails");
        if (!problems.isEmpty()) {
            // The first problem states the share; the rest must be exactly the mismatch lines, in
            // order.
            QVERIFY2(problems.first().startsWith(QStringLiteral("96 of 100")), qPrintable(problems.first()));
            QCOMPARE(problems.mid(1), survey.mismatches);
        }
    }

    void unreadableFileIsAnError()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("text.mp3"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4000 bytes of x make a file that exists but is not audio, unlike the missing path below.
        file.write(QByteArray(4000, 'x'));
        file.close();
        QVERIFY_THROWS_EXCEPTION(core::Error, pack::trackPitch(QStringLiteral("/nonexistent/voice.mp3")));
        QVERIFY_THROWS_EXCEPTION(core::Error, pack::trackPitch(text));
    }
};

QTEST_GUILESS_MAIN(TestToneContour)
#include "tst_tonecontour.moc"
