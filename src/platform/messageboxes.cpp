#include "messageboxes.h"

namespace platform {

void MessageBoxes::showError(const QString& text)
{
    show(text, QString::fromUtf16(ApplicationTitle), Icon::Error, Ok);
}

} // namespace platform
