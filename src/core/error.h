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

    /// Returns the error of a file that cannot be opened: "Cannot open file "<path>". <reason>",
    /// with the path in native form.
    static Error cannotOpen(const QString& path, const QString& reason);

    /// The text shown to the user.
    const QString& text() const noexcept { return m_text; }
    /// The same text as UTF-8, for code that only knows std::exception.
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_text;
    QByteArray m_what;
};

} // namespace core
