/*
 * Collects the sound names of syllable recordings, and from them the spelling set that pinyin
 * splitting uses and the recording list file. Names enter through add, directly or via addMarked,
 * which turns tone-marked syllables into names with speech::soundStem. spellings drops the tone
 * digit, while names and recordingList give the set in sorted order.
 */
#include "syllableset.h"

#include "speech/tonemarktable.h"

#include <QRegularExpression>

#include <algorithm>

namespace pack {

bool isErhua(const QString& syllable)
{
    // True only where the whole syllable has no stem but the syllable without its final r has one.
    return syllable.size() > 2 && syllable.endsWith(u'r') && !speech::soundStem(syllable)
           && speech::soundStem(syllable.chopped(1));
}

bool SyllableSet::add(const QString& soundName)
{
    // "lv4" and "de0" pass; "Zhong1" and "zhong5" are refused.
    static const QRegularExpression name(QStringLiteral("^[a-z]+[0-4]$"));
    if (!name.match(soundName).hasMatch())
        return false;
    m_names.insert(soundName);
    return true;
}

QStringList SyllableSet::addMarked(const QString& pinyin)
{
    QStringList unnamed;
    for (const QString& syllable : pinyin.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<QString> stem = speech::soundStem(syllable.toLower());
        // A syllable is reported when it has no stem or its stem is no well-formed name, unless it
        // is erhua.
        if ((!stem || !add(*stem)) && !isErhua(syllable))
            unnamed << syllable;
    }
    return unnamed;
}

QSet<QString> SyllableSet::spellings() const
{
    QSet<QString> spellings;
    for (const QString& name : m_names)
        spellings.insert(name.chopped(1));
    return spellings;
}

QStringList SyllableSet::names() const
{
    QStringList names(m_names.cbegin(), m_names.cend());
    std::sort(names.begin(), names.end());
    return names;
}

QString SyllableSet::recordingList() const
{
    QString list = QStringLiteral("# The syllable recordings of the content pack, one per toned syllable.\n");
    for (const QString& name : names())
        list += QStringLiteral("mp3/%1.mp3\tpinyin\t%1\n").arg(name);
    return list;
}

} // namespace pack
