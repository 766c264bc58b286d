#include "tools/imagegen/ink_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/imagegen/image_kinds.h"

namespace imagegen {

namespace {

constexpr float kPi = 3.14159265358979f;

// A small generator of our own, so that a seed paints the same blot on
// every machine.
class Draws {
public:
    explicit Draws(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t state_;
};

struct Droplet {
    float x, y, radius;
};

} // namespace

bool PaintInkblot(toolkit::RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba colour = Colour(p, "colour");
    const int lobes = static_cast<int>(p.Integer("lobes", 2, 32, 7));
    const uint32_t seed = static_cast<uint32_t>(p.Integer("seed", 0, 1 << 30, 1));
    const float soft = static_cast<float>(p.Number("soft", 0.01, 1e4, 1.5));
    if (!p.Finish(error))
        return false;
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const float cx = w / 2.0f, cy = h / 2.0f;
    const float side = std::min(w, h);
    // The body fills a little over half the picture; its lobes reach out
    // to three quarters of it, the droplets lie beyond.
    const float body = side * 0.28f;
    Draws draws(seed);
    std::vector<float> swell(static_cast<size_t>(lobes));
    for (float& s : swell)
        s = side * (0.04f + 0.09f * draws.Next());
    const float phase = draws.Next() * 2.0f * kPi;
    std::vector<Droplet> droplets;
    for (int i = 0; i < lobes / 2 + 1; ++i) {
        const float angle = draws.Next() * 2.0f * kPi;
        const float reach = side * (0.41f + 0.05f * draws.Next());
        droplets.push_back({cx + std::cos(angle) * reach, cy + std::sin(angle) * reach,
                            side * (0.015f + 0.02f * draws.Next())});
    }
    c.Fill([&](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float angle = std::atan2(dy, dx) + phase;
        // The edge between two lobes follows a smooth swell of both.
        const float at = (angle / (2.0f * kPi) + 1.0f) * static_cast<float>(lobes);
        const int index = static_cast<int>(std::floor(at));
        const float part = at - static_cast<float>(index);
        const float a = swell[static_cast<size_t>(index % lobes)];
        const float b = swell[static_cast<size_t>((index + 1) % lobes)];
        const float blend = 0.5f - 0.5f * std::cos(part * kPi);
        const float edge = body + a + (b - a) * blend;
        float inside = edge - std::hypot(dx, dy);
        for (const Droplet& drop : droplets)
            inside = std::max(inside, drop.radius - std::hypot(x - drop.x, y - drop.y));
        Rgba pixel = colour;
        pixel.a *= std::clamp(inside / soft, 0.0f, 1.0f);
        return pixel;
    });
    return true;
}

} // namespace imagegen
