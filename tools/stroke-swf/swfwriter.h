#pragma once

// The movie format's tags, written by hand: enough of the format for filled and outlined shapes,
// sprites with their own timelines, masks (placements with a clip depth), colour transforms and the
// stop action. Lengths are in twips (1/20 pixel), y grows downwards.

#include <QByteArray>
#include <QList>
#include <QPoint>

#include <array>
#include <optional>

namespace swf {

struct Color {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 alpha = 255;
};

/// A rectangle in twips, kept the way the format stores it.
struct Rect {
    qint32 xMin = 0;
    qint32 xMax = 0;
    qint32 yMin = 0;
    qint32 yMax = 0;
};

/// One edge of a contour, in absolute twips: straight to `anchor`, or a quadratic curve through
/// `control` when `curved` is set.
struct Edge {
    QPoint control;
    QPoint anchor;
    bool curved = false;
};

/// A path of edges from `start`, painted with the 1-based fill and line styles of its shape (0: none).
/// A filled contour must be closed; the writer puts the fill on its inner side whatever its direction.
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
    void close();
};

struct LineStyle {
    quint16 width = 20;
    Color color;
};

/// A shape: its styles and its contours. Contours of one shape must neither overlap nor nest, since
/// the player fills overlapping parts of one shape unevenly; overlapping parts belong in shapes of
/// their own, placed at their own depths.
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

/// Returns the smallest rectangle holding every point and control point of `shape`, widened by half
/// the widest line.
Rect shapeBounds(const Shape& shape);
/// Returns the bit-packed RECT record of `rect`.
QByteArray encodeRect(const Rect& rect);
/// Returns the bit-packed MATRIX record of `matrix`.
QByteArray encodeMatrix(const Matrix& matrix);
/// Returns the bit-packed CXFORMWITHALPHA record of `transform`.
QByteArray encodeColorTransform(const ColorTransform& transform);
/// Returns the SHAPEWITHSTYLE record of `shape` for DefineShape (`version` 1, colours without alpha)
/// or DefineShape3 (`version` 3). Throws core::Error when an edge is too long for the format.
QByteArray encodeShapeWithStyle(const Shape& shape, int version);

/// A timeline being written: the main timeline of a movie or the control tags of a sprite. Tags are
/// appended in the order the player reads them.
class SwfWriter {
public:
    /// Appends FileAttributes with no flags set (a movie of the older script language, no network).
    void fileAttributes();
    /// Appends SetBackgroundColor.
    void setBackgroundColor(Color color);
    /// Appends DefineShape, or DefineShape3 when a colour of `shape` is not opaque. Throws
    /// core::Error when an edge is too long for the format.
    void defineShape(quint16 id, const Shape& shape);
    /// Appends DefineSprite holding the tags of `timeline` and its frame count; the closing End tag
    /// is added here.
    void defineSprite(quint16 id, const SwfWriter& timeline);
    /// Appends PlaceObject2.
    void placeObject(const Placement& placement);
    /// Appends RemoveObject2 for `depth`.
    void removeObject(quint16 depth);
    /// Appends DoAction holding the stop action: the timeline stays on its current frame.
    void stop();
    /// Appends ShowFrame, which ends the current frame.
    void showFrame();

    /// Returns the number of frames ended so far.
    quint16 frameCount() const { return m_frames; }
    /// Returns the tags written so far.
    const QByteArray& tags() const { return m_tags; }
    /// Returns an uncompressed movie of format version 8 made of these tags and a closing End tag,
    /// with the frame count of this timeline.
    QByteArray movie(const Rect& frameSize, quint8 framesPerSecond) const;

private:
    void appendTag(int code, const QByteArray& body);

    QByteArray m_tags;
    quint16 m_frames = 0;
};

} // namespace swf
