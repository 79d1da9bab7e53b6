#include "codepage.h"

#include <QStringDecoder>

namespace core {

QString decodeCodePage(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb18030("GB18030");
    if (gb18030.isValid())
        return gb18030.decode(bytes);
    return text;
}

QByteArray encodeCodePage(QStringView text)
{
    return text.toUtf8();
}

} // namespace core
