#include "textpos.h"

#include <algorithm>

namespace core {

int find(QStringView sub, QStringView text)
{
    if (sub.isEmpty())
        return 0;
    return int(text.indexOf(sub)) + 1;
}

QString take(QStringView text, qsizetype from, qsizetype count)
{
    from = std::max<qsizetype>(from, 1);
    if (count <= 0 || from > text.size())
        return {};
    return text.sliced(from - 1, std::min(count, text.size() - (from - 1))).toString();
}

} // namespace core
