#include "platform/win32/cursor_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/d3dx9/byte_io.h"
#include "platform/d3dx9/png_codec.h"

namespace {

using d3dx9::PutLe16;
using d3dx9::PutLe32;
using Bytes = std::vector<uint8_t>;

Bytes Directory(uint16_t type, const std::vector<std::pair<Bytes, uint8_t>>& images, uint16_t hotX, uint16_t hotY)
{
    Bytes out;
    PutLe16(out, 0);
    PutLe16(out, type);
    PutLe16(out, static_cast<uint16_t>(images.size()));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (const auto& [image, side] : images) {
        out.insert(out.end(), {side, side, 0, 0});
        PutLe16(out, hotX);
        PutLe16(out, hotY);
        PutLe32(out, static_cast<uint32_t>(image.size()));
        PutLe32(out, offset);
        offset += static_cast<uint32_t>(image.size());
    }
    for (const auto& image : images)
        out.insert(out.end(), image.first.begin(), image.first.end());
    return out;
}

// A bitmap of `side` x `side` pixels: colours bottom-up, then the mask.
Bytes Bitmap(uint32_t side, uint16_t bits, const Bytes& palette, const Bytes& colours, const Bytes& mask)
{
    Bytes out;
    PutLe32(out, 40);
    PutLe32(out, side);
    PutLe32(out, side * 2);
    PutLe16(out, 1);
    PutLe16(out, bits);
    PutLe32(out, 0);
    PutLe32(out, 0);
    PutLe32(out, 0);
    PutLe32(out, 0);
    PutLe32(out, static_cast<uint32_t>(palette.size() / 4));
    PutLe32(out, 0);
    out.insert(out.end(), palette.begin(), palette.end());
    out.insert(out.end(), colours.begin(), colours.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

uint32_t Pixel(const platform::CursorImage& image, uint32_t x, uint32_t y)
{
    const uint8_t* p = image.bgra.data() + (y * image.width + x) * 4;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

bool Decode(const Bytes& bytes, platform::CursorImage* image, std::string* reason = nullptr)
{
    return platform::DecodeCursorFile(bytes.data(), bytes.size(), image, reason);
}

TEST(CursorFile, OneBitImageWithItsMask)
{
    // 2 x 2, rows padded to 4 bytes. Bottom row: white, black; top row:
    // black, white. The mask hides the top-right pixel.
    const Bytes palette = {0, 0, 0, 0, 255, 255, 255, 0};
    const Bytes colours = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
    const Bytes mask = {0x00, 0, 0, 0, 0x40, 0, 0, 0};
    platform::CursorImage image;
    ASSERT_TRUE(Decode(Directory(2, {{Bitmap(2, 1, palette, colours, mask), 2}}, 1, 0), &image));
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_EQ(image.hotX, 1u);
    EXPECT_EQ(Pixel(image, 0, 0), 0xFF000000u);
    EXPECT_EQ(Pixel(image, 1, 0), 0x00FFFFFFu) << "masked out";
    EXPECT_EQ(Pixel(image, 0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(image, 1, 1), 0xFF000000u);
}

TEST(CursorFile, ThirtyTwoBitImageKeepsItsAlphaAndTheLargestIsTaken)
{
    const Bytes small = Bitmap(1, 32, {}, {1, 2, 3, 4}, {0, 0, 0, 0});
    Bytes colours;
    for (int i = 0; i < 4; ++i)
        colours.insert(colours.end(), {0x10, 0x20, 0x30, static_cast<uint8_t>(0x40 + i)});
    const Bytes large = Bitmap(2, 32, {}, colours, {0xC0, 0, 0, 0, 0xC0, 0, 0, 0});
    platform::CursorImage image;
    ASSERT_TRUE(Decode(Directory(2, {{small, 1}, {large, 2}}, 0, 9), &image));
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.hotY, 1u) << "kept inside the picture";
    EXPECT_EQ(Pixel(image, 0, 1), 0x40302010u) << "the alpha wins over the mask";
    EXPECT_EQ(Pixel(image, 1, 0), 0x43302010u);
}

TEST(CursorFile, PngImagesAndAnimatedFirstFrames)
{
    const uint8_t pixels[] = {0, 0, 255, 255, 0, 255, 0, 128};
    d3dx9::ImageView view;
    view.bgra = pixels;
    view.width = 2;
    view.height = 1;
    view.pitch = 8;
    Bytes png;
    ASSERT_TRUE(d3dx9::Succeeded(d3dx9::EncodePng(view, &png)));
    const Bytes cursor = Directory(2, {{png, 2}}, 0, 0);
    platform::CursorImage image;
    ASSERT_TRUE(Decode(cursor, &image));
    EXPECT_EQ(Pixel(image, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(Pixel(image, 1, 0), 0x8000FF00u);

    // RIFF "ACON" with a header chunk and a frame list of one frame.
    Bytes frames = {'f', 'r', 'a', 'm', 'i', 'c', 'o', 'n'};
    PutLe32(frames, static_cast<uint32_t>(cursor.size()));
    frames.insert(frames.end(), cursor.begin(), cursor.end());
    if (cursor.size() % 2)
        frames.push_back(0);
    Bytes body = {'A', 'C', 'O', 'N', 'a', 'n', 'i', 'h'};
    PutLe32(body, 4);
    PutLe32(body, 0);
    body.insert(body.end(), {'L', 'I', 'S', 'T'});
    PutLe32(body, static_cast<uint32_t>(frames.size()));
    body.insert(body.end(), frames.begin(), frames.end());
    Bytes animated = {'R', 'I', 'F', 'F'};
    PutLe32(animated, static_cast<uint32_t>(body.size()));
    animated.insert(animated.end(), body.begin(), body.end());
    platform::CursorImage frame;
    ASSERT_TRUE(Decode(animated, &frame));
    EXPECT_EQ(frame.bgra, image.bgra);
}

TEST(CursorFile, DamagedFilesAreRefusedWithAReason)
{
    const Bytes good = Directory(2, {{Bitmap(2, 1, {0, 0, 0, 0, 255, 255, 255, 0}, Bytes(8), Bytes(8)), 2}}, 0, 0);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes cut = good;
    cut.resize(cut.size() - 3);
    Bytes huge = good;
    huge[22 + 4] = 0x00;
    huge[22 + 5] = 0x10; // a width of 4096
    Bytes compressed = good;
    compressed[22 + 16] = 1;
    Bytes badOffset = good;
    badOffset[18] = 0xFF;
    const Case cases[] = {
        {"empty", {}},
        {"cut short", cut},
        {"too large", huge},
        {"compressed", compressed},
        {"offset beyond the end", badOffset},
        {"no images", Directory(2, {}, 0, 0)},
        {"animation without frames", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'C', 'O', 'N'}},
    };
    for (const Case& c : cases) {
        platform::CursorImage image;
        std::string reason;
        EXPECT_FALSE(Decode(c.bytes, &image, &reason)) << c.name;
        EXPECT_FALSE(reason.empty()) << c.name;
    }
}

} // namespace
