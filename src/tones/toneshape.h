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

/// A speaker's range in semitones over 100 Hz (from a calibration, or from a take).
struct SpeakerRange {
    double base = 0;
    double top = 0;

    bool known() const { return top > base; }
    /// The height that parts high from low. A range of a few semitones says nothing of the speaker:
    /// level contours are then heard as high, as a learner most often means them.
    double middle() const { return top - base >= 4 ? (base + top) / 2 : base - 1; }
    /// Returns the range that `heights` (semitones over 100 Hz) span, leaving out the outer twentieth
    /// on each side; unknown for none.
    static SpeakerRange spanning(QList<double> heights);
};

/// Returns the tone (1–4) that `shape` sounds like within the speaker's `range`: a dip that comes
/// back up is the third tone, and so is a rise from the bottom of the range; a clear rise is the
/// second, a clear fall the fourth, and a level contour the first when high and the third when low;
/// before another syllable a low contour that does not rise is the third tone too. Returns 0 when
/// nothing is voiced.
int classifyTone(const ToneShape& shape, const SpeakerRange& range, SyllablePlace place = SyllablePlace::Last);

/// Returns the median of `values` (0 for none).
double median(QList<double> values);

} // namespace tones
