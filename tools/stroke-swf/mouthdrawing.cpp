/*
 * Draws mouth poses as sprites, with positions in pixels, y downwards, turned into twips by at().
 * defineSprite() defines each shape in the outer writer under the next free id and places it in a
 * sprite of its own, then defines the sprite last, so `nextId` moves past the shapes' ids and the
 * sprite's. An open mouth shows its inside through a mask cut to the opening; a closed one is a
 * single seam.
 */
#include "mouthdrawing.h"

#include <cmath>

namespace swf {

namespace {

constexpr double twips = 20.0;
constexpr double upperLip = 9.0; // thickness in pixels
constexpr double lowerLip = 11.0;

const Color skin{0xF1, 0xE4, 0xCF};
const Color frame{0xC9, 0xC2, 0xB2};
const Color lip{0xEB, 0xAE, 0x9C};
const Color lipLine{0xC8, 0x55, 0x3D};
const Color mouthInside{0x6B, 0x2A, 0x2A};
const Color tongueColor{0xD9, 0x73, 0x6A};
const Color tooth{0xFF, 0xFD, 0xF8};
const Color toothLine{0xC9, 0xC2, 0xB2};

QPoint at(double x, double y)
{
    // 20 twips to the pixel: (1.5, -2) becomes (30, -40).
    return {int(std::lround(x * twips)), int(std::lround(y * twips))};
}

// A closed path of quadratic curves through `points`, each pair a control point and an end point.
Contour curves(QPointF start, std::initializer_list<std::pair<QPointF, QPointF>> segments, int fill, int line)
{
    Contour contour{at(start.x(), start.y()), {}, fill, line};
    for (const auto& [control, end] : segments)
        contour.curveTo(at(control.x(), control.y()), at(end.x(), end.y()));
    contour.close();
    return contour;
}

Contour lipsOutline(const MouthPose& pose)
{
    const double w = pose.halfWidth;
    const double top = -pose.opening - upperLip;
    const double bottom = pose.opening + lowerLip;
    // Example halfWidth 40, opening 10: top −19, bottom 21, corners at ±44, and the bow's dip at
    // (0, −16.3).
    const double corner = w + 4.0;
    // The upper lip rises from the corners to two peaks with the dip of the bow between them.
    return curves({-corner, 0.0},
                  {{{-w * 0.75, top}, {-w * 0.3, top}},
                   {{-w * 0.1, top}, {0.0, top + upperLip * 0.3}},
                   {{w * 0.1, top}, {w * 0.3, top}},
                   {{w * 0.75, top}, {corner, 0.0}},
                   {{w * 0.8, bottom + 2.0}, {0.0, bottom}},
                   {{-w * 0.8, bottom + 2.0}, {-corner, 0.0}}},
                  1, 1);
}

Contour openingOutline(const MouthPose& pose, int fill, int line)
{
    const double corner = pose.halfWidth * 0.85;
    const double h = pose.opening;
    // Roundness 0 puts the side control points halfway to the corners, 1 on them: halfWidth 40 and
    // roundness 0 give corners at ±34 and controls at ±17.
    const double reach = corner * (0.5 + 0.5 * pose.roundness);
    return curves({-corner, 0.0},
                  {{{-reach, -h}, {0.0, -h}},
                   {{reach, -h}, {corner, 0.0}},
                   {{reach, h}, {0.0, h}},
                   {{-reach, h}, {-corner, 0.0}}},
                  fill, line);
}

Contour box(double left, double top, double right, double bottom, int fill, int line)
{
    Contour contour{at(left, top), {}, fill, line};
    contour.lineTo(at(right, top));
    contour.lineTo(at(right, bottom));
    contour.lineTo(at(left, bottom));
    contour.close();
    return contour;
}

} // namespace

quint16 MouthDrawing::defineSprite(SwfWriter& writer, const MouthPose& pose, quint16& nextId)
{
    SwfWriter sprite;
    quint16 depth = 1;
    auto define = [&](const Shape& shape) {
        const quint16 id = nextId++;
        writer.defineShape(id, shape);
        return id;
    };
    auto show = [&](const Shape& shape) { sprite.placeObject({depth++, define(shape)}); };

    show({{lip}, {{30, lipLine}}, {lipsOutline(pose)}});
    const double w = pose.halfWidth;
    const double h = pose.opening;
    if (h > 0.0) {
        // The opening masks what lies inside the mouth; drawn once more, visible, it is the dark.
        const quint16 opening = define({{mouthInside}, {}, {openingOutline(pose, 1, 0)}});
        QList<quint16> inside{opening};
        if (pose.tongue)
            inside.append(define(
                {{tongueColor},
                 {},
                 {curves({-w * 0.5, h}, {{{-w * 0.45, h * 0.2}, {0.0, h * 0.25}}, {{w * 0.45, h * 0.2}, {w * 0.5, h}}},
                         1, 0)}}));
        // Biting, the teeth reach 45% of the lower lip's thickness below the opening; otherwise
        // `teeth` is the share of the opening they fill from the top: h 10 and teeth 0.3 give −4,
        // and teeth 0 gives −h, so none are drawn.
        const double teethBottom = pose.biteLip ? h + lowerLip * 0.45 : -h + 2.0 * h * pose.teeth;
        if (teethBottom > -h)
            inside.append(define({{tooth}, {}, {box(-w * 0.55, -h - 2.0, w * 0.55, teethBottom, 1, 0)}}));
        Placement mask{depth++, opening};
        // The mask clips the next inside.size() depths, which the loop fills: lips at 1 and the
        // mask at 2 with tongue and teeth give clipDepth 5, with the dark, tongue and teeth at 3,
        // 4 and 5.
        mask.clipDepth = quint16(mask.depth + inside.size());
        sprite.placeObject(mask);
        for (quint16 id : std::as_const(inside))
            sprite.placeObject({depth++, id});
        if (pose.biteLip) // the edge of the teeth over the lower lip, outside the mask
            show({{tooth}, {{20, toothLine}}, {box(-w * 0.45, -h, w * 0.45, teethBottom, 1, 1)}});
        // Unfilled, it outlines the opening above the masked parts.
        show({{}, {{24, lipLine}}, {openingOutline(pose, 0, 1)}});
    } else {
        Contour seam{at(-w - 4.0, 0.0), {}, 0, 1};
        // The seam sags 3 pixels below its corners and stays open, with no fill.
        seam.curveTo(at(0.0, 3.0), at(w + 4.0, 0.0));
        show({{}, {{36, lipLine}}, {seam}});
    }
    sprite.showFrame();
    const quint16 id = nextId++;
    writer.defineSprite(id, sprite);
    return id;
}

Shape MouthDrawing::card(double width, double height)
{
    // A rounded rectangle centred on the origin, sizes in pixels, each corner a quadratic curve of
    // radius r with its control point on the sharp corner.
    const double x = width / 2.0;
    const double y = height / 2.0;
    constexpr double r = 14.0;
    Contour contour{at(-x + r, -y), {}, 1, 1};
    contour.lineTo(at(x - r, -y));
    contour.curveTo(at(x, -y), at(x, -y + r));
    contour.lineTo(at(x, y - r));
    contour.curveTo(at(x, y), at(x - r, y));
    contour.lineTo(at(-x + r, y));
    contour.curveTo(at(-x, y), at(-x, y - r));
    contour.lineTo(at(-x, -y + r));
    contour.curveTo(at(-x, -y), at(-x + r, -y));
    return {{skin}, {{40, frame}}, {contour}};
}

} // namespace swf
