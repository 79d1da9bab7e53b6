#include "messageboxes.h"

namespace platform {

void MessageBoxes::showMessage(const QString& text, Icon icon)
{
    show(text, QString::fromUtf16(ApplicationTitle), icon, Ok);
}

} // namespace platform
