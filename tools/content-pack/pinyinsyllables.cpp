/*
 * Turns pinyin text into syllables and checks them against Chinese text. plainSyllable strips tone
 * marks into a plain spelling and a tone. splitWord uses it to cut one letter run into known
 * spellings by dynamic programming, and splitPinyin runs splitWord over each letter run of a text,
 * numbering the words. disagreements walks the split syllables alongside hanCharacters of the
 * Chinese, taking a second character for each erhua syllable. spokenPinyin pairs syllables with
 * characters the same way and writes numbered syllables with the spoken tone changes of 一 and 不.
 */
#include "pinyinsyllables.h"

#include <QRegularExpression>

#include <optional>

namespace pack {

namespace {

// The tone-marked vowels and what they stand for.
struct MarkedVowel {
    char16_t marked;
    char16_t plain;
    int tone;
};
// Looked up by linear search in plainSyllable. ü without a mark maps to v with tone 0, which
// leaves the syllable's tone as it was.
constexpr MarkedVowel markedVowels[] = {
    {u'ā', u'a', 1}, {u'á', u'a', 2}, {u'ǎ', u'a', 3}, {u'à', u'a', 4}, {u'ē', u'e', 1}, {u'é', u'e', 2},
    {u'ě', u'e', 3}, {u'è', u'e', 4}, {u'ī', u'i', 1}, {u'í', u'i', 2}, {u'ǐ', u'i', 3}, {u'ì', u'i', 4},
    {u'ō', u'o', 1}, {u'ó', u'o', 2}, {u'ǒ', u'o', 3}, {u'ò', u'o', 4}, {u'ū', u'u', 1}, {u'ú', u'u', 2},
    {u'ǔ', u'u', 3}, {u'ù', u'u', 4}, {u'ǖ', u'v', 1}, {u'ǘ', u'v', 2}, {u'ǚ', u'v', 3}, {u'ǜ', u'v', 4},
    {u'ü', u'v', 0}, {u'ḿ', u'm', 2}, {u'ń', u'n', 2}, {u'ň', u'n', 3}, {u'ǹ', u'n', 4},
};

// The plain spelling and tone of a written syllable (without an erhua r).
PinyinSyllable plainSyllable(const QString& written)
{
    // written keeps the text's case and marks. tone stays 0 until a marked vowel is found, and
    // erhua stays false for splitWord to set.
    PinyinSyllable syllable{written, QString(), 0, false};
    // Lowercasing first lets a capital marked vowel such as Ā match the table. Any character not
    // in the table, an r included, is copied unchanged.
    for (const QChar c : written.toLower()) {
        const auto* vowel = std::find_if(std::begin(markedVowels), std::end(markedVowels),
                                         [&](const MarkedVowel& v) { return v.marked == c.unicode(); });
        if (vowel == std::end(markedVowels)) {
            syllable.spelling += c;
        } else {
            syllable.spelling += QChar(vowel->plain);
            // Where several vowels carry marks, the last one's tone wins.
            if (vowel->tone)
                syllable.tone = vowel->tone;
        }
    }
    return syllable;
}

bool startsWithVowel(const QString& spelling)
{
    return !spelling.isEmpty() && QStringLiteral("aoe").contains(spelling.front());
}

// Splits one word (letters only) into syllables by the orthography rules, or nullopt.
std::optional<QList<PinyinSyllable>> splitWord(const QString& word, const QSet<QString>& spellings)
{
    const qsizetype n = word.size();
    // best[i]: a split of word[0, i), preferring fewer syllables.
    QList<std::optional<QList<PinyinSyllable>>> best(n + 1);
    // The empty prefix is the only split known at the start. Any other entry is set only when a
    // syllable reaches it from an entry that is already set.
    best[0] = QList<PinyinSyllable>();
    for (qsizetype start = 0; start < n; ++start) {
        // A position that no split reaches cannot start a syllable.
        if (!best[start])
            continue;
        // Candidates are at most seven letters long, enough for a six-letter spelling such as
        // zhuang plus an erhua r.
        for (qsizetype length = 1; start + length <= n && length <= 7; ++length) {
            PinyinSyllable syllable = plainSyllable(word.mid(start, length));
            // The whole candidate is tried as a spelling first. Only when that fails is a final r
            // read as erhua, so where the set has "er", "er" stays that syllable rather than e
            // with an r.
            if (!spellings.contains(syllable.spelling)) {
                // An erhua r: the syllable before it with its r, where "…r" is no syllable itself.
                if (length < 2 || !syllable.spelling.endsWith(u'r')
                    || !spellings.contains(syllable.spelling.chopped(1)))
                    continue;
                syllable.spelling.chop(1);
                syllable.erhua = true;
            }
            // This rejects "fangan" as fang+an and leaves fan+gan. Xī'ān reaches here as two
            // separate letter runs, so its ān is never tested inside a word.
            if (start > 0 && startsWithVowel(syllable.spelling))
                continue;
            QList<PinyinSyllable> split = *best[start];
            split << syllable;
            const qsizetype end = start + length;
            // A later split replaces the stored one only when it has strictly fewer syllables; on
            // a tie the one stored first stays.
            if (!best[end] || best[end]->size() > split.size())
                best[end] = split;
        }
    }
    // nullopt when no sequence of spellings covers the whole word.
    return best[n];
}

bool isHan(char32_t c)
{
    // Punctuation, digits and Latin letters in the Chinese text are not Han, so they take no
    // syllable.
    return QChar::script(c) == QChar::Script_Han;
}

} // namespace

// Works on UCS-4, so a character outside the Basic Multilingual Plane stays one entry instead of
// two surrogate halves.
QStringList hanCharacters(const QString& text)
{
    QStringList characters;
    for (const char32_t c : text.toUcs4()) {
        if (isHan(c))
            characters << QString::fromUcs4(&c, 1);
    }
    return characters;
}

PinyinSplit splitPinyin(const QString& text, const QSet<QString>& spellings)
{
    // Letter runs only: spaces, digits, punctuation and apostrophes all separate runs.
    static const QRegularExpression word(QStringLiteral("[\\p{L}]+"));
    PinyinSplit split;
    // Starting below zero makes the first run word 0, whatever text comes before it.
    int number = -1;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        const QString letters = match.captured();
        // Xī'ān is one word of two letter runs.
        const QStringView between = QStringView(text).sliced(end, match.capturedStart() - end);
        if (number < 0 || (between != u"'" && between != u"’"))
            ++number;
        end = match.capturedEnd();
        // A run that does not split goes to unsplit and adds no syllables, but its word number is
        // still used up.
        if (auto syllables = splitWord(letters, spellings)) {
            for (PinyinSyllable& syllable : *syllables)
                syllable.word = number;
            split.syllables << *syllables;
        } else {
            split.unsplit << letters;
        }
    }
    return split;
}

