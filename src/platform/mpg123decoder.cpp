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

} // namespace

Mpg123Decoder::Mpg123Decoder(const QString& path)
{
    // libmpg123 only says "file access error"; the file system gives the reason the user can act on.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        failOpen(path, probe.errorString());
    probe.close();

    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    if (!m_handle)
        failOpen(path, QString::fromUtf8(mpg123_plain_strerror(error)));
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);

    const auto fail = [&](const QString& reason) {
        mpg123_delete(m_handle);
        m_handle = nullptr;
        failOpen(path, reason);
    };
    int encoding = 0;
    if (mpg123_open(m_handle, QFile::encodeName(path).constData()) != MPG123_OK
        || mpg123_getformat(m_handle, &m_rate, &m_channels, &encoding) != MPG123_OK || m_rate <= 0) {
        fail(QStringLiteral("The file is not an mp3 recording."));
    }
    mpg123_format_none(m_handle);
    mpg123_format(m_handle, m_rate, m_channels, MPG123_ENC_SIGNED_16);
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
    return std::clamp<qint64>(ms * m_rate / 1000, 0, m_frames);
}

QByteArray Mpg123Decoder::decode(qint64 startMs, qint64 endMs)
{
    const qint64 first = frameAt(startMs);
    const qint64 frameBytes = qint64(m_channels) * 2;
    const qint64 wanted = std::max<qint64>(frameAt(endMs) - first, 0) * frameBytes;
    QByteArray pcm(wanted, Qt::Uninitialized);
    if (wanted == 0 || mpg123_seek(m_handle, first, SEEK_SET) < 0)
        return {};
    qint64 filled = 0;
    while (filled < wanted) {
        size_t done = 0;
        const int result = mpg123_read(m_handle, reinterpret_cast<unsigned char*>(pcm.data()) + filled,
                                       size_t(wanted - filled), &done);
        filled += qint64(done);
        if (result == MPG123_NEW_FORMAT)
            continue;
        if (result != MPG123_OK || done == 0)
            break;
    }
    pcm.truncate(filled);
    return pcm;
}

} // namespace platform
