#pragma once

#include <QString>

namespace platform {

/// Short interface cues (wav), played asynchronously and independently of the recordings player.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    /// Starts the cue at the native path `path` and returns at once. A newer cue cuts off an older
    /// one; a cue file that is missing or unreadable plays the system's default sound instead.
    virtual void playCue(const QString& path) = 0;
};

} // namespace platform