QStringList disagreements(const QString& chinese, const QList<PinyinSyllable>& syllables, const ReadingsOf& readingsOf,
                          const QSet<QString>& accepted)
{
    const QStringList characters = hanCharacters(chinese);
    QStringList found;
    qsizetype at = 0;
    for (const PinyinSyllable& syllable : syllables) {
        // Stops at the first surplus syllable, so one message covers all the extra ones.
        if (at >= characters.size()) {
            found << QStringLiteral("the pinyin has more syllables than the Chinese has characters (from \"%1\")")
                         .arg(syllable.written);
            return found;
        }
        const QString& character = characters[at++];
        // An erhua syllable consumes its character and the 儿 after it. Without that 儿 a fault is
        // noted and the next character is left for the next syllable.
        if (syllable.erhua) {
            if (at >= characters.size() || characters[at] != u"儿")
                found
                    << QStringLiteral("\"%1\" is erhua, but %2 is not followed by 儿").arg(syllable.written, character);
            else
                ++at;
        }
        // The pair is looked up with the written form lower-cased, so "Zhōng" checks "中 zhōng".
        if (accepted.contains(character + u' ' + syllable.written.toLower()))
            continue;
        bool reads = false;
        for (const QString& reading : readingsOf(character)) {
            const PinyinSyllable known = plainSyllable(reading);
            if (known.spelling != syllable.spelling)
                continue;
            // For 一 written yí, a reading yī has the same spelling yi but tone 1, not 2, and
            // changedTone accepts it; 不 bú is accepted against bù in the same way.
            const bool changedTone = (character == u"一" && (syllable.tone == 2 || syllable.tone == 4))
                                     || (character == u"不" && syllable.tone == 2);
            // A neutral syllable (tone 0) matches any reading with the same spelling.
            if (known.tone == syllable.tone || syllable.tone == 0 || changedTone)
                reads = true;
        }
        if (!reads)
            found << QStringLiteral("%1 is not read \"%2\" (%3)")
                         .arg(character, syllable.written, readingsOf(character).join(QStringLiteral(", ")));
    }
    // Reports the count and only the first left-over character.
    if (at < characters.size())
        found << QStringLiteral("the Chinese has %1 characters more than the pinyin has syllables (from %2)")
                     .arg(characters.size() - at)
                     .arg(characters[at]);
    return found;
}

