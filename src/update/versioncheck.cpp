#include "versioncheck.h"

#include "content/serveraddress.h"
#include "content/settings.h"
#include "core/error.h"
#include "core/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace update {

namespace {

const QString versionSection = QStringLiteral("Version");

} // namespace

QUrl updateServerUrl(const core::ProgramFolder& folder, const char16_t* path)
{
    return content::serverUrl(content::Settings(folder).serverUrl(), QString::fromUtf16(path));
}

bool isNewerVersion(const QString& latest, const QString& installed)
{
    return QString::compare(latest, installed, Qt::CaseSensitive) > 0;
}

VersionFile::VersionFile(const core::ProgramFolder& folder)
    : m_path(folder.path(u"update\\update.ini"))
{
}

void VersionFile::store(const QByteArray& body) const
{
    // When the folder cannot be made, opening the file fails and says why.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile out(m_path);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(body + "\r\n") >= 0 && out.commit();
    if (!written) {
        throw core::Error(
            QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(m_path), out.errorString()));
    }
}

QString VersionFile::latestVersion() const
{
    return core::IniFile(m_path).read(versionSection, QStringLiteral("latest version"), QString());
}

void VersionFile::deleteVersionSection() const
{
    core::IniFile(m_path).deleteSection(versionSection);
}

} // namespace update
