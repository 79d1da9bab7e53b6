#pragma once

// Outlines of the stroke data: the path texts of one stroke, in the units of the data's 1024-unit
// box, with every cubic curve turned into quadratic ones (the movie format knows no cubics).

#include <QList>
#include <QPointF>
#include <QStringView>

namespace swf {

struct GlyphEdge {
    QPointF control;
    QPointF anchor;
    bool curved = false;
};

struct GlyphContour {
    QPointF start;
    QList<GlyphEdge> edges;
};

/// Returns the contours of the path text `path` (absolute M, L, Q, C and Z commands, the form of the
/// stroke data), cubic curves split into quadratic ones. Throws core::Error on any other command or
/// a missing number.
QList<GlyphContour> parseGlyphPath(QStringView path);

/// Returns `pieces` quadratic curves that follow the cubic curve from `p0` through `c1`, `c2` to
/// `p3`, each ending on the cubic.
QList<GlyphEdge> cubicToQuadratics(QPointF p0, QPointF c1, QPointF c2, QPointF p3, int pieces);

} // namespace swf
