/*
 * Checks what a decoded frame looks like to the caller: size, row stride, padding, orientation and
 * packed alpha halves. It also checks which frame is on show at a given time, and when a clip
 * counts as done. Clips are encoded on the spot with colours that tell the frame number, so the
 * picture itself shows whether the right frame was decoded.
 */
#include <string>

#include "tests/platform/theoraplay/clip_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using theoraplay::Clip;
using theoraplay::Frame;
using theoraplay::OutputMode;

TEST_F(ClipTest, OpensAFileWhateverTheCaseOfItsPath)
{
    clipgen::ClipSpec spec;
    spec.frames = 12;
    spec.fps = 24;
    testkit::TempDir dir;
    const std::vector<uint8_t> bytes = Encode(spec);
    ASSERT_TRUE(dir.WriteFile("Video/Intro.OGV", std::string(bytes.begin(), bytes.end())));

    // The file was written as Video/Intro.OGV. Where the file system tells case apart, this path
    // matches no entry as spelled, so CreateClip has to find it regardless of case.
    Clip* clip = manager_.CreateClip(dir.Path() + "/video/intro.ogv", OutputMode::kXrgb32);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Width(), 64u);
    EXPECT_EQ(clip->Height(), 48u);
    EXPECT_FLOAT_EQ(clip->FrameRate(), 24.0f);
    EXPECT_FLOAT_EQ(clip->Duration(), 0.5f);
    EXPECT_FLOAT_EQ(clip->Time(), 0.0f);
    EXPECT_FALSE(clip->IsPaused());
    Frame* first = WaitForFrame(clip);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ColourIndex(*first), 0);
}

TEST_F(ClipTest, SizesAndStrides)
{
    // The stride is counted in pixels. It equals the width unless a power of two is asked for;
    // then it is rounded up, 100 to 128 and 130 to 256, while 64 stays 64.
    struct Case {
        uint32_t width, height;
        bool powerOfTwo;
        uint32_t stride;
    };
    const Case cases[] = {
        {64, 48, false, 64},
        {64, 48, true, 64},
        {100, 60, false, 100}, // coded as 112x64 and cropped
        {100, 60, true, 128},
        {130, 34, true, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        clipgen::ClipSpec spec;
        spec.width = c.width;
        spec.height = c.height;
        spec.frames = 3;
        Clip* clip = Open(spec, 0, c.powerOfTwo);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Width(), c.width);
        EXPECT_EQ(clip->Height(), c.height);
        EXPECT_EQ(clip->Stride(), c.stride);
        Frame* frame = WaitForFrame(clip);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Width(), c.width);
        EXPECT_EQ(frame->Height(), c.height);
        EXPECT_EQ(frame->Stride(), c.stride);
        // The last column and row of the picture are picture; the row's
        // padding stays empty.
        EXPECT_TRUE(Near(PixelAt(*frame, c.width - 1, c.height - 1), clipgen::FrameColour(0)));
        // Padding must be 0 in all four bytes, unlike a black picture pixel, whose top byte is
        // 0xFF. A 100 wide picture with stride 128 has columns 100 to 127 checked; without padding
        // the loop does nothing.
        for (uint32_t x = c.width; x < c.stride; ++x)
            EXPECT_EQ(frame->Pixels()[size_t(c.height / 2) * c.stride + x], 0u) << "column " << x;
        manager_.DestroyClip(clip);
    }
}

TEST_F(ClipTest, ShowsTheFrameOfEachTimeTopRowFirst)
{
    clipgen::ClipSpec spec;
    spec.frames = 40;
    spec.fps = 20;
    spec.keyframeInterval = 16;
    Clip* clip = Open(spec);
    ASSERT_NE(clip, nullptr);
    const double times[] = {0.0, 0.01, 0.05, 0.12, 0.5, 0.51, 1.0, 1.33, 1.7, 1.99};
    for (double t : times) {
        SCOPED_TRACE(t);
        Frame* frame = ShowAt(clip, t);
        ASSERT_NE(frame, nullptr);
        // 0.12 s gives 2.4 and so frame 2. The 1e-6 keeps a product that rounds to just under a
        // whole number from dropping to the frame before.
        const int64_t expected = static_cast<int64_t>(t * 20 + 1e-6);
        EXPECT_EQ(frame->Index(), expected);
        EXPECT_EQ(ColourIndex(*frame), expected);
        EXPECT_NEAR(frame->Time(), expected / 20.0, 1e-9);
        // Row 3 lies in the black band at the top of the picture; rows delivered bottom up would
        // put colour here.
        EXPECT_TRUE(Near(PixelAt(*frame, 32, 3), 0x000000)) << std::hex << PixelAt(*frame, 32, 3);
        // PixelAt masks the top byte away, so the opaque 0xFF is checked on the raw pixel.
        EXPECT_EQ(frame->Pixels()[0] >> 24, 0xFFu);
    }
}

TEST_F(ClipTest, LateFramesAreSkippedAndEachShownFrameIsTheDueOne)
{
    clipgen::ClipSpec spec;
    spec.frames = 30;
    spec.fps = 30;
    Clip* clip = Open(spec, 8);
    ASSERT_NE(clip, nullptr);
    // Updates of two and a half frame lengths: every shown frame is the one
    // due, and the ones passed over never show.
    const std::vector<int64_t> shown = PlayThrough(clip, 12, 2.5 / 30);
    // After k updates the clock stands at frame 2.5 * k: 2.5 shows 2, 5.0 shows 5. The twelfth
    // reaches 30, which PlayThrough limits to the last frame, 29.
    const std::vector<int64_t> expected = {2, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 29};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(WaitUntilDone(clip));
}

TEST_F(ClipTest, PackedAlphaKeepsBothHalves)
{
    clipgen::ClipSpec spec;
    spec.width = 128;
    spec.height = 64;
    spec.frames = 2;
    spec.packedAlpha = true;
    spec.alphaLevel = 200;
    Clip* clip = Open(spec, 0, true);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Width(), 128u);
    Frame* frame = WaitForFrame(clip);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ColourIndex(*frame, true), 0);
    // Column 96 is the middle of the right half, which holds alpha as grey: level 200 is 0xC8 in
    // each channel. Rows 8 and 56 show that it has no black band.
    EXPECT_TRUE(Near(PixelAt(*frame, 96, 8), 0xC8C8C8)) << std::hex << PixelAt(*frame, 96, 8);
    EXPECT_TRUE(Near(PixelAt(*frame, 96, 56), 0xC8C8C8)) << std::hex << PixelAt(*frame, 96, 56);
}

TEST_F(ClipTest, DoneOnlyOnceTheLastFrameIsTaken)
{
    clipgen::ClipSpec spec;
    spec.frames = 4;
    spec.fps = 10;
    Clip* clip = Open(spec);
    ASSERT_NE(clip, nullptr);
    Frame* last = ShowAt(clip, 0.35);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Index(), 3);
    // The last frame is decoded and due but still queued, so the clip is not done until PopFrame.
    EXPECT_FALSE(clip->Done());
    clip->PopFrame();
    EXPECT_TRUE(WaitUntilDone(clip));
    // The clock stops at the end.
    manager_.Update(5.0f);
    EXPECT_FLOAT_EQ(clip->Time(), clip->Duration());
    EXPECT_EQ(clip->NextFrame(), nullptr);
    EXPECT_EQ(clip->AdvanceToNextFrame(), 0.0f);
}

} // namespace
