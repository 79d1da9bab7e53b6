#include "dictionary.h"

#include "core/textpos.h"

namespace characters {

using core::find;
using core::take;
using core::takeView;

std::optional<DictionaryEntry> lookUp(const QString& dictionary, const QString& word)
{
    const int a = find(QString(u"\r\n" + word), dictionary);
    if (a == 0)
        return std::nullopt;
    const QString v = take(dictionary, a + 1, 200);
    const int b = find(u" ", v);
    const int c = find(u"]", v);
    const int d = find(u"\r\n", v);
    return DictionaryEntry{{}, take(v, b + 2, c - b - 2), take(v, c + 2, d - c - 2)};
}

QList<DictionaryEntry> resultRows(const QString& dictionary, const QString& word)
{
    QList<DictionaryEntry> rows;
    const QString key = u"\r\n" + take(word, 1, 1);
    QStringView t = dictionary;
    for (;;) {
        const int b = find(key, t);
        if (b == 0)
            break;
        t = takeView(t, b + 1, 50000); // begins with the line feed in front of the matching line
        const int c = find(u" ", t);
        const int d = find(u"]", t);
        const int e = find(u"\r\n", t);
        rows.append({take(t, 2, c - 2), take(t, c + 2, d - c - 2), take(t, d + 2, e - d - 2)});
        t = takeView(t, e, 50000); // begins with the CR ending the line, so the next line can match
    }
    return rows;
}

} // namespace characters
