/*
 * Holds a picture as one row-major array of float colours and fills it by asking a callback for
 * the colour at each pixel centre. The band and part painters both hand a point lookup to one
 * shared sampler, which averages the points of a pixel and itself runs through Fill. Turning the
 * floats into bytes comes last and leaves the canvas unchanged.
 */
#include "tools/imagegen/canvas.h"

#include <algorithm>
#include <cmath>

namespace imagegen {

Rgba Mix(const Rgba& a, const Rgba& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Canvas::Canvas(uint32_t width, uint32_t height)
    : width_(width)
    , height_(height)
    , pixels_(size_t(width) * height)
{
}

void Canvas::Fill(const std::function<Rgba(float x, float y)>& colourAt)
{
    for (uint32_t y = 0; y < height_; ++y)
        for (uint32_t x = 0; x < width_; ++x)
            At(x, y) = colourAt(x + 0.5f, y + 0.5f);
}

std::vector<uint8_t> Canvas::Bgra() const
{
    // Clamping comes first because a value outside [0, 1] would wrap in the cast to a byte.
    // Rounding is to the nearest step: 0.5 gives 127.5, stored as 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const Rgba& p : pixels_) {
        out.push_back(byte(p.b));
        out.push_back(byte(p.g));
        out.push_back(byte(p.r));
        out.push_back(byte(p.a));
    }
    return out;
}

namespace {

// Every pixel averages the colours of 4 x 4 points; `colourAt` gives null
// for a transparent point.
void PaintSampled(Canvas& canvas, const std::function<const Rgba*(float x, float y)>& colourAt)
{
    constexpr int kGrid = 4;
    canvas.Fill([&](float cx, float cy) {
        // Averaged premultiplied, so that transparent points lend no colour.
        float r = 0, g = 0, b = 0, a = 0;
        for (int sy = 0; sy < kGrid; ++sy) {
            for (int sx = 0; sx < kGrid; ++sx) {
                // The points sit at the centres of a 4 x 4 grid within the pixel: for cx = 0.5
                // they are at 0.125, 0.375, 0.625 and 0.875.
                const Rgba* colour = colourAt(cx - 0.5f + (sx + 0.5f) / kGrid, cy - 0.5f + (sy + 0.5f) / kGrid);
                if (!colour)
                    continue;
                r += colour->r * colour->a;
                g += colour->g * colour->a;
                b += colour->b * colour->a;
                a += colour->a;
            }
        }
        if (a <= 0.0f)
            return Rgba{};
        // Dividing by the summed alpha makes the colour straight again. With 8 of 16 points opaque
        // red, r is 8 / 8 = 1 and alpha 8 / 16 = 0.5.
        return Rgba{r / a, g / a, b / a, a / (kGrid * kGrid)};
    });
}

} // namespace

void PaintBands(Canvas& canvas, const std::function<float(float x, float y)>& distance,
                const std::vector<Band>& bands)
{
    PaintSampled(canvas, [&](float x, float y) -> const Rgba* {
        const float d = distance(x, y);
        // The first match wins, so the bands must come in rising order of limit; a band after one
        // with a higher limit would never show.
        const auto band = std::find_if(bands.begin(), bands.end(), [d](const Band& s) { return d < s.limit; });
        return band == bands.end() ? nullptr : &band->colour;
    });
}

void PaintParts(Canvas& canvas, const std::vector<Part>& parts, const Rgba& outline, float outlineWidth)
{
    PaintSampled(canvas, [&](float x, float y) -> const Rgba* {
        bool nearAny = false;
        for (const Part& part : parts) {
            const float d = part.distance(x, y);
            if (d < 0.0f)
                return &part.colour;
            // The outline is only noted here, since a later part may still contain the point, and
            // its colour then wins.
            nearAny = nearAny || d < outlineWidth;
        }
        return nearAny ? &outline : nullptr;
    });
}

} // namespace imagegen
