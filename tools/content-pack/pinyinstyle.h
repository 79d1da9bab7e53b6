#pragma once

#include "pinyinsyllables.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pack {

/// A pinyin text aligned with its Chinese text, character by character.
struct AlignedPinyin {
    QStringList characters;          ///< the Han characters of the Chinese text
    QList<PinyinSyllable> syllables; ///< the syllables of the pinyin text
    QList<qsizetype> syllableOf;     ///< per character, its syllable (an erhua syllable writes its 儿 too)
};

/// Returns `syllables` aligned with the Han characters of `chinese` the way disagreements() pairs
/// them, or nullopt when they differ in number.
std::optional<AlignedPinyin> alignPinyin(const QString& chinese, const QList<PinyinSyllable>& syllables);

/// Returns how an aligned text breaks the pinyin house style, one text per fault: 一 not written
/// yī, 不 not written bù, a directional complement (上来 … 起来) not written as one word in its
/// full tones apart from the verb before it (zhàn qǐlái), 来 or 去 in the neutral tone.
QStringList styleFaults(const AlignedPinyin& text);

/// Returns the other ways `lines` write the characters of `word` (a new word aligned with its
/// pinyin): each distinct writing, lower case, whose syllables are joined or split otherwise than in
/// `word` ("hǎojiǔbù jiàn" for hǎojiǔ bù jiàn). Characters that start or end inside a word of the
/// text belong to another word (通风 in tōngtong fēng, 取票 in qǔpiàomǎ) and are left out.
QStringList otherWritings(const AlignedPinyin& word, const QList<AlignedPinyin>& lines);

} // namespace pack
