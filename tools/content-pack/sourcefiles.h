#pragma once

#include <QByteArray>
#include <QString>

namespace pack {

/// Returns the bytes of the source file at `path`; a name ending in ".bz2" is decompressed with
/// bzip2. Throws core::Error naming the file when it cannot be read.
QByteArray readSourceBytes(const QString& path);

/// Returns the UTF-8 text of the source file at `path` (as readSourceBytes). A JavaScript module
/// that only exports one template literal (module.exports = `...`) gives the literal's text.
QString readSourceText(const QString& path);

/// Returns the text of a JavaScript module that exports one template literal; other text comes
/// back unchanged.
QString unwrapTemplateLiteral(const QString& text);

} // namespace pack
