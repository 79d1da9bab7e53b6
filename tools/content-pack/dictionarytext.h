#pragma once

#include "cedict.h"

#include <QStringList>

namespace pack {

class WordFrequency;

/// The longest line the dictionary page shows whole: its found-line window is 200 characters.
inline constexpr int DictionaryLineLimit = 197;
/// The most the pinyin and the English of a line may hold together for the copy of a result row.
inline constexpr int DictionaryPinyinEnglishLimit = 195;

/// Returns the dictionary line of `entry`: "<simplified> [<tone-marked pinyin>] <glosses joined
/// with "; ">", trailing glosses dropped (and a last one cut at a word with "…") so that the line
/// keeps within the limits above. Empty when the headword holds a space.
QString dictionaryLine(const CedictEntry& entry);

/// Returns the dictionary's lines in the order the dictionary page needs: grouped by the headword's
/// first character (groups in code-point order); within a group every word follows its prefixes
/// (中 before 中国 before 中国人) and otherwise more frequent words come first; entries of one
/// headword keep their source order, lower-case readings before proper names. Duplicate lines are
/// dropped.
QStringList dictionaryLines(const QList<CedictEntry>& entries, const WordFrequency& frequency);

} // namespace pack
