#include "tmystream.h"

#include "core/error.h"

#include <algorithm>

namespace content {

Tmystream::Tmystream(const QString& path, QByteArray key)
    : FileStream(path)
    , m_key(std::move(key))
{
    if (m_key.isEmpty())
        throw core::Error(QStringLiteral("The key of a scrambled file must not be empty."));
}

qint64 Tmystream::read(char* buffer, qint64 count)
{
    const qint64 n = FileStream::read(buffer, count);
    shiftBytes(buffer, n, m_key, true);
    return n;
}

void shiftBytes(char* bytes, qint64 count, const QByteArray& key, bool unscramble)
{
    // The key repeated into a block whose length is a multiple of the key's, so the inner loop runs
    // without a wrapping index and the compiler can vectorise it.
    constexpr qint64 blockTarget = 4096;
    const qint64 keyLength = key.size();
    QByteArray block;
    block.reserve(blockTarget + keyLength);
    while (block.size() < blockTarget)
        block += key;
    const auto* pattern = reinterpret_cast<const unsigned char*>(block.constData());
    auto* data = reinterpret_cast<unsigned char*>(bytes);
    for (qint64 offset = 0; offset < count; offset += block.size()) {
        const qint64 length = std::min<qint64>(block.size(), count - offset);
        unsigned char* chunk = data + offset;
        if (unscramble) {
            for (qint64 j = 0; j < length; ++j)
                chunk[j] = static_cast<unsigned char>(chunk[j] - pattern[j]);
        } else {
            for (qint64 j = 0; j < length; ++j)
                chunk[j] = static_cast<unsigned char>(chunk[j] + pattern[j]);
        }
    }
}

QByteArray scramble(QByteArray plain, const QByteArray& key)
{
    const bool marked = plain.size() >= 2
        && ((plain[0] == '\xFF' && plain[1] == '\xFE') || (plain[0] == '\xFE' && plain[1] == '\xFF'));
    const qint64 markSize = marked ? 2 : 0;
    shiftBytes(plain.data(), markSize, key, false);
    shiftBytes(plain.data() + markSize, plain.size() - markSize, key, false);
    return plain;
}

} // namespace content
