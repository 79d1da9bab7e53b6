#include "platform/movie.h"
#include "core/error.h"
#include "platform/movieplayback.h"

#include <cstdint>

// The bytes of a movie file, which may come from the web site, read by the built-in player and
// played for a while.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        auto movie = std::make_shared<const platform::Movie>(
            platform::readMovie(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
        platform::TimelinePlayback playback(movie);
        for (int frame = 0; frame < 100 && !playback.still(); ++frame)
            playback.advance();
    } catch (const core::Error&) {
    }
    return 0;
}
