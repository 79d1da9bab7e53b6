#pragma once

#include "cardsource.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace cardpicture {

/// The size of a card picture; the card page shows it in a box of this size.
inline constexpr QSize CardSize{273, 225};

/// Returns the SVG document of `art`: the openmoji picture "<hexcode>.svg" from `emojiDir`, the
/// drawing from `drawingsDir`, or a rounded rectangle filled with the swatch's colour. Throws
/// core::Error naming the file when it cannot be read.
QByteArray artDocument(const pack::CardArt& art, const QString& emojiDir, const QString& drawingsDir);

/// What of a document is scaled to the card's art box.
enum class Framing {
    DrawnPart, ///< what it draws: openmoji pictures leave different margins in their view box
    ViewBox,   ///< its whole view box: drawings of one set keep their sizes relative to each other
};

/// Returns the framing of the pictures of `kind`.
Framing framingOf(pack::CardArt::Kind kind);

/// Returns the card picture of the SVG document `svg`: the part `framing` names scaled to fit the art
/// box, centred on a light background, with a soft shadow under what it draws. Throws core::Error when
/// `svg` is not a drawing or draws nothing.
QImage cardPicture(const QByteArray& svg, Framing framing);

} // namespace cardpicture
