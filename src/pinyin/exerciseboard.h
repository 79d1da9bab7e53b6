#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace pinyin {

/// What the exercise page's board shows: 28 slots, each a word under its pinyin, and 14 speakers,
/// speaker k beside slots 2k and 2k + 1.
struct ExerciseBoard {
    static constexpr int Slots = 28;
    static constexpr int Speakers = 14;

    std::array<QString, Slots> words;
    std::array<QString, Slots> pinyin;
    std::array<bool, Speakers> speakers{};

    /// The board of a contrast or discrimination exercise: line j fills slot j (characters 1-2 the
    /// word, 3-17 its pinyin); the speakers of the filled pairs show (speaker 0 even for no line).
    static ExerciseBoard fromLines(const QStringList& lines);

    /// The board of a polyphonic character's line: a digit n, then n readings "(pinyin)" each followed
    /// by words "word[pinyin]", closed by "(". Reading r fills rows 2r and 2r + 1: its pinyin in slot 8r,
    /// its words in slots 8r + 1 to 8r + 3 and 8r + 5 to 8r + 7; speaker 4r shows. What does not fit
    /// the board (a fifth reading, a seventh word, a fourth word of the fourth reading) is left out.
    /// Throws core::Error when the line does not begin with a digit.
    static ExerciseBoard fromPolyphonicLine(const QString& line);

    /// The text speaker `k` speaks: the pinyin of slots 2k and 2k + 1; on the polyphonic board the
    /// speakers of the readings (0, 4, 8, 12) speak their reading's words instead.
    QString speech(int k, bool polyphonic) const;
};

} // namespace pinyin
