#include "settings.h"

#include "core/inifile.h"
#include "core/programfolder.h"

namespace content {

Settings::Settings(const core::ProgramFolder& folder)
    : m_path(folder.path(u"option.ini"))
{
}

Settings::Settings(QString path)
    : m_path(std::move(path))
{
}

QString Settings::builtVersion()
{
    return QStringLiteral(PELORIN_VERSION);
}

QString Settings::read(const char* section, const char* key, const QString& fallback) const
{
    return core::IniFile(m_path).read(QString::fromLatin1(section), QString::fromLatin1(key), fallback);
}

void Settings::write(const char* section, const char* key, const QString& value) const
{
    core::IniFile(m_path).write(QString::fromLatin1(section), QString::fromLatin1(key), value);
}

QString Settings::interfaceLanguage() const
{
    return read("language", "language", QStringLiteral("3"));
}

void Settings::setInterfaceLanguage(const QString& code) const
{
    write("language", "language", code);
}

Settings::UpdateAtStart Settings::updateAtStart() const
{
    const QString value = read("start", "update", QStringLiteral("0"));
    if (value == u"0")
        return UpdateAtStart::No;
    return value == u"1" ? UpdateAtStart::Yes : UpdateAtStart::Other;
}

void Settings::setCheckUpdatesAtStart(bool check) const
{
    write("start", "update", check ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Settings::characterBookmark() const
{
    return read("dzxx", "wz", QStringLiteral("0"));
}

void Settings::setCharacterBookmark(int bookmark) const
{
    write("dzxx", "wz", QString::number(bookmark));
}

QString Settings::installedVersion() const
{
    return read("Version", "Version", builtVersion());
}

QString Settings::updateDialogVersion() const
{
    return read("Ver", "new", builtVersion());
}

QUrl Settings::serverUrl() const
{
    return QUrl(read("server", "url", QString::fromUtf16(DefaultServerAddress)));
}

QString Settings::email() const
{
    return read("server", "email", QString::fromUtf16(DefaultEmailAddress));
}

DataKeys Settings::dataKeys() const
{
    const DataKeys builtIn = DataKeys::builtIn();
    return {read("data", "key", QString::fromLatin1(builtIn.general)).toLatin1(),
            read("data", "hskkey", QString::fromLatin1(builtIn.hsk)).toLatin1()};
}

} // namespace content
