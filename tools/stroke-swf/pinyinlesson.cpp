/*
 * Builds a pinyin lesson movie. The constructor turns the letters into letter skeletons and a list
 * of mouth poses. `toSwf` scales the letters into a four-line grid and defines the grid, the card,
 * two brushes and one mouth sprite per pose. It then collects, per frame number, the objects to
 * place and the depths to remove in two maps, and writes every frame in order from those maps. The
 * timeline runs in four stages: the card and the resting mouth fade in, each stroke is inked over
 * its faint shape, and then the mouth steps through the poses.
 */
#include "pinyinlesson.h"

#include "brush.h"
#include "core/error.h"

#include <cmath>
#include <map>

namespace swf {

namespace {

// Twips per pixel; every position handed to the movie is in twips.
constexpr double twips = 20.0;
constexpr double letterGap = 0.2;    // letter units between two letters
constexpr double penWidth = 0.15;    // letter units
constexpr double largestUnit = 56.0; // pixels per letter unit when the letters leave room
constexpr double gridLeft = 16.0;
constexpr double gridRight = PinyinLesson::stageSize - 16.0;
// With unit `u`, the four rules lie at 24, 24+u, 24+2u and 24+3u pixels.
constexpr double gridTop = 24.0; // the top line; the other three follow one unit apart
constexpr QPointF mouthCentre{PinyinLesson::stageSize / 2.0, 258.0};
constexpr double cardWidth = 170.0;
constexpr double cardHeight = 100.0;

constexpr int fadeFrames = 8;
constexpr int firstStrokeFrame = 6;
constexpr int strokeGap = 2;
constexpr int poseFrames = 12;

const Color white{255, 255, 255};
const Color faint{0xDD, 0xDD, 0xDD};
const Color ink{0x1F, 0x3A, 0x5F};
const Color gridLine{0xC9, 0xC2, 0xB2};

// Only `halfWidth` is set, so `opening` stays 0 and the lips are closed.
const MouthPose closedLips{40.0};

// The mouth position of a sound, taken from the letter (or letter pair) that writes it.
MouthPose poseOf(const QString& sound)
{
    if (sound == u"a")
        return {44.0, 22.0, 0.6, 0.2, true};
    if (sound == u"o")
        return {26.0, 18.0, 1.0, 0.1};
    if (sound == u"e")
        return {44.0, 11.0, 0.3, 0.35, true};
    if (sound == u"i" || sound == u"y")
        return {48.0, 5.0, 0.1, 0.8};
    if (sound == u"u" || sound == u"w")
        return {18.0, 8.0, 1.0};
    if (sound == u"ü" || sound == u"v")
        return {16.0, 7.0, 1.0, 0.1};
    if (sound == u"b")
        return {38.0, 5.0, 0.6, 0.3};
    if (sound == u"p")
        return {38.0, 10.0, 0.6, 0.35};
    if (sound == u"m")
        return {42.0};
    if (sound == u"f")
        return {42.0, 6.0, 0.3, 0.0, false, true};
    if (sound == u"d" || sound == u"t" || sound == u"n" || sound == u"l")
        return {40.0, 8.0, 0.4, 0.5};
    if (sound == u"g" || sound == u"k" || sound == u"h" || sound == u"ng")
        return {40.0, 12.0, 0.5, 0.3, true};
    if (sound == u"j" || sound == u"q" || sound == u"x")
        return {46.0, 6.0, 0.2, 0.8};
    if (sound == u"z" || sound == u"c" || sound == u"s")
        return {46.0, 4.0, 0.2, 0.9};
    return {36.0, 8.0, 0.6, 0.5}; // zh, ch, sh, r
}

// The sounds of a lesson in order: zh, ch, sh and ng count as one.
QList<QString> soundsOf(const QString& letters)
{
    QList<QString> sounds;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        // Near the end, `mid(i, 2)` returns a single character and so never matches a pair. For
        // example, "zhang" gives zh, a, ng.
        const QString pair = letters.mid(i, 2);
        if (pair == u"zh" || pair == u"ch" || pair == u"sh" || pair == u"ng") {
            sounds.append(pair);
            ++i;
        } else {
            sounds.append(letters.mid(i, 1));
        }
    }
    return sounds;
}

// A zero `character` sets the move flag, so later frames only change the transform of the object
// already at `depth`. Alpha is in 8.8 form, where 256 is opaque.
Placement faded(quint16 depth, quint16 character, QPointF centre, int alpha)
{
    Matrix matrix;
    matrix.translateX = int(std::lround(centre.x() * twips));
    matrix.translateY = int(std::lround(centre.y() * twips));
    ColorTransform transform;
    transform.multiply[3] = qint16(alpha);
    return {depth, character, character == 0, matrix, transform, 0};
}

} // namespace

PinyinLesson::PinyinLesson(const QString& letters)
{
    const QString lower = letters.toLower();
    if (lower.isEmpty())
        throw core::Error(QStringLiteral("A pinyin lesson needs at least one letter."));
    // Each character becomes one skeleton. The header says a non-pinyin character throws.
    for (char32_t letter : lower.toUcs4())
        m_letters.append(letterSkeleton(letter));
    const QList<QString> sounds = soundsOf(lower);
    // `front()` is safe here because a non-empty string always yields at least one sound.
    if (sounds.front() == u"b" || sounds.front() == u"p")
        m_poses.append(closedLips); // the lips close before they burst open
    for (const QString& sound : sounds)
        m_poses.append(poseOf(sound));
}

