/*
 * Parses card lines and builds the backslash-separated paths of a category's pictures and card
 * list, relative to the program's folder.
 */
#include "picturecards.h"

#include "core/textpos.h"

namespace characters {

using core::find;
using core::take;

CardFields cardFields(const QString& line)
{
    const int comma = find(u",", line);
    const QString rest = take(take(line, comma + 1, line.size()), 1, 30);
    const int second = find(u",", rest);
    // For "苹果,Apple,píng guǒ" the comma is at 3, which gives "苹果", then "Apple" and "píng guǒ"
    // from the rest.
    return {take(line, 1, comma - 1), take(rest, 1, second - 1), take(rest, second + 1, 20)};
}

QString cardPicturePath(const QString& category, int n)
{
    return u"data\\picture\\" + category + u'\\' + category + u'-' + QString::number(n) + u".jpg";
}

QString cardListPath(const QString& category)
{
    return u"data\\picture\\" + category + u'\\' + category + u"-list.txt";
}

} // namespace characters
