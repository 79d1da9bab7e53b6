#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

/// The program's named pictures (SVG resources under :/pictures), looked up by name without regard
/// to case ("ZDH3" and "zdh3" are one picture) and rendered sharply at any size and pixel ratio.
namespace pictures {

/// Returns the picture's design size, or an empty size when there is no such picture.
QSize designSize(const QString& name);

/// Returns the picture rendered to `size` device-independent pixels at `pixelRatio`; a null pixmap
/// when there is no such picture. Renderings are cached.
QPixmap render(const QString& name, QSize size, qreal pixelRatio);

} // namespace pictures

} // namespace platform
