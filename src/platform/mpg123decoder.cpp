/*
 * Decodes an mp3 recording through libmpg123 into a read-only QIODevice of 16-bit samples. The
 * constructors open or take a source device, and openSource() installs readSource() and
 * seekSource() so the library pulls its bytes from that device. It then fixes the output format to
 * the stream's own rate and channels in signed 16-bit and scans the file for its exact length.
 * openStretch() turns milliseconds into sample frames, seeks there and sets a byte budget that
 * readData() decodes down to zero.
 */
#include "mpg123decoder.h"

#include "core/error.h"

#include <QFile>

#include <algorithm>
#include <mpg123.h>

namespace platform {

namespace {

[[noreturn]] void failOpen(const QString& path, const QString& reason)
{
    throw core::Error::cannotOpen(path, reason);
}

// libmpg123 reads the recording through these, from the QIODevice given as its handle.
mpg123_ssize_t readSource(void* source, void* buffer, size_t bytes)
{
    // Hands back QIODevice's count, or -1 when the device fails to read.
    return static_cast<QIODevice*>(source)->read(static_cast<char*>(buffer), qint64(bytes));
}

off_t seekSource(void* handle, off_t offset, int whence)
{
    auto* source = static_cast<QIODevice*>(handle);
    // SEEK_SET counts from 0. On a 1000-byte file, SEEK_END with offset -128 gives 872.
    const qint64 base = whence == SEEK_CUR ? source->pos() : whence == SEEK_END ? source->size() : 0;
    const qint64 target = base + offset;
    // A target outside the device leaves the position where it was and reports -1.
    return target >= 0 && target <= source->size() && source->seek(target) ? off_t(target) : off_t(-1);
}

} // namespace

Mpg123Decoder::Mpg123Decoder(const QString& path, QObject* parent)
    : QIODevice(parent)
    , m_ownSource(std::make_unique<QFile>(path))
{
    // libmpg123 only says "file access error"; the file system gives the reason the user can act on.
    if (!m_ownSource->open(QIODevice::ReadOnly))
        failOpen(path, m_ownSource->errorString());
    // Set only once the file is open, since openSource() passes it to libmpg123 as the reader's
    // handle.
    m_source = m_ownSource.get();
    openSource(path);
}

Mpg123Decoder::Mpg123Decoder(QIODevice& source, const QString& path, QObject* parent)
    : QIODevice(parent)
    , m_source(&source)
{
    openSource(path);
}

void Mpg123Decoder::openSource(const QString& path)
{
    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    if (!m_handle)
        failOpen(path, QString::fromUtf8(mpg123_plain_strerror(error)));
    // QUIET keeps the library's messages off stderr; GAPLESS trims encoder padding so the length
    // and sample positions match the audio heard.
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);

    // A constructor that throws runs no destructor, so the handle is freed here before the error
    // leaves.
    const auto fail = [&](const QString& reason) {
        mpg123_delete(m_handle);
        m_handle = nullptr;
        failOpen(path, reason);
    };
    int encoding = 0;
    // The reader must be replaced before the handle is opened; getformat() decodes far enough to
    // learn the rate and channels.
    if (mpg123_replace_reader_handle(m_handle, readSource, seekSource, nullptr) != MPG123_OK
        || mpg123_open_handle(m_handle, m_source) != MPG123_OK
        || mpg123_getformat(m_handle, &m_rate, &m_channels, &encoding) != MPG123_OK || m_rate <= 0) {
        fail(QStringLiteral("The file is not an mp3 recording."));
    }
    // Clearing every accepted format and then allowing just this one means each read yields signed
    // 16-bit samples at the stream's own rate and channels.
    mpg123_format_none(m_handle);
    mpg123_format(m_handle, m_rate, m_channels, MPG123_ENC_SIGNED_16);
    // Without the scan, mpg123_length() may return only an estimate.
    mpg123_scan(m_handle);
    m_frames = mpg123_length(m_handle);
    if (m_frames < 0)
        fail(QStringLiteral("The length of the recording cannot be determined."));
}

Mpg123Decoder::~Mpg123Decoder()
{
    mpg123_close(m_handle);
    mpg123_delete(m_handle);
}

qint64 Mpg123Decoder::frameAt(qint64 ms) const
{
    // At 44100 Hz, 1500 ms gives 66150 frames; the result is clamped to 0 through the recording's
    // length.
    return std::clamp<qint64>(ms * m_rate / 1000, 0, m_frames);
}

void Mpg123Decoder::openStretch(qint64 startMs, qint64 endMs)
{
    close();
    const qint64 first = frameAt(startMs);
    // Each frame holds one 2-byte sample per channel: 1000 to 2000 ms at 44100 Hz in stereo gives
    // 44100 × 2 × 2 = 176400 bytes. An end before the start gives 0.
    m_unread = std::max<qint64>(frameAt(endMs) - first, 0) * m_channels * 2;
    if (m_unread > 0 && mpg123_seek(m_handle, first, SEEK_SET) < 0)
        m_unread = 0;
    // The audio output pulls in small pieces; a buffer here would only copy the samples once more.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 Mpg123Decoder::bytesAvailable() const
{
    return m_unread + QIODevice::bytesAvailable();
}

qint64 Mpg123Decoder::readData(char* data, qint64 maxSize)
{
    // Never decodes past the stretch, even when it ends partway through an mp3 frame.
    const qint64 wanted = std::min(maxSize, m_unread);
    qint64 filled = 0;
    while (filled < wanted) {
        size_t done = 0;
        const int result =
            mpg123_read(m_handle, reinterpret_cast<unsigned char*>(data) + filled, size_t(wanted - filled), &done);
        filled += qint64(done);
        // The format is fixed at open, so the notice only continues the loop; the bytes it
        // delivered are already counted.
        if (result == MPG123_NEW_FORMAT)
            continue;
        // A zero count with MPG123_OK would otherwise loop forever.
        if (result != MPG123_OK || done == 0) {
            // A damaged or cut-off file: the stretch ends where decoding stopped.
            m_unread = 0;
            return filled;
        }
    }
    m_unread -= filled;
    return filled;
}

qint64 Mpg123Decoder::writeData(const char*, qint64)
{
    // The device is read-only: returning -1 makes every write fail.
    return -1;
}

} // namespace platform
