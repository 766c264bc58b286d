#include "tools/imagegen/picker_kinds.h"

#include <algorithm>
#include <cmath>

namespace imagegen {

namespace {

constexpr float kTwoPi = 6.2831853f;
// The ring's radii as fractions of half the shorter side.
constexpr float kRingInner = 0.78f;
constexpr float kRingOuter = 1.0f;

float HueChannel(float t)
{
    t -= std::floor(t);
    if (6.0f * t < 1.0f)
        return 6.0f * t;
    if (2.0f * t < 1.0f)
        return 1.0f;
    if (3.0f * t < 2.0f)
        return (2.0f / 3.0f - t) * 6.0f;
    return 0.0f;
}

// Full saturation, lightness one half.
Rgba PureHue(float hue)
{
    return Rgba{HueChannel(hue + 1.0f / 3.0f), HueChannel(hue), HueChannel(hue - 1.0f / 3.0f), 1.0f};
}

// Over a fill of the pure hue H, grey m at alpha a gives (1 - a) H + a m;
// the colour of saturation s and lightness l is l + k (H - 1/2) with
// k = s (1 - |2l - 1|), so a = 1 - k and m = (l - k / 2) / (1 - k).
Rgba SquareOverlay(float s, float l)
{
    const float k = s * (1.0f - std::fabs(2.0f * l - 1.0f));
    const float a = 1.0f - k;
    const float m = a > 1e-4f ? std::clamp((l - 0.5f * k) / a, 0.0f, 1.0f) : 0.5f;
    return Rgba{m, m, m, a};
}

void Wheel(Canvas& c)
{
    const float cx = 0.5f * static_cast<float>(c.Width()), cy = 0.5f * static_cast<float>(c.Height());
    const float radius = std::min(cx, cy);
    c.Fill([&](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float r = std::sqrt(dx * dx + dy * dy) / radius;
        if (r < kRingInner || r > kRingOuter)
            return Rgba{};
        float hue = std::atan2(dx, -dy) / kTwoPi;
        if (hue < 0.0f)
            hue += 1.0f;
        return PureHue(hue);
    });
}

void Marker(Canvas& c)
{
    const float cx = 0.5f * static_cast<float>(c.Width()), cy = 0.5f * static_cast<float>(c.Height());
    const float radius = std::min(cx, cy);
    c.Fill([&](float x, float y) {
        const float r = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
        if (r > 1.0f || r < 0.45f)
            return Rgba{};
        if (r > 0.85f || r < 0.6f)
            return Rgba{0.1f, 0.1f, 0.1f, 1.0f};
        return Rgba{1.0f, 1.0f, 1.0f, 1.0f};
    });
}

} // namespace

bool PaintPicker(toolkit::RecipeParams& p, Canvas& c, std::string* error)
{
    const std::string part = p.Choice("part", {"wheel", "mask", "alpha", "marker"}, "wheel");
    if (!p.Finish(error))
        return false;
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    if (part == "wheel")
        Wheel(c);
    else if (part == "mask")
        c.Fill([&](float x, float y) { return SquareOverlay(x / w, 1.0f - y / h); });
    else if (part == "alpha")
        c.Fill([&](float, float y) { return Rgba{1.0f, 1.0f, 1.0f, y / h}; });
    else
        Marker(c);
    return true;
}

} // namespace imagegen
