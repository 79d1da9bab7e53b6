#pragma once

#include <QList>
#include <QPointF>

namespace swf {

/// A pinyin letter as a pen writes it in the four-line exercise grid: its strokes in writing order,
/// each a line of points in letter units (the baseline at y 0, the middle line at 1, the top line at
/// 2, the bottom line at -1; y upwards), and its width. A stroke of one point is a dot.
struct LetterSkeleton {
    double width = 0.0;
    QList<QList<QPointF>> strokes;
};

/// Returns the skeleton of the lower-case pinyin letter `letter` (a to z and ü; v stands for ü, as
/// in the lesson file names). Throws core::Error for any other character.
LetterSkeleton letterSkeleton(char32_t letter);

} // namespace swf
