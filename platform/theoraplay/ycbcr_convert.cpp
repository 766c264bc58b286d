#include "platform/theoraplay/ycbcr_convert.h"

#include <cstddef>

namespace theoraplay {
namespace {

inline uint32_t Clamp8(int32_t v) { return v < 0 ? 0u : (v > 255 ? 255u : static_cast<uint32_t>(v)); }

const uint8_t* Row(const PlaneView& plane, uint32_t y)
{
    return plane.data + static_cast<ptrdiff_t>(y) * plane.stride;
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
        for (uint32_t col = 0; col < rect.width; ++col) {
            const uint32_t fx = rect.x + col;
            // Fixed-point BT.601: 255/219 for luma, 255/224 scaled chroma.
            const int32_t c = 298 * (static_cast<int32_t>(luma[fx]) - 16);
            const int32_t d = static_cast<int32_t>(cb[fx >> chromaShiftX]) - 128;
            const int32_t e = static_cast<int32_t>(cr[fx >> chromaShiftX]) - 128;
            const uint32_t r = Clamp8((c + 409 * e + 128) >> 8);
            const uint32_t g = Clamp8((c - 100 * d - 208 * e + 128) >> 8);
            const uint32_t b = Clamp8((c + 516 * d + 128) >> 8);
            dst[col] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
}

} // namespace theoraplay
