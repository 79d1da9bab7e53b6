// Times whole processes from start to their main window shown and idle, and their peak resident
// memory: the program on its content pack with and without the animation view plug-in beside it, and
// a minimal Qt Widgets program, in the same run. It runs offscreen and, when DISPLAY names an X
// display (a real one, or Xvfb), on that display too, where Qt may load OpenGL.
// It also tells whether the program loaded the plug-in, the web engine or OpenGL on the way (it must
// not, until an animation is shown), and how many processes it ran and their summed peak memory.
//
//   bench_startup [runs=15]

#include "processtree.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Sample {
    double ms;
    double peakMb;
    int processes = 1;
};

// Runs `program` once with the extra variables `environment` and waits for it; the peak resident
// size comes from the kernel's account of that child alone. With `wholeTree`, the program and every
// process it starts are looked at every 10 ms while it runs (which costs time: the run is not timed):
// their number, and the peak of their summed resident memory.
using Environment = QList<std::pair<const char*, QByteArray>>;

Sample runOnce(const QString& program, const Environment& environment, bool wholeTree = false)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        setenv("PELORIN_EXIT_WHEN_IDLE", "1", 1);
        // An empty value removes the variable (the offscreen pass must not reach an X display).
        for (const auto& [name, value] : environment)
            value.isEmpty() ? unsetenv(name) : setenv(name, value.constData(), 1);
        // The figures are the output: the programs' own messages would bury them.
        freopen("/dev/null", "w", stderr);
        const QByteArray path = QFile::encodeName(program);
        execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    QSet<int> processes;
    double treePeakMb = 0;
    while (wait4(child, &status, wholeTree ? WNOHANG : 0, &usage) == 0) {
        const QList<int> tree = processtree::members(int(child));
        processes.unite(QSet<int>(tree.begin(), tree.end()));
        treePeakMb = std::max(treePeakMb, processtree::memoryMb(tree, "Rss:"));
        usleep(10000);
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s failed (status %d)", qPrintable(program), status);
    return {ms, std::max(usage.ru_maxrss / 1024.0, treePeakMb), std::max(1, int(processes.size()))};
}

Sample median(const QString& program, int runs, const Environment& platform)
{
    QList<double> times;
    QList<double> peaks;
    runOnce(program, platform); // warm the caches
    for (int i = 0; i < runs; ++i) {
        const Sample sample = runOnce(program, platform);
        times << sample.ms;
        peaks << sample.peakMb;
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    return {times[runs / 2], peaks[runs / 2]};
}

// What one start of `program` loads of the animation stack, as the dynamic loader lists the files it
// opens: the plug-in or the web engine, and OpenGL (the driver and its compiler).
struct Loaded {
    bool webEngine = false;
    bool openGl = false;
};

Loaded loadedAtStart(const QString& program, const Environment& platform)
{
    QTemporaryDir log;
    Environment environment = platform;
    environment << std::pair{"LD_DEBUG", QByteArray("files")}
                << std::pair{"LD_DEBUG_OUTPUT", QFile::encodeName(log.filePath(QStringLiteral("ld")))};
    runOnce(program, environment);
    Loaded loaded;
    for (const QFileInfo& entry : QDir(log.path()).entryInfoList(QDir::Files)) {
        QFile file(entry.filePath());
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        loaded.webEngine |= text.contains("libQt6WebEngine") || text.contains("pelorin_ruffleview");
        loaded.openGl |= text.contains("libGLX_") || text.contains("libEGL_") || text.contains("libLLVM");
    }
    return loaded;
}

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir())
            copyTree(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = QCoreApplication::arguments().value(1, QStringLiteral("15")).toInt();
    const QString benchDir = QCoreApplication::applicationDirPath();
    const QString programDir = QStringLiteral(PELORIN_BIN_DIR);

    // The content pack without the plug-in and its player beside the program.
    QTemporaryDir bare;
    for (const char* folder : {"data", "language"})
        copyTree(programDir + u'/' + QString::fromLatin1(folder), bare.path() + u'/' + QString::fromLatin1(folder));
    QFile::copy(programDir + QStringLiteral("/pelorin"), bare.path() + QStringLiteral("/pelorin"));

    QList<std::pair<const char*, Environment>> platforms{
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", {}}}}};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms.append({"X display", {{"QT_QPA_PLATFORM", "xcb"}}});
    for (const auto& [platformName, platform] : platforms) {
        const Sample minimal = median(benchDir + QStringLiteral("/bench_minimalwidgets"), runs, platform);
        const Sample bundled = median(programDir + QStringLiteral("/pelorin"), runs, platform);
        const Sample withoutPlugin = median(bare.path() + QStringLiteral("/pelorin"), runs, platform);

        std::printf("%-34s %10s %12s %14s %12s\n", platformName, "ms", "+ms vs Qt", "peak RSS MB", "+MB vs Qt");
        const auto row = [&](const char* name, const Sample& sample) {
            std::printf("%-34s %10.1f %12.1f %14.1f %12.1f\n", name, sample.ms, sample.ms - minimal.ms, sample.peakMb,
                        sample.peakMb - minimal.peakMb);
        };
        row("minimal Qt Widgets program", minimal);
        row("pelorin, content pack", bundled);
        row("pelorin, content pack, no plug-in", withoutPlugin);
        const Loaded loaded = loadedAtStart(programDir + QStringLiteral("/pelorin"), platform);
        std::printf("loaded at start: plug-in or web engine %s, OpenGL %s\n", loaded.webEngine ? "YES" : "no",
                    loaded.openGl ? "YES" : "no");
        const Sample tree = runOnce(programDir + QStringLiteral("/pelorin"), platform, true);
        std::printf("processes of the program up to idle: %d, their summed peak RSS %.1f MB\n\n", tree.processes,
                    tree.peakMb);
    }
    const bool pluginPresent = QFile::exists(programDir + QStringLiteral("/plugins/pelorin_ruffleview.so"));
    std::printf("animation plug-in beside the program: %s\n", pluginPresent ? "yes" : "no");
    return 0;
}
