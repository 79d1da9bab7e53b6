#include "startup.h"

#include "mainwindow.h"
#include "splashwindow.h"

#include <QPointer>
#include <QTimer>

namespace app {

std::unique_ptr<MainWindow> openMainWindow(const core::ProgramFolder& folder, Services services,
                                           const std::function<void(MainWindow&)>& made)
{
    // The splash deletes itself when it closes, which can happen while a start-up error box waits
    // for the learner: every later use goes through the guarded pointer.
    const QPointer<SplashWindow> splash = new SplashWindow(folder);
    splash->showFading();
    QTimer::singleShot(1000, splash, &QWidget::close);
    auto window = std::make_unique<MainWindow>(folder, services);
    if (made)
        made(*window);
    window->showMaximisedWindow();
    if (splash)
        splash->raise();
    window->startUpdateCheck([splash] {
        if (splash && splash->isVisible())
            splash->close();
    });
    return window;
}

} // namespace app
