/*
 * Puts the first-lesson characters in lesson 0, then spreads the remaining distinct characters
 * over lessons 1 onward. names holds the sound names each lesson already has, seeded from
 * reserved, and placed stops a character from being taken twice.
 */
#include "writinglessonplan.h"

#include <QSet>

namespace pack {

WritingLessonPlan planWritingLessons(const QList<NamedCharacter>& firstLesson, const QList<NamedCharacter>& characters,
                                     int lessonCount, const QList<QPair<int, QString>>& reserved)
{
    WritingLessonPlan plan;
    QList<QSet<QString>> names(lessonCount);
    for (const auto& [lesson, name] : reserved)
        names[lesson].insert(name);
    plan.lessons.resize(lessonCount);
    QSet<QString> placed;
    for (const NamedCharacter& entry : firstLesson) {
        plan.lessons[0] += entry.character;
        names[0].insert(entry.soundName);
        placed.insert(entry.character);
    }
    QList<NamedCharacter> rest;
    for (const NamedCharacter& entry : characters) {
        if (!placed.contains(entry.character)) {
            rest << entry;
            placed.insert(entry.character);
        }
    }
    if (lessonCount < 2)
        return plan;
    // Ceiling of rest.size() / (lessonCount - 1): 19 characters over 9 lessons gives (19 + 8) / 9
    // = 3 per lesson.
    const qsizetype room = (rest.size() + lessonCount - 2) / (lessonCount - 1);
    for (const NamedCharacter& entry : rest) {
        int chosen = -1;
        int overflow = -1;
        // The first lesson that lacks the name and is under room wins; otherwise the first lesson
        // that lacks the name but is already full takes it. A full lesson can therefore overflow,
        // but a name is never repeated within a lesson.
        for (int lesson = 1; lesson < lessonCount && chosen < 0; ++lesson) {
            if (names[lesson].contains(entry.soundName))
                continue;
            if (plan.lessons[lesson].size() < room)
                chosen = lesson;
            else if (overflow < 0)
                overflow = lesson;
        }
        if (chosen < 0)
            chosen = overflow;
        if (chosen < 0) {
            plan.left << entry.character;
            continue;
        }
        plan.lessons[chosen] += entry.character;
        names[chosen].insert(entry.soundName);
    }
    return plan;
}

} // namespace pack
