#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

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

/// Returns the tone (1–4) that `shape` sounds like, judged against `middle`, the speaker's median
/// height in semitones: a dip that comes back up is the third tone, a clear rise the second, a clear
/// fall the fourth, and a level contour the first when high and the third when low. Returns 0 when
/// nothing is voiced.
int classifyTone(const ToneShape& shape, double middle);

/// Returns F0 in Hz per 10 ms frame of the mp3 recording at `path`, 0 where unvoiced: YIN pitch, with its confidence
/// and the loudness deciding voicing, octave jumps folded back. Throws core::Error when the file cannot be read.
QList<double> trackPitch(const QString& path);

/// The figures of the syllable recordings of one tone.
struct ToneRow {
    int tone = 0;
    int recordings = 0;
    double change = 0; ///< median, semitones
    double dip = 0;    ///< median, semitones below the start
    double height = 0; ///< median, semitones over 100 Hz
    int heardAsOwn = 0;
};

/// What the pitch of the syllable recordings says.
struct ToneSurvey {
    QList<ToneRow> rows;    ///< tones 1 to 4
    QStringList mismatches; ///< "<file>: tone <n>, heard as <m> (…)"
    double middle = 0;      ///< the speaker's median height, semitones over 100 Hz
};

/// Tracks the pitch of every syllable recording <pinyin><tone 1-4>.mp3 in `folder` and classifies it.
ToneSurvey surveyTones(const QString& folder);
/// Returns the survey as lines of a table.
QStringList toneTableLines(const ToneSurvey& survey);
/// The share of syllable recordings that must be heard as their own tone.
constexpr double requiredToneShare = 0.97;
/// Returns what fails the pack when fewer than `requiredToneShare` of the surveyed recordings are heard
/// as their own tone: the shortfall, then every mismatch. Returns nothing when enough are.
QStringList toneProblems(const ToneSurvey& survey);

} // namespace pack
