#pragma once

// The records of the .swf movie format that the program's own movies use: solid-filled and outlined
// shapes of straight and quadratic edges, placements with matrices, colour transforms and clip depths.
// The build writes them (tools/stroke-swf) and the built-in player reads them (platform/movie.h).
// Lengths are in twips (1/20 pixel), y grows downwards.

#include <QList>
#include <QPoint>

#include <array>
#include <optional>

namespace swf {

enum TagCode {
    EndTag = 0,
    ShowFrameTag = 1,
    DefineShapeTag = 2,
    SetBackgroundColorTag = 9,
    DoActionTag = 12,
    DefineShape2Tag = 22,
    PlaceObject2Tag = 26,
    RemoveObject2Tag = 28,
    DefineShape3Tag = 32,
    DefineSpriteTag = 39,
    FileAttributesTag = 69,
};

constexpr quint8 actionEnd = 0x00;
constexpr quint8 actionStop = 0x07;

struct Color {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 alpha = 255;
};

/// One edge of a contour, in absolute twips: straight to `anchor`, or a quadratic curve through
/// `control` when `curved` is set.
struct Edge {
    QPoint control;
    QPoint anchor;
    bool curved = false;
};

/// A path of edges from `start`, painted with the 1-based fill and line styles of its shape (0: none).
/// A filled contour is closed; the fill lies on its inner side whatever its direction.
struct Contour {
    QPoint start;
    QList<Edge> edges;
    int fill = 0;
    int line = 0;

    /// Returns the point the contour has reached.
    QPoint end() const { return edges.isEmpty() ? start : edges.back().anchor; }
    /// Appends a straight edge to `to`.
    void lineTo(QPoint to) { edges.append({to, to, false}); }
    /// Appends a quadratic curve through `control` to `to`.
    void curveTo(QPoint control, QPoint to) { edges.append({control, to, true}); }
    /// Appends a straight edge back to the start unless the contour already ends there.
    void close()
    {
        if (end() != start)
            lineTo(start);
    }
};

struct LineStyle {
    quint16 width = 20;
    Color color;
};

/// A shape: its styles and its contours. Contours of one shape neither overlap nor nest, since players
/// fill overlapping parts of one shape unevenly; overlapping parts belong in shapes of their own,
/// placed at their own depths.
struct Shape {
    QList<Color> fills;
    QList<LineStyle> lines;
    QList<Contour> contours;
};

/// An affine placement: x' = scaleX·x + rotateSkew1·y + translateX, y' = rotateSkew0·x + scaleY·y
/// + translateY.
struct Matrix {
    double scaleX = 1.0;
    double scaleY = 1.0;
    double rotateSkew0 = 0.0;
    double rotateSkew1 = 0.0;
    qint32 translateX = 0;
    qint32 translateY = 0;
};

/// A colour transform: each channel becomes channel · multiply / 256 + add (red, green, blue, alpha).
struct ColorTransform {
    std::array<qint16, 4> multiply{256, 256, 256, 256};
    std::array<qint16, 4> add{0, 0, 0, 0};

    /// Returns `color` transformed, each channel kept within 0…255.
    Color apply(const Color& color) const;
    /// Returns this transform applied after `inner`.
    ColorTransform after(const ColorTransform& inner) const;
};

/// One PlaceObject2: puts `character` at `depth` (or, with `move`, changes what is there already).
/// A `clipDepth` makes the placed object a mask over the depths above it up to `clipDepth`.
struct Placement {
    quint16 depth = 1;
    quint16 character = 0; // 0: keep the character already at the depth
    bool move = false;
    std::optional<Matrix> matrix;
    std::optional<ColorTransform> colorTransform;
    quint16 clipDepth = 0;
};

} // namespace swf
