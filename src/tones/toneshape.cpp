/*
 * Reduces a syllable's pitch to a shape in semitones and classifies that shape as tone 1 to 4. The
 * checks run in order, so a dip outranks a rise and a rise outranks a fall.
 */
#include "toneshape.h"

#include "pitchtrack.h"

#include <algorithm>

namespace tones {

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    // The list is taken by value, so the caller's order is untouched; an even count gives the
    // upper middle value.
    return values[values.size() / 2];
}

SpeakerRange SpeakerRange::spanning(QList<double> heights)
{
    if (heights.isEmpty())
        return {};
    std::sort(heights.begin(), heights.end());
    // With 40 heights these are indices 2 and 37, the 5th and 95th percentiles.
    return {heights[heights.size() / 20], heights[heights.size() - 1 - heights.size() / 20]};
}

ToneShape toneShape(const QList<double>& hz)
{
    QList<double> st;
    for (double f : hz)
        if (f > 0)
            st.append(semitones(f));
    ToneShape shape;
    // Fewer than four voiced frames leave the shape unvoiced, which classifyTone reports as 0.
    if (st.size() < 4)
        return shape;
    // Twelve voiced frames give start and end medians of three frames each.
    const qsizetype quarter = std::max<qsizetype>(1, st.size() / 4);
    shape.voiced = true;
    shape.start = median(st.first(quarter));
    shape.end = median(st.last(quarter));
    shape.height = median(st);
    // The lowest point of a 5-frame running median: one stray frame is no dip.
    shape.lowest = std::min(shape.start, shape.end);
    for (qsizetype i = 2; i + 2 < st.size(); ++i)
        shape.lowest = std::min(shape.lowest, median(st.mid(i - 2, 5)));
    return shape;
}

int classifyTone(const ToneShape& shape, const SpeakerRange& range, SyllablePlace place)
{
    if (!shape.voiced)
        return 0;
    const double middle = range.middle();
    if (shape.dip() >= 2.0 && shape.end - shape.lowest >= 1.5)
        return 3;
    // The second tone rises from the middle of the range, the third from its floor.
    if (range.top - range.base >= 6 && shape.lowest - range.base < 1.0 && shape.dip() >= 1.0
        && shape.end - shape.lowest >= 3.0)
        return 3;
    if (shape.change() >= 2.5)
        return 2;
    // A low syllable with another after it counts as a third tone before the fall check is
    // reached.
    if (place == SyllablePlace::BeforeAnother && shape.height < middle - 1.0)
        return 3;
    if (shape.change() <= -3.0)
        return 4;
    return shape.height >= middle ? 1 : 3;
}

} // namespace tones
