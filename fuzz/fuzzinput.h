#pragma once

// What every fuzz target shares: taking the fuzzer's bytes apart, and turning bytes into text the
// way the program reads its files.

#include "content/bytestream.h"
#include "content/textloader.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fuzz {

/// The fuzzer's bytes, taken from the front: numbers first, then parts, each ended by the byte
/// 0x1E (the record separator, which no text of the program holds), the last one by the end.
class Input {
public:
    /// Takes `size` bytes at `data`; they must outlive the input.
    Input(const uint8_t* data, size_t size)
        : m_rest(reinterpret_cast<const char*>(data), qsizetype(size))
    {
    }

    /// Returns the next byte, or 0 when none is left.
    quint8 byte()
    {
        if (m_rest.isEmpty())
            return 0;
        const auto value = quint8(m_rest.front());
        m_rest = m_rest.sliced(1);
        return value;
    }

    /// Returns the next two bytes, low byte first, as a signed index (−32768 to 32767).
    int number()
    {
        const quint16 low = byte();
        const quint16 high = byte();
        return qint16(quint16(low | high << 8));
    }

    /// Returns the bytes up to the next separator and moves past it; all that is left when none follows.
    QByteArrayView part()
    {
        const qsizetype end = m_rest.indexOf('\x1e');
        const QByteArrayView taken = end < 0 ? m_rest : m_rest.first(end);
        m_rest = end < 0 ? QByteArrayView() : m_rest.sliced(end + 1);
        return taken;
    }

    /// Returns the bytes not taken yet.
    QByteArrayView rest() const { return m_rest; }

private:
    QByteArrayView m_rest;
};

/// Bytes in memory read as a file: the text loader reads them as it reads a data file.
class MemoryStream final : public content::ByteStream {
public:
    /// Reads `bytes`, which must outlive the stream.
    explicit MemoryStream(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    qint64 read(char* buffer, qint64 count) override
    {
        const qint64 n = std::clamp<qint64>(m_bytes.size() - m_position, 0, count);
        if (n > 0) // no copy at all for nothing: an empty view has no data pointer
            std::memcpy(buffer, m_bytes.data() + m_position, size_t(n));
        m_position += n;
        return n;
    }
    qint64 position() const override { return m_position; }
    void seek(qint64 position) override { m_position = position; }
    qint64 size() const override { return m_bytes.size(); }

private:
    QByteArrayView m_bytes;
    qint64 m_position = 0;
};

/// Returns the text the program loads from a file holding `bytes` (content::loadFile).
inline QString loadedText(QByteArrayView bytes)
{
    MemoryStream stream(bytes);
    return content::loadText(stream);
}

/// Returns the lines a page lists from a file holding `bytes`.
inline QStringList loadedLines(QByteArrayView bytes)
{
    return content::textLines(loadedText(bytes));
}

/// Returns a folder that lasts while the fuzzer runs, for the parsers that read files by path.
inline QString scratchFolder()
{
    static const QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("Cannot make a scratch folder: %s", qPrintable(folder.errorString()));
    return folder.path();
}

/// Writes `bytes` to `name` in the scratch folder and returns its path; stops the run when it cannot.
inline QString scratchFile(const QString& name, QByteArrayView bytes)
{
    const QString path = QDir(scratchFolder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("Cannot write the scratch file %s", qPrintable(path));
    return path;
}

/// Stops the run when `holds` is false, so libFuzzer keeps the input as it keeps a crash.
inline void check(bool holds, const char* broken)
{
    if (!holds)
        qFatal("Broken: %s", broken);
}

} // namespace fuzz
