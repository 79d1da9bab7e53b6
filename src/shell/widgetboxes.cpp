/*
 * Reads and sets child-widget geometry by object name through a map built once at construction; an
 * unknown name or a destroyed widget gives nullopt or is ignored.
 */
#include "widgetboxes.h"

namespace shell {

WidgetBoxes::WidgetBoxes(QWidget* window)
{
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Unnamed children are skipped, and when two share a name the first one found keeps it.
        if (!child->objectName().isEmpty() && !m_controls.contains(child->objectName()))
            m_controls.insert(child->objectName(), child);
    }
}

std::optional<QRect> WidgetBoxes::box(const QString& name) const
{
    const QWidget* control = m_controls.value(name);
    if (!control)
        return std::nullopt;
    return control->geometry();
}

void WidgetBoxes::setBox(const QString& name, const QRect& box)
{
    if (QWidget* control = m_controls.value(name))
        control->setGeometry(box);
}

} // namespace shell
