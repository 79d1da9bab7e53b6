#pragma once

#include "components.h"
#include "readings.h"

#include <QList>
#include <QString>

namespace pack {

/// Everything the character texts say about one character.
struct CharacterRecord {
    QString character;
    Readings readings;
    QString soundName; ///< the recording of the main reading: "zhong1", neutral "de0", ü as v
    QString radical;
    int strokes = 0;
    QString structure;
    QString english; ///< short English meaning, without "[" and without line breaks
};

/// Returns the records of `characters` in their order. The English is the database's definition,
/// or the dictionary's glosses (`englishFallback`, by character) where it has none.
QList<CharacterRecord> characterRecords(const QStringList& characters, const Unihan& unihan,
                                        const ReadingChooser& readings, const ComponentChooser& components,
                                        const QHash<QString, QString>& englishFallback);

} // namespace pack
