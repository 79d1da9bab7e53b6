#pragma once

#include <QList>

namespace tones {

/// The pitch contour of one syllable, in semitones over 100 Hz, over its voiced frames.
struct ToneShape {
    bool voiced = false;
    double start = 0;  ///< median of the first quarter
    double end = 0;    ///< median of the last quarter
    double lowest = 0; ///< lowest point of the smoothed contour
    double height = 0; ///< median of the whole

    double change() const { return end - start; }
    /// How far the contour goes below where it starts.
    double dip() const { return start - lowest; }
};

/// Returns the shape of the contour `hz` (F0 per frame, 0 where unvoiced).
ToneShape toneShape(const QList<double>& hz);

/// Where a syllable stands: a third tone before another syllable is spoken low, without its rise.
enum class SyllablePlace { Last, BeforeAnother };

/// Returns the tone (1–4) that `shape` sounds like, judged against `middle`, the middle of the
/// speaker's range in semitones over 100 Hz: a dip that comes back up is the third tone, a clear rise
/// the second, a clear fall the fourth, and a level contour the first when high and the third when
/// low; before another syllable a low contour that does not rise is the third tone too. Returns 0
/// when nothing is voiced.
int classifyTone(const ToneShape& shape, double middle, SyllablePlace place = SyllablePlace::Last);

/// Returns the median of `values` (0 for none).
double median(QList<double> values);

} // namespace tones
