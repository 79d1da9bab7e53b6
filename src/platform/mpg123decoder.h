#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

struct mpg123_handle_struct;

namespace platform {

/// An mp3 recording opened with libmpg123, read as a device of signed 16-bit interleaved samples at
/// the recording's own rate. The file is scanned on open, so the length is exact and a stretch starts
/// and ends on the exact sample. Samples are decoded as they are read, a frame at a time, so memory
/// does not grow with the length of the recording.
class Mpg123Decoder final : public QIODevice {
    Q_OBJECT

public:
    /// Opens the file at the native path `path`. Throws core::Error "Cannot open file "<path>".
    /// <reason>" when it is missing, unreadable or not an mp3 recording.
    explicit Mpg123Decoder(const QString& path, QObject* parent = nullptr);
    /// Opens the recording read from `source`, a seekable device open for reading that the caller
    /// owns and keeps alive while the decoder lives; errors name `path` as the constructor above does.
    Mpg123Decoder(QIODevice& source, const QString& path, QObject* parent = nullptr);
    ~Mpg123Decoder() override;

    /// Returns the sample rate in Hz.
    long sampleRate() const { return m_rate; }
    /// Returns the number of channels.
    int channelCount() const { return m_channels; }
    /// Returns the length in milliseconds.
    qint64 lengthMs() const { return m_frames * 1000 / m_rate; }

    /// Opens the device (closing it first) for reading the samples from `startMs` to `endMs`, both
    /// clamped to the recording; the stretch is empty when libmpg123 cannot seek to its start.
    void openStretch(qint64 startMs, qint64 endMs);

    /// Returns true: the samples are decoded in order as they are read.
    bool isSequential() const override { return true; }
    /// Returns the number of bytes of the open stretch not yet read.
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    void openSource(const QString& path);
    qint64 frameAt(qint64 ms) const;

    std::unique_ptr<QIODevice> m_ownSource; ///< the file, when the decoder opened it itself
    QIODevice* m_source = nullptr;
    mpg123_handle_struct* m_handle = nullptr;
    long m_rate = 0;
    int m_channels = 0;
    qint64 m_frames = 0;
    qint64 m_unread = 0; ///< bytes of the open stretch still to be decoded
};

} // namespace platform
