#pragma once

#include <Qt>

#include <functional>

class QWidget;

namespace widgets {

/// The mouse handlers of a control, named after the events they answer. Unset ones do nothing.
struct MouseHandlers {
    std::function<void()> move;
    std::function<void(Qt::MouseButton)> down;
    /// Runs for every release of a button pressed on the control, inside it or not.
    std::function<void(Qt::MouseButton)> up;
    /// A left press and release inside the control.
    std::function<void()> click;
    std::function<void()> doubleClick;
};

/// Binds `handlers` to the mouse events of `control` (mouse tracking is turned on, so moves arrive
/// without a pressed button). The binding lives as long as the control.
void onMouse(QWidget* control, MouseHandlers handlers);

} // namespace widgets
