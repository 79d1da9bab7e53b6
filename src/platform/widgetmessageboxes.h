#pragma once

#include "messageboxes.h"

#include <QPointer>
#include <QWidget>

namespace platform {

/// Message boxes as modal QMessageBox dialogs over an optional parent window.
class WidgetMessageBoxes final : public MessageBoxes {
public:
    /// Sets the window the boxes are centred on (none: centred on the screen).
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    Button show(const QString& text, const QString& caption, Icon icon, Buttons buttons) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace platform
