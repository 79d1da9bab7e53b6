/*
 * Builds a per-character map of selected Unicode Han database fields from tab-separated text and
 * answers lookups on it. read runs parse on each file and merges the results, so a field met again
 * in a later file replaces the earlier value for that character. parse skips comment lines, lines
 * without exactly three columns, fields outside the kept list, and code points that do not read as
 * hex. generalStandard reads the kTGH field of every character and returns those whose 2013 index
 * is within the limit, ordered by that index.
 */
#include "unihan.h"

#include "sourcefiles.h"

#include <QStringView>

#include <algorithm>
#include <utility>

namespace pack {

namespace {

// The fields the pack reads; the database has about ninety, and the rest would only cost memory.
bool isKeptField(QStringView field)
{
    // Built once, on the first call; contains compares the view against each of the eight names.
    static const QStringList kept = {
        QStringLiteral("kTGH"),        QStringLiteral("kTGHZ2013"),    QStringLiteral("kMandarin"),
        QStringLiteral("kHanyuPinlu"), QStringLiteral("kHanyuPinyin"), QStringLiteral("kTotalStrokes"),
        QStringLiteral("kDefinition"), QStringLiteral("kRSUnicode"),
    };
    return kept.contains(field);
}

// "U+4E2D" gives "中"; empty for anything else.
QString characterOfCodePoint(QStringView code)
{
    if (!code.startsWith(u"U+"))
        return {};
    bool ok = false;
    // Hex digits after "U+": "U+4E2D" gives 0x4E2D. Any non-hex character leaves ok false, and the
    // caller drops the line because the result is empty.
    const uint value = code.mid(2).toUInt(&ok, 16);
    if (!ok)
        return {};
    const char32_t point = value;
    return QString::fromUcs4(&point, 1);
}

} // namespace

Unihan Unihan::read(const QStringList& paths)
{
    Unihan unihan;
    for (const QString& path : paths) {
        Unihan part = parse(readSourceText(path));
        for (auto it = part.m_fields.begin(); it != part.m_fields.end(); ++it)
            unihan.m_fields[it.key()].insert(it.value());
    }
    return unihan;
}

Unihan Unihan::parse(const QString& text)
{
    Unihan unihan;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        // Trimming first removes a trailing carriage return, so CRLF files still split into three
        // columns; an empty line gives one column and is skipped.
        const QList<QStringView> columns = line.trimmed().split(u'\t');
        if (columns.size() != 3 || !isKeptField(columns[1]))
            continue;
        const QString character = characterOfCodePoint(columns[0]);
        if (!character.isEmpty())
            unihan.m_fields[character].insert(columns[1].toString(), columns[2].toString());
    }
    return unihan;
}

QString Unihan::field(const QString& character, const QString& field) const
{
    return m_fields.value(character).value(field);
}

QStringList Unihan::generalStandard(int lastIndex) const
{
    static const QString field = QStringLiteral("kTGH");
    QList<std::pair<int, QString>> numbered;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        // A character may be listed by several editions ("1999:… 2013:…"); only the 2013 table counts.
        for (QStringView entry : QStringView(it.value().value(field)).split(u' ', Qt::SkipEmptyParts)) {
            if (!entry.startsWith(u"2013:"))
                continue;
            // The number after "2013:"; text that is not a number gives 0, which the range check
            // drops.
            const int index = entry.mid(5).toInt();
            if (index >= 1 && index <= lastIndex)
                numbered.append({index, it.key()});
        }
    }
    // Pairs sort by index first, so the list follows the table's order; equal indices fall back to
    // comparing the characters.
    std::sort(numbered.begin(), numbered.end());
    QStringList characters;
    characters.reserve(numbered.size());
    for (const auto& [index, character] : std::as_const(numbered))
        characters.append(character);
    return characters;
}

} // namespace pack
