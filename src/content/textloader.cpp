#include "textloader.h"

#include "core/codepage.h"
#include "core/error.h"
#include "tmystream.h"

#include <QStringDecoder>

namespace content {

RawText readRawText(ByteStream& stream)
{
    const qint64 size = stream.size() - stream.position();
    RawText raw;
    raw.mark.resize(2);
    const qint64 markRead = stream.read(raw.mark.data(), 2);
    const auto b0 = markRead == 2 ? static_cast<unsigned char>(raw.mark[0]) : 0;
    const auto b1 = markRead == 2 ? static_cast<unsigned char>(raw.mark[1]) : 0;
    if (b0 == 0xFF && b1 == 0xFE) {
        raw.kind = TextKind::Utf16LittleEndian;
    } else if (b0 == 0xFE && b1 == 0xFF) {
        raw.kind = TextKind::Utf16BigEndian;
    } else {
        raw.mark.clear();
        stream.seek(stream.position() - markRead);
    }
    raw.body.resize(size - raw.mark.size());
    raw.body.resize(stream.read(raw.body.data(), raw.body.size()));
    return raw;
}

QString decodeRawText(const RawText& raw)
{
    const qsizetype units = raw.body.size() / 2;
    switch (raw.kind) {
    case TextKind::EightBit:
        return core::decodeCodePage(raw.body);
    case TextKind::Utf16LittleEndian:
        return QStringDecoder(QStringDecoder::Utf16LE).decode(QByteArrayView(raw.body).first(units * 2));
    case TextKind::Utf16BigEndian:
        return QStringDecoder(QStringDecoder::Utf16BE).decode(QByteArrayView(raw.body).first(units * 2));
    }
    return {};
}

QString toCrLf(QStringView text)
{
    QString result(text.size() + text.size() / 8 + 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    char16_t* begin = out;
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        const char16_t c = *in++;
        if (c > u'\r' && c != u'\x2028') {
            *out++ = c;
            continue;
        }
        if (c == u'\r' || c == u'\n' || c == u'\x2028') {
            if (c == u'\r' && in != end && *in == u'\n')
                ++in;
            const qsizetype written = out - begin;
            if (written + 2 + (end - in) > result.size()) {
                result.resize(written + 2 + (end - in) * 2);
                begin = reinterpret_cast<char16_t*>(result.data());
                out = begin + written;
            }
            *out++ = u'\r';
            *out++ = u'\n';
            continue;
        }
        *out++ = c;
    }
    result.truncate(out - begin);
    return result;
}

QString loadText(ByteStream& stream)
{
    return toCrLf(decodeRawText(readRawText(stream)));
}

QString loadFile(const QString& path)
{
    FileStream stream(path, FileStream::OpenFailure::SystemError);
    return loadText(stream);
}

QString loadScrambledFile(const QString& path, const QByteArray& key)
{
    Tmystream stream(path, key);
    return loadText(stream);
}

QStringList textLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace content
