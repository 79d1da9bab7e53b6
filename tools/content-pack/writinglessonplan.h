#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

/// A character and the sound name its animation file is named after.
struct NamedCharacter {
    QString character;
    QString soundName;
};

/// The lessons of the writing page, and the characters no lesson could take.
struct WritingLessonPlan {
    QStringList lessons; ///< one text of characters per lesson
    QStringList left;    ///< characters whose sound name every lesson already holds
};

/// Plans `lessonCount` writing lessons. The first is `firstLesson` as it stands; the others share
/// the `characters` not in it, taken in the given order (most common first) and spread evenly, each
/// in the earliest lesson with room that holds no character of the same sound name. A lesson plays
/// a character's animation from "<sound name>_<lesson>.swf", so two characters of one name in one
/// lesson would share a file. A name in `reserved` (lesson index and name) is kept free in its lesson
/// for a file the page plays by itself.
WritingLessonPlan planWritingLessons(const QList<NamedCharacter>& firstLesson, const QList<NamedCharacter>& characters,
                                     int lessonCount = 10, const QList<QPair<int, QString>>& reserved = {});

} // namespace pack
