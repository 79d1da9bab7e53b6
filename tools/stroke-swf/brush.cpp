/*
 * Paints pen strokes as placed copies of two shapes rather than as one outline. define() writes a
 * disc of eight quadratic arcs and a bar barLength twips long and the brush's width high, centred
 * on the x axis, under the ids given to the constructor. paint() walks a polyline by arc length
 * and, for the stretch from `from` to `to`, returns a bar per run clipped to that stretch and a
 * disc at the start, at each corner passed and at the end. bar() and cover() turn and stretch the
 * one bar with a matrix; disc() only moves the disc.
 */
#include "brush.h"

#include <QLineF>
#include <cmath>
#include <numbers>

namespace swf {

namespace {

// The bar is drawn this long and scaled to each run: long enough that the scale keeps its precision.
constexpr int barLength = 2048;
constexpr int discArcs = 8;

QPoint rounded(QPointF point)
{
    return {int(std::lround(point.x())), int(std::lround(point.y()))};
}

// Walks the runs until `distance` falls inside one and interpolates there, skipping runs of zero
// length; a distance past the end gives the last point. Example: (0,0),(10,0),(10,10) at 15 gives
// (10,5).
QPointF pointAt(const QList<QPointF>& line, double distance)
{
    double walked = 0.0;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const double run = QLineF(line[i - 1], line[i]).length();
        if (walked + run >= distance && run > 0.0)
            return line[i - 1] + (line[i] - line[i - 1]) * ((distance - walked) / run);
        walked += run;
    }
    return line.back();
}

} // namespace

Brush::Brush(double width, Color color, quint16 discId, quint16 barId)
    : m_width(width)
    , m_color(color)
    , m_discId(discId)
    , m_barId(barId)
{
}

void Brush::define(SwfWriter& writer) const
{
    // A circle of quadratic arcs: each control point lies where the tangents of its two ends meet.
    const double radius = m_width / 2.0;
    const double step = 2.0 * std::numbers::pi / discArcs;
    // With eight arcs of 45 degrees, reach is radius / cos(22.5°), about 1.082 × radius, so a
    // 100-twip brush puts its control points 54 twips out.
    const double reach = radius / std::cos(step / 2.0);
    Contour circle{QPoint(int(std::lround(radius)), 0), {}, 1, 0};
    for (int arc = 1; arc <= discArcs; ++arc) {
        const double middle = (arc - 0.5) * step;
        const double end = arc * step;
        circle.curveTo(rounded({reach * std::cos(middle), reach * std::sin(middle)}),
                       rounded({radius * std::cos(end), radius * std::sin(end)}));
    }
    writer.defineShape(m_discId, {{m_color}, {}, {circle}});

    const int half = int(std::lround(radius));
    Contour bar{QPoint(0, -half), {}, 1, 0};
    bar.lineTo({barLength, -half});
    bar.lineTo({barLength, half});
    bar.lineTo({0, half});
    bar.close();
    writer.defineShape(m_barId, {{m_color}, {}, {bar}});
}

// Example: line (0,0),(100,0),(100,100) from 0 to 150 gives a disc at (0,0), a bar to (100,0), a
// corner disc there since 100 < 150, a bar to (100,50) and the end disc at (100,50), so `depth`
// rises by 5.
QList<Placement> Brush::paint(const QList<QPointF>& line, double from, double to, quint16& depth) const
{
    QList<Placement> pieces;
    if (line.isEmpty())
        return pieces;
    if (from <= 0.0)
        pieces.append(disc(line.front(), depth++));
    double walked = 0.0;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const double run = QLineF(line[i - 1], line[i]).length();
        const double begin = std::max(from, walked);
        const double end = std::min(to, walked + run);
        // A run that touches the stretch only at one point has end == begin and is skipped.
        if (end > begin && run > 0.0) {
            const QPointF direction = (line[i] - line[i - 1]) / run;
            pieces.append(
                bar(line[i - 1] + direction * (begin - walked), line[i - 1] + direction * (end - walked), depth++));
            if (end < to) // a corner the brush turns inside this piece
                pieces.append(disc(line[i], depth++));
        }
        walked += run;
    }
    // A `to` past the line's length lands on the last point.
    pieces.append(disc(pointAt(line, to), depth++));
    return pieces;
}

Placement Brush::cover(const Rect& area, quint16 depth) const
{
    Matrix matrix;
    // Example: a rectangle 1024 by 40 twips with a 20-twip brush gives scaleX 0.5 and scaleY 2,
    // and the bar's centre line moves to y (yMin+yMax)/2.
    matrix.scaleX = double(area.xMax - area.xMin) / barLength;
    matrix.scaleY = double(area.yMax - area.yMin) / m_width;
    matrix.translateX = area.xMin;
    matrix.translateY = (area.yMin + area.yMax) / 2;
    return {depth, m_barId, false, matrix, std::nullopt, 0};
}

double Brush::length(const QList<QPointF>& line)
{
    double total = 0.0;
    for (qsizetype i = 1; i < line.size(); ++i)
        total += QLineF(line[i - 1], line[i]).length();
    return total;
}

Placement Brush::disc(QPointF centre, quint16 depth) const
{
    Matrix matrix;
    const QPoint at = rounded(centre);
    matrix.translateX = at.x();
    matrix.translateY = at.y();
    return {depth, m_discId, false, matrix, std::nullopt, 0};
}

Placement Brush::bar(QPointF from, QPointF to, quint16 depth) const
{
    // The bar lies along x from 0 to barLength; turn it onto the run and stretch it to its length.
    const QLineF run(from, to);
    // paint() calls this only with end > begin, so the length is never zero. In the format's
    // matrix, x' = scaleX·x + rotateSkew1·y and y' = rotateSkew0·x + scaleY·y, so only the length
    // is stretched: a run from (0,0) to (0,1024) sends the bar's end (2048,0) to (0,1024).
    const double cosine = run.dx() / run.length();
    const double sine = run.dy() / run.length();
    const double stretch = run.length() / barLength;
    Matrix matrix;
    matrix.scaleX = stretch * cosine;
    matrix.rotateSkew0 = stretch * sine;
    matrix.rotateSkew1 = -sine;
    matrix.scaleY = cosine;
    const QPoint at = rounded(from);
    matrix.translateX = at.x();
    matrix.translateY = at.y();
    return {depth, m_barId, false, matrix, std::nullopt, 0};
}

} // namespace swf
