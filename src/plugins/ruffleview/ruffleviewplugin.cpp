#include "ruffleviewplugin.h"

#include "ruffleview.h"

#include <unistd.h>

namespace QtWebEngineCore {
// Makes the OpenGL context the engine shares with the widgets. The engine's own start-up makes it only
// when the engine is linked into the program; a plug-in loaded later must call it (a private export of
// the engine), so the program loads no OpenGL until the first animation view.
Q_DECL_IMPORT void initialize();
} // namespace QtWebEngineCore

namespace platform {

AnimationView* RuffleViewPlugin::create(QWidget* parent, const QString& playerFolder)
{
    // Chromium will not run its sandbox as root; the engine reads this when it makes its first page.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineCore::initialize();
    return new RuffleView(parent, playerFolder);
}

} // namespace platform
