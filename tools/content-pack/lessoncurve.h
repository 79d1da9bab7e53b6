#pragma once

#include "authoredcontent.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace pack {

/// A lesson's number and its new words.
struct LessonWords {
    int number = 0;
    QList<NewWord> words;
};

/// The ending of a new word's English that marks a word taught again for another meaning.
inline constexpr QStringView AnotherMeaning = u"(another meaning)";

/// Returns a warning for each new word that a lesson of a lower number already lists as new, in
/// lesson order ("lesson 17: 时候 already new in lesson 9"), and none for a word whose English ends
/// with AnotherMeaning.
QStringList repeatedNewWords(QList<LessonWords> lessons);

/// Returns one line per lesson, in lesson order: the mean HSK level of its new words by `levels`
/// (word → level, hsk30Levels) and the words no level lists, which the mean leaves out
/// ("lesson 9: HSK 2.4 over 12 words; in no HSK list: 理发师 发型").
QStringList gradeLines(QList<LessonWords> lessons, const QHash<QString, int>& levels);

} // namespace pack
