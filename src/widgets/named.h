#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace widgets {

/// Creates a control of type `Control` on `parent`, named `name` (the name the language files and
/// the layout rule know it by), at `box`.
template <typename Control>
Control* named(const char* name, QWidget* parent, QRect box = {})
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    if (box.isValid())
        control->setGeometry(box);
    return control;
}

} // namespace widgets
