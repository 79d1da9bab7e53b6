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
        const auto run = [](const auto& handler, auto... arguments) {
            if (handler)
                handler(arguments...);
        };
        switch (event->type()) {
        case QEvent::MouseMove:
            run(m_handlers.move);
            break;
        case QEvent::MouseButtonPress:
            run(m_handlers.down, static_cast<QMouseEvent*>(event)->button());
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            run(m_handlers.up, mouse->button());
            if (mouse->button() == Qt::LeftButton && m_control->rect().contains(mouse->position().toPoint()))
                run(m_handlers.click);
            break;
        }
        case QEvent::MouseButtonDblClick:
            run(m_handlers.doubleClick);
            break;
        default:
            break;
        }
        return false;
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
