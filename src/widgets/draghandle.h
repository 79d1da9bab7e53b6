#pragma once

class QWidget;

namespace widgets {

/// Makes a left press on `handle` move `window` the way a system title bar does: the window
/// system's own move where it offers one, otherwise the window follows the pointer until release.
void makeDragHandle(QWidget* handle, QWidget* window);

} // namespace widgets
