#pragma once

#include "tones/pitchtrack.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

/// Returns the pitch track of the mp3 recording at `path` (tones::trackPitch). Throws core::Error when
/// the file cannot be read.
QList<tones::PitchFrame> trackPitch(const QString& path);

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
    double middle = 0;      ///< the middle of the speaker's range, semitones over 100 Hz
};

/// Tracks the pitch of every syllable recording <pinyin><tone 1-4>.mp3 in `folder` and classifies it
/// as the program's tone practice does (tones::judgeTake with the take's own range, one syllable).
ToneSurvey surveyTones(const QString& folder);
/// Returns the survey as lines of a table.
QStringList toneTableLines(const ToneSurvey& survey);
/// The share of syllable recordings that must be heard as their own tone.
constexpr double requiredToneShare = 0.97;
/// Returns what fails the pack when fewer than `requiredToneShare` of the surveyed recordings are heard
/// as their own tone: the shortfall, then every mismatch. Returns nothing when enough are.
QStringList toneProblems(const ToneSurvey& survey);

} // namespace pack
