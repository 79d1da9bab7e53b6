#include "captions.h"

#include "languagefile.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace language {

void applyCaptions(QWidget* window, const LanguageFile& file)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty())
            continue;
        auto* label = qobject_cast<QLabel*>(control);
        auto* button = qobject_cast<QAbstractButton*>(control);
        auto* group = qobject_cast<QGroupBox*>(control);
        if (!label && !button && !group)
            continue;
        const std::optional<QString> caption = file.caption(control->objectName());
        if (!caption)
            continue;
        if (label)
            label->setText(*caption);
        else if (button)
            button->setText(*caption);
        else
            group->setTitle(*caption);
    }
}

void applyLanguageFile(QWidget* window, const core::ProgramFolder& folder, const QString& name)
{
    applyCaptions(window, LanguageFile::load(folder, name));
}

} // namespace language
