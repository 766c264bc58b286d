#pragma once
// The picture an image recipe paints: straight (not premultiplied) RGBA in
// [0, 1], rows from the top, and the ways the kinds fill it.
#include <cstdint>
#include <functional>
#include <vector>

namespace imagegen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// a + (b - a) * t, every channel.
Rgba Mix(const Rgba& a, const Rgba& b, float t);

class Canvas {
public:
    Canvas(uint32_t width, uint32_t height);

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    Rgba& At(uint32_t x, uint32_t y) { return pixels_[size_t(y) * width_ + x]; }

    // Sets every pixel to the colour for its centre (x + 0.5, y + 0.5).
    void Fill(const std::function<Rgba(float x, float y)>& colourAt);

    // B G R A bytes, 4 a pixel, as the image encoder takes them.
    std::vector<uint8_t> Bgra() const;

private:
    uint32_t width_, height_;
    std::vector<Rgba> pixels_;
};

// A shape drawn in bands of its signed distance (pixels, negative inside):
// a point takes the colour of the first band whose limit its distance is
// below, and stays transparent past the last. Each pixel averages 4 x 4
// points, so edges are smooth and the inside of a band is its exact colour.
struct Band {
    float limit;
    Rgba colour;
};
void PaintBands(Canvas& canvas, const std::function<float(float x, float y)>& distance,
                const std::vector<Band>& bands);

// Flat shapes stacked front to back, sampled as PaintBands does: a point
// takes the colour of the first part it lies in, `outline` when it lies
// within `outlineWidth` of any part, and stays transparent otherwise.
struct Part {
    std::function<float(float x, float y)> distance;
    Rgba colour;
};
void PaintParts(Canvas& canvas, const std::vector<Part>& parts, const Rgba& outline, float outlineWidth);

} // namespace imagegen
