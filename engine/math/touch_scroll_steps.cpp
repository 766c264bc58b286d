/*
 * Computes one axis of scroller motion per call and builds the fading bars. The functions keep no
 * state: callers pass position and speed by reference and a spring factor k already multiplied by
 * the frame time.
 */
#include "engine/math/touch_scroll_steps.h"

#include <cmath>

#include "engine/math/colour.h"
#include "engine/render/graphics.h"

namespace math {

namespace {

// A settle step this small lands on the bound.
constexpr float kSnapStep = 0.00001f;

} // namespace

void SettleAxis(float& p, float lo, float hi, float k)
{
    if (AxisInRange(p, lo, hi))
        return;
    const float bound = p < lo ? lo : hi;
    // With k 0.1, a position of -0.5 against a bound of 0 moves to -0.45. Such steps only shrink
    // the gap, so the snap is what brings the axis into range.
    const float step = k * (bound - p);
    if (std::fabs(step) <= kSnapStep)
        p = bound;
    else
        p += step;
}

void FlingAxis(float& p, float& v, bool wasInRange, float lo, float hi, float dt, float k)
{
    if (wasInRange) {
        p += dt * v;
        return;
    }
    // There is no snap here; SettleAxis finishes the return.
    v = 0.0f;
    const float bound = p < lo ? lo : hi;
    p += k * (bound - p);
}

void ScrollBarColours(const Counter& fade, uint32_t& outer, uint32_t& inner)
{
    float alpha = 0.5f;
    const float progress = fade.GetProgress();
    // Progress 0.75 gives alpha 0.25.
    if (progress > 0.5f)
        alpha = 0.5f - (2.0f * (progress - 0.5f)) * 0.5f;
    outer = MakeARGB(0.8f, 0.8f, 0.8f, alpha);
    inner = MakeARGB(0.0f, 0.0f, 0.0f, alpha);
}

uint32_t BuildScrollBar(float left, float top, float right, float bottom, float px, float py, uint32_t outer,
                        uint32_t inner, ScreenVertex* out)
{
    const Vec2 noUv;
    uint32_t n = Graphics::BuildQuad(Vec2(left, top), Vec2(right - left, bottom - top), noUv, noUv, outer, out);
    n += Graphics::BuildQuad(Vec2(left + px, top + py), Vec2(right - left - 2.0f * px, bottom - top - 2.0f * py),
                             noUv, noUv, inner, out + n);
    return n;
}

} // namespace math
