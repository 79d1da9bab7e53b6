#include "desktopurlopener.h"

#include <QDesktopServices>

namespace platform {

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform
