#include "ruffleviewplugin.h"

#include "ruffleview.h"

#include <unistd.h>

namespace platform {

AnimationView* RuffleViewPlugin::create(QWidget* parent, const QString& playerFolder)
{
    // Chromium will not run its sandbox as root; the engine reads this when it makes its first page.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return new RuffleView(parent, playerFolder);
}

} // namespace platform
