#include "serveraddress.h"

#include "core/inifile.h"
#include "core/programfolder.h"

namespace content {

QUrl serverAddress(const core::ProgramFolder& folder)
{
    const core::IniFile options(folder.path(u"option.ini"));
    return QUrl(options.read(QStringLiteral("server"), QStringLiteral("url"), QString::fromUtf16(DefaultServerAddress)));
}

QUrl serverUrl(const QUrl& server, const QString& path)
{
    QUrl url = server;
    QString base = url.path();
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

} // namespace content
