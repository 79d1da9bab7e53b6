#include "strokeanimation.h"

#include "brush.h"
#include "core/error.h"
#include "swfwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace swf {

namespace {

constexpr int twips = 20;
constexpr int margin = 16 * twips;
constexpr int stage = StrokeAnimation::stageSize * twips;
constexpr double unitTwips = double(stage - 2 * margin) / 1024.0;
constexpr double baseline = 900.0; // the data's y of the box's top edge, y growing upwards

constexpr int leadFrames = 8; // the faint character alone, before the first stroke
constexpr int gapFrames = 3;  // between two strokes
constexpr int shortestStroke = 10;
constexpr int longestStroke = 19;
constexpr double brushWidth = 200.0 * unitTwips; // wide enough to cover a stroke from its median

const Color white{255, 255, 255};
const Color faint{0xDD, 0xDD, 0xDD};
const Color ink{0x1F, 0x3A, 0x5F};
const Color frameLine{0xC9, 0xC2, 0xB2};
const Color guideLine{0xE4, 0xDC, 0xCC};

QPointF toStage(QPointF point)
{
    return {margin + point.x() * unitTwips, margin + (baseline - point.y()) * unitTwips};
}

QPoint toStagePoint(QPointF point)
{
    const QPointF at = toStage(point);
    return {int(std::lround(at.x())), int(std::lround(at.y()))};
}

Shape strokeShape(const QList<GlyphContour>& outline, Color color)
{
    Shape shape{{color}, {}, {}};
    for (const GlyphContour& glyph : outline) {
        Contour contour{toStagePoint(glyph.start), {}, 1, 0};
        for (const GlyphEdge& edge : glyph.edges)
            contour.edges.append({toStagePoint(edge.control), toStagePoint(edge.anchor), edge.curved});
        contour.close();
        shape.contours.append(contour);
    }
    return shape;
}

// The writing grid: a frame round the character's box and dashed guides through its middle.
Shape gridShape()
{
    Shape shape{{}, {{30, frameLine}, {20, guideLine}}, {}};
    Contour frame{QPoint(margin, margin), {}, 0, 1};
    frame.lineTo({stage - margin, margin});
    frame.lineTo({stage - margin, stage - margin});
    frame.lineTo({margin, stage - margin});
    frame.close();
    shape.contours.append(frame);
    constexpr int dash = 8 * twips;
    constexpr int space = 6 * twips;
    auto dashLine = [&shape](QPoint from, QPoint to) {
        Contour line{from, {}, 0, 2};
        line.lineTo(to);
        shape.contours.append(line);
    };
    for (int along = margin + space / 2; along + dash <= stage - margin; along += dash + space) {
        dashLine({along, stage / 2}, {along + dash, stage / 2});
        dashLine({stage / 2, along}, {stage / 2, along + dash});
    }
    return shape;
}

// How far along its median a stroke is written after `t` of its time: a brush starts and ends gently.
double written(double t)
{
    return 0.5 * t + 0.5 * t * t * (3.0 - 2.0 * t);
}

QPointF pointFrom(const QJsonValue& value)
{
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
        throw core::Error(QStringLiteral("A median point of the stroke data is not a pair of numbers."));
    return {pair[0].toDouble(), pair[1].toDouble()};
}

} // namespace

StrokeData readStrokeData(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        throw core::Error(QStringLiteral("The stroke data is not a JSON object: %1").arg(error.errorString()));
    const QJsonArray strokes = document[u"strokes"].toArray();
    const QJsonArray medians = document[u"medians"].toArray();
    if (strokes.isEmpty() || strokes.size() != medians.size())
        throw core::Error(QStringLiteral("The stroke data needs as many medians as strokes, and at least one."));
    StrokeData data;
    for (const QJsonValue& stroke : strokes) {
        // A stroke without an outline would be written invisibly: the data is broken.
        const QList<GlyphContour> outline = parseGlyphPath(stroke.toString());
        if (outline.isEmpty())
            throw core::Error(QStringLiteral("A stroke of the stroke data has no outline path."));
        data.outlines.append(outline);
    }
    for (const QJsonValue& median : medians) {
        QList<QPointF> line;
        for (const QJsonValue& point : median.toArray())
            line.append(pointFrom(point));
        if (line.isEmpty())
            throw core::Error(QStringLiteral("A median of the stroke data has no points."));
        data.medians.append(line);
    }
    return data;
}

