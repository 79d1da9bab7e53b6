/*
 * Holds hand-made skeletons of the pinyin letters in letter units. Strokes are built from ellipse
 * arcs and short point lists joined with QList's +, so a lone point put before an arc starts the
 * stroke there. letterSkeleton() picks the letter in a switch, and v and ü reuse u with two dots
 * added.
 */
#include "letterskeleton.h"

#include "core/error.h"

#include <cmath>
#include <numbers>

namespace swf {

namespace {

using Line = QList<QPointF>;

// Points on an ellipse round (cx, cy) from angle `from` to angle `to` in degrees, counterclockwise
// when `to` is larger; a point every 10 degrees or so.
Line arc(double cx, double cy, double rx, double ry, double from, double to)
{
    // At least two steps and one per 10 degrees begun, both ends included: 35 to 325 degrees gives
    // 29 steps and 30 points.
    const int steps = std::max(2, int(std::ceil(std::abs(to - from) / 10.0)));
    Line points;
    for (int step = 0; step <= steps; ++step) {
        // With y upwards, a growing angle turns counterclockwise.
        const double angle = (from + (to - from) * step / steps) * std::numbers::pi / 180.0;
        points.append({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return points;
}

Line line(std::initializer_list<QPointF> points)
{
    return Line(points);
}

// The round part of a, d, g and q, open on the right where the stem closes it.
Line leftBowl()
{
    // From 35 to 325 degrees the bowl leaves 70 degrees open round its rightmost point.
    return arc(0.45, 0.5, 0.42, 0.5, 35, 325);
}

// The round part of b and p, begun beside the stem and written clockwise.
Line rightBowl()
{
    // Going from 150 down to -150 degrees passes 0, so the gap faces the stem on the left.
    return arc(0.5, 0.5, 0.42, 0.5, 150, -150);
}

// The arch of h, m, n and r: from the stem over the top and down.
Line arch(double left, double right, double depthTo)
{
    // The ellipse is centred at y 0.58 with radius 0.42, so its top touches the middle line at 1,
    // and it ends at (right, 0.58). Example arch(0.08, 0.82, 0): centre x 0.45, start near (0.09,
    // 0.69), then down to (0.82, 0).
    const double middle = (left + right) / 2.0;
    const double radius = (right - left) / 2.0;
    Line points = arc(middle, 0.58, radius, 0.42, 165, 0);
    if (depthTo < 0.58)
        points.append({right, depthTo});
    return points;
}

} // namespace

LetterSkeleton letterSkeleton(char32_t letter)
{
    switch (letter) {
    case U'a':
        return {0.95, {leftBowl(), line({{0.87, 1.0}, {0.87, 0.0}})}};
    case U'b':
        return {0.95, {line({{0.08, 2.0}, {0.08, 0.0}}), rightBowl()}};
    case U'c':
        return {0.85, {arc(0.45, 0.5, 0.4, 0.5, 45, 315)}};
    case U'd':
        return {0.95, {leftBowl(), line({{0.87, 2.0}, {0.87, 0.0}})}};
    case U'e':
        // The bar of e runs from its left end to the arc's start at 0 degrees, then the arc goes
        // round to 315.
        return {0.9, {line({{0.06, 0.5}}) + arc(0.45, 0.5, 0.39, 0.5, 0, 315)}};
    case U'f':
        return {0.6, {arc(0.47, 1.65, 0.2, 0.3, 30, 180) + line({{0.27, 0.0}}), line({{0.05, 1.0}, {0.55, 1.0}})}};
    case U'g':
        return {0.95, {leftBowl(), line({{0.87, 1.0}}) + arc(0.5, -0.55, 0.37, 0.4, 0, -160)}};
    case U'h':
        return {0.9, {line({{0.08, 2.0}, {0.08, 0.0}}), arch(0.08, 0.82, 0.0)}};
    case U'i':
        // The second stroke has one point, so the dot is written after the stem.
        return {0.3, {line({{0.15, 1.0}, {0.15, 0.0}}), line({{0.15, 1.5}})}};
    case U'j':
        return {0.55, {line({{0.4, 1.0}}) + arc(0.2, -0.6, 0.2, 0.35, 0, -170), line({{0.4, 1.5}})}};
    case U'k':
        return {0.85, {line({{0.08, 2.0}, {0.08, 0.0}}), line({{0.75, 1.0}, {0.12, 0.42}, {0.8, 0.0}})}};
    case U'l':
        return {0.3, {line({{0.15, 2.0}, {0.15, 0.0}})}};
    case U'm':
        return {1.25, {line({{0.08, 1.0}, {0.08, 0.0}}), arch(0.08, 0.62, 0.0), arch(0.62, 1.16, 0.0)}};
    case U'n':
        return {0.9, {line({{0.08, 1.0}, {0.08, 0.0}}), arch(0.08, 0.82, 0.0)}};
    case U'o':
        return {0.9, {arc(0.45, 0.5, 0.42, 0.5, 90, 450)}};
    case U'p':
        return {0.95, {line({{0.08, 1.0}, {0.08, -1.0}}), rightBowl()}};
    case U'q':
        return {0.95, {leftBowl(), line({{0.87, 1.0}, {0.87, -1.0}})}};
    case U'r':
        return {0.65, {line({{0.08, 1.0}, {0.08, 0.0}}), arc(0.4, 0.55, 0.32, 0.4, 165, 45)}};
    case U's':
        return {0.75, {arc(0.37, 0.75, 0.3, 0.25, 20, 270) + arc(0.37, 0.25, 0.3, 0.25, 90, -160)}};
    case U't':
        return {0.6, {line({{0.25, 1.6}}) + arc(0.45, 0.25, 0.2, 0.25, 180, 300), line({{0.05, 1.0}, {0.55, 1.0}})}};
    case U'u':
        return {0.9,
                {line({{0.08, 1.0}}) + arc(0.43, 0.45, 0.35, 0.45, 180, 360) + line({{0.78, 1.0}}),
                 line({{0.8, 1.0}, {0.8, 0.0}})}};
    case U'v':
    case U'ü': {
        // Takes the u case, then adds two one-point strokes, the dots, at height 1.45.
        LetterSkeleton u = letterSkeleton(U'u');
        u.strokes.append(line({{0.28, 1.45}}));
        u.strokes.append(line({{0.6, 1.45}}));
        return u;
    }
    case U'w':
        return {1.3, {line({{0.03, 1.0}, {0.33, 0.0}, {0.65, 1.0}, {0.97, 0.0}, {1.27, 1.0}})}};
    case U'x':
        return {0.85, {line({{0.06, 1.0}, {0.8, 0.0}}), line({{0.8, 1.0}, {0.06, 0.0}})}};
    case U'y':
        return {0.9, {line({{0.05, 1.0}, {0.45, 0.02}}), line({{0.85, 1.0}, {0.2, -1.0}})}};
    case U'z':
        return {0.85, {line({{0.08, 1.0}, {0.78, 1.0}, {0.08, 0.0}, {0.8, 0.0}})}};
    default:
        throw core::Error(QStringLiteral("\"%1\" is not a letter of pinyin.").arg(QString::fromUcs4(&letter, 1)));
    }
}

} // namespace swf
