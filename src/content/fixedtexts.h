#pragma once

#include <QString>
#include <QStringList>

namespace content {

/// Returns the fixed text `name` compiled into the program (resources/texts/<name>, UTF-8), with
/// its line breaks as they are in the file; empty when there is no such text.
QString fixedText(const QString& name);
/// Returns the lines of the fixed text `name`, without a final empty line.
QStringList fixedLines(const QString& name);

} // namespace content
