#pragma once

#include <QString>
#include <QStringList>

namespace characters {

/// Returns the characters of lesson `lesson` (from 0): each character of line `lesson` of `lines`
/// is one entry (a character outside the Basic Multilingual Plane too). Throws core::Error when the
/// list has no such line.
QStringList lessonCharacters(const QStringList& lines, int lesson);

/// Returns the animation name of `character`: the text between its first occurrence in `txt_ws`
/// and the next space, looked for within 10 characters (longer names come out empty). A character
/// that does not occur has no name either, rather than that of the text's first entry.
QString animationName(const QString& soundNames, const QString& character);

/// Returns the path, relative to the program's folder, of the animation `name` in lesson `lesson`.
QString animationPath(const QString& name, int lesson);

} // namespace characters
