/*
 * Turns a word list into word counts and per-character counts, where a character's count sums the
 * counts of the words that contain it.
 */
#include "wordfrequency.h"

namespace pack {

WordFrequency WordFrequency::parse(const QString& text)
{
    WordFrequency frequency;
    for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        const QList<QStringView> fields = line.trimmed().split(u' ', Qt::SkipEmptyParts);
        bool counted = false;
        // A line with fewer than two fields, or with a second field that is not a number, leaves
        // counted false and is skipped.
        const qint64 count = fields.size() >= 2 ? fields[1].toLongLong(&counted) : 0;
        if (!counted)
            continue;
        qint64& kept = frequency.m_counts[fields[0].toString()];
        kept = std::max(kept, count);
    }
    for (auto word = frequency.m_counts.cbegin(); word != frequency.m_counts.cend(); ++word) {
        const QList<uint> characters = word.key().toUcs4();
        for (qsizetype i = 0; i < characters.size(); ++i) {
            // Only the first occurrence of a character in a word counts: "哈哈" with count 10 adds
            // 10 to "哈", not 20.
            if (!characters.first(i).contains(characters[i]))
                frequency.m_characterCounts[QStringView(QChar::fromUcs4(characters[i])).toString()] += word.value();
        }
    }
    return frequency;
}

} // namespace pack
