#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace core {

namespace {

// The entry of `dir` whose name equals `name` without regard to case, or an empty text.
QString findIgnoringCase(const QString& dir, const QString& name)
{
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

ProgramFolder::ProgramFolder(QString root)
    : m_root(std::move(root))
{
}

ProgramFolder ProgramFolder::ofApplication()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::path(QStringView relative) const
{
    QString resolved = m_root;
    bool matching = true;
    QString normalised = relative.toString();
    normalised.replace(u'\\', u'/');
    for (const QString& component : normalised.split(u'/', Qt::SkipEmptyParts)) {
        QString name = component;
        if (matching && !QFileInfo::exists(resolved + u'/' + name)) {
            const QString existing = findIgnoringCase(resolved, name);
            if (existing.isEmpty())
                matching = false;
            else
                name = existing;
        }
        resolved += u'/' + name;
    }
    return QDir::toNativeSeparators(QDir::cleanPath(resolved));
}

} // namespace core
