#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include <type_traits>

namespace widgets {

/// Creates a control of type `Control` on `parent`, named `name` (the name the language files and
/// the layout rule know it by), at `box`. A label shows its text as plain text: captions and
/// contents come from files and the network, and must not bring markup or pictures with them.
template <typename Control> Control* named(const char* name, QWidget* parent, QRect box = {})
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QLabel, Control>)
        control->setTextFormat(Qt::PlainText);
    if (box.isValid())
        control->setGeometry(box);
    return control;
}

/// Creates a named control with the caption `caption`: the text of a label, button, radio button or
/// tick box, the title of a group box.
template <typename Control>
Control* captioned(const char* name, const QString& caption, QWidget* parent, QRect box = {})
{
    auto* control = named<Control>(name, parent, box);
    if constexpr (requires { control->setTitle(caption); })
        control->setTitle(caption);
    else
        control->setText(caption);
    return control;
}

} // namespace widgets
