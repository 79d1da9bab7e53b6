/*
 * Tracks pitch every 10 ms with aubio's yinfast detector and keeps only confident, loud frames
 * inside the voice band. It then cleans the track in three passes: octave errors are folded
 * against the median of all voiced frames, then against the 21 frames around each one, and finally
 * single strays are replaced by their neighbours' mean.
 */
#include "pitchtrack.h"

#include "toneshape.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tones {

namespace {

constexpr double minimumConfidence = 0.7;
constexpr double silenceDb = -45;
constexpr double lowestVoice = 60;
constexpr double highestVoice = 500;

double levelDb(std::span<const float> frame)
{
    double sum = 0;
    for (float sample : frame)
        sum += double(sample) * sample;
    // Mean square in dB, which equals the RMS level in dB; an empty or all-zero frame gives -120.
    return frame.empty() || sum <= 0 ? -120.0 : 10.0 * std::log10(sum / double(frame.size()));
}

} // namespace

double semitones(double hz)
{
    // 200 Hz gives 12, and 50 Hz gives -24.
    return 12.0 * std::log2(hz / 100.0);
}

QList<PitchFrame> trackPitch(std::span<const float> samples, int rate)
{
    QList<PitchFrame> frames;
    if (rate < 8000)
        return frames;
    // At 44100 Hz a hop is 441 samples; a tail shorter than one hop is never analysed.
    const uint_t hop = uint_t(rate / 100);             // 10 ms
    const uint_t window = rate <= 24000 ? 1024 : 2048; // about 45 ms: two periods of the lowest voice
    std::unique_ptr<aubio_pitch_t, void (*)(aubio_pitch_t*)> pitch(
        new_aubio_pitch("yinfast", window, hop, uint_t(rate)), del_aubio_pitch);
    aubio_pitch_set_unit(pitch.get(), "Hz");
    aubio_pitch_set_silence(pitch.get(), silenceDb);
    std::unique_ptr<fvec_t, void (*)(fvec_t*)> frame(new_fvec(hop), del_fvec);
    std::unique_ptr<fvec_t, void (*)(fvec_t*)> found(new_fvec(1), del_fvec);

    for (size_t at = 0; at + hop <= samples.size(); at += hop) {
        const std::span<const float> block = samples.subspan(at, hop);
        std::copy(block.begin(), block.end(), frame->data);
        aubio_pitch_do(pitch.get(), frame.get(), found.get());
        const double f = fvec_get_sample(found.get(), 0);
        const double loudness = levelDb(block);
        const bool voiced = aubio_pitch_get_confidence(pitch.get()) >= minimumConfidence && f >= lowestVoice
                            && f <= highestVoice && loudness > silenceDb;
        // An unvoiced frame keeps its loudness with hz 0, and the later passes and callers treat
        // that as unvoiced.
        frames.append({voiced ? f : 0.0, loudness});
    }

    // Fold octave jumps back to the take's own register.
    QList<double> voiced;
    for (const PitchFrame& f : std::as_const(frames))
        if (f.hz > 0)
            voiced.append(f.hz);
    const double typical = median(voiced);
    for (PitchFrame& f : frames) {
        // With a typical 200 Hz, 380 Hz becomes 190 and 100 Hz becomes 200; with no voiced frame
        // the median is 0 and nothing changes.
        if (f.hz > 0 && f.hz > typical * 1.8)
            f.hz /= 2;
        else if (f.hz > 0 && f.hz < typical * 0.55)
            f.hz *= 2;
    }
    // Then to the frames around it: an octave error of a few frames stands out of its neighbourhood.
    const QList<PitchFrame> folded = frames;
    // Neighbourhoods are read from the copy made after the first pass, so a frame halved in this
    // pass does not shift its neighbours' medians.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frames[i].hz <= 0)
            continue;
        QList<double> around;
        for (qsizetype j = std::max<qsizetype>(0, i - 10); j < std::min(folded.size(), i + 11); ++j)
            if (folded[j].hz > 0)
                around.append(folded[j].hz);
        const double local = median(around);
        if (frames[i].hz > local * 1.6)
            frames[i].hz /= 2;
        else if (frames[i].hz < local * 0.62)
            frames[i].hz *= 2;
    }
    // A voiced frame far from both voiced neighbours is a stray: it takes their mean.
    for (qsizetype i = 1; i + 1 < frames.size(); ++i) {
        const double before = frames[i - 1].hz;
        const double after = frames[i + 1].hz;
        const double here = frames[i].hz;
        // For 200, 260 and 205 Hz, the middle frame is over 4 semitones from each neighbour while
        // the two neighbours are under 1 apart, so it becomes 202.5.
        if (here > 0 && before > 0 && after > 0 && std::abs(semitones(here) - semitones(before)) > 2
            && std::abs(semitones(here) - semitones(after)) > 2 && std::abs(semitones(before) - semitones(after)) < 1)
            frames[i].hz = (before + after) / 2;
    }
    return frames;
}

} // namespace tones
