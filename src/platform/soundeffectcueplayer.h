#pragma once

#include "cueplayer.h"

#include <QObject>
#include <QSoundEffect>

#include <functional>

namespace platform {

/// Cues through one QSoundEffect: starting a cue replaces the one that plays.
class SoundEffectCuePlayer final : public QObject, public CuePlayer {
    Q_OBJECT

public:
    /// `defaultSound` plays in place of a cue that cannot be played (the system beep by default).
    explicit SoundEffectCuePlayer(std::function<void()> defaultSound = {}, QObject* parent = nullptr);

    void playCue(const QString& path) override;

private:
    std::function<void()> m_defaultSound;
    QSoundEffect m_effect;
};

} // namespace platform
