#pragma once

#include "bytestream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace content {

/// How a stored text is encoded: 8-bit without a mark, or UTF-16 after a byte-order mark.
enum class TextKind { EightBit, Utf16LittleEndian, Utf16BigEndian };

/// The bytes of a stored text as read, before decoding: the mark (empty for 8-bit text) and the body.
struct RawText {
    TextKind kind = TextKind::EightBit;
    QByteArray mark;
    QByteArray body;
};

/// Reads the rest of `stream` with at most three read requests: two bytes; if they are a UTF-16 mark
/// (FF FE or FE FF), the rest in one request; otherwise back to the start and everything in one.
/// Throws core::Error when a read fails.
RawText readRawText(ByteStream& stream);

/// Returns the text of `raw`: UTF-16 of either byte order (a trailing odd byte is dropped), or 8-bit
/// text in the program's code page. Line breaks are left as stored.
QString decodeRawText(const RawText& raw);

/// Returns `text` with every line break (CR, LF, CR LF, U+2028) written as CR LF.
QString toCrLf(QStringView text);

/// The text loader: reads the rest of `stream` as a text with CR LF line breaks.
QString loadText(ByteStream& stream);

/// Loads the plain text file at the native path `path`. Throws core::Error with the system error
/// code and reason when it cannot be opened or read.
QString loadFile(const QString& path);

/// Loads the scrambled text file at `path` through a Tmystream with `key`. Throws core::Error
/// "Cannot open file "<path>". <reason>" when it cannot be opened.
QString loadScrambledFile(const QString& path, const QByteArray& key);

/// Returns the lines of a CR LF text as a list control holds them (no empty line after a final break).
QStringList textLines(const QString& text);

} // namespace content
