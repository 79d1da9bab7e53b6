// The animation views, each player in a process of its own: the built-in player (the program's own
// movies) and the plug-in's web view (any other movie). For each: the time from play() to the first
// drawn frame; with a stroke animation ended on screen, the processor time of the process and every
// process it started over 10 s, and their proportional memory; the same once the view is hidden (the
// page left); and with eight animations on one page, as on a lesson's writing tab.
//
//   bench_animationview [built-in|web-view]   (without an argument: both, one after the other)

#include "core/programfolder.h"
#include "platform/movieview.h"
#include "platform/pluginanimationviews.h"
#include "processtree.h"
#include "screenwait.h"
#include "support/blankimage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double measuredSeconds = 10.0;
const QDir movies(QStringLiteral(PELORIN_BIN_DIR "/data/swf"));

// Plays `name` and returns the milliseconds until the view shows something, or -1 after 60 s.
double msToFirstFrame(platform::AnimationView& view, const QString& name)
{
    view.clear();
    while (!isBlank(view.grab().toImage()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QElapsedTimer timer;
    timer.start();
    view.play(movies.filePath(name));
    while (timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!isBlank(view.grab().toImage()))
            return timer.nsecsElapsed() / 1e6;
    }
    return -1;
}

struct Load {
    double cpuPercent;
    double pssMb;
};

Load measure()
{
    const int self = int(QCoreApplication::applicationPid());
    const double share = processtree::cpuShare(self, measuredSeconds, [] { runEvents(measuredSeconds); });
    return {share * 100.0, processtree::memoryMb(processtree::members(self), "Pss:")};
}

int runPlayer(const QString& player)
{
    platform::PluginAnimationViews plugin{core::ProgramFolder(QStringLiteral(PELORIN_BIN_DIR))};
    platform::MovieViews builtIn{plugin};
    platform::AnimationViews& views = player == u"built-in" ? static_cast<platform::AnimationViews&>(builtIn) : plugin;
    const QStringList files = movies.entryList({QStringLiteral("*.swf")});

    QWidget window;
    window.resize(353, 321);
    platform::AnimationView* view = views.create(&window);
    view->setGeometry(0, 0, 353, 321);
    window.show();
    const double first = msToFirstFrame(*view, QStringLiteral("zhong1_1.swf"));
    QList<double> later;
    for (int i = 1; i <= 8; ++i)
        later << msToFirstFrame(*view, files.value(i * 97 % files.size()));
    std::sort(later.begin(), later.end());
    msToFirstFrame(*view, QStringLiteral("zhong1_1.swf"));
    waitUntilStill({view});
    const Load ended = measure();
    window.hide();
    const Load hidden = measure();

    QWidget page;
    page.resize(4 * 190, 2 * 190);
    QList<QWidget*> eight;
    for (int i = 0; i < 8; ++i) {
        platform::AnimationView* each = views.create(&page);
        each->setGeometry(i % 4 * 190, i / 4 * 190, 180, 180);
        each->play(movies.filePath(files.value(i * 31 % files.size())));
        eight << each;
    }
    page.show();
    waitUntilStill(eight);
    const Load many = measure();

    const QString platform = QGuiApplication::platformName();
    std::printf("%s player, %s, 353 x 321 (all processes of the program counted)\n", qPrintable(player),
                qPrintable(platform));
    std::printf("  play() to first frame, first movie               %8.0f ms\n", first);
    std::printf("  play() to first frame, later movies, median of %lld %8.0f ms (max %.0f)\n", qlonglong(later.size()),
                later[later.size() / 2], later.last());
    std::printf("  stroke animation ended on screen: CPU over 10 s  %8.1f %% of a core, %7.1f MB proportional\n",
                ended.cpuPercent, ended.pssMb);
    std::printf("  the view hidden (page left):      CPU over 10 s  %8.1f %% of a core, %7.1f MB proportional\n",
                hidden.cpuPercent, hidden.pssMb);
    std::printf("  eight animations ended on a page: CPU over 10 s  %8.1f %% of a core, %7.1f MB proportional\n\n",
                many.cpuPercent, many.pssMb);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        QApplication application(argc, argv);
        return runPlayer(QString::fromLocal8Bit(argv[1]));
    }
    // Each player in a fresh process, so that neither's memory counts for the other.
    QCoreApplication application(argc, argv);
    for (const char* player : {"built-in", "web-view"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        run.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(player)});
        if (!run.waitForFinished(300000) || run.exitCode() != 0)
            return 1;
    }
    return 0;
}
