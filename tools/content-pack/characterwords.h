#pragma once

#include "cedict.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace pack {

class WordFrequency;

/// The words formed with each character, as the single-character page lists them.
class CharacterWords {
public:
    /// Collects the simplified dictionary words of two to four characters; `hskWords` are ranked
    /// first (in their order), the others by `frequency`, most frequent first; words the frequency
    /// list does not know, and names (words whose every reading is capitalised), are left out.
    CharacterWords(const QList<CedictEntry>& entries, const WordFrequency& frequency, const QStringList& hskWords);

    /// Returns the ranked words that contain `character`.
    QStringList wordsWith(const QString& character) const { return m_words.value(character); }

private:
    QHash<QString, QStringList> m_words;
};

} // namespace pack
