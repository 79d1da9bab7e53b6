#pragma once

#include "platform/movieplayback.h"

#include <QHash>
#include <QPainterPath>

class QPainter;
class QRectF;
class QTransform;

namespace platform {

/// Draws the frames of one movie with QPainter; each shape's paths are built once.
class MoviePainter {
public:
    explicit MoviePainter(std::shared_ptr<const Movie> movie);

    /// Draws what `playback` shows now, its stage fitted whole into `area` and centred.
    void paint(QPainter& painter, const TimelinePlayback& playback, const QRectF& area);

private:
    struct ShapePaths {
        QList<QPainterPath> contours;
        QList<QPainterPath> outward; // the filled contours, all turning the same way (for masks)
    };

    void paintList(QPainter& painter, const std::map<quint16, MovieObject>& objects, const QTransform& transform,
                   const swf::ColorTransform& colors);
    void paintShape(QPainter& painter, quint16 id, const QTransform& transform, const swf::ColorTransform& colors);
    void addCoverage(QPainterPath& coverage, const MovieObject& object, const QTransform& transform);
    const ShapePaths& paths(quint16 id);

    std::shared_ptr<const Movie> m_movie;
    QHash<quint16, ShapePaths> m_paths;
};

} // namespace platform
