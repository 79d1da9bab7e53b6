#include "syllablespans.h"

#include <algorithm>

namespace tones {

namespace {

constexpr qsizetype bridgedGap = 3;       // frames: 30 ms of unvoiced sound inside a syllable
constexpr qsizetype shortestRun = 4;      // frames: a voiced stretch shorter than 40 ms is no syllable
constexpr qsizetype shortestSyllable = 6; // frames: where a word's syllables part, 60 ms at least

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

// A place where one syllable may end and the next begin: the first frame of the next.
struct Cut {
    qsizetype at = 0;
    double strength = 0; ///< an unvoiced gap outweighs any dip in loudness
};

// The dips in loudness inside `run` at least `shortestSyllable` frames from its ends, each as deep as
// the lower of the loudest points within 150 ms either side stands above it.
QList<Cut> loudnessDips(const QList<PitchFrame>& track, const FrameSpan& run)
{
    constexpr qsizetype reach = 15;
    const auto loudness = [&](qsizetype i) {
        // Three frames' mean: a single quiet frame is no dip.
        return (track[std::max(run.first, i - 1)].loudness + track[i].loudness
                + track[std::min(run.last, i + 1)].loudness)
               / 3;
    };
    QList<Cut> dips;
    for (qsizetype i = run.first + shortestSyllable; i <= run.last - shortestSyllable; ++i) {
        const double here = loudness(i);
        double before = here, after = here;
        bool lowest = true;
        for (qsizetype j = std::max(run.first, i - reach); j <= std::min(run.last, i + reach); ++j) {
            const double there = loudness(j);
            if (std::abs(j - i) <= 3 && there < here)
                lowest = false;
            (j < i ? before : after) = std::max(j < i ? before : after, there);
        }
        if (lowest && std::min(before, after) - here >= 1.0)
            dips.append({i, std::min(before, after) - here});
    }
    return dips;
}

} // namespace

QList<FrameSpan> findSyllables(const QList<PitchFrame>& track, int count)
{
    const QList<FrameSpan> runs = voicedRuns(track);
    if (count <= 0 || runs.isEmpty())
        return runs;
    QList<Cut> cuts;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (i > 0)
            cuts.append({runs[i].first, 1000.0 + double(runs[i].first - runs[i - 1].last)});
        cuts += loudnessDips(track, runs[i]);
    }
    // The strongest cuts, no two closer than a syllable can be short.
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.strength > b.strength; });
    QList<qsizetype> chosen;
    for (const Cut& cut : std::as_const(cuts)) {
        if (chosen.size() + 1 >= count)
            break;
        if (std::none_of(chosen.begin(), chosen.end(),
                         [&](qsizetype at) { return std::abs(at - cut.at) < shortestSyllable; }))
            chosen.append(cut.at);
    }
    std::sort(chosen.begin(), chosen.end());

    // The spans between the cuts, over the voiced frames only.
    QList<FrameSpan> spans;
    qsizetype first = runs.first().first;
    for (qsizetype at : std::as_const(chosen)) {
        spans.append({first, at - 1});
        first = at;
    }
    spans.append({first, runs.last().last});
    for (FrameSpan& span : spans) {
        while (span.first < span.last && track[span.first].hz <= 0)
            ++span.first;
        while (span.last > span.first && track[span.last].hz <= 0)
            --span.last;
    }
    return spans;
}

} // namespace tones
