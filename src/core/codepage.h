#pragma once

// The 8-bit code page of the program's texts. Data written on Linux is UTF-8; data written on a
// Chinese Windows system is GB18030. The bytes decide which: a text whose multi-byte sequences are
// mostly malformed as UTF-8 is GB18030, so both load, and a UTF-8 text with a damaged tail or a
// few bad bytes stays UTF-8. Writing always produces UTF-8.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace core {

/// Returns the text of 8-bit `bytes`: GB18030 when they hold more than half as many malformed UTF-8
/// sequences as well-formed multi-byte ones, otherwise UTF-8 (a leading UTF-8 mark dropped, a
/// replacement character for each bad sequence).
QString decodeCodePage(QByteArrayView bytes);

/// Returns `text` as 8-bit bytes of the program's code page (UTF-8).
QByteArray encodeCodePage(QStringView text);

} // namespace core
