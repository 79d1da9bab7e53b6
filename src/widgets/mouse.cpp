#include "mouse.h"

#include <QMouseEvent>
#include <QWidget>

namespace widgets {

namespace {

class MouseFilter final : public QObject {
public:
    MouseFilter(QWidget* control, MouseHandlers handlers)
        : QObject(control)
        , m_control(control)
        , m_handlers(std::move(handlers))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_control)
            return false;
        // An event this control handles stops here, as it would at a control under the pointer;
        // one it does not handle goes on to its parent as usual.
        const auto run = [](const auto& handler, auto... arguments) {
            if (!handler)
                return false;
            handler(arguments...);
            return true;
        };
        switch (event->type()) {
        case QEvent::MouseMove:
            return run(m_handlers.move);
        case QEvent::MouseButtonPress:
            return run(m_handlers.down, static_cast<QMouseEvent*>(event)->button());
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool up = run(m_handlers.up, mouse->button());
            const bool inside = m_control->rect().contains(mouse->position().toPoint());
            const bool click = mouse->button() == Qt::LeftButton && inside && run(m_handlers.click);
            return up || click;
        }
        case QEvent::MouseButtonDblClick:
            return run(m_handlers.doubleClick);
        default:
            return false;
        }
    }

private:
    QWidget* m_control;
    MouseHandlers m_handlers;
};

} // namespace

void onMouse(QWidget* control, MouseHandlers handlers)
{
    control->setMouseTracking(true);
    control->installEventFilter(new MouseFilter(control, std::move(handlers)));
}

} // namespace widgets
