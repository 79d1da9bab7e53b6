#include "widgetfiledialogs.h"

#include <QFileDialog>

namespace platform {

namespace {

std::optional<QString> chosen(const QString& file)
{
    return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
}

} // namespace

std::optional<QString> WidgetFileDialogs::openFileName()
{
    return chosen(QFileDialog::getOpenFileName(m_parent));
}

std::optional<QString> WidgetFileDialogs::saveFileName(const QString& filter)
{
    return chosen(QFileDialog::getSaveFileName(m_parent, {}, {}, filter));
}

} // namespace platform
