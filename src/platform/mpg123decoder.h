#pragma once

#include <QByteArray>
#include <QString>

struct mpg123_handle_struct;

namespace platform {

/// An mp3 file opened with libmpg123, decoded to signed 16-bit interleaved samples at the file's
/// own rate. The file is scanned on open, so the length is exact and seeking is sample-accurate.
class Mpg123Decoder {
public:
    /// Opens the file at the native path `path`. Throws core::Error "Cannot open file "<path>".
    /// <reason>" when it is missing, unreadable or not an mp3 recording.
    explicit Mpg123Decoder(const QString& path);
    ~Mpg123Decoder();
    Mpg123Decoder(const Mpg123Decoder&) = delete;
    Mpg123Decoder& operator=(const Mpg123Decoder&) = delete;

    /// Returns the sample rate in Hz.
    long sampleRate() const { return m_rate; }
    /// Returns the number of channels.
    int channelCount() const { return m_channels; }
    /// Returns the length in milliseconds.
    qint64 lengthMs() const { return m_frames * 1000 / m_rate; }

    /// Returns the samples from `startMs` to `endMs` (clamped to the recording).
    QByteArray decode(qint64 startMs, qint64 endMs);

private:
    qint64 frameAt(qint64 ms) const;

    mpg123_handle_struct* m_handle = nullptr;
    long m_rate = 0;
    int m_channels = 0;
    qint64 m_frames = 0;
};

} // namespace platform
