#include "error.h"

#include <QDir>

namespace core {

Error::Error(QString text)
    : m_text(std::move(text))
    , m_what(m_text.toUtf8())
{
}

Error Error::cannotOpen(const QString& path, const QString& reason)
{
    return Error(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace core
