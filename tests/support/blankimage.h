#pragma once

#include <QImage>

#include <algorithm>

/// Returns whether every pixel of `image` has one colour: nothing is drawn on it.
inline bool isBlank(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb background = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (!std::all_of(line, line + pixels.width(), [&](QRgb pixel) { return pixel == background; }))
            return false;
    }
    return true;
}
