#pragma once

#include "pitchtrack.h"

#include <QList>

namespace tones {

/// The frames of one syllable in a pitch track, first and last included.
struct FrameSpan {
    qsizetype first = 0;
    qsizetype last = 0;

    qsizetype length() const { return last - first + 1; }
    bool operator==(const FrameSpan&) const = default;
};

/// Returns the syllables of `track`: its voiced stretches, with gaps of up to 30 ms bridged and
/// stretches shorter than 40 ms left out. With `count` > 0 the take is cut into that many, as far as
/// the track allows: at the longest unvoiced gaps first, then at the deepest dips in loudness inside
/// the voiced stretches, no two cuts closer than 60 ms.
QList<FrameSpan> findSyllables(const QList<PitchFrame>& track, int count = 0);

} // namespace tones
