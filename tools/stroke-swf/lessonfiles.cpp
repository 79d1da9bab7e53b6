/*
 * Maps each character of the writing lessons to an animation file name made of its sound name and
 * its lesson number.
 */
#include "lessonfiles.h"

#include "core/error.h"

namespace swf {

QString soundName(const QString& soundNames, const QString& character)
{
    const qsizetype at = soundNames.indexOf(character);
    // A missing character gives at = −1, and a character followed straight by whitespace or the
    // text's end gives an empty name; both throw below.
    qsizetype end = at < 0 ? at : at + character.size();
    while (end >= 0 && end < soundNames.size() && !soundNames[end].isSpace())
        ++end;
    const QString name = at < 0 ? QString() : soundNames.sliced(at + character.size(), end - at - character.size());
    if (name.isEmpty())
        throw core::Error(QStringLiteral("The character \"%1\" has no sound name.").arg(character));
    return name;
}

QList<LessonFile> lessonFiles(const QString& lessonList, const QString& soundNames)
{
    QList<QString> lines = lessonList.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the text after the last line break is no lesson
    QList<LessonFile> files;
    for (qsizetype lesson = 0; lesson < lines.size(); ++lesson) {
        QString line = lines[lesson];
        if (line.endsWith(u'\r'))
            line.chop(1);
        for (qsizetype i = 0; i < line.size(); ++i) {
            // A surrogate pair counts as one character; every code point, spaces included, is
            // looked up, and an empty line still uses up its lesson number.
            const qsizetype length = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
            const QString character = line.mid(i, length);
            i += length - 1;
            files.append({character, soundName(soundNames, character) + u'_' + QString::number(lesson) + u".swf"});
        }
    }
    return files;
}

} // namespace swf
