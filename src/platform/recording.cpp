#include "recording.h"

#include "platform/mediaplayer.h"

namespace platform {

void playRecording(MediaPlayer& player, const QString& path, const PlayOptions& options)
{
    if (player.isOpen())
        player.close();
    player.setFileName(path);
    player.open();
    if (options.start)
        player.setStartPosition(*options.start);
    if (options.end)
        player.setEndPosition(*options.end);
    player.play();
}

} // namespace platform
