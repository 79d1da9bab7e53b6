// The animation view of the plug-in, offscreen: the time from play() to the movie's first drawn
// frame for the first movie (plug-in, web engine and player start included) and for the movies
// after it, which load into the page already running; the peak resident memory of the process.
//
//   bench_animationview [movies=9]

#include "core/programfolder.h"
#include "platform/pluginanimationviews.h"
#include "support/blankimage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// Plays `path` and returns the milliseconds until the view shows something, or -1 after 60 s.
double msToFirstFrame(platform::AnimationView& view, const QString& path)
{
    view.clear();
    while (!isBlank(view.grab().toImage()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QElapsedTimer timer;
    timer.start();
    view.play(path);
    while (timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!isBlank(view.grab().toImage()))
            return timer.nsecsElapsed() / 1e6;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int movies = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 9;

    platform::PluginAnimationViews views{core::ProgramFolder(QStringLiteral(PELORIN_BIN_DIR))};
    QWidget window;
    window.resize(353, 321);
    platform::AnimationView* view = views.create(&window);
    view->setGeometry(0, 0, 353, 321);
    window.show();

    const QDir folder(QStringLiteral(PELORIN_BIN_DIR "/data/swf"));
    const QStringList files = folder.entryList({QStringLiteral("*.swf")});
    const double first = msToFirstFrame(*view, folder.filePath(files.value(0)));
    QList<double> later;
    for (int i = 1; i < movies; ++i)
        later << msToFirstFrame(*view, folder.filePath(files.value(i % files.size())));
    std::sort(later.begin(), later.end());

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("play() to first frame drawn, offscreen, 353 x 321\n");
    std::printf("  first movie (plug-in, engine and player start)  %8.0f ms\n", first);
    std::printf("  later movies, median of %2lld                     %8.0f ms (min %.0f, max %.0f)\n",
                qlonglong(later.size()), later[later.size() / 2], later.first(), later.last());
    std::printf("peak resident memory of this process              %8.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
