#include "writinglessons.h"

#include "core/error.h"
#include "core/textpos.h"

namespace characters {

QStringList lessonCharacters(const QStringList& lines, int lesson)
{
    if (lesson < 0 || lesson >= lines.size())
        throw core::Error(QStringLiteral("List index out of bounds (%1)").arg(lesson));
    QStringList characters;
    const QString& line = lines[lesson];
    for (qsizetype i = 0; i < line.size(); ++i) {
        const qsizetype length =
            line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate() ? 2 : 1;
        characters << line.mid(i, length);
        i += length - 1;
    }
    return characters;
}

QString animationName(const QString& soundNames, const QString& character)
{
    const int f = core::find(character, soundNames);
    if (f == 0)
        return {};
    const QString window = core::take(soundNames, f, 10);
    const int m = core::find(u" ", window);
    const qsizetype after = character.size() + 1; // 2, or 3 after a character outside the BMP
    return core::take(window, after, m - after);
}

QString animationPath(const QString& name, int lesson)
{
    return u"data\\swf\\" + name + u'_' + QString::number(lesson) + u".swf";
}

} // namespace characters
