#include "draghandle.h"

#include "mouse.h"

#include <QCursor>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace widgets {

void makeDragHandle(QWidget* handle, QWidget* window)
{
    struct Drag {
        bool byHand = false;
        QPoint offset;
    };
    auto drag = std::make_shared<Drag>();
    onMouse(handle, {.move =
                         [drag, window] {
                             if (drag->byHand)
                                 window->move(QCursor::pos() - drag->offset);
                         },
                     .down =
                         [drag, window](Qt::MouseButton button) {
                             if (button != Qt::LeftButton)
                                 return;
                             QWindow* system = window->windowHandle();
                             drag->byHand = !(system && system->startSystemMove());
                             drag->offset = QCursor::pos() - window->pos();
                         },
                     .up = [drag](Qt::MouseButton) { drag->byHand = false; }});
}

} // namespace widgets
