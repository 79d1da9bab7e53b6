#pragma once

#include "services.h"

#include <functional>
#include <memory>

namespace core {
class ProgramFolder;
}

namespace app {

class MainWindow;

/// Shows the splash fading in while the main window is made over `folder` with `services`, then
/// shows the window maximised and starts its update check. `made` runs once the window exists,
/// before it is shown. The splash closes itself a second after it appeared, or earlier when the
/// update check ends, so a start-up error box may outlive it. The caller owns the window.
std::unique_ptr<MainWindow> openMainWindow(const core::ProgramFolder& folder, Services services,
                                           const std::function<void(MainWindow&)>& made = {});

} // namespace app
