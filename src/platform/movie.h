#pragma once

// The part of the .swf movie format that the program's own animations use (stroke animations and
// pinyin lessons): solid-filled and outlined shapes of straight and quadratic edges, sprites of shapes,
// placements with matrices, colour transforms and clip depths, removals, frames and the stop action.
// Lengths are in twips (1/20 pixel), y grows downwards.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>

#include <array>
#include <optional>

namespace platform {

struct MovieColor {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 alpha = 255;
};

/// One edge of a contour, in absolute twips: straight to `anchor`, or a quadratic curve through
/// `control`.
struct MovieEdge {
    QPoint control;
    QPoint anchor;
    bool curved = false;
};

/// A run of edges from `start`, filled with the 1-based fill style `fill` and outlined with the
/// 1-based line style `line` of its shape (0: none).
struct MovieContour {
    QPoint start;
    QList<MovieEdge> edges;
    int fill = 0;
    int line = 0;
};

struct MovieLineStyle {
    quint16 width = 20; // twips
    MovieColor color;
};

struct MovieShape {
    QList<MovieColor> fills;
    QList<MovieLineStyle> lines;
    QList<MovieContour> contours;
};

/// An affine placement: x' = scaleX·x + rotateSkew1·y + translateX, y' = rotateSkew0·x + scaleY·y
/// + translateY.
struct MovieMatrix {
    double scaleX = 1.0;
    double scaleY = 1.0;
    double rotateSkew0 = 0.0;
    double rotateSkew1 = 0.0;
    double translateX = 0.0;
    double translateY = 0.0;

    /// Returns this placement applied after `inner`: a point placed by `inner`, then by this.
    MovieMatrix after(const MovieMatrix& inner) const;
};

/// A colour transform: each channel becomes channel · multiply / 256 + add (red, green, blue, alpha).
struct MovieColorTransform {
    std::array<int, 4> multiply{256, 256, 256, 256};
    std::array<int, 4> add{0, 0, 0, 0};

    /// Returns `color` transformed, each channel kept within 0…255.
    MovieColor apply(const MovieColor& color) const;
    /// Returns this transform applied after `inner`.
    MovieColorTransform after(const MovieColorTransform& inner) const;
};

/// One change of a timeline's display list: a removal of what stands at `depth`, or a placement
/// (PlaceObject2) that puts `character` there or, with `move`, changes what is there already.
struct MovieCommand {
    bool remove = false;
    quint16 depth = 0;
    quint16 character = 0; // 0: keep the character already at the depth
    bool move = false;
    std::optional<MovieMatrix> matrix;
    std::optional<MovieColorTransform> colorTransform;
    quint16 clipDepth = 0; // the placed object masks the depths above it up to this one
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
    std::optional<MovieColor> background;
    QHash<quint16, MovieShape> shapes;
    QHash<quint16, MovieTimeline> sprites; // sprites place shapes only
    MovieTimeline timeline;
};

/// Reads the movie file `bytes`. Throws core::Error, saying what it met, when the file is damaged or
/// uses anything beyond the part of the format described above (compression, scripts other than
/// stop, sounds, bitmaps, text, gradients…): such a movie needs a complete player.
Movie readMovie(const QByteArray& bytes);

} // namespace platform