QString spokenPinyin(const QString& pinyin, const QString& chinese, const QSet<QString>& spellings)
{
    // Group 1 is a letter run and group 2 a punctuation mark kept in the spoken text. Apostrophes
    // and other signs are dropped, so Xī'ān gives two runs.
    static const QRegularExpression pieces(QStringLiteral("([\\p{L}]+)|([,.?!;:])"));
    const QStringList characters = hanCharacters(chinese);
    // The numbered syllables and punctuation in order, each syllable with its character.
    struct Piece {
        PinyinSyllable syllable;
        QString character;
        QString punctuation;
        bool insideWord = false; ///< neither the first nor the last syllable of its written word
    };
    QList<Piece> spoken;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : pieces.globalMatch(pinyin)) {
        if (match.hasCaptured(2)) {
            spoken << Piece{{}, {}, match.captured(2)};
            continue;
        }
        // A run that does not split gives no pieces, and so consumes no character.
        const QList<PinyinSyllable> word = splitWord(match.captured(1), spellings).value_or(QList<PinyinSyllable>());
        for (qsizetype k = 0; k < word.size(); ++k) {
            // characters.value gives an empty string past the end. insideWord is false for the
            // first and last syllable of a word, and so for a one-syllable word.
            spoken << Piece{word[k], characters.value(at), {}, k > 0 && k + 1 < word.size()};
            // An erhua syllable also consumes the 儿 after its character.
            at += word[k].erhua ? 2 : 1;
        }
    }
    QStringList words;
    for (qsizetype i = 0; i < spoken.size(); ++i) {
        const Piece& piece = spoken[i];
        if (!piece.punctuation.isEmpty()) {
            if (!words.isEmpty())
                words.last() += piece.punctuation;
            continue;
        }
        // A neighbour counts only when no punctuation lies between, so 一 before a comma has no
        // next.
        const Piece* next = i + 1 < spoken.size() && spoken[i + 1].punctuation.isEmpty() ? &spoken[i + 1] : nullptr;
        const Piece* previous = i > 0 && spoken[i - 1].punctuation.isEmpty() ? &spoken[i - 1] : nullptr;
        int tone = piece.syllable.tone;
        // 不 inside a word (duìbùqǐ, chàbùduō, láibùjí) is said light, as the words are said.
        if (piece.character == u"不" && piece.insideWord)
            tone = 0;
        else if (piece.character == u"不" && next && next->syllable.tone == 4)
            tone = 2;
        // 一 keeps its tone where it is counted or named: 第一, 十一, 星期一, 零点零一, 一月, 一号, 一楼,
        // 一比零, and before 十 inside a number (二百一十).
        const bool counted =
            next
            && ((previous && QStringLiteral("第十期零点").contains(previous->character))
                || QStringLiteral("月号楼比").contains(next->character)
                || (previous && QStringLiteral("百千万").contains(previous->character) && next->character == u"十"));
        // Traced: 一个 before ge4 becomes yi2, 一天 before tian1 becomes yi4, and 第一 keeps its written
        // tone. 一 with no next, at the end or before punctuation, keeps its written tone too.
        if (piece.character == u"一" && next && !counted)
            tone = next->syllable.tone == 4 ? 2 : 4;
        words << piece.syllable.spelling + QString::number(tone);
        // The voice has no erhua: the r is said as a light 儿 after the syllable.
        if (piece.syllable.erhua)
            words << QStringLiteral("er0");
    }
    return words.join(u' ');
}

} // namespace pack
