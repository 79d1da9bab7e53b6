#pragma once

#include <QList>
#include <QString>

namespace pinyin {

/// An item of the initials or finals grid, by cell index (column × 15 + row).
struct SoundItem {
    const char16_t* text;      ///< the cell text
    const char16_t* character; ///< the representative character
    const char* sound;         ///< the recording under data\mp3
    bool picture;              ///< has data\bmp\<text>.bmp
    bool lesson;               ///< has a Flash lesson
};

/// The 21 initials, by cell index.
const QList<SoundItem>& initials();
/// The 35 finals, by cell index.
const QList<SoundItem>& finals();

/// The pronunciation descriptions of every initial and final: entries "|" + name, an empty line, the
/// Chinese and the English description; closed by "|".
const QString& soundDescriptions();

/// Returns the description shown for item `name`: from its entry's name line to the next "|" (the
/// first entry whose name begins with `name`), or an empty text when there is none.
QString descriptionOf(const QString& name);

} // namespace pinyin
