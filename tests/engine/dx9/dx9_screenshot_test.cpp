// Screenshots taken at the end of a frame: PNG and half-size JPEG files that
// decode to the drawn picture, shots kept in memory, and failures that are
// reported and never handed to the callback as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "platform/d3dx9/image_decode.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using dx9test::NearRgb;
using dx9test::Rig;

// The two colours differ in all three channels, and red and blue differ within each, so swapped
// halves or swapped channels both show up.
constexpr uint32_t kLeft = 0xFFC02010u;
constexpr uint32_t kRight = 0xFF1040E0u;

struct Received {
    int calls = 0;
    bool succeeded = false;
    std::string path;
    uint32_t width = 0, height = 0, format = 0, size = 0;
    std::vector<uint8_t> pixels;
};

// Copies the request into the Received behind userData, so a test can check it after the frame is
// over. The count adds up over several requests: a shot that is not served leaves it at 0, and a
// test that reuses one Received sees 1, 2, 3.
void Record(ScreenshotRequest* request)
{
    Received* received = static_cast<Received*>(request->userData);
    ++received->calls;
    received->succeeded = request->succeeded;
    received->path = request->path;
    received->width = request->width;
    received->height = request->height;
    received->format = request->format;
    received->size = request->size;
    received->pixels = request->pixels;
}

// B G R A bytes of one decoded pixel as 0xAARRGGBB.
uint32_t PixelAt(const d3dx9::PixelLevel& level, uint32_t x, uint32_t y)
{
    // Rows are tightly packed at four bytes a pixel: in a level 64 wide, pixel (2, 1) starts at
    // byte (64 + 2) * 4 = 264.
    const uint8_t* p = &level.bgra[(size_t(y) * level.width + x) * 4];
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

class Dx9ScreenshotTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a rig without a device.
    void SetUp() override { ASSERT_TRUE(rig_.Error().empty()) << rig_.Error(); }

    // A frame with a left half and a right half in two colours, during
    // which a shot is asked for.
    void DrawFrameWithShot(const std::string& name, uint8_t flags)
    {
        ASSERT_TRUE(rig_.Begin(kLeft));
        ScreenVertex v[6];
        // Position and size are fractions of the screen: x 0.5 and width 0.5 of 64 pixels cover
        // columns 32 to 63. The clear has already coloured the rest.
        Graphics::BuildQuad(math::Vec2(0.5f, 0.0f), math::Vec2(0.5f, 1.0f), math::Vec2(0, 0), math::Vec2(1, 1), kRight,
                            v);
        rig_.G().SetTexture(0, nullptr);
        rig_.G().DrawArray(v, 6, kPrimTriangleList);
        // Asked for while the frame is open; the shot is taken and Record called by the time End
        // returns, so received_ can be checked straight away.
        rig_.G().RequestScreenshot(name, flags, Record, &received_);
        rig_.End();
        EXPECT_EQ(rig_.G().screenshot, nullptr); // served, whatever happened
    }

    // A decoding error marks the test as failed but still returns the image, so callers assert the
    // number of surfaces before they use At.
    d3dx9::DecodedImage Decode(const std::string& relative)
    {
        const std::string bytes = folder_.ReadFile(relative);
        d3dx9::DecodedImage image;
        EXPECT_EQ(d3dx9::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &image),
                  d3dx9::Result::Ok)
            << relative;
        return image;
    }

    Rig rig_;
    testkit::TempDir folder_;
    Received received_;
};

TEST_F(Dx9ScreenshotTest, PngFileDecodesToTheDrawnPicture)
{
    testkit::LogCapture log;
    DrawFrameWithShot(folder_.Join("shot.any"), 0);
    ASSERT_EQ(received_.calls, 1);
    EXPECT_TRUE(received_.succeeded);
    // The requested name ended in .any: the extension is replaced by that of the format, not added
    // to it.
    EXPECT_EQ(received_.path, folder_.Join("shot.png"));
    EXPECT_TRUE(log.Contains("Saving screenshot at " + folder_.Join("shot.png")));
    EXPECT_EQ(received_.width, 64u);
    EXPECT_EQ(received_.height, 64u);

    const d3dx9::DecodedImage image = Decode("shot.png");
    ASSERT_EQ(image.surfaces.size(), 1u);
    const d3dx9::PixelLevel& level = image.At(0, 0);
    ASSERT_EQ(level.width, 64u);
    ASSERT_EQ(level.height, 64u);
    // Read back after the shot as the reference. PNG loses nothing, so the tolerance is 0.
    const testkit::Picture drawn = rig_.Read();
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x)
            ASSERT_TRUE(NearRgb(PixelAt(level, x, y), drawn.At(x, y), 0)) << x << "," << y;
    EXPECT_TRUE(NearRgb(PixelAt(level, 10, 10), kLeft, 0));
    EXPECT_TRUE(NearRgb(PixelAt(level, 50, 10), kRight, 0));
}

