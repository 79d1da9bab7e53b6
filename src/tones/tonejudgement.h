#pragma once

#include "pitchtrack.h"
#include "toneshape.h"

#include <QList>
#include <QString>

#include <array>
#include <span>

namespace tones {

/// Tones as the judgement writes them: 1–4, and 5 for the neutral tone.
constexpr int neutralTone = 5;

/// What one syllable of a take was heard as.
struct HeardSyllable {
    enum class Verdict { None, Right, Wrong };

    int expected = 0; ///< 1–5, 0 when nothing was expected
    int heard = 0;    ///< 1–5, 0 when nothing was heard
    /// The contour in semitones over the speaker's base at five even points of its voiced frames.
    std::array<double, 5> contour{};
    Verdict verdict = Verdict::None;
};

/// Returns the tones of the numbered pinyin `pinyin` ("ni3 hao3", tone 0 or 5 for the neutral tone)
/// as they are spoken: two third tones in a row are spoken 2 3, 一 (yi1) is spoken yi2 before a
/// fourth tone and yi4 before the others, and 不 (bu4) bu2 before a fourth tone. Returns an empty
/// list when a syllable has no tone digit.
QList<int> spokenTones(const QString& pinyin);

/// Judges the take whose pitch track is `track`. With `expected` tones the take is cut into that many
/// syllables and each is judged right or wrong (an expected neutral tone is right whatever is heard);
/// without, its syllables are found from the voicing alone. The contours are placed over the base of
/// `range` (from the calibration), or of the take itself when the range is unknown (its lowest and
/// highest twentieth).
QList<HeardSyllable> judgeTake(const QList<PitchFrame>& track, const QList<int>& expected, SpeakerRange range = {});

/// Returns the learner-facing name of a tone's shape: "level", "rising", "dipping", "falling",
/// "neutral".
QString toneShapeName(int tone);

} // namespace tones
