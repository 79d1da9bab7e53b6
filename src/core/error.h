#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace core {

/// The program's own error. It carries the text the user sees; whoever catches it shows that text
/// as it stands (the error box at the event boundary, or a handler's own message).
class Error : public std::exception {
public:
    explicit Error(QString text);

    /// The text shown to the user.
    const QString& text() const noexcept { return m_text; }
    /// The same text as UTF-8, for code that only knows std::exception.
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_text;
    QByteArray m_what;
};

} // namespace core
