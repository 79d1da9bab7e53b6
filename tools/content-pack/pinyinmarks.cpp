#include "pinyinmarks.h"

#include <QStringList>

#include <optional>

namespace pack {

namespace {

// A numbered syllable taken apart: its letters (ü for "u:" and "v", case kept) and its tone, 5 for
// the neutral tone.
struct Numbered {
    QString letters;
    int tone = 5;
};

std::optional<Numbered> parseNumbered(const QString& numbered)
{
    if (numbered.size() < 2)
        return std::nullopt;
    const QChar digit = numbered.back();
    if (digit < u'1' || digit > u'5')
        return std::nullopt;
    QString letters = numbered.chopped(1);
    letters.replace(QStringLiteral("u:"), QStringLiteral("ü"))
        .replace(QStringLiteral("U:"), QStringLiteral("Ü"))
        .replace(u'v', u'ü')
        .replace(u'V', u'Ü');
    for (const QChar c : letters) {
        const bool latin = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'ü' || c == u'Ü';
        if (!latin)
            return std::nullopt;
    }
    return Numbered{letters, digit.digitValue()};
}

// The letter that takes the tone mark: a or e, the o of ou, else the last vowel; in a syllable
// without a vowel (the interjections m, n, ng, hm, hng) the nasal. -1 when there is none.
qsizetype markedLetter(const QString& lower)
{
    for (const QChar vowel : {u'a', u'e'}) {
        if (const qsizetype at = lower.indexOf(vowel); at >= 0)
            return at;
    }
    if (const qsizetype at = lower.indexOf(u"ou"); at >= 0)
        return at;
    for (qsizetype at = lower.size() - 1; at >= 0; --at) {
        if (QStringView(u"iouü").contains(lower[at]))
            return at;
    }
    static const QStringList nasals{QStringLiteral("m"), QStringLiteral("n"), QStringLiteral("ng"),
                                    QStringLiteral("hm"), QStringLiteral("hng")};
    if (nasals.contains(lower))
        return lower.startsWith(u'h') ? 1 : 0;
    return -1;
}

} // namespace

QString markedSyllable(const QString& numbered)
{
    const std::optional<Numbered> syllable = parseNumbered(numbered);
    if (!syllable)
        return numbered;
    const QString lower = syllable->letters.toLower();
    // The r of erhua is written on its own in the source ("dian3 r5"); it carries no tone.
    if (lower == u"r")
        return syllable->letters;
    const qsizetype at = markedLetter(lower);
    if (at < 0)
        return numbered;
    if (syllable->tone == 5)
        return syllable->letters;
    // Combining marks, composed afterwards, give ǖ and ń as well as ā.
    static const QChar marks[] = {QChar(0x0304), QChar(0x0301), QChar(0x030C), QChar(0x0300)};
    QString marked = QString(lower).insert(at + 1, marks[syllable->tone - 1]).normalized(QString::NormalizationForm_C);
    if (syllable->letters.front().isUpper())
        marked[0] = marked[0].toUpper();
    return marked;
}

QString markedPinyin(const QString& numbered)
{
    QStringList syllables = numbered.split(u' ', Qt::SkipEmptyParts);
    for (QString& syllable : syllables)
        syllable = markedSyllable(syllable);
    return syllables.join(u' ');
}

QString soundNameOfNumbered(const QString& numbered)
{
    const std::optional<Numbered> syllable = parseNumbered(numbered);
    if (!syllable)
        return {};
    return syllable->letters.toLower().replace(u'ü', u'v') + QString::number(syllable->tone % 5);
}

} // namespace pack
