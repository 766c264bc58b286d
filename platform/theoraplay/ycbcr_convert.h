#pragma once
// Y'CbCr planes (BT.601 studio range, chroma possibly halved in either
// direction) to 32-bit pixels 0xFFRRGGBB.
#include <cstdint>

namespace theoraplay {

struct PlaneView {
    const uint8_t* data = nullptr; // the top row
    int32_t stride = 0;            // bytes from one row to the next; may be negative
};

struct PictureRect {
    uint32_t x = 0, y = 0; // offset of the picture in the luma plane, from the top left
    uint32_t width = 0, height = 0;
};

// `chromaShiftX`/`chromaShiftY` are 1 where chroma has half the luma
// resolution in that direction. Writes `rect.height` rows of `rect.width`
// pixels, `outStride` pixels apart; the rest of each row is left alone.
void ConvertToXrgb(const PlaneView planes[3], uint32_t chromaShiftX, uint32_t chromaShiftY, const PictureRect& rect,
                   uint32_t* out, uint32_t outStride);

} // namespace theoraplay
