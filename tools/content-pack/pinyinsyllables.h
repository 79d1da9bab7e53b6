#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace pack {

/// A syllable of a pinyin text.
struct PinyinSyllable {
    QString written;  ///< as the text writes it: "Zhōng", "diǎnr"
    QString spelling; ///< lower case, no tone, ü as v, without an erhua r: "zhong", "dian"
    int tone = 0;     ///< 1 to 4, 0 for the neutral tone
    bool erhua = false;
    int word = 0; ///< which written word of its text it is part of, from 0; an apostrophe ends no word
};

/// The syllables of a pinyin text, and the words that could not be split into syllables.
struct PinyinSplit {
    QList<PinyinSyllable> syllables;
    QStringList unsplit;
};

/// Splits the words of a pinyin text (words written together, apostrophes before a syllable that
/// starts with a vowel, punctuation between words) into syllables of `spellings` (plain syllables,
/// v for ü), each numbered with its word. Inside a word no syllable after the first starts with a, o
/// or e, as the orthography rules; an r after a syllable that begins no syllable itself is erhua.
PinyinSplit splitPinyin(const QString& text, const QSet<QString>& spellings);

/// The readings of a character, tone-marked ("de", "dì").
using ReadingsOf = std::function<QStringList(const QString& character)>;

/// Returns how `syllables` disagree with the Han characters of `chinese`, one text per difference:
/// a different count, or a syllable that is none of its character's readings. A neutral tone is
/// accepted for any reading, 一 is also read yí and yì, 不 also bú; an erhua syllable stands for its
/// character and the 儿 after it. `accepted` holds reviewed pairs "<character> <syllable>".
QStringList disagreements(const QString& chinese, const QList<PinyinSyllable>& syllables, const ReadingsOf& readingsOf,
                          const QSet<QString>& accepted = {});

/// Returns the text the recordings speak for a pinyin line and its Chinese line: numbered syllables
/// ("ni3 hao3"), v for ü, an erhua r as a light er0, the punctuation between words kept, and the
/// tone changes of 一 and 不 as
/// they are spoken (不是 bu2 shi4, 一个 yi2 ge4, 一天 yi4 tian1; 一 keeps its tone where it is counted
/// or named: at the end, after 第, 十, 期, 零 or 点, before 月, 号, 楼 or 比, and before 十 inside a
/// number). `syllables` must agree with `chinese` in number.
QString spokenPinyin(const QString& pinyin, const QString& chinese, const QSet<QString>& spellings);

/// Returns the Han characters of `text`, one per entry.
QStringList hanCharacters(const QString& text);

} // namespace pack