QByteArray PinyinLesson::toSwf() const
{
    // Starting at minus one gap gives n letters n-1 gaps. For example, widths 1 and 1.2 give 2.4
    // units.
    double width = -letterGap;
    for (const LetterSkeleton& letter : m_letters)
        width += letter.width + letterGap;
    // The result is pixels per letter unit, fitted into the grid less 16 pixels and capped at 56.
    // For example, a width of 2.4 gives 272/2.4 ≈ 113, which is capped to 56, while a width of 6
    // gives about 45.3.
    const double unit = std::min(largestUnit, (gridRight - gridLeft - 16.0) / width);
    const double left = stageSize / 2.0 - width * unit / 2.0;
    // Skeleton y grows upwards. y = 2 lands on the top rule and y = 0 on the third, so letters sit
    // on the third line.
    auto toStage = [&](double offset, QPointF point) {
        return QPointF((left + (offset + point.x()) * unit) * twips, (gridTop + (2.0 - point.y()) * unit) * twips);
    };

    SwfWriter movie;
    movie.fileAttributes();
    movie.setBackgroundColor(white);
    quint16 nextId = 1;

    const quint16 gridId = nextId++;
    // The shape has one line style one pixel wide. Each rule uses fill 0 (none) and line style 1.
    Shape grid{{}, {{20, gridLine}}, {}};
    for (int line = 0; line < 4; ++line) {
        const int y = int(std::lround((gridTop + line * unit) * twips));
        Contour rule{QPoint(int(gridLeft * twips), y), {}, 0, 1};
        rule.lineTo({int(gridRight * twips), y});
        grid.contours.append(rule);
    }
    movie.defineShape(gridId, grid);
    const quint16 cardId = nextId++;
    movie.defineShape(cardId, MouthDrawing::card(cardWidth, cardHeight));
    // Four consecutive ids are reserved, two per brush. `nextId` is then moved past them before
    // the mouth sprites take theirs.
    const Brush faintBrush(penWidth * unit * twips, faint, nextId, quint16(nextId + 1));
    const Brush inkBrush(penWidth * unit * twips, ink, quint16(nextId + 2), quint16(nextId + 3));
    nextId = quint16(nextId + 4);
    faintBrush.define(movie);
    inkBrush.define(movie);
    const quint16 restId = MouthDrawing::defineSprite(movie, closedLips, nextId);
    QList<quint16> poseIds;
    for (const MouthPose& pose : m_poses)
        poseIds.append(MouthDrawing::defineSprite(movie, pose, nextId));

    // What each frame places; the frames run from 1.
    std::map<int, QList<Placement>> placements;
    std::map<int, QList<quint16>> removals;
    // The depths are fixed: grid 1, card 2, mouth 3, faint pieces from 10, and ink pieces from
    // 1000.
    const quint16 cardDepth = 2;
    const quint16 mouthDepth = 3;
    placements[1].append({1, gridId});
    for (int frame = 1; frame <= fadeFrames; ++frame) {
        // Alpha climbs from 32 on frame 1 to 256 on frame 8. Only frame 1 names the characters.
        const int alpha = 256 * frame / fadeFrames;
        placements[frame].append(faded(cardDepth, frame == 1 ? cardId : 0, mouthCentre, alpha));
        placements[frame].append(faded(mouthDepth, frame == 1 ? restId : 0, mouthCentre, alpha));
    }

    quint16 faintDepth = 10;
    quint16 inkDepth = 1000;
    // Strokes begin on frame 6, while the fade is still running. They use other depths, so the two
    // overlap without conflict.
    int frame = firstStrokeFrame;
    double offset = 0.0;
    for (const LetterSkeleton& letter : m_letters) {
        for (const QList<QPointF>& stroke : letter.strokes) {
            QList<QPointF> line;
            for (const QPointF& point : stroke)
                line.append(toStage(offset, point));
            const double length = Brush::length(line);
            // The whole faint letter set is on stage from frame 1.
            placements[1].append(faintBrush.paint(line, 0.0, length, faintDepth));
            // The stroke length in letter units, times 4, gives the frame count, clamped to 5..14.
            // For example, 0.8 units gives 3, raised to 5, and 2.5 units gives 10.
            const int frames = std::clamp(int(std::lround(length / (unit * twips) * 4.0)), 5, 14);
            double reached = 0.0;
            // `frame` advances with `step`, so each stroke begins right where the previous one
            // ended, plus the gap. Each frame adds only the piece from `reached` to `next`.
            for (int step = 1; step <= frames; ++step, ++frame) {
                const double next = length * step / frames;
                placements[frame].append(inkBrush.paint(line, reached, next, inkDepth));
                reached = next;
            }
            frame += strokeGap;
        }
        offset += letter.width + letterGap;
    }
    // The faint depths must stay below the ink band at 1000. An ink depth below 1000 here means
    // the 16-bit counter wrapped.
    if (faintDepth >= 1000 || inkDepth < 1000)
        throw core::Error(QStringLiteral("The letters of this lesson are too many for one animation."));

    frame += 4;
    // The first removal clears the resting mouth. Each later removal clears the previous pose
    // before the next one is placed at the same depth.
    for (quint16 id : std::as_const(poseIds)) {
        removals[frame].append(mouthDepth);
        placements[frame].append(faded(mouthDepth, id, mouthCentre, 256));
        frame += poseFrames;
    }
    // This gives the last pose its full 12 frames.
    const int lastFrame = frame - 1;

    // `operator[]` creates empty lists for frames with no entries, so such frames only show.
    // Removals come before placements so that a depth can be reused within one frame.
    for (int at = 1; at <= lastFrame; ++at) {
        for (quint16 depth : removals[at])
            movie.removeObject(depth);
        for (const Placement& placement : placements[at])
            movie.placeObject(placement);
        // The stop action sits in the last frame, so playback halts there instead of looping.
        if (at == lastFrame)
            movie.stop();
        movie.showFrame();
    }
    return movie.movie({0, stageSize * 20, 0, stageSize * 20}, framesPerSecond);
}

} // namespace swf
