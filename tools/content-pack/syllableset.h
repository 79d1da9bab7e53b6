#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace pack {

/// Returns whether `syllable` is a tone-marked syllable with an erhua r ("huìr", "nǎr"): the pinyin
/// speaker has no recording name for it and leaves it unread.
bool isErhua(const QString& syllable);

/// The syllable recordings of the pack, by sound name: plain spelling with v for ü and a tone digit,
/// 0 for the neutral tone ("zhong1", "lv4", "de0").
class SyllableSet {
public:
    /// Adds `soundName` when it is a well-formed name; returns whether it was.
    bool add(const QString& soundName);
    /// Adds the sound names of the tone-marked syllables of `pinyin` (space-separated), as the pages
    /// name their recordings; returns the syllables that have no name, erhua syllables apart.
    QStringList addMarked(const QString& pinyin);

    /// Returns whether `soundName` is in the set.
    bool contains(const QString& soundName) const { return m_names.contains(soundName); }
    /// Returns the plain spellings (without tone) of the names in the set.
    QSet<QString> spellings() const;
    /// Returns the names, sorted.
    QStringList names() const;
    /// Returns the recording list of the set: "mp3/<name>.mp3<TAB>pinyin<TAB><name>" per name.
    QString recordingList() const;

private:
    QSet<QString> m_names;
};

} // namespace pack
