#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace pack {

/// The number of words of the HSK vocabulary.
inline constexpr int HskVocabularySize = 1033;

/// A word of the HSK vocabulary with the fields of its record.
struct HskEntry {
    QString word;
    QString partOfSpeech;        ///< Chinese, several joined with "、": "动、名"
    QString pinyin;              ///< tone-marked, syllables separated by single spaces
    QString english;             ///< meanings joined with "; ", numbers spelled out
    QString englishPartOfSpeech; ///< abbreviations joined with " 、": "v. 、n."
    int level = 0;               ///< HSK 2.0 level, 1 to 4
};

/// Returns `count` words of the HSK 2.0 list of levels 1 to 4 (`hsk20Json`) in level order: every
/// word of levels 1 to 3, then the most frequent level-4 words. The levels come from `hsk20Levels`
/// (lines "word<TAB>level", "#" comments; a word's lowest level counts); a word of the list that it
/// does not place in levels 1 to 3 is of level 4. The part of speech comes from the HSK 3.0 list
/// (`hsk30Csv`) where it lists the word, else from the HSK 2.0 tags. No field holds an ASCII digit,
/// a "/" or a "\". Throws core::Error when the lists give fewer than `count` words.
QList<HskEntry> hskEntries(const QByteArray& hsk20Json, const QString& hsk30Csv, const QString& hsk20Levels,
                           int count = HskVocabularySize);

/// Returns the HSK 3.0 level of each word of the list (`hsk30Csv`): 1 to 6, and 7 for the band 7-9;
/// a word listed at several levels has its lowest, a word listed only with an erhua 儿 (面条儿) has
/// the level without it too. Throws core::Error when a column is missing.
QHash<QString, int> hsk30Levels(const QString& hsk30Csv);

} // namespace pack
