#include "error.h"

namespace core {

Error::Error(QString text)
    : m_text(std::move(text))
    , m_what(m_text.toUtf8())
{
}

} // namespace core
