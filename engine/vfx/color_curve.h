#pragma once
// A colour over a lifetime in [0, 1]: one baked curve per channel (red,
// green, blue, alpha), sampled as a packed ARGB colour. The colour of the
// cyclic particle effects over each particle's life.
#include <cstdint>

#include "engine/math/keyframe_curve.h"
#include "engine/math/vector.h"

namespace vfx {

class ColorCurve {
public:
    enum Channel { kRed = 0, kGreen = 1, kBlue = 2, kAlpha = 3, kChannels = 4 };

    // Colours as (red, green, blue, alpha) at times 0, 0.5 and 1, each
    // channel's table written at once.
    void SetThree(const math::Vec4& start, const math::Vec4& middle, const math::Vec4& end);
    // One key in every channel, at the shared time with the shared easing;
    // the tables change at the next Bake.
    void AddKey(float r, float g, float b, float a, float time, int32_t easing);
    void Bake();
    // No keys, and tables of zeros.
    void Clear();
    // Sample int(t x 256), held to 0..255, of each channel, as ARGB: each
    // value x 255 truncated toward zero, cut to its 8 bits.
    uint32_t Sample(float t) const;

    math::Curve channels[kChannels];
};

} // namespace vfx
