#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace shell {

/// The geometry of a window's controls by object name, as the layout rule reads and writes it.
class Boxes {
public:
    virtual ~Boxes() = default;
    /// Returns the geometry of control `name`, or nullopt when the window has no such control.
    virtual std::optional<QRect> box(const QString& name) const = 0;
    /// Sets the geometry of control `name`; does nothing when the window has no such control.
    virtual void setBox(const QString& name, const QRect& box) = 0;
};

/// The layout rule that runs on every size change of the main window (`FormResize`): the frame
/// pictures, the page area, the bottom bar, the title-bar buttons, the menu column and the
/// size-dependent controls of the module pages. `curLevel` is the open level ("1" to "3").
/// Controls the window does not have (yet) are skipped.
void layOut(Boxes& boxes, QSize window, const QString& curLevel);

/// Places the level bars when `level` opens: its bar and those above it at the top of the menu
/// column, the bars below it at the foot, above the version bar.
void placeLevelBars(Boxes& boxes, int level);

} // namespace shell
