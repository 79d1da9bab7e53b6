#pragma once

#include "bytestream.h"

namespace content {

/// A file stream that unscrambles while reading. Every stored byte is the plain byte plus a byte of
/// the repeating key (mod 256); the key index starts at 0 in every read request, so a file whose
/// text begins with a two-byte mark has its body keyed from 0 again after the mark (design: Tmystream).
class ScrambledFileStream final : public FileStream {
public:
    /// Opens the scrambled file at `path` with `key`. Throws core::Error when the file cannot be
    /// opened or the key is empty.
    ScrambledFileStream(const QString& path, QByteArray key);

    /// Returns the key.
    const QByteArray& key() const { return m_key; }

    /// Reads up to `count` bytes and unscrambles them with the key from index 0.
    qint64 read(char* buffer, qint64 count) override;

private:
    QByteArray m_key;
};

/// Returns `bytes` shifted by `key` from key index 0: subtracting when `unscramble`, else adding.
/// This is the whole arithmetic of one read request (and of the tools that write such files).
void shiftBytes(char* bytes, qint64 count, const QByteArray& key, bool unscramble);

/// Returns `plain` as a scrambled file stores it: a leading UTF-16 mark (FF FE or FE FF) is keyed
/// with the key's first two bytes and the body after it from key index 0 again; 8-bit text is keyed
/// from index 0 at its first byte. Reading the result through a ScrambledFileStream gives `plain` back.
QByteArray scramble(QByteArray plain, const QByteArray& key);

/// Returns the plain bytes of a scrambled file's `stored` bytes, mark included: the bytes a
/// ScrambledFileStream reads in the text loader's requests (the inverse of scramble()).
QByteArray unscramble(QByteArray stored, const QByteArray& key);

} // namespace content
