#pragma once

#include "platform/cueplayer.h"

#include <QStringList>

/// Cues that are recorded instead of heard.
class RecordingCues final : public platform::CuePlayer {
public:
    void playCue(const QString& path) override { played << path; }
    QStringList played;
};
