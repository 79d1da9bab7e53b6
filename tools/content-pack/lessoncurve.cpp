/*
 * Reports on the new words of a list of lessons. Each function takes the lessons by value and
 * sorts its own copy by number. The sort is stable, so lessons that share a number keep their
 * given order. Each function then walks the lessons once.
 */
#include "lessoncurve.h"

#include <algorithm>

namespace pack {

QStringList repeatedNewWords(QList<LessonWords> lessons)
{
    std::ranges::stable_sort(lessons, {}, &LessonWords::number);
    QHash<QString, int> firstLesson;
    QStringList warnings;
    for (const LessonWords& lesson : lessons) {
        for (const NewWord& word : lesson.words) {
            // A word not seen before gets the current lesson's number as its default, so it draws
            // no warning. A word listed twice in the same lesson draws none either, since first
            // equals lesson.number.
            const int first = firstLesson.value(word.word, lesson.number);
            if (first < lesson.number && !word.english.endsWith(AnotherMeaning))
                warnings << QStringLiteral("lesson %1: %2 already new in lesson %3")
                                .arg(lesson.number)
                                .arg(word.word)
                                .arg(first);
            // The value stored here is never above lesson.number, and the lessons come in rising
            // order, so the map keeps each word's lowest lesson.
            firstLesson.insert(word.word, first);
        }
    }
    return warnings;
}

QStringList gradeLines(QList<LessonWords> lessons, const QHash<QString, int>& levels)
{
    std::ranges::stable_sort(lessons, {}, &LessonWords::number);
    QStringList lines;
    for (const LessonWords& lesson : lessons) {
        int sum = 0;
        int graded = 0;
        QStringList unlisted;
        for (const NewWord& word : lesson.words) {
            // A missing word gets the default 0 from value(), and 0 counts as unlisted. For
            // example, levels 2 and 3 plus one unlisted word give "HSK 2.5 over 2 words; in no HSK
            // list: …".
            if (const int level = levels.value(word.word)) {
                sum += level;
                ++graded;
            } else {
                unlisted << word.word;
            }
        }
        QString line = graded ? QStringLiteral("lesson %1: HSK %2 over %3 words")
                                    .arg(lesson.number)
                                    .arg(double(sum) / graded, 0, 'f', 1)
                                    .arg(graded)
                              : QStringLiteral("lesson %1: no new word in the HSK lists").arg(lesson.number);
        // When no word has a level, the line does not name the unlisted words.
        if (graded && !unlisted.isEmpty())
            line += QStringLiteral("; in no HSK list: ") + unlisted.join(u' ');
        lines << line;
    }
    return lines;
}

} // namespace pack