StrokeAnimation::StrokeAnimation(StrokeData data)
    : m_data(std::move(data))
{
    int frame = leadFrames + 1;
    for (const QList<QPointF>& median : std::as_const(m_data.medians)) {
        // Longer strokes take longer: from 10 frames for a dot to 19 for the longest sweeps.
        const double length = Brush::length(median);
        const int frames = std::clamp(int(std::lround(8.0 + length / 1024.0 * 14.0)), shortestStroke, longestStroke);
        m_starts.append(frame);
        m_frames.append(frames);
        frame += frames + gapFrames;
    }
}

int StrokeAnimation::frameCount() const
{
    return m_starts.isEmpty() ? 1 : m_starts.back() + m_frames.back() - 1;
}

QByteArray StrokeAnimation::toSwf() const
{
    const auto strokes = quint16(m_data.outlines.size());
    const quint16 gridId = 1;
    auto faintId = [](quint16 k) { return quint16(2 + k); };
    auto inkId = [&](quint16 k) { return quint16(2 + strokes + k); };
    const auto discId = quint16(2 + 2 * strokes);
    const auto barId = quint16(3 + 2 * strokes);
    auto maskId = [&](quint16 k) { return quint16(4 + 2 * strokes + k); };
    auto maskDepth = [&](quint16 k) { return quint16(2 + strokes + 2 * k); };

    SwfWriter movie;
    movie.fileAttributes();
    movie.setBackgroundColor(white);
    movie.defineShape(gridId, gridShape());
    QList<Rect> inkBounds;
    for (quint16 k = 0; k < strokes; ++k) {
        movie.defineShape(faintId(k), strokeShape(m_data.outlines[k], faint));
        const Shape inked = strokeShape(m_data.outlines[k], ink);
        movie.defineShape(inkId(k), inked);
        inkBounds.append(shapeBounds(inked));
    }
    const Brush brush(brushWidth, ink, discId, barId);
    brush.define(movie);

    // Each stroke's mask grows along the median frame by frame; on its last frame a cover over the
    // whole stroke makes sure nothing of it stays hidden. Mask and stroke enter the stage only on
    // the stroke's first frame: a mask that is still empty would hide nothing in some players.
    for (quint16 k = 0; k < strokes; ++k) {
        QList<QPointF> median;
        for (const QPointF& point : m_data.medians[k])
            median.append(toStage(point));
        const double length = Brush::length(median);
        SwfWriter mask;
        quint16 depth = 1;
        double reached = 0.0;
        for (int frame = 1; frame <= m_frames[k]; ++frame) {
            const double next = length * written(double(frame) / m_frames[k]);
            for (const Placement& piece : brush.paint(median, reached, next, depth))
                mask.placeObject(piece);
            reached = next;
            if (frame == m_frames[k]) {
                mask.placeObject(brush.cover(inkBounds[k], depth++));
                mask.stop();
            }
            mask.showFrame();
        }
        movie.defineSprite(maskId(k), mask);
    }

    movie.placeObject({1, gridId});
    for (quint16 k = 0; k < strokes; ++k)
        movie.placeObject({quint16(2 + k), faintId(k)});
    for (int frame = 1; frame <= frameCount(); ++frame) {
        for (quint16 k = 0; k < strokes; ++k) {
            if (m_starts[k] != frame)
                continue;
            Placement mask{maskDepth(k), maskId(k)};
            mask.clipDepth = quint16(maskDepth(k) + 1);
            movie.placeObject(mask);
            movie.placeObject({quint16(maskDepth(k) + 1), inkId(k)});
        }
        if (frame == frameCount())
            movie.stop();
        movie.showFrame();
    }
    return movie.movie({0, stage, 0, stage}, framesPerSecond);
}

} // namespace swf
