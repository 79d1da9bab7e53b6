#pragma once

#include <QString>

#include <optional>

namespace platform {

class MediaPlayer;

/// One-shot options of a play request, in milliseconds; unset ones play from the start to the end.
struct PlayOptions {
    std::optional<qint64> start;
    std::optional<qint64> end;
};

/// Plays the recording at the native path `path`: closes the one that is open (it stops at once),
/// opens the file, applies `options` and starts without waiting. Throws core::Error from the open
/// (the player then stays closed); callers decide whether that is shown.
void playRecording(MediaPlayer& player, const QString& path, const PlayOptions& options = {});

} // namespace platform
