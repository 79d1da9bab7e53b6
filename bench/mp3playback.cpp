// Memory while a long mp3 recording plays. A tone of some minutes is made with sox and lame and
//  - pulled through the decoder to its end in 20 ms reads, the way the audio output pulls it, and,
//    as the baseline, read whole into memory at once;
//  - played through the recordings player for a few seconds on the default audio output, when there
//    is one (the time play() takes to return included).
// Each prints the peak growth of resident memory beside the size of the file.
//
//   bench_mp3playback [minutes=8]

#include "platform/mpg123decoder.h"
#include "platform/mpg123player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// A stereo 44.1 kHz tone at 128 kbit/s, the shape of a long spoken recording.
QString makeTone(const QString& folder, int minutes)
{
    const QString path = folder + QStringLiteral("/tone.mp3");
    QProcess sox;
    QProcess lame;
    sox.setStandardOutputProcess(&lame);
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
               QStringLiteral("2"), QStringLiteral("-t"), QStringLiteral("wav"), QStringLiteral("-"),
               QStringLiteral("synth"), QString::number(minutes * 60), QStringLiteral("sine"), QStringLiteral("440")});
    lame.start(QStringLiteral("lame"),
               {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("128"), QStringLiteral("-"), path});
    if (!sox.waitForFinished(-1) || !lame.waitForFinished(-1) || sox.exitCode() != 0 || lame.exitCode() != 0)
        qFatal("sox or lame failed: %s", lame.readAllStandardError().constData());
    return path;
}

// The kernel's resident-memory figures of this process, in MB: "VmRSS" now, "VmHWM" the peak.
double statusMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts a new peak at the present resident size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("cannot reset the peak resident size");
}

void waitMs(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void printGrowth(const char* what, double before, double fileMb)
{
    const double growth = statusMb("VmHWM:") - before;
    std::printf("%-46s peak resident growth %7.1f MB, %5.2f x the file\n", what, growth, growth / fileMb);
}

// Pulls the whole recording through the decoder, then reads it whole as the baseline.
void pullThroughDecoder(const QString& path, double fileMb)
{
    resetPeak();
    double before = statusMb("VmRSS:");
    platform::Mpg123Decoder decoder(path);
    printGrowth("opening (the scan for the exact length)", before, fileMb);

    resetPeak();
    before = statusMb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    decoder.openStretch(0, decoder.lengthMs());
    const qint64 expected = decoder.bytesAvailable();
    const qint64 period = decoder.sampleRate() / 50 * decoder.channelCount() * 2;
    QByteArray chunk(period, Qt::Uninitialized);
    qint64 total = 0;
    for (qint64 got = 0; (got = decoder.read(chunk.data(), period)) > 0;)
        total += got;
    const double ms = timer.nsecsElapsed() / 1e6;
    printGrowth("pulled in 20 ms reads", before, fileMb);
    std::printf("  %.1f MB of samples in %.0f ms, %.0f x real time\n", total / (1024.0 * 1024.0), ms,
                decoder.lengthMs() / ms);
    if (total != expected)
        qFatal("the reads ended after %lld of %lld bytes", qlonglong(total), qlonglong(expected));

    resetPeak();
    before = statusMb("VmRSS:");
    decoder.openStretch(0, decoder.lengthMs());
    const QByteArray whole = decoder.readAll();
    printGrowth("baseline: read whole at once", before, fileMb);
}

// Plays the recording for 3 s through the player on the default audio output.
void playThroughPlayer(const QString& path, double fileMb)
{
    platform::Mpg123Player player;
    player.setFileName(path);
    player.open();
    // The first play starts the sound server connection; only a later play is measured.
    player.setEndPosition(100);
    player.play();
    waitMs(500);

    resetPeak();
    const double before = statusMb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    player.play();
    const double playMs = timer.nsecsElapsed() / 1e6;
    waitMs(3000);
    const qint64 position = player.position();
    player.close();
    printGrowth("played 3 s through the player", before, fileMb);
    std::printf("  play() returned after %.1f ms; position after 3 s: %lld ms\n", playMs, qlonglong(position));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int minutes = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 8;
    QTemporaryDir folder;
    const QString path = makeTone(folder.path(), minutes);
    const double fileMb = QFileInfo(path).size() / (1024.0 * 1024.0);
    std::printf("recording: %d min tone, %.1f MB mp3\n", minutes, fileMb);
    pullThroughDecoder(path, fileMb);
    if (QMediaDevices::defaultAudioOutput().isNull())
        std::printf("no audio output: the player runs on its silent clock and decodes nothing\n");
    else
        playThroughPlayer(path, fileMb);
    return 0;
}
