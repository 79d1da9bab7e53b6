#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace content {

/// A readable stream of bytes with a position, as the text loader reads it.
class ByteStream {
public:
    virtual ~ByteStream() = default;
    /// Reads up to `count` bytes into `buffer`; returns how many were read (0 at the end).
    /// Throws core::Error when the read fails.
    virtual qint64 read(char* buffer, qint64 count) = 0;
    /// Returns the position in bytes from the start.
    virtual qint64 position() const = 0;
    /// Moves to `position` bytes from the start.
    virtual void seek(qint64 position) = 0;
    /// Returns the size in bytes.
    virtual qint64 size() const = 0;
};

/// A file opened for reading.
class FileStream : public ByteStream {
public:
    /// How a failed open is reported: as the file-open error naming the path, or as the system error
    /// with its code, the way the plain-file loader reports it.
    enum class OpenFailure { FileOpen, SystemError };

    /// Opens the file at the native path `path`. Throws core::Error when it cannot be opened:
    /// "Cannot open file "<path>". <reason>", or "System Error.  Code: <errno>.\n<reason>".
    explicit FileStream(const QString& path, OpenFailure failure = OpenFailure::FileOpen);

    qint64 read(char* buffer, qint64 count) override;
    qint64 position() const override { return m_file.pos(); }
    void seek(qint64 position) override { m_file.seek(position); }
    qint64 size() const override { return m_file.size(); }

private:
    QFile m_file;
};

} // namespace content
