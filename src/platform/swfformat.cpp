#include "swfformat.h"

#include <algorithm>

namespace swf {

namespace {

qint16 clamped(int value)
{
    return qint16(std::clamp(value, -32768, 32767));
}

} // namespace

Color ColorTransform::apply(const Color& color) const
{
    const std::array<int, 4> in{color.red, color.green, color.blue, color.alpha};
    std::array<quint8, 4> out{};
    for (int channel = 0; channel < 4; ++channel)
        out[channel] = quint8(std::clamp(in[channel] * multiply[channel] / 256 + add[channel], 0, 255));
    return {out[0], out[1], out[2], out[3]};
}

ColorTransform ColorTransform::after(const ColorTransform& inner) const
{
    ColorTransform t;
    for (int channel = 0; channel < 4; ++channel) {
        t.multiply[channel] = clamped(multiply[channel] * inner.multiply[channel] / 256);
        t.add[channel] = clamped(multiply[channel] * inner.add[channel] / 256 + add[channel]);
    }
    return t;
}

} // namespace swf
