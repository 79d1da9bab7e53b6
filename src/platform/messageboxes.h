#pragma once

#include <QFlags>
#include <QString>

namespace platform {

/// Modal message boxes: the program's questions and messages, and the error box of unhandled errors.
class MessageBoxes {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
    Q_DECLARE_FLAGS(Buttons, Button)

    virtual ~MessageBoxes() = default;

    /// Shows `text` as plain text under `caption` with `icon` and `buttons`; returns the button
    /// chosen (the escape button when the box is closed otherwise).
    virtual Button show(const QString& text, const QString& caption, Icon icon, Buttons buttons) = 0;

    /// Shows `text` under the application title with an OK button and `icon`.
    void showMessage(const QString& text, Icon icon = Icon::None);
    /// Shows the error box: `text` under the application title with an OK button.
    void showError(const QString& text) { showMessage(text, Icon::Error); }
};

/// The application title: the task bar's text and the caption of error boxes.
inline constexpr char16_t ApplicationTitle[] = u"Pelorin";

Q_DECLARE_OPERATORS_FOR_FLAGS(MessageBoxes::Buttons)

} // namespace platform
