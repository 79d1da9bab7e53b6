#pragma once

#include "swfwriter.h"

#include <QList>
#include <QPointF>

namespace swf {

/// A round brush that paints along a polyline piece by piece, as a pen writes. It owns two shapes,
/// a disc and a bar, and paints with placements of them: a bar along each straight run and a disc
/// at each end and corner. Every piece is an object of its own, so pieces that overlap add up to
/// their union (one shape with overlapping contours would not).
class Brush {
public:
    /// A brush `width` twips wide painting in `color`, its shapes to be defined as `discId` and
    /// `barId`.
    Brush(double width, Color color, quint16 discId, quint16 barId);

    /// Appends the definitions of the disc and the bar to `writer`.
    void define(SwfWriter& writer) const;
    /// Returns the placements that paint `line` (twips) from arc length `from` to `to`, at the
    /// depths from `depth` upwards; `depth` is left at the next free depth. The piece that begins
    /// at arc length 0 carries the round start.
    QList<Placement> paint(const QList<QPointF>& line, double from, double to, quint16& depth) const;
    /// Returns a placement of the bar that covers the rectangle `area` (twips) at `depth`.
    Placement cover(const Rect& area, quint16 depth) const;

    /// Returns the length of `line`.
    static double length(const QList<QPointF>& line);

private:
    Placement disc(QPointF centre, quint16 depth) const;
    Placement bar(QPointF from, QPointF to, quint16 depth) const;

    double m_width;
    Color m_color;
    quint16 m_discId;
    quint16 m_barId;
};

} // namespace swf
