/*
 * Scales a packed picture by working out, for the destination's pixels, which source pixels lie
 * under them. Resample sizes and clears the output, then hands it to one helper: a corner copy, a
 * nearest-pixel lookup or a block average. The helpers rely on that preparation and on a source
 * that is not empty.
 */
#include "platform/d3dx9/pixel_resample.h"

#include <algorithm>
#include <cstring>

namespace d3dx9 {

namespace {

const uint8_t* PixelAt(const PixelLevel& level, uint32_t x, uint32_t y)
{
    return level.bgra.data() + (size_t(y) * level.width + x) * 4;
}

void CopyCorner(const PixelLevel& source, PixelLevel* out)
{
    const uint32_t w = std::min(source.width, out->width), h = std::min(source.height, out->height);
    for (uint32_t y = 0; y < h; ++y)
        std::memcpy(out->bgra.data() + size_t(y) * out->width * 4, PixelAt(source, 0, y), size_t(w) * 4);
}

// Source index of destination pixel i's centre.
uint32_t Nearest(uint32_t i, uint32_t from, uint32_t to)
{
    // This is (i + 0.5) * from / to in whole numbers: going from 4 to 2, pixel 0 takes 4 / 4 = 1
    // and pixel 1 takes 12 / 4 = 3.
    return uint32_t((uint64_t(2 * i + 1) * from) / (uint64_t(2) * to));
}

void PointSample(const PixelLevel& source, PixelLevel* out)
{
    uint8_t* dst = out->bgra.data();
    for (uint32_t y = 0; y < out->height; ++y) {
        const uint32_t sy = Nearest(y, source.height, out->height);
        for (uint32_t x = 0; x < out->width; ++x, dst += 4)
            std::memcpy(dst, PixelAt(source, Nearest(x, source.width, out->width), sy), 4);
    }
}

// The source span [first, last) under destination pixel i; at least one pixel.
void Span(uint32_t i, uint32_t from, uint32_t to, uint32_t* first, uint32_t* last)
{
    *first = uint32_t(uint64_t(i) * from / to);
    *last = std::max(*first + 1, uint32_t(uint64_t(i + 1) * from / to));
}

void BoxAverage(const PixelLevel& source, PixelLevel* out)
{
    uint8_t* dst = out->bgra.data();
    for (uint32_t y = 0; y < out->height; ++y) {
        uint32_t y0, y1;
        // From 5 rows to 2 the spans are [0, 2) and [2, 5). From 2 rows to 4, row 0 gets [0, 1)
        // instead of the empty [0, 0), which keeps the divisor below above zero.
        Span(y, source.height, out->height, &y0, &y1);
        for (uint32_t x = 0; x < out->width; ++x, dst += 4) {
            uint32_t x0, x1;
            Span(x, source.width, out->width, &x0, &x1);
            uint64_t sum[4] = {};
            for (uint32_t sy = y0; sy < y1; ++sy)
                for (uint32_t sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += PixelAt(source, sx, sy)[c];
            const uint64_t count = uint64_t(x1 - x0) * (y1 - y0);
            // Half the count is added to round to nearest: a sum of 10 over 4 pixels gives 12 / 4
            // = 3.
            for (int c = 0; c < 4; ++c)
                dst[c] = uint8_t((sum[c] + count / 2) / count);
        }
    }
}

} // namespace

void Resample(const PixelLevel& source, uint32_t width, uint32_t height, Filter filter, PixelLevel* out)
{
    out->width = width;
    out->height = height;
    // The source must be another object than out, which is resized and cleared before the source
    // is read. CopyCorner leaves these zeros where the source does not reach.
    out->bgra.assign(size_t(width) * height * 4, 0);
    if (source.width == 0 || source.height == 0)
        return;
    if (filter == Filter::None || (width == source.width && height == source.height))
        CopyCorner(source, out);
    else if (filter == Filter::Point)
        PointSample(source, out);
    else
        BoxAverage(source, out);
}

} // namespace d3dx9
