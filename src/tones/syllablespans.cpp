#include "syllablespans.h"

#include <algorithm>

namespace tones {

namespace {

constexpr qsizetype bridgedGap = 3;    // frames: 30 ms of unvoiced sound inside a syllable
constexpr qsizetype shortestRun = 4;   // frames: a voiced stretch shorter than 40 ms is no syllable
constexpr qsizetype shortestSplit = 8; // frames: a stretch shorter than this is not split

QList<FrameSpan> voicedRuns(const QList<PitchFrame>& track)
{
    QList<FrameSpan> runs;
    for (qsizetype i = 0; i < track.size(); ++i) {
        if (track[i].hz <= 0)
            continue;
        if (!runs.isEmpty() && i - runs.last().last - 1 <= bridgedGap)
            runs.last().last = i;
        else
            runs.append({i, i});
    }
    runs.removeIf([](const FrameSpan& run) { return run.length() < shortestRun; });
    return runs;
}

// Splits `run` where the track is quietest between a fifth and four fifths of it.
std::pair<FrameSpan, FrameSpan> splitAtQuietest(const QList<PitchFrame>& track, const FrameSpan& run)
{
    const qsizetype from = run.first + run.length() / 5;
    const qsizetype to = run.last - run.length() / 5;
    qsizetype quietest = from;
    for (qsizetype i = from; i <= to; ++i)
        if (track[i].loudness < track[quietest].loudness)
            quietest = i;
    return {{run.first, quietest - 1}, {quietest, run.last}};
}

} // namespace

QList<FrameSpan> findSyllables(const QList<PitchFrame>& track, int count)
{
    QList<FrameSpan> runs = voicedRuns(track);
    if (count <= 0)
        return runs;
    while (runs.size() > count) {
        qsizetype closest = 0;
        for (qsizetype i = 1; i + 1 < runs.size(); ++i)
            if (runs[i + 1].first - runs[i].last < runs[closest + 1].first - runs[closest].last)
                closest = i;
        runs[closest].last = runs[closest + 1].last;
        runs.removeAt(closest + 1);
    }
    while (!runs.isEmpty() && runs.size() < count) {
        const auto longest = std::max_element(
            runs.begin(), runs.end(), [](const FrameSpan& a, const FrameSpan& b) { return a.length() < b.length(); });
        if (longest->length() < shortestSplit)
            break;
        const auto [left, right] = splitAtQuietest(track, *longest);
        *longest = right;
        runs.insert(longest - runs.begin(), left);
    }
    return runs;
}

} // namespace tones
