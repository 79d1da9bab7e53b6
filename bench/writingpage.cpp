// The writing page of the main window with the program's animation views (the other services are
// recording doubles): the time from entering the page to its stroke animation's first drawn frame,
// cold and warm; with the animation ended on screen, the processor time over 10 s of the program
// and every process it started, and their proportional memory; the same after leaving the page.
//
//   bench_writingpage [web-view]   (web-view: every movie in the plug-in's web view, for comparison)

#include "app/fonts.h"
#include "app/mainwindow.h"
#include "core/programfolder.h"
#include "platform/movieview.h"
#include "platform/pluginanimationviews.h"
#include "processtree.h"
#include "screenwait.h"
#include "support/blankimage.h"
#include "support/fakeservices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr double measuredSeconds = 10.0;

void click(QWidget& window, const char* control)
{
    QTest::mouseClick(window.findChild<QWidget*>(QString::fromLatin1(control)), Qt::LeftButton);
}

// Enters the writing page and returns the milliseconds until its animation shows something.
double enterWritingPage(QWidget& window)
{
    QElapsedTimer timer;
    timer.start();
    click(window, "Image2");
    click(window, "lbl_xxhz");
    while (timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        auto* view = window.findChild<platform::AnimationView*>();
        if (view != nullptr && view->isVisible() && !isBlank(view->grab().toImage()))
            return timer.nsecsElapsed() / 1e6;
    }
    return -1;
}

void leaveWritingPage(QWidget& window)
{
    click(window, "Image1");
    click(window, "lbl_ymxx");
}

void report(const char* what)
{
    const int self = int(QCoreApplication::applicationPid());
    const double share = processtree::cpuShare(self, measuredSeconds, [] { runEvents(measuredSeconds); });
    const QList<int> tree = processtree::members(self);
    std::printf("  %-36s CPU over 10 s %6.1f %% of a core; %lld processes, %7.1f MB proportional\n", what,
                share * 100.0, qlonglong(tree.size()), processtree::memoryMb(tree, "Pss:"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::installFontSubstitutions();
    // The program's folder seen through links, so that nothing the window writes lands in the build.
    QTemporaryDir folder;
    const QDir bin(QStringLiteral(PELORIN_BIN_DIR));
    for (const QString& entry : bin.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != u"option.ini")
            QFile::link(bin.filePath(entry), folder.filePath(entry));

    FakeServices fakes;
    platform::PluginAnimationViews plugin{core::ProgramFolder(folder.path())};
    platform::MovieViews builtIn{plugin};
    const bool webView = QCoreApplication::arguments().contains(QStringLiteral("web-view"));
    platform::AnimationViews& animations = webView ? static_cast<platform::AnimationViews&>(plugin) : builtIn;
    const app::Services services{fakes.messages, fakes.player, fakes.cues, fakes.language, fakes.fileDialogs,
                                 fakes.http,     fakes.online, animations, fakes.urls,     fakes.help};
    app::MainWindow window(core::ProgramFolder(folder.path()), services);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    runEvents(1.0);

    std::printf("writing page, %s player, %s (all processes of the program counted)\n",
                webView ? "web-view" : "built-in", qPrintable(QGuiApplication::platformName()));
    const double cold = enterWritingPage(window);
    auto* view = window.findChild<platform::AnimationView*>();
    waitUntilStill({view});
    leaveWritingPage(window);
    const double warm = enterWritingPage(window);
    std::printf("  entering the page to first frame: first time %.0f ms, again %.0f ms\n", cold, warm);
    waitUntilStill({view});
    report("animation ended on screen:");
    leaveWritingPage(window);
    report("after leaving the page:");
    return 0;
}
