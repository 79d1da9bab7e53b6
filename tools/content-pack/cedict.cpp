/*
 * Reads CC-CEDICT text into entries in source order. parseCedict splits the text into lines, drops
 * a trailing CR and comment lines, and passes each line to parseLine. parseLine returns nothing
 * for any line without the expected layout, so such lines are skipped silently.
 */
#include "cedict.h"

#include <optional>

namespace pack {

namespace {

std::optional<CedictEntry> parseLine(QStringView line)
{
    const qsizetype firstSpace = line.indexOf(u' ');
    const qsizetype secondSpace = line.indexOf(u' ', firstSpace + 1);
    // Both headwords must be non-empty and '[' must follow the second space directly; firstSpace <
    // 1 also rejects a line with no space at all.
    if (firstSpace < 1 || secondSpace < firstSpace + 2 || !line.sliced(secondSpace + 1).startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']', secondSpace);
    if (close < 0 || !line.sliced(close + 1).startsWith(u" /") || !line.endsWith(u'/'))
        return std::nullopt;
    CedictEntry entry;
    entry.traditional = line.first(firstSpace).toString();
    entry.simplified = line.sliced(firstSpace + 1, secondSpace - firstSpace - 1).toString();
    entry.pinyin = line.sliced(secondSpace + 2, close - secondSpace - 2).toString();
    // close + 3 skips "] /" and the length leaves out the final '/', so "/a/b/" becomes "a/b" and
    // then splits into two glosses.
    const QStringView glosses = line.sliced(close + 3, line.size() - close - 4);
    for (const QStringView gloss : glosses.tokenize(u'/', Qt::SkipEmptyParts))
        entry.glosses << gloss.toString();
    // A gloss part made only of slashes yields no gloss, and the line is dropped.
    if (entry.glosses.isEmpty())
        return std::nullopt;
    return entry;
}

} // namespace

QList<CedictEntry> parseCedict(const QString& text)
{
    QList<CedictEntry> entries;
    for (QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'#'))
            continue;
        if (std::optional<CedictEntry> entry = parseLine(line))
            entries << std::move(*entry);
    }
    return entries;
}

} // namespace pack
