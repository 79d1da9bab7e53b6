#pragma once

// The 8-bit code page of the program's texts. Data written on Linux is UTF-8; data written on a
// Chinese Windows system is GB18030. A text that is not valid UTF-8 is therefore read as GB18030,
// so both load. Writing always produces UTF-8.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace core {

/// Returns the text of 8-bit `bytes`: UTF-8 when they are valid UTF-8 (a leading UTF-8 mark is
/// dropped), otherwise GB18030.
QString decodeCodePage(QByteArrayView bytes);

/// Returns `text` as 8-bit bytes of the program's code page (UTF-8).
QByteArray encodeCodePage(QStringView text);

} // namespace core
