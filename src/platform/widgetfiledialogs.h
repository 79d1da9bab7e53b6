#pragma once

#include "filedialogs.h"

#include <QPointer>
#include <QWidget>

namespace platform {

/// The file dialogs as modal QFileDialog dialogs.
class WidgetFileDialogs final : public FileDialogs {
public:
    /// Sets the window the dialogs belong to.
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    std::optional<QString> openFileName() override;
    std::optional<QString> saveFileName(const QString& filter) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace platform
