#pragma once

#include "bytestream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace content {

/// Returns `text` with every line break (CR, LF, CR LF, U+2028) written as CR LF.
QString toCrLf(QString text);

/// The text loader: reads the rest of `stream` as a text with CR LF line breaks, with at most three
/// read requests: two bytes; if they are a UTF-16 mark (FF FE or FE FF), the rest in one request
/// (a trailing odd byte is dropped); otherwise back to the start and everything in one request as
/// 8-bit text in the program's code page. Throws core::Error when a read fails.
QString loadText(ByteStream& stream);

/// Loads the plain text file at the native path `path`. Throws core::Error with the system error
/// code and reason when it cannot be opened or read.
QString loadFile(const QString& path);

/// Loads the scrambled text file at `path` through a ScrambledFileStream with `key`. Throws core::Error
/// "Cannot open file "<path>". <reason>" when it cannot be opened.
QString loadScrambledFile(const QString& path, const QByteArray& key);

/// Returns the lines of a CR LF text as a list control holds them (no empty line after a final break).
QStringList textLines(const QString& text);

} // namespace content
