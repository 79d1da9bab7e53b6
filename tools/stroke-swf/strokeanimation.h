#pragma once

#include "glyphpath.h"

#include <QByteArray>
#include <QList>
#include <QPointF>

namespace swf {

/// The stroke data of one character: per stroke in writing order, its outline and its median (the
/// line a brush follows), in the data's units (a 1024-unit box, y upwards).
struct StrokeData {
    QList<QList<GlyphContour>> outlines;
    QList<QList<QPointF>> medians;
};

/// Returns the strokes of a character file of the stroke data ("strokes": path texts, "medians":
/// lists of points). Throws core::Error when the text is no such file.
StrokeData readStrokeData(const QByteArray& json);

/// The stroke-order animation of a character: the whole character faint, then each stroke written
/// over it in ink along its median, one after the other; the movie stops on its last frame.
class StrokeAnimation {
public:
    static constexpr int stageSize = 320; // pixels, square
    static constexpr quint8 framesPerSecond = 24;

    /// An animation of `data`.
    explicit StrokeAnimation(StrokeData data);

    /// Returns the frame (from 1) on which stroke `stroke` begins to be written.
    int startFrame(qsizetype stroke) const { return m_starts.at(stroke); }
    /// Returns the number of frames stroke `stroke` takes.
    int strokeFrames(qsizetype stroke) const { return m_frames.at(stroke); }
    /// Returns the length of the movie in frames.
    int frameCount() const;
    /// Returns the movie. Throws core::Error when a stroke is too large for the format.
    QByteArray toSwf() const;

private:
    StrokeData m_data;
    QList<int> m_starts;
    QList<int> m_frames;
};

} // namespace swf
