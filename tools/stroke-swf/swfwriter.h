#pragma once

// The movie format's tags, written by hand: enough of the format for filled and outlined shapes,
// sprites with their own timelines, masks (placements with a clip depth), colour transforms and the
// stop action, in the records of platform/swfformat.h.

#include "platform/swfformat.h"

#include <QByteArray>

namespace swf {

/// A rectangle in twips, kept the way the format stores it.
struct Rect {
    qint32 xMin = 0;
    qint32 xMax = 0;
    qint32 yMin = 0;
    qint32 yMax = 0;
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
