#include "automation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace app {

namespace {

bool automationOn()
{
    return qEnvironmentVariable("PELORIN_AUTOMATION") == u"1";
}

void expose(QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        widget->setAccessibleDescription(widget->objectName());
}

// Every widget is polished once before it is first shown, by then with its object name.
class PolishedWidgetNamer final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            expose(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void exposeObjectNames(QWidget* window)
{
    if (!automationOn())
        return;
    expose(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        expose(child);
}

QObject* exposeLaterObjectNames(QCoreApplication& application)
{
    if (!automationOn())
        return nullptr;
    auto* namer = new PolishedWidgetNamer(&application);
    application.installEventFilter(namer);
    return namer;
}

} // namespace app
