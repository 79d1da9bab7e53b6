#include "startup.h"

#include "tform1.h"
#include "tsplash.h"

#include <QPointer>
#include <QTimer>

namespace app {

std::unique_ptr<TForm1> openMainWindow(const core::ProgramFolder& folder, Services services,
                                       const std::function<void(TForm1&)>& made)
{
    // The splash deletes itself when it closes, which can happen while a start-up error box waits
    // for the learner: every later use goes through the guarded pointer.
    const QPointer<Tsplash> splash = new Tsplash(folder);
    splash->showFading();
    QTimer::singleShot(1000, splash, &QWidget::close);
    auto window = std::make_unique<TForm1>(folder, services);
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
