#pragma once

#include <QList>

#include <span>

namespace tones {

/// Frames of the pitch track are this long, in seconds.
constexpr double pitchFrameSeconds = 0.01;

/// One frame of a pitch track.
struct PitchFrame {
    double hz = 0;        ///< fundamental frequency, 0 where unvoiced
    double loudness = -1; ///< root mean square level in dB below full scale (0 is full scale)
};

/// Returns the pitch track of `samples` (one channel, `rate` samples a second, full scale ±1), a frame
/// every 10 ms: aubio's YIN pitch where its confidence and the level say the frame is voiced, octave
/// jumps folded back to the take's own register and then to the 200 ms around them, and single stray
/// frames smoothed out.
QList<PitchFrame> trackPitch(std::span<const float> samples, int rate);

/// Returns `hz` in semitones over 100 Hz.
double semitones(double hz);

} // namespace tones
