#include "bytestream.h"

#include "core/error.h"

#include <QDir>

#include <cerrno>

namespace content {

FileStream::FileStream(const QString& path, OpenFailure failure)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly)) {
        const int code = errno; // set by the failed open(2)
        if (failure == OpenFailure::SystemError)
            throw core::Error(QStringLiteral("System Error.  Code: %1.\n%2").arg(code).arg(m_file.errorString()));
        throw core::Error::cannotOpen(path, m_file.errorString());
    }
}

qint64 FileStream::read(char* buffer, qint64 count)
{
    const qint64 n = m_file.read(buffer, count);
    if (n < 0) {
        throw core::Error(QStringLiteral("Cannot read file \"%1\". %2")
                              .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
    }
    return n;
}

} // namespace content
