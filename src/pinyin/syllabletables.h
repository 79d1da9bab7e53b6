#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pinyin {

/// The syllable lists of the spelling page (`TntMemo12`): a row per initial or bare vowel.
const QString& syllableLists();
/// The syllable-character table of the spelling page (`TntEdit2`): " ba巴1 bai掰1 ... ".
const QString& syllableCharTable();

/// Returns the keys of the spelling page's grid, by cell index (column × 15 + row): the 21 initials,
/// then the bare vowels a, o, e and y.
QStringList spellingGridKeys();

/// Returns the syllables of the row whose key is `key` (the first "key@" of the lists), in order.
QStringList syllablesOfRow(const QString& key);

/// A syllable of the spelling page: its representative character and the sound-file stems to try,
/// the first one and then the tone fallbacks.
struct SyllableSound {
    QString character;
    QStringList stems;
};

/// Returns the character and stems of syllable `syllable` from the syllable-character table: the
/// stem is the syllable and its tone digit ("nü", "lü" and "lüe" give "nv3", "lv3" and "lue4"), then
/// the syllable with 0, 2, 3 and 4. Nullopt when the table has no entry for it.
std::optional<SyllableSound> syllableSound(const QString& syllable);

} // namespace pinyin
