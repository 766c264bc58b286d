/*
 * Splits colour keys over four separate channel curves and joins their samples into one packed
 * colour. Keys given through AddKey need a Bake before Sample can show them, while SetThree needs
 * none.
 */
#include "engine/vfx/color_curve.h"

#include "engine/math/colour.h"

namespace vfx {

void ColorCurve::SetThree(const math::Vec4& start, const math::Vec4& middle, const math::Vec4& end)
{
    channels[kRed].SetThreeKeys(start.x, middle.x, end.x);
    channels[kGreen].SetThreeKeys(start.y, middle.y, end.y);
    channels[kBlue].SetThreeKeys(start.z, middle.z, end.z);
    channels[kAlpha].SetThreeKeys(start.w, middle.w, end.w);
}

void ColorCurve::AddKey(float r, float g, float b, float a, float time, int32_t easing)
{
    const float values[kChannels] = {r, g, b, a};
    for (int32_t c = 0; c < kChannels; ++c)
        channels[c].AddKey(values[c], time, easing);
}

void ColorCurve::Bake()
{
    for (math::Curve& channel : channels)
        channel.Bake();
}

void ColorCurve::Clear()
{
    for (math::Curve& channel : channels)
        channel.Clear();
}

// A t of 0.5 reads table entry 128 in all four channels, and a t of 1 is held to entry 255.
uint32_t ColorCurve::Sample(float t) const
{
    return math::MakeARGB(channels[kRed].Sample(t), channels[kGreen].Sample(t), channels[kBlue].Sample(t),
                          channels[kAlpha].Sample(t));
}

} // namespace vfx
