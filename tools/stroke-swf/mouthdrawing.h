#pragma once

#include "swfwriter.h"

namespace swf {

/// A position of the mouth seen from the front, in pixels.
struct MouthPose {
    double halfWidth = 40.0;
    double opening = 0.0;   // half the height of the opening; 0 closes the lips
    double roundness = 0.5; // 0: the opening narrows to sharp corners, 1: nearly an ellipse
    double teeth = 0.0;     // the part of the opening the upper teeth cover, from 0 to 1
    bool tongue = false;    // the tongue shows low in the opening
    bool biteLip = false;   // the upper teeth rest on the lower lip, as for f
};

/// Draws mouth positions as sprites of their own, each built from shapes in the house colours
/// (skin, lips, teeth): the lips, and inside the opening, seen through a mask of its shape, the
/// dark of the mouth, the tongue and the upper teeth.
class MouthDrawing {
public:
    /// Defines the shapes and the sprite of `pose` in `writer` with ids from `nextId` upwards, and
    /// leaves `nextId` after the last one used. Returns the sprite's id, drawn round its origin.
    static quint16 defineSprite(SwfWriter& writer, const MouthPose& pose, quint16& nextId);
    /// Returns a rounded card `width` by `height` pixels round the origin, in skin colour with a
    /// thin frame, to draw the mouth on.
    static Shape card(double width, double height);
};

} // namespace swf
