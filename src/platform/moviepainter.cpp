#include "moviepainter.h"

#include <QPainter>

namespace platform {

namespace {

QTransform toTransform(const swf::Matrix& m)
{
    return QTransform(m.scaleX, m.rotateSkew0, m.rotateSkew1, m.scaleY, m.translateX, m.translateY);
}

QColor toColor(const swf::Color& color)
{
    return QColor(color.red, color.green, color.blue, color.alpha);
}

QPainterPath contourPath(const swf::Contour& contour)
{
    QPainterPath path(contour.start);
    for (const swf::Edge& edge : contour.edges) {
        if (edge.curved)
            path.quadTo(edge.control, edge.anchor);
        else
            path.lineTo(edge.anchor);
    }
    return path;
}

// Twice the signed area of the path's outline, positive when it turns clockwise on the screen.
double twiceArea(const QPainterPath& path)
{
    const QPolygonF outline = path.toFillPolygon();
    double sum = 0.0;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF& a = outline[i];
        const QPointF& b = outline[(i + 1) % outline.size()];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

// The objects under a mask at `depth`: those above it up to its clip depth.
struct Mask {
    quint16 lastDepth;
    QPainterPath coverage; // in device coordinates
};

} // namespace

MoviePainter::MoviePainter(std::shared_ptr<const Movie> movie)
    : m_movie(std::move(movie))
{
}

void MoviePainter::paint(QPainter& painter, const TimelinePlayback& playback, const QRectF& area)
{
    const QRectF stage = m_movie->stage;
    const double scale = std::min(area.width() / stage.width(), area.height() / stage.height());
    const QPointF offset = area.center() - stage.center() * scale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintList(painter, playback.displayList(), QTransform(scale, 0, 0, scale, offset.x(), offset.y()), {});
    painter.restore();
}

void MoviePainter::paintList(QPainter& painter, const std::map<quint16, MovieObject>& objects,
                             const QTransform& transform, const swf::ColorTransform& colors)
{
    QList<Mask> masks;
    for (const auto& [depth, object] : objects) {
        masks.removeIf([depth = depth](const Mask& mask) { return mask.lastDepth < depth; });
        const QTransform placed = toTransform(object.matrix) * transform;
        if (object.clipDepth != 0) {
            QPainterPath coverage;
            coverage.setFillRule(Qt::WindingFill);
            addCoverage(coverage, object, placed);
            masks.append({object.clipDepth, coverage});
            continue;
        }
        painter.save();
        for (const Mask& mask : std::as_const(masks)) {
            painter.setTransform({});
            painter.setClipPath(mask.coverage, Qt::IntersectClip);
        }
        const swf::ColorTransform placedColors = colors.after(object.colors);
        if (object.sprite)
            paintList(painter, object.sprite->displayList(), placed, placedColors);
        else
            paintShape(painter, object.character, placed, placedColors);
        painter.restore();
    }
}

void MoviePainter::paintShape(QPainter& painter, quint16 id, const QTransform& transform,
                              const swf::ColorTransform& colors)
{
    const swf::Shape& shape = *m_movie->shapes.constFind(id);
    const ShapePaths& built = paths(id);
    painter.setTransform(transform);
    for (qsizetype i = 0; i < shape.contours.size(); ++i) {
        const swf::Contour& contour = shape.contours[i];
        const QBrush brush = contour.fill == 0 ? QBrush() : toColor(colors.apply(shape.fills[contour.fill - 1]));
        QPen pen(Qt::NoPen);
        if (contour.line != 0) {
            const swf::LineStyle& line = shape.lines[contour.line - 1];
            pen = QPen(toColor(colors.apply(line.color)), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        }
        painter.setBrush(brush);
        painter.setPen(pen);
        painter.drawPath(built.contours[i]);
    }
}

void MoviePainter::addCoverage(QPainterPath& coverage, const MovieObject& object, const QTransform& transform)
{
    if (object.sprite) {
        for (const auto& [depth, child] : object.sprite->displayList())
            addCoverage(coverage, child, toTransform(child.matrix) * transform);
        return;
    }
    // A mirroring placement turns every contour the other way: turn them back, so that they add up.
    const bool mirrors = transform.determinant() < 0;
    for (const QPainterPath& path : paths(object.character).outward)
        coverage.addPath(mirrors ? transform.map(path).toReversed() : transform.map(path));
}

const MoviePainter::ShapePaths& MoviePainter::paths(quint16 id)
{
    const auto found = m_paths.constFind(id);
    if (found != m_paths.cend())
        return *found;
    ShapePaths built;
    for (const swf::Contour& contour : m_movie->shapes.constFind(id)->contours) {
        QPainterPath path = contourPath(contour);
        built.contours.append(path);
        if (contour.fill != 0)
            built.outward.append(twiceArea(path) < 0 ? path.toReversed() : path);
    }
    return *m_paths.insert(id, built);
}

} // namespace platform
