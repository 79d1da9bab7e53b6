#pragma once

#include "core/error.h"
#include "platform/helpviewer.h"

#include <QStringList>

/// A help viewer that records the topics it was asked to show, or fails as a missing viewer does.
class RecordingHelpViewer final : public platform::HelpViewer {
public:
    void showTopic(const QString& file, const QString& topic) override
    {
        if (unavailable)
            throw core::Error(QStringLiteral("HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!"));
        shown << file + u"::/" + topic;
    }

    QStringList shown;
    bool unavailable = false;
};
