#pragma once

#include <QString>

namespace characters {

/// The number of words of the HSK vocabulary the page steps through.
inline constexpr int HskWordCount = 1033;

/// A word of the HSK vocabulary as the page shows it.
struct HskWord {
    QString number;
    QString word;
    QString partOfSpeech; ///< Chinese, then the English abbreviation in parentheses: "动(v.)"
    QString pinyin;
    QString english;
};

/// Returns word `n` of `vocabulary`: the record from the first occurrence of n's decimal digits up
/// to the backslash that ends it, cut at its slashes.
HskWord hskWord(const QString& vocabulary, int n);

/// How a word's pinyin is read: its first syllable at once, the others when it has finished.
struct HskReading {
    QString firstSyllable;
    QString pending; ///< the syllables after the first, when they are to be read
};

/// Splits `pinyin` at its first space. The rest is pending only when `readAloud` is set.
HskReading hskReading(const QString& pinyin, bool readAloud);

} // namespace characters
