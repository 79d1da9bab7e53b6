#include "codepage.h"

#include <QStringDecoder>

namespace core {

namespace {

struct Utf8Evidence {
    qsizetype multiByte = 0; ///< well-formed sequences of two to four bytes
    qsizetype malformed = 0; ///< bytes that start no well-formed sequence
};

// The length of the UTF-8 sequence that `lead` starts and the range of its second byte, by the
// standard's table of well-formed byte sequences; length 0 for a byte that starts none.
struct Utf8Lead {
    int length = 0;
    quint8 low = 0x80;
    quint8 high = 0xBF;
};

Utf8Lead utf8Lead(quint8 lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, quint8(lead == 0xE0 ? 0xA0 : 0x80), quint8(lead == 0xED ? 0x9F : 0xBF)};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, quint8(lead == 0xF0 ? 0x90 : 0x80), quint8(lead == 0xF4 ? 0x8F : 0xBF)};
    return {};
}

// Counts the multi-byte sequences; a sequence cut short by the end of the text counts as neither.
Utf8Evidence utf8Evidence(QByteArrayView bytes)
{
    Utf8Evidence evidence;
    for (qsizetype at = 0; at < bytes.size();) {
        const quint8 lead = quint8(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const Utf8Lead expected = utf8Lead(lead);
        int length = expected.length > 0 ? 1 : 0;
        while (length > 0 && length < expected.length && at + length < bytes.size()) {
            const quint8 next = quint8(bytes[at + length]);
            const bool fits =
                length == 1 ? next >= expected.low && next <= expected.high : next >= 0x80 && next <= 0xBF;
            if (!fits)
                break;
            ++length;
        }
        if (length > 0 && length == expected.length) {
            ++evidence.multiByte;
            at += length;
        } else if (length > 0 && at + length == bytes.size()) {
            break;
        } else {
            ++evidence.malformed;
            ++at;
        }
    }
    return evidence;
}

} // namespace

QString decodeCodePage(QByteArrayView bytes)
{
    // Read as UTF-8, Chinese text in GB18030 has several malformed sequences for each well-formed
    // one (its pairs only now and then happen to fit), while a UTF-8 text that was cut short or
    // has a few damaged bytes has far more well-formed ones.
    const Utf8Evidence evidence = utf8Evidence(bytes);
    if (evidence.malformed > 0 && evidence.malformed * 2 > evidence.multiByte) {
        QStringDecoder gb18030("GB18030");
        if (gb18030.isValid())
            return gb18030.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return utf8.decode(bytes);
}

QByteArray encodeCodePage(QStringView text)
{
    return text.toUtf8();
}

} // namespace core
