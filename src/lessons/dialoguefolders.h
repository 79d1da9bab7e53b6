#pragma once

#include <QString>
#include <QStringList>

namespace lessons {

/// The eight dialogue categories, in list order; each is also a folder under data\dialog\.
QStringList dialogueCategories();

/// Returns the names of the dialogue folders in the native folder `categoryFolder`, in the list's
/// own order: alphabetical, case-insensitive. A dialogue folder is a plain directory: files, folders
/// nobody may write to (read-only) and folders whose names begin with a dot (hidden) are left out.
/// A missing folder gives no names.
QStringList dialogueFolders(const QString& categoryFolder);

/// Sorts `names` ascending by plain character codes with a bubble sort, as the first visit of the
/// dialogues page does (so "B" comes before "a").
void sortByCharacterCodes(QStringList& names);

} // namespace lessons
