/*
 * Checks the decoding of cursor files, still and animated, and the timeline that picks the frame
 * to show. The inputs are built in memory by the fixtures, so the expected pixels can be worked
 * out from the bytes in each test. Still pictures go through Decode and are read back with Pixel,
 * while animations go to DecodeCursorAnimation, whose steps refer to its frames by index. The last
 * two tests feed damaged input and ask for a refusal together with a reason.
 */
#include "platform/win32/cursor_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/d3dx9/png_codec.h"
#include "tests/support/cursor_fixtures.h"

namespace {

using testkit::Animated;
using testkit::Bitmap;
using testkit::Directory;
using testkit::OnePixel;
using testkit::PutChunk;
using testkit::Words;
using Bytes = std::vector<uint8_t>;

// Joins the four stored bytes with the lowest first, so the value reads as 0xAARRGGBB: bytes 0x10,
// 0x20, 0x30, 0x40 give 0x40302010. Row 0 is the top row and rows follow each other without
// padding. Nothing checks x and y, so they must lie inside a picture that was decoded.
uint32_t Pixel(const platform::CursorImage& image, uint32_t x, uint32_t y)
{
    const uint8_t* p = image.bgra.data() + (y * image.width + x) * 4;
    // The alpha is widened to unsigned first, because an int of 128 or more shifted by 24 runs
    // into the sign bit.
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
    // One bit per pixel, the highest bit leftmost: 0x80 picks palette entry 1 and then 0, 0x40
    // picks 0 and then 1. The other three bytes of a row are padding.
    const Bytes colours = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
    const Bytes mask = {0x00, 0, 0, 0, 0x40, 0, 0, 0};
    platform::CursorImage image;
    ASSERT_TRUE(Decode(Directory(2, {{Bitmap(2, 1, palette, colours, mask), 2}}, 1, 0), &image));
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_EQ(image.hotX, 1u);
    EXPECT_EQ(Pixel(image, 0, 0), 0xFF000000u);
    // A set mask bit clears the alpha and leaves the colour, so the white pixel becomes 0x00FFFFFF
    // and not 0.
    EXPECT_EQ(Pixel(image, 1, 0), 0x00FFFFFFu) << "masked out";
    EXPECT_EQ(Pixel(image, 0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(image, 1, 1), 0xFF000000u);
}

TEST(CursorFile, ThirtyTwoBitImageKeepsItsAlphaAndTheLargestIsTaken)
{
    // The small picture comes first in the directory, so a decoder that took the first entry would
    // fail the width check.
    const Bytes small = Bitmap(1, 32, {}, {1, 2, 3, 4}, {0, 0, 0, 0});
    Bytes colours;
    // The alpha runs from 0x40 to 0x43 in stored order and so names the pixel. Rows are stored
    // bottom first: the first pixel lands at (0, 1) and the last at (1, 0).
    for (int i = 0; i < 4; ++i)
        colours.insert(colours.end(), {0x10, 0x20, 0x30, static_cast<uint8_t>(0x40 + i)});
    // 0xC0 sets the mask bits of both pixels in both rows, which would hide the whole picture if
    // the mask were applied.
    const Bytes large = Bitmap(2, 32, {}, colours, {0xC0, 0, 0, 0, 0xC0, 0, 0, 0});
    platform::CursorImage image;
    // The hot spot's y of 9 lies below a picture two rows high and is pulled back to the last row,
    // 1.
    ASSERT_TRUE(Decode(Directory(2, {{small, 1}, {large, 2}}, 0, 9), &image));
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.hotY, 1u) << "kept inside the picture";
    EXPECT_EQ(Pixel(image, 0, 1), 0x40302010u) << "the alpha wins over the mask";
    EXPECT_EQ(Pixel(image, 1, 0), 0x43302010u);
}

TEST(CursorFile, PngImagesAlsoAsAnimationFrames)
{
    // In B, G, R, A order this is an opaque red pixel and a green one with alpha 128, hence
    // 0xFFFF0000 and 0x8000FF00 below.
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

    // A frame of an animation is a complete cursor file of its own, so the same bytes must give
    // the same picture by either route.
    const Bytes animated = Animated({cursor}, 0, 1, {}, {});
    platform::CursorImage frame;
    ASSERT_TRUE(Decode(animated, &frame));
    EXPECT_EQ(frame.bgra, image.bgra);
}

TEST(CursorFile, AnimationsKeepEveryFrameInTheFilesOrderAtItsRates)
{
    const Bytes red = OnePixel(0xFFFF0000u), green = OnePixel(0xFF00FF00u);
    platform::CursorAnimation animation;
    // Three steps: green, red, green, at 6, 12 and the header's 3 jiffies.
    const Bytes file = Animated({red, green}, 3, 3, Words({1, 0, 1}), Words({6, 12, 0}));
    ASSERT_TRUE(platform::DecodeCursorAnimation(file.data(), file.size(), &animation, nullptr));
    // Three steps share two frames: a repeated frame is stored once and the steps point at it.
    ASSERT_EQ(animation.frames.size(), 2u);
    EXPECT_EQ(Pixel(animation.frames[1], 0, 0), 0xFF00FF00u);
    ASSERT_EQ(animation.steps.size(), 3u);
    EXPECT_EQ(animation.steps[0].frame, 1u);
    EXPECT_EQ(animation.steps[1].frame, 0u);
    EXPECT_FLOAT_EQ(animation.steps[0].seconds, 6.0f / 60.0f);
    EXPECT_FLOAT_EQ(animation.steps[1].seconds, 12.0f / 60.0f);
    EXPECT_FLOAT_EQ(animation.steps[2].seconds, 3.0f / 60.0f) << "a rate of 0 takes the header's";
    platform::CursorImage first;
    // Step 0 shows frame 1, green. Taking the first stored frame instead would give red.
    ASSERT_TRUE(Decode(file, &first));
    EXPECT_EQ(Pixel(first, 0, 0), 0xFF00FF00u) << "the still picture is the first step's";

    // Without order and rates: each frame once, at the header's rate.
    const Bytes plain = Animated({red, green}, 0, 5, {}, {});
    // The same animation object is filled again, so the earlier frames and steps must be replaced
    // and not added to.
    ASSERT_TRUE(platform::DecodeCursorAnimation(plain.data(), plain.size(), &animation, nullptr));
    ASSERT_EQ(animation.steps.size(), 2u);
    EXPECT_EQ(animation.steps[1].frame, 1u);
    EXPECT_FLOAT_EQ(animation.steps[1].seconds, 5.0f / 60.0f);

    // A still cursor is one frame shown for good.
    ASSERT_TRUE(platform::DecodeCursorAnimation(red.data(), red.size(), &animation, nullptr));
    EXPECT_EQ(animation.frames.size(), 1u);
    EXPECT_EQ(animation.steps.size(), 1u);
}

TEST(CursorFile, TheTimelineStepsAtTheRatesAndWrapsRound)
{
    // Each entry is a frame and its seconds. The first 0.05 s stay within the 0.1 s of step 0, and
    // 0.06 s more make 0.11 s and pass its end, which Advance reports by returning true.
    platform::CursorTimeline timeline({{1, 0.1f}, {0, 0.2f}, {2, 0.05f}});
    EXPECT_EQ(timeline.Frame(), 1u);
    EXPECT_FALSE(timeline.Advance(0.05f));
    EXPECT_TRUE(timeline.Advance(0.06f));
    EXPECT_EQ(timeline.Frame(), 0u);
    EXPECT_TRUE(timeline.Advance(0.2f));
    EXPECT_EQ(timeline.Frame(), 2u);
    EXPECT_TRUE(timeline.Advance(0.05f));
    EXPECT_EQ(timeline.Frame(), 1u) << "after the last step the first";
    // A long pause lands where the cycle would be (3 cycles of 0.35 s and 0.12 s).
    timeline.Advance(3 * 0.35f + 0.12f);
    // Whole cycles drop out and 0.12 s remain: past the 0.1 s of the first step and inside the 0.2
    // s of the second, whose frame is 0.
    EXPECT_EQ(timeline.Frame(), 0u);

    // The cycle length is 0 here, so it can be neither divided by nor stepped through in a loop.
    platform::CursorTimeline still({{0, 0.0f}});
    EXPECT_FALSE(still.Advance(10.0f));
    EXPECT_EQ(still.Frame(), 0u);
}

TEST(CursorFile, DamagedAnimationsAreRefusedWithAReason)
{
    const Bytes frame = OnePixel(0xFF0000FFu);
    // One frame above the limit is the smallest count that must be refused.
    std::vector<Bytes> tooMany(platform::kMaxCursorFrames + 1, frame);
    // The header chunk holds two fields, while the first of them announces 36 bytes.
    Bytes shortHeader = {'A', 'C', 'O', 'N'};
    PutChunk(shortHeader, "anih", Words({36, 1}));
    Bytes shortFile;
    PutChunk(shortFile, "RIFF", shortHeader);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // In the first row the sequence names frame 1 though the file holds just frame 0. In the
    // second, three steps have two entries, and in the third, two steps have one rate.
    const Case cases[] = {
        {"a step showing a frame that does not exist", Animated({frame}, 2, 1, Words({0, 1}), {})},
        {"fewer sequence entries than steps", Animated({frame}, 3, 1, Words({0, 0}), {})},
        {"fewer rates than steps", Animated({frame, frame}, 2, 1, {}, Words({4}))},
        {"too many frames", Animated(tooMany, 0, 1, {}, {})},
        {"too many steps", Animated({frame}, platform::kMaxCursorSteps + 1, 1, Words({0}), {})},
        {"a header cut short", shortFile},
        {"a frame that is no cursor", Animated({Bytes(40, 7)}, 0, 1, {}, {})},
    };
    for (const Case& c : cases) {
        platform::CursorAnimation animation;
        std::string reason;
        EXPECT_FALSE(platform::DecodeCursorAnimation(c.bytes.data(), c.bytes.size(), &animation, &reason)) << c.name;
        EXPECT_FALSE(reason.empty()) << c.name;
        // A refusal must leave no frames or steps behind, or a caller could go on with half an
        // animation.
        EXPECT_TRUE(animation.frames.empty() && animation.steps.empty()) << c.name;
    }
}

TEST(CursorFile, DamagedFilesAreRefusedWithAReason)
{
    // The intact file from which the damaged ones are copied, each with one thing changed.
    const Bytes good = Directory(2, {{Bitmap(2, 1, {0, 0, 0, 0, 255, 255, 255, 0}, Bytes(8), Bytes(8)), 2}}, 0, 0);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes cut = good;
    cut.resize(cut.size() - 3);
    Bytes huge = good;
    // The picture starts at byte 22, after a 6-byte header and one 16-byte entry, and its width is
    // 4 bytes further on. The low byte 0x00 and the next byte 0x10 make 0x1000.
    huge[22 + 4] = 0x00;
    huge[22 + 5] = 0x10; // a width of 4096
    Bytes compressed = good;
    // Byte 16 of the bitmap header begins the compression field, where 0 stands for plain pixels.
    compressed[22 + 16] = 1;
    Bytes badOffset = good;
    // Byte 18 is the lowest byte of the entry's picture offset, 12 bytes into the entry. It turns
    // 22 into 255, past the end of this small file.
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
        // For the empty case the size is 0 and the data pointer may be null, and that too must end
        // in a reason.
        EXPECT_FALSE(Decode(c.bytes, &image, &reason)) << c.name;
        EXPECT_FALSE(reason.empty()) << c.name;
    }
}

} // namespace
