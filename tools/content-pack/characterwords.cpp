#include "characterwords.h"

#include "wordfrequency.h"

#include <algorithm>

namespace pack {

namespace {

struct Word {
    QString text;
    QList<uint> characters; ///< code points, so that ties sort in code-point order
    qint64 count = 0;
};

// A word of two to four Han characters: the single-character page lists no names with Latin
// letters, digits or punctuation.
bool isListedWord(const QList<uint>& characters)
{
    return characters.size() >= 2 && characters.size() <= 4
           && std::ranges::all_of(characters, [](uint c) { return QChar::script(c) == QChar::Script_Han; });
}

} // namespace

CharacterWords::CharacterWords(const QList<CedictEntry>& entries, const WordFrequency& frequency,
                               const QStringList& hskWords)
{
    // Names of people and places (every reading capitalised) teach little about a character.
    const auto isName = [](const CedictEntry& entry) {
        return !entry.pinyin.isEmpty() && entry.pinyin.front().isUpper();
    };
    QSet<QString> commonWords(hskWords.cbegin(), hskWords.cend());
    for (const CedictEntry& entry : entries) {
        if (!isName(entry))
            commonWords.insert(entry.simplified);
    }
    QHash<QString, Word> words;
    for (const CedictEntry& entry : entries) {
        if (words.contains(entry.simplified) || !commonWords.contains(entry.simplified))
            continue;
        if (const QList<uint> characters = entry.simplified.toUcs4(); isListedWord(characters))
            words.insert(entry.simplified, {entry.simplified, characters, frequency.of(entry.simplified)});
    }

    QList<Word> ranked;
    for (const QString& word : hskWords) {
        if (words.contains(word))
            ranked << words.take(word);
    }
    QList<Word> frequent;
    for (const Word& word : std::as_const(words)) {
        if (word.count > 0)
            frequent << word;
    }
    std::ranges::sort(frequent, [](const Word& a, const Word& b) {
        return a.count != b.count ? a.count > b.count : a.characters < b.characters;
    });
    ranked << frequent;

    for (const Word& word : std::as_const(ranked)) {
        for (qsizetype i = 0; i < word.characters.size(); ++i) {
            if (!word.characters.first(i).contains(word.characters[i]))
                m_words[QStringView(QChar::fromUcs4(word.characters[i])).toString()] << word.text;
        }
    }
}

} // namespace pack
