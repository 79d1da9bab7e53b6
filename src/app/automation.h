#pragma once

class QWidget;

namespace app {

/// When the environment variable PELORIN_AUTOMATION is 1, gives `window` and every named widget in
/// it its object name as accessible description, so tools driving the program through the
/// accessibility bus find controls by name. Otherwise does nothing.
void exposeObjectNames(QWidget* window);

} // namespace app
