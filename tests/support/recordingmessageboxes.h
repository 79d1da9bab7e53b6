#pragma once

#include "platform/messageboxes.h"

#include <QList>

/// Message boxes that record what would have been shown and answer with a preset button.
class RecordingMessageBoxes final : public platform::MessageBoxes {
public:
    struct Shown {
        QString text;
        QString caption;
        Icon icon;
        Buttons buttons;
    };

    Button show(const QString& text, const QString& caption, Icon icon, Buttons buttons) override
    {
        shown.append({text, caption, icon, buttons});
        return answer;
    }

    QList<Shown> shown;
    Button answer = Ok;
};
