#include "fixedtexts.h"

#include <QFile>

namespace content {

QString fixedText(const QString& name)
{
    QFile file(u":/texts/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList fixedLines(const QString& name)
{
    QStringList lines = fixedText(name).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace content
