/*
 * Compares ConvertToXrgb with Expected, which works out the same integer formula for one pixel at
 * a time. The first test runs through all 256 * 256 * 256 input values with chroma at full
 * resolution. The second uses small pictures with halved or full chroma, odd offsets, an empty
 * width and planes stored bottom up, and also checks that nothing outside the picture is written.
 * Both demand exact equality, so a change in rounding fails them.
 */
#include "platform/theoraplay/ycbcr_convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using theoraplay::ConvertToXrgb;
using theoraplay::PictureRect;
using theoraplay::PlaneView;

// The conversion one pixel at a time, as the decoder's pictures have always
// been made: every faster path must give these pixels.
uint32_t Expected(int32_t y, int32_t cb, int32_t cr)
{
    // Strong colours leave the byte range: Y 255 with Cr 255 gives a red of 481, which becomes
    // 255.
    const auto clamp = [](int32_t v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    // Factors are in 256ths. Luma 16 gives 0 and 235 gives 298 * 219 = 65262, which comes out as
    // 255 after the rounding and shift below.
    const int32_t c = 298 * (y - 16);
    const int32_t d = cb - 128;
    const int32_t e = cr - 128;
    // Adding 128, half of 256, before the shift rounds to nearest. A negative sum stays negative
    // and is clamped to 0.
    return 0xFF000000u | (clamp((c + 409 * e + 128) >> 8) << 16) | (clamp((c - 100 * d - 208 * e + 128) >> 8) << 8) |
           clamp((c + 516 * d + 128) >> 8);
}

TEST(YCbCrConvert, EveryLumaAndChromaCombinationGivesThePixelOfTheFormula)
{
    // Full-resolution chroma: luma runs along a row, Cb down the rows, Cr
    // from one conversion to the next.
    std::vector<uint8_t> luma(256 * 256), cb(256 * 256), cr(256 * 256);
    for (uint32_t row = 0; row < 256; ++row)
        for (uint32_t col = 0; col < 256; ++col) {
            luma[row * 256 + col] = static_cast<uint8_t>(col);
            cb[row * 256 + col] = static_cast<uint8_t>(row);
        }
    std::vector<uint32_t> out(256 * 256);
    const PictureRect rect{0, 0, 256, 256};
    // All mismatches are counted but only the first five are reported, since one wrong factor
    // could produce millions. The comparison stands before the increment, so equal pixels are not
    // counted.
    uint32_t mismatches = 0;
    for (int32_t e = 0; e < 256; ++e) {
        std::fill(cr.begin(), cr.end(), static_cast<uint8_t>(e));
        const PlaneView planes[3] = {{luma.data(), 256}, {cb.data(), 256}, {cr.data(), 256}};
        ConvertToXrgb(planes, 0, 0, rect, out.data(), 256);
        for (uint32_t row = 0; row < 256; ++row)
            for (uint32_t col = 0; col < 256; ++col)
                if (out[row * 256 + col] != Expected(static_cast<int32_t>(col), static_cast<int32_t>(row), e) &&
                    ++mismatches <= 5)
                    ADD_FAILURE() << "Y " << col << " Cb " << row << " Cr " << e;
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(YCbCrConvert, HalvedChromaPicturesAtAnyOffsetAndWidthKeepTheirPixelsAndTheRowsBeyond)
{
    struct Case {
        uint32_t shiftX, shiftY;
        PictureRect rect;
        bool bottomUp; // planes given from their last row with a negative stride
    };
    // The picture of width 1 starts at an odd column, and the one of width 0 must leave the whole
    // output as it was.
    const Case cases[] = {
        {1, 1, {0, 0, 16, 8}, false}, {1, 1, {1, 1, 15, 7}, false}, {1, 1, {3, 2, 1, 3}, false},
        {1, 0, {1, 0, 14, 5}, false}, {1, 0, {2, 1, 13, 6}, true},  {0, 0, {1, 1, 9, 4}, true},
        {1, 1, {5, 3, 0, 2}, false},  {1, 1, {2, 0, 11, 9}, true},
    };
    // The widest picture is 16, so each output row of 24 has at least 8 pixels beyond it, and the
    // buffer has one row more than the planes.
    constexpr uint32_t kW = 20, kH = 12, kOutStride = 24;
    // Its top byte is 0x12, while converted pixels have 0xFF there, so a stray write cannot be
    // mistaken for an untouched pixel.
    constexpr uint32_t kUntouched = 0x12345678u;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shift " << c.shiftX << "," << c.shiftY << " rect " << c.rect.x << ","
                                        << c.rect.y << " " << c.rect.width << "x" << c.rect.height
                                        << (c.bottomUp ? " bottom up" : ""));
        const uint32_t cw = kW >> c.shiftX, ch = kH >> c.shiftY;
        std::vector<uint8_t> luma(kW * kH), cb(cw * ch), cr(cw * ch);
        // Starting from the same seed for each case gives the same planes in every run, so a
        // failure can be repeated.
        uint32_t seed = 7;
        const auto next = [&seed] { return static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 16); };
        for (uint8_t& v : luma)
            v = next();
        for (size_t i = 0; i < cb.size(); ++i) {
            cb[i] = next();
            cr[i] = next();
        }
        // Row r of a plane, as the decoder's buffers give it either way up.
        const auto view = [&c](const std::vector<uint8_t>& plane, uint32_t width, uint32_t height) {
            if (!c.bottomUp)
                return PlaneView{plane.data(), static_cast<int32_t>(width)};
            // Points at the last stored row and steps backwards. For the luma plane that is offset
            // 220 with stride -20, which reaches offset 0 at row 11. The width is cast before it
            // is negated, because it is unsigned.
            return PlaneView{plane.data() + (height - 1) * width, -static_cast<int32_t>(width)};
        };
        // Reads the same pixel as the view, but by turning the row number round instead of using a
        // negative stride.
        const auto at = [&c](const std::vector<uint8_t>& plane, uint32_t width, uint32_t height, uint32_t x,
                             uint32_t y) { return plane[(c.bottomUp ? height - 1 - y : y) * width + x]; };
        const PlaneView planes[3] = {view(luma, kW, kH), view(cb, cw, ch), view(cr, cw, ch)};
        std::vector<uint32_t> out(kOutStride * (kH + 1), kUntouched);
        ConvertToXrgb(planes, c.shiftX, c.shiftY, c.rect, out.data(), kOutStride);
        for (uint32_t row = 0; row <= kH; ++row)
            for (uint32_t col = 0; col < kOutStride; ++col) {
                const uint32_t got = out[row * kOutStride + col];
                // Output starts at its own row and column 0 wherever the picture lies in the
                // planes, so only its size matters here.
                if (row >= c.rect.height || col >= c.rect.width) {
                    ASSERT_EQ(got, kUntouched) << "row " << row << " col " << col;
                    continue;
                }
                // The offset is added before the chroma shift. With x = 1 and halved chroma,
                // column 0 uses chroma sample 0 alone, and columns 1 and 2 share sample 1. Halving
                // the column first would pair the wrong pixels.
                const uint32_t fx = c.rect.x + col, fy = c.rect.y + row;
                const uint32_t want = Expected(at(luma, kW, kH, fx, fy),
                                               at(cb, cw, ch, fx >> c.shiftX, fy >> c.shiftY),
                                               at(cr, cw, ch, fx >> c.shiftX, fy >> c.shiftY));
                ASSERT_EQ(got, want) << "row " << row << " col " << col;
            }
    }
}

} // namespace
