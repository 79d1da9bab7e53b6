#pragma once

#include "platform/messageboxes.h"

#include <QEventLoop>
#include <QList>
#include <QTimer>

/// Message boxes that record what would have been shown and answer with a preset button, after
/// `answerAfterMs` of the program's own events when set (a learner who takes a moment to read).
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
        if (answerAfterMs > 0) {
            QEventLoop box;
            QTimer::singleShot(answerAfterMs, &box, &QEventLoop::quit);
            box.exec();
        }
        return answer;
    }

    QList<Shown> shown;
    Button answer = Ok;
    int answerAfterMs = 0;
};
