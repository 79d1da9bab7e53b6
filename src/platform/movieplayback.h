#pragma once

#include "platform/movie.h"

#include <map>
#include <memory>

namespace platform {

class TimelinePlayback;

/// An object on a timeline's display list: a shape, or a sprite with its own playback.
struct MovieObject {
    quint16 character = 0;
    swf::Matrix matrix;
    swf::ColorTransform colors;
    quint16 clipDepth = 0; // a mask over the depths above it up to this one
    std::unique_ptr<TimelinePlayback> sprite;
};

/// Plays one timeline of a movie frame by frame: the movie's own, or that of a sprite placed on it.
class TimelinePlayback {
public:
    /// Starts `timeline`, which belongs to `movie`, on its first frame.
    TimelinePlayback(std::shared_ptr<const Movie> movie, const MovieTimeline& timeline);
    /// Starts the movie's own timeline on its first frame.
    explicit TimelinePlayback(std::shared_ptr<const Movie> movie);

    /// Goes on by one frame: the sprites already shown first, then this timeline. A timeline that has
    /// stopped stays where it is; one that ends without stopping starts again from its first frame.
    void advance();
    /// Returns whether advance() changes nothing any more: this timeline has stopped or has a single
    /// frame, and so have all its sprites.
    bool still() const;

    /// Returns the index of the frame shown, from 0.
    int frame() const { return m_frame; }
    /// Returns the objects shown, by depth.
    const std::map<quint16, MovieObject>& displayList() const { return m_objects; }
    const Movie& movie() const { return *m_movie; }

private:
    void enter(int frame);
    void place(const swf::Placement& placement);

    std::shared_ptr<const Movie> m_movie;
    const MovieTimeline* m_timeline;
    int m_frame = 0;
    bool m_stopped = false;
    std::map<quint16, MovieObject> m_objects;
};

} // namespace platform
