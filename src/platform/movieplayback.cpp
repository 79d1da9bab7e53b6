#include "movieplayback.h"

#include <algorithm>

namespace platform {

TimelinePlayback::TimelinePlayback(std::shared_ptr<const Movie> movie, const MovieTimeline& timeline)
    : m_movie(std::move(movie))
    , m_timeline(&timeline)
{
    enter(0);
}

TimelinePlayback::TimelinePlayback(std::shared_ptr<const Movie> movie)
    : TimelinePlayback(movie, movie->timeline)
{
}

void TimelinePlayback::advance()
{
    for (auto& [depth, object] : m_objects)
        if (object.sprite)
            object.sprite->advance();
    if (m_stopped || m_timeline->size() == 1)
        return;
    if (m_frame + 1 < m_timeline->size()) {
        enter(m_frame + 1);
        return;
    }
    m_objects.clear();
    enter(0);
}

bool TimelinePlayback::still() const
{
    return (m_stopped || m_timeline->size() == 1)
           && std::all_of(m_objects.begin(), m_objects.end(),
                          [](const auto& entry) { return !entry.second.sprite || entry.second.sprite->still(); });
}

void TimelinePlayback::enter(int frame)
{
    m_frame = frame;
    const MovieFrame& commands = m_timeline->at(frame);
    for (const MovieCommand& command : commands.commands) {
        if (command.remove)
            m_objects.erase(command.placement.depth);
        else
            place(command.placement);
    }
    m_stopped = commands.stops;
}

void TimelinePlayback::place(const swf::Placement& placement)
{
    const auto existing = m_objects.find(placement.depth);
    const bool moves = placement.move && existing != m_objects.end();
    if (!moves && placement.character == 0)
        return; // a change to an empty depth
    MovieObject& object = moves ? existing->second : m_objects[placement.depth];
    if (!moves)
        object = {};
    if (placement.character != 0 && placement.character != object.character) {
        object.character = placement.character;
        const auto sprite = m_movie->sprites.constFind(placement.character);
        object.sprite =
            sprite == m_movie->sprites.cend() ? nullptr : std::make_unique<TimelinePlayback>(m_movie, *sprite);
    }
    if (placement.matrix)
        object.matrix = *placement.matrix;
    if (placement.colorTransform)
        object.colors = *placement.colorTransform;
    if (placement.clipDepth != 0)
        object.clipDepth = placement.clipDepth;
}

} // namespace platform