TEST_F(Dx9ScreenshotTest, HalfSizeJpegFile)
{
    DrawFrameWithShot(folder_.Join("small"), ScreenshotRequest::kJpeg | ScreenshotRequest::kHalfSize);
    ASSERT_EQ(received_.calls, 1);
    EXPECT_TRUE(received_.succeeded);
    EXPECT_EQ(received_.path, folder_.Join("small.jpg"));
    EXPECT_EQ(received_.width, 32u);
    const d3dx9::DecodedImage image = Decode("small.jpg");
    ASSERT_EQ(image.surfaces.size(), 1u);
    const d3dx9::PixelLevel& level = image.At(0, 0);
    ASSERT_EQ(level.width, 32u);
    ASSERT_EQ(level.height, 32u);
    // JPEG is lossy, hence the tolerance of 8. At half size the colours meet at column 16, and
    // columns 5 and 26 lie well away from the blur around that edge.
    EXPECT_TRUE(NearRgb(PixelAt(level, 5, 16), kLeft, 8)) << std::hex << PixelAt(level, 5, 16);
    EXPECT_TRUE(NearRgb(PixelAt(level, 26, 16), kRight, 8)) << std::hex << PixelAt(level, 26, 16);
}

TEST_F(Dx9ScreenshotTest, InMemoryShotKeepsThePixelsAndWritesNoFile)
{
    DrawFrameWithShot(folder_.Join("kept"), ScreenshotRequest::kInMemory | ScreenshotRequest::kHalfSize);
    ASSERT_EQ(received_.calls, 1);
    EXPECT_TRUE(received_.succeeded);
    EXPECT_FALSE(folder_.Exists("kept.png"));
    EXPECT_EQ(received_.width, 32u);
    EXPECT_EQ(received_.format, 4u); // bytes per pixel
    EXPECT_EQ(received_.size, 32u * 32u * 4u);
    ASSERT_EQ(received_.pixels.size(), received_.size);
    // Row 16, columns 2 and 30 of a 32-pixel-wide picture: bytes 2056 and 2168, one in each half.
    // The bytes are in B, G, R order.
    const uint8_t* left = &received_.pixels[(16 * 32 + 2) * 4];
    const uint8_t* right = &received_.pixels[(16 * 32 + 30) * 4];
    EXPECT_TRUE(NearRgb(uint32_t(left[2]) << 16 | uint32_t(left[1]) << 8 | left[0], kLeft, 0));
    EXPECT_TRUE(NearRgb(uint32_t(right[2]) << 16 | uint32_t(right[1]) << 8 | right[0], kRight, 0));
}

TEST_F(Dx9ScreenshotTest, AShotThatCannotBeSavedIsReportedAsAFailure)
{
    testkit::LogCapture log;
    // The parent folders do not exist and are not created for the shot, so writing the file fails.
    DrawFrameWithShot(folder_.Join("missing/folder/shot"), 0);
    EXPECT_EQ(received_.calls, 1);
    EXPECT_FALSE(received_.succeeded);
    EXPECT_TRUE(received_.pixels.empty());
    EXPECT_TRUE(log.Contains("Unable to save screenshot " + folder_.Join("missing/folder/shot.png"), util::MSG_ERROR))
        << log.All();

    // TakeScreenshot answers for itself too.
    rig_.G().RequestScreenshot(folder_.Join("missing/again"), 0, Record, &received_);
    // Called directly, with no frame open. received_ is not reset between the requests, so calls
    // goes on from 1, and the success that follows shows that a failed shot does not block the
    // next.
    EXPECT_FALSE(rig_.G().TakeScreenshot());
    EXPECT_EQ(received_.calls, 2);
    EXPECT_FALSE(received_.succeeded);
    rig_.G().RequestScreenshot(folder_.Join("fine"), 0, Record, &received_);
    EXPECT_TRUE(rig_.G().TakeScreenshot());
    EXPECT_EQ(received_.calls, 3);
    EXPECT_TRUE(received_.succeeded);
    EXPECT_TRUE(folder_.Exists("fine.png"));
}

TEST_F(Dx9ScreenshotTest, OnlyTheLastRequestOfAFrameIsServed)
{
    Received first;
    ASSERT_TRUE(rig_.Begin(kLeft));
    rig_.G().RequestScreenshot(folder_.Join("first"), 0, Record, &first);
    // Replaces the pending request: the first one's callback is not called, not even with a
    // failure, and its file is not written.
    rig_.G().RequestScreenshot(folder_.Join("second"), 0, Record, &received_);
    rig_.End();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(received_.calls, 1);
    EXPECT_FALSE(folder_.Exists("first.png"));
    EXPECT_TRUE(folder_.Exists("second.png"));
}

} // namespace
