#include "scrambledfilestream.h"

#include "core/error.h"

#include <algorithm>

namespace content {

ScrambledFileStream::ScrambledFileStream(const QString& path, QByteArray key)
    : FileStream(path)
    , m_key(std::move(key))
{
    if (m_key.isEmpty())
        throw core::Error(QStringLiteral("The key of a scrambled file must not be empty."));
}

qint64 ScrambledFileStream::read(char* buffer, qint64 count)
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

namespace {

bool startsWithMark(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayView("\xFF\xFE", 2)) || bytes.startsWith(QByteArrayView("\xFE\xFF", 2));
}

} // namespace

QByteArray scramble(QByteArray plain, const QByteArray& key)
{
    const qint64 markSize = startsWithMark(plain) ? 2 : 0;
    shiftBytes(plain.data(), markSize, key, false);
    shiftBytes(plain.data() + markSize, plain.size() - markSize, key, false);
    return plain;
}

QByteArray unscramble(QByteArray stored, const QByteArray& key)
{
    // The loader's first request: two bytes keyed from index 0. A mark keeps them and the body is
    // keyed from 0 again; otherwise the whole file is read again from index 0.
    QByteArray head = stored.first(std::min<qsizetype>(2, stored.size()));
    shiftBytes(head.data(), head.size(), key, true);
    const qint64 markSize = head.size() == 2 && startsWithMark(head) ? 2 : 0;
    shiftBytes(stored.data(), markSize, key, true);
    shiftBytes(stored.data() + markSize, stored.size() - markSize, key, true);
    return stored;
}

} // namespace content
