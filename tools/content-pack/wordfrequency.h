#pragma once

#include <QHash>
#include <QString>

namespace pack {

/// Word frequencies of a word list with lines "word count [tag]" (the jieba dictionary).
class WordFrequency {
public:
    /// Reads `text`; lines without a count are skipped, a word listed twice keeps its larger count.
    static WordFrequency parse(const QString& text);

    /// Returns the count of `word`, 0 when it is not listed.
    qint64 of(const QString& word) const { return m_counts.value(word); }
    /// Returns the summed counts of the words that contain `character`: how often it is read.
    qint64 ofCharacter(const QString& character) const { return m_characterCounts.value(character); }

private:
    QHash<QString, qint64> m_counts;
    QHash<QString, qint64> m_characterCounts;
};

} // namespace pack
