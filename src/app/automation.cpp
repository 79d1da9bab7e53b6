#include "automation.h"

#include <QWidget>

namespace app {

void exposeObjectNames(QWidget* window)
{
    if (qEnvironmentVariable("PELORIN_AUTOMATION") != u"1")
        return;
    const auto expose = [](QWidget* widget) {
        if (!widget->objectName().isEmpty())
            widget->setAccessibleDescription(widget->objectName());
    };
    expose(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        expose(child);
}

} // namespace app
