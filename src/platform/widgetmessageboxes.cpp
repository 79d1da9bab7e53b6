#include "widgetmessageboxes.h"

#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon boxIcon(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Icon::None:
        return QMessageBox::NoIcon;
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::Error:
        return QMessageBox::Critical;
    case MessageBoxes::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

constexpr std::pair<MessageBoxes::Button, QMessageBox::StandardButton> buttonPairs[] = {
    {MessageBoxes::Ok, QMessageBox::Ok},
    {MessageBoxes::Cancel, QMessageBox::Cancel},
    {MessageBoxes::Yes, QMessageBox::Yes},
    {MessageBoxes::No, QMessageBox::No},
};

} // namespace

MessageBoxes::Button WidgetMessageBoxes::show(const QString& text, const QString& caption, Icon icon, Buttons buttons)
{
    QMessageBox::StandardButtons standard;
    for (const auto& [ours, theirs] : buttonPairs) {
        if (buttons.testFlag(ours))
            standard |= theirs;
    }
    QMessageBox box(boxIcon(icon), caption, {}, standard, m_parent);
    // Texts come from files and the network too (the update question quotes the version page):
    // they are shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    const int answer = box.exec();
    for (const auto& [ours, theirs] : buttonPairs) {
        if (answer == theirs)
            return ours;
    }
    return buttons.testFlag(Cancel) ? Cancel : buttons.testFlag(No) ? No : Ok;
}

} // namespace platform
