#pragma once

class QCoreApplication;
class QObject;
class QWidget;

namespace app {

/// When the environment variable PELORIN_AUTOMATION is 1, gives `window` and every named widget in
/// it its object name as accessible description, so tools driving the program through the
/// accessibility bus find controls by name. Otherwise does nothing.
void exposeObjectNames(QWidget* window);

/// When PELORIN_AUTOMATION is 1, names the widgets made after their window the same way: each named
/// widget gets its description when it is first polished (the lessons' generated lines, animation
/// views, pop-ups, message boxes). Returns the filter, owned by `application`, or null when off.
QObject* exposeLaterObjectNames(QCoreApplication& application);

} // namespace app
