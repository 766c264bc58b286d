#include "platform/theoraplay/ycbcr_convert.h"

#include <algorithm>
#include <cstddef>

namespace theoraplay {
namespace {

// Fixed-point BT.601: 255/219 for luma, 255/224 scaled chroma. The rounding
// half (128) rides with the chroma terms.
struct ChromaTerms {
    int32_t r, g, b;
};

inline ChromaTerms Terms(uint8_t cb, uint8_t cr)
{
    const int32_t d = static_cast<int32_t>(cb) - 128;
    const int32_t e = static_cast<int32_t>(cr) - 128;
    return {409 * e + 128, -100 * d - 208 * e + 128, 516 * d + 128};
}

inline uint32_t Clamp8(int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }

const uint8_t* Row(const PlaneView& plane, uint32_t y)
{
    return plane.data + static_cast<ptrdiff_t>(y) * plane.stride;
}

inline uint32_t Pixel(uint8_t luma, const ChromaTerms& t)
{
    const int32_t c = 298 * (static_cast<int32_t>(luma) - 16);
    return 0xFF000000u | (Clamp8((c + t.r) >> 8) << 16) | (Clamp8((c + t.g) >> 8) << 8) | Clamp8((c + t.b) >> 8);
}

// One row where each chroma sample serves two luma columns: its terms are
// worked out once for the pair. A picture starting at an odd column begins
// with the second of a pair.
void ConvertHalvedRow(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr, uint32_t x, uint32_t width,
                      uint32_t* dst)
{
    uint32_t col = 0;
    if ((x & 1) != 0 && width > 0) {
        dst[0] = Pixel(luma[x], Terms(cb[x >> 1], cr[x >> 1]));
        col = 1;
    }
    for (; col + 1 < width; col += 2) {
        const uint32_t fx = x + col;
        const ChromaTerms t = Terms(cb[fx >> 1], cr[fx >> 1]);
        dst[col] = Pixel(luma[fx], t);
        dst[col + 1] = Pixel(luma[fx + 1], t);
    }
    if (col < width) {
        const uint32_t fx = x + col;
        dst[col] = Pixel(luma[fx], Terms(cb[fx >> 1], cr[fx >> 1]));
    }
}

void ConvertFullRow(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr, uint32_t x, uint32_t width,
                    uint32_t* dst)
{
    for (uint32_t col = 0; col < width; ++col)
        dst[col] = Pixel(luma[x + col], Terms(cb[x + col], cr[x + col]));
}

} // namespace

void ConvertToXrgb(const PlaneView planes[3], uint32_t chromaShiftX, uint32_t chromaShiftY, const PictureRect& rect,
                   uint32_t* out, uint32_t outStride)
{
    for (uint32_t row = 0; row < rect.height; ++row) {
        const uint32_t fy = rect.y + row;
        const uint8_t* luma = Row(planes[0], fy);
        const uint8_t* cb = Row(planes[1], fy >> chromaShiftY);
        const uint8_t* cr = Row(planes[2], fy >> chromaShiftY);
        uint32_t* dst = out + static_cast<size_t>(row) * outStride;
        if (chromaShiftX != 0)
            ConvertHalvedRow(luma, cb, cr, rect.x, rect.width, dst);
        else
            ConvertFullRow(luma, cb, cr, rect.x, rect.width, dst);
    }
}

} // namespace theoraplay
