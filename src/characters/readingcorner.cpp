/*
 * Finds poems and jokes in their whole files by their number markers, and reads the fixed title
 * lists and the tongue twisters.
 */
#include "readingcorner.h"

#include "content/fixedtexts.h"
#include "core/textpos.h"

namespace characters {

using core::find;
using core::take;

namespace {

constexpr int window = 4000;

} // namespace

QString poemKey(int j)
{
    const QString digits = QString::number(j);
    // Only single digits are padded: 7 gives "007", while 12 gives "12".
    return digits.size() == 1 ? u"00" + digits : digits;
}

QString poemText(const QString& poems, int j)
{
    const int a = find(poemKey(j), poems);
    // The next key is looked for only within the 4000 characters after this one.
    const QString t = take(poems, a + 4, window);
    const int b = find(poemKey(j + 1), t);
    return take(t, 1, b - 2);
}

QString jokeText(const QString& jokes, int i)
{
    const int a = find(QString(u'[' + QString::number(i) + u']'), jokes);
    const QString t = take(jokes, a + 5, window);
    const int b = find(u"[", t);
    return take(t, 1, b - 2);
}

QStringList idiomTitles()
{
    return content::fixedLines(QStringLiteral("idiomtitles.txt"));
}

QStringList poemTitles()
{
    return content::fixedLines(QStringLiteral("poemtitles.txt"));
}

QStringList jokeTitles()
{
    return content::fixedLines(QStringLiteral("joketitles.txt"));
}

QString tongueTwisters()
{
    return content::fixedText(QStringLiteral("tonguetwisters.txt"));
}

} // namespace characters
