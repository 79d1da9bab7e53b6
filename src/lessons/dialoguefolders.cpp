#include "dialoguefolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace lessons {

namespace {

// A folder is read-only when its permission bits let nobody write to it; asking whether this
// process may write would let every folder through for root.
bool isReadOnly(const QFileInfo& folder)
{
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !(folder.permissions() & anyWrite);
}

} // namespace

QStringList dialogueCategories()
{
    return {
        QStringLiteral("Greetings Introduction"),
        QStringLiteral("Looking for Places"),
        QStringLiteral("Olympic Games"),
        QStringLiteral("Dining Food"),
        QStringLiteral("Shopping"),
        QStringLiteral("Thanks Apologies"),
        QStringLiteral("Transportation"),
        QStringLiteral("Emergencies"),
    };
}

QStringList dialogueFolders(const QString& categoryFolder)
{
    // Without QDir::Hidden the names beginning with a dot stay out; a link is not a plain directory.
    const QFileInfoList entries =
        QDir(categoryFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    QStringList names;
    for (const QFileInfo& entry : entries) {
        if (!isReadOnly(entry))
            names.append(entry.fileName());
    }
    // The list keeps names equal but for case in the order they were found.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

void sortByCharacterCodes(QStringList& names)
{
    // A bubble sort swaps only strictly greater neighbours, so a stable sort gives its order.
    std::stable_sort(names.begin(), names.end());
}

} // namespace lessons
