#pragma once

// The part of the .swf movie format that the program's own animations use (stroke animations and
// pinyin lessons): the records of swfformat.h, sprites of shapes, removals, frames and the stop action.

#include "platform/swfformat.h"

#include <QByteArray>
#include <QHash>
#include <QRect>

namespace platform {

/// One change of a timeline's display list: a placement, or with `remove` the removal of what stands
/// at the placement's depth.
struct MovieCommand {
    bool remove = false;
    swf::Placement placement;
};

struct MovieFrame {
    QList<MovieCommand> commands;
    bool stops = false; // the timeline stays on this frame
};

using MovieTimeline = QList<MovieFrame>;

/// A movie read by readMovie().
struct Movie {
    QRect stage; // twips
    double framesPerSecond = 12.0;
    std::optional<swf::Color> background;
    QHash<quint16, swf::Shape> shapes;
    QHash<quint16, MovieTimeline> sprites; // sprites place shapes only
    MovieTimeline timeline;
};

/// Reads the movie file `bytes`. Throws core::Error, saying what it met, when the file is damaged or
/// uses anything beyond the part of the format described above (compression, scripts other than
/// stop, sounds, bitmaps, text, gradients…): such a movie needs a complete player.
Movie readMovie(const QByteArray& bytes);

} // namespace platform
