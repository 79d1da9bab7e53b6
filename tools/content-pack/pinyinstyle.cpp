#include "pinyinstyle.h"

#include <QHash>

namespace pack {

namespace {

// The common directional complements in the house form: one word, full tones.
const QHash<QString, QString>& complements()
{
    static const QHash<QString, QString> forms{
        {QStringLiteral("上来"), QStringLiteral("shànglái")}, {QStringLiteral("上去"), QStringLiteral("shàngqù")},
        {QStringLiteral("下来"), QStringLiteral("xiàlái")},   {QStringLiteral("下去"), QStringLiteral("xiàqù")},
        {QStringLiteral("进来"), QStringLiteral("jìnlái")},   {QStringLiteral("进去"), QStringLiteral("jìnqù")},
        {QStringLiteral("出来"), QStringLiteral("chūlái")},   {QStringLiteral("出去"), QStringLiteral("chūqù")},
        {QStringLiteral("回来"), QStringLiteral("huílái")},   {QStringLiteral("回去"), QStringLiteral("huíqù")},
        {QStringLiteral("过来"), QStringLiteral("guòlái")},   {QStringLiteral("过去"), QStringLiteral("guòqù")},
        {QStringLiteral("起来"), QStringLiteral("qǐlái")},
    };
    return forms;
}

bool joined(const QList<PinyinSyllable>& syllables, qsizetype k)
{
    return k > 0 && k < syllables.size() && syllables[k].word == syllables[k - 1].word;
}

// The syllables [first, last] as written, lower case, joined inside a word (with the apostrophe
// before a, o and e) and spaced between words.
QString written(const QList<PinyinSyllable>& syllables, qsizetype first, qsizetype last)
{
    QString text;
    for (qsizetype k = first; k <= last; ++k) {
        if (k > first && !joined(syllables, k))
            text += u' ';
        else if (k > first && QStringLiteral("aoe").contains(syllables[k].spelling.front()))
            text += u'\'';
        text += syllables[k].written.toLower();
    }
    return text;
}

// The fault of a complement whose first character is at `at`, or an empty text. A first character
// joined to the syllable before while the second stands apart belongs to another word (一起 来,
// 马上 来): there is no complement.
QString complementFault(const AlignedPinyin& text, qsizetype at, const QString& form)
{
    const qsizetype first = text.syllableOf[at];
    const qsizetype second = text.syllableOf[at + 1];
    if (second != first + 1)
        return {};
    const QList<PinyinSyllable>& syllables = text.syllables;
    if (joined(syllables, first) && !joined(syllables, second))
        return {};
    if (!joined(syllables, first) && joined(syllables, second) && written(syllables, first, second) == form)
        return {};
    // Show the whole written words, the verb with them when it is joined.
    qsizetype from = first;
    while (joined(syllables, from))
        --from;
    return QStringLiteral("%1 is written \"%2\": a directional complement is one word in its full tones, apart "
                          "from the verb (%3)")
        .arg(text.characters[at] + text.characters[at + 1], written(syllables, from, second), form);
}

} // namespace

std::optional<AlignedPinyin> alignPinyin(const QString& chinese, const QList<PinyinSyllable>& syllables)
{
    AlignedPinyin aligned{hanCharacters(chinese), syllables, {}};
    for (qsizetype k = 0; k < syllables.size(); ++k) {
        aligned.syllableOf << k;
        if (syllables[k].erhua && aligned.syllableOf.size() < aligned.characters.size()
            && aligned.characters[aligned.syllableOf.size()] == u"儿")
            aligned.syllableOf << k;
    }
    if (aligned.syllableOf.size() != aligned.characters.size())
        return std::nullopt;
    return aligned;
}

QStringList styleFaults(const AlignedPinyin& text)
{
    QStringList faults;
    for (qsizetype at = 0; at < text.characters.size(); ++at) {
        const QString& character = text.characters[at];
        const PinyinSyllable& syllable = text.syllables[text.syllableOf[at]];
        const QString pair = at + 1 < text.characters.size() ? character + text.characters[at + 1] : QString();
        if (const QString form = complements().value(pair); !form.isEmpty()) {
            if (const QString fault = complementFault(text, at, form); !fault.isEmpty()) {
                faults << fault;
                ++at;
            }
            continue;
        }
        // Dictionary tones: the recordings make the tone changes, the text shows the syllable as it is
        // looked up.
        if (character == u"一" && syllable.tone != 1)
            faults << QStringLiteral("一 is written \"%1\": write yī, its dictionary tone").arg(syllable.written);
        else if (character == u"不" && syllable.tone != 4)
            faults << QStringLiteral("不 is written \"%1\": write bù, its dictionary tone").arg(syllable.written);
        else if ((character == u"来" || character == u"去") && syllable.tone == 0)
            faults << QStringLiteral("%1 is written \"%2\": a complement keeps its full tone (%3)")
                          .arg(character, syllable.written, character == u"来" ? u"lái" : u"qù");
    }
    return faults;
}

QStringList otherWritings(const AlignedPinyin& word, const QList<AlignedPinyin>& lines)
{
    const qsizetype length = word.characters.size();
    QStringList found;
    if (word.syllables.size() < 2)
        return found;
    for (const AlignedPinyin& line : lines) {
        for (qsizetype at = 0; at + length <= line.characters.size(); ++at) {
            if (line.characters.mid(at, length) != word.characters)
                continue;
            const qsizetype first = line.syllableOf[at];
            const qsizetype last = line.syllableOf[at + length - 1];
            if (joined(line.syllables, first) || joined(line.syllables, last + 1))
                continue;
            // Only the joins count: the tones are checked against the characters' readings.
            bool same = last - first + 1 == word.syllables.size();
            for (qsizetype k = 1; same && k < word.syllables.size(); ++k)
                same = joined(line.syllables, first + k) == joined(word.syllables, k);
            const QString lineForm = written(line.syllables, first, last);
            if (!same && !found.contains(lineForm))
                found << lineForm;
        }
    }
    return found;
}

} // namespace pack
