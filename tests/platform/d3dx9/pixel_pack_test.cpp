#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d9/format.h"
#include "platform/d3dx9/pixel_convert.h"
#include "platform/d3dx9/pixel_pack.h"

namespace {

using d3d9::Format;

// Every raw value of a format read as B G R A and written back comes back
// unchanged, apart from the bits the format leaves unused.
TEST(PixelPack, ReadingThenWritingKeepsEveryValue)
{
    const struct {
        Format format;
        uint32_t unusedBits;
    } cases[] = {
        {Format::R5G6B5, 0},  {Format::X1R5G5B5, 0x8000}, {Format::A1R5G5B5, 0}, {Format::A4R4G4B4, 0},
        {Format::A8L8, 0},    {Format::L8, 0},            {Format::A8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.format));
        const uint32_t bytes = d3d9::GetFormatInfo(c.format).bytesPerPixel;
        for (uint32_t value = 0; value < (1u << (8 * bytes)); ++value) {
            const uint8_t raw[2] = {uint8_t(value), uint8_t(value >> 8)};
            uint8_t bgra[4], back[2] = {};
            ASSERT_TRUE(d3dx9::ConvertToBgra(c.format, raw, 1, bgra));
            ASSERT_TRUE(d3dx9::ConvertFromBgra(c.format, bgra, 1, back));
            const uint32_t written = bytes == 2 ? uint32_t(back[0] | (back[1] << 8)) : back[0];
            ASSERT_EQ(written, value | c.unusedBits) << value;
        }
    }
}

TEST(PixelPack, WideFormatsTakeTheirBytesAndOpaqueOnesWriteOnes)
{
    const uint8_t bgra[8] = {0x10, 0x20, 0x30, 0x40, 0xF0, 0xE0, 0xD0, 0x00};
    uint8_t out[8] = {};
    ASSERT_TRUE(d3dx9::ConvertFromBgra(Format::A8R8G8B8, bgra, 2, out));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 8), std::vector<uint8_t>(bgra, bgra + 8));
    ASSERT_TRUE(d3dx9::ConvertFromBgra(Format::X8R8G8B8, bgra, 2, out));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 8),
              (std::vector<uint8_t>{0x10, 0x20, 0x30, 0xFF, 0xF0, 0xE0, 0xD0, 0xFF}));
    ASSERT_TRUE(d3dx9::ConvertFromBgra(Format::R8G8B8, bgra, 2, out));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), (std::vector<uint8_t>{0x10, 0x20, 0x30, 0xF0, 0xE0, 0xD0}));
    // Grey keeps its level; colour weighs green most.
    const uint8_t grey[4] = {0x7B, 0x7B, 0x7B, 0xFF}, green[4] = {0, 0xFF, 0, 0xFF};
    ASSERT_TRUE(d3dx9::ConvertFromBgra(Format::L8, grey, 1, out));
    EXPECT_EQ(out[0], 0x7B);
    ASSERT_TRUE(d3dx9::ConvertFromBgra(Format::L8, green, 1, out));
    EXPECT_EQ(out[0], 149); // 255 x 150 / 256
    EXPECT_FALSE(d3dx9::ConvertFromBgra(Format::Dxt1, bgra, 1, out));
    EXPECT_FALSE(d3dx9::ConvertFromBgra(Format::Unknown, bgra, 1, out));
}

} // namespace

// A picture packed into a texture of another size: the corner it covers
// holds its pixels, the rest is transparent black as the format writes it,
// and what lies beyond the texture is cut off. Rows are pitched wider than
// the texture to show nothing past a row's pixels is written.
TEST(PixelPack, PaddedPacksTheCornerAndBlanksTheRest)
{
    d3dx9::PixelLevel picture;
    picture.width = 2;
    picture.height = 2;
    picture.bgra = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const struct {
        Format format;
        uint32_t width, height;
        std::vector<uint8_t> rows;  // the texture's pixels, row by row, 4 bytes each
    } cases[] = {
        {Format::A8R8G8B8, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0,      //
                                  9, 10, 11, 12, 13, 14, 15, 16, 0, 0, 0, 0, //
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Format::X8R8G8B8, 3, 3, {1, 2, 3, 0xFF, 5, 6, 7, 0xFF, 0, 0, 0, 0xFF,        //
                                  9, 10, 11, 0xFF, 13, 14, 15, 0xFF, 0, 0, 0, 0xFF, //
                                  0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF}},
        {Format::A8R8G8B8, 1, 1, {1, 2, 3, 4}},
    };
    constexpr uint8_t kUntouched = 0xAB;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.format));
        const uint32_t rowBytes = c.width * 4, pitch = rowBytes + 4;
        std::vector<uint8_t> memory(size_t(pitch) * c.height, kUntouched);
        ASSERT_TRUE(d3dx9::PackPadded(c.format, picture, c.width, c.height, d3d9::LockedRect{int32_t(pitch), memory.data()}));
        for (uint32_t y = 0; y < c.height; ++y) {
            const uint8_t* row = memory.data() + size_t(y) * pitch;
            EXPECT_EQ(std::vector<uint8_t>(row, row + rowBytes),
                      std::vector<uint8_t>(c.rows.begin() + y * rowBytes, c.rows.begin() + (y + 1) * rowBytes))
                << "row " << y;
            EXPECT_EQ(std::vector<uint8_t>(row + rowBytes, row + pitch), std::vector<uint8_t>(4, kUntouched));
        }
    }
}
