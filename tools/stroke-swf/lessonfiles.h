#pragma once

#include <QList>
#include <QString>

namespace swf {

/// One animation the writing lessons play: the character and the file name it is played from.
struct LessonFile {
    QString character;
    QString fileName;
};

/// Returns the sound name of `character` in `soundNames`, the sound-name text where each entry is a
/// character directly followed by its name and a space ("中zhong1 "); the character's first
/// occurrence counts. Throws core::Error naming the character when it has no name there.
QString soundName(const QString& soundNames, const QString& character);

/// Returns the animations of the lesson list `lessonList` (line i, from 0, holds the characters of
/// lesson i): for every character of every line, the file "<sound name>_<i>.swf", in order of the
/// lines. Throws core::Error as soundName() does.
QList<LessonFile> lessonFiles(const QString& lessonList, const QString& soundNames);

} // namespace swf
