#include "textpos.h"

#include <algorithm>

namespace core {

int find(QStringView sub, QStringView text)
{
    if (sub.isEmpty())
        return 0;
    return int(text.indexOf(sub)) + 1;
}

QStringView takeView(QStringView text, qsizetype from, qsizetype count)
{
    from = std::max<qsizetype>(from, 1);
    if (count <= 0 || from > text.size())
        return {};
    return text.sliced(from - 1, std::min(count, text.size() - (from - 1)));
}

QString take(QStringView text, qsizetype from, qsizetype count)
{
    return takeView(text, from, count).toString();
}

QString cutAt(QString& text, QStringView separator)
{
    const int at = find(separator, text);
    const QString before = take(text, 1, at - 1);
    text = take(text, at + separator.size(), text.size());
    return before;
}

} // namespace core
