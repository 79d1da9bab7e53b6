#pragma once

#include <QString>

namespace pack {

/// Returns the tone-marked form of a numbered syllable: "zhong1" gives "zhōng", "lv4" and "lu:4"
/// give "lǜ", "ma5" gives "ma", "Xi1" gives "Xī". The mark goes on a or e, on the o of ou, else on
/// the last vowel. A token that is not a numbered syllable ("，", "A", "xx5") comes back unchanged.
QString markedSyllable(const QString& numbered);

/// Returns `numbered` with every space-separated syllable marked (markedSyllable).
QString markedPinyin(const QString& numbered);

/// Returns the sound name of a numbered syllable: lower case, ü as v, the neutral tone (5) as 0
/// ("Lu:4" gives "lv4", "ma5" gives "ma0"). Empty when `numbered` is not a numbered syllable.
QString soundNameOfNumbered(const QString& numbered);

} // namespace pack
