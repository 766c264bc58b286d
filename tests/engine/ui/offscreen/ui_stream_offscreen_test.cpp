// The stream widget drawing its clip on a real offscreen device (64 x 64
// pixels) with clips decoded for real: a tall clip in the square widget
// stands between empty bars, a wide one is cropped and fills the widget.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/theora_stream.h"
#include "engine/ui/widgets/ui_movie.h"
#include "tests/engine/render/image_env.h"
#include "tools/clipgen/clip_encoder.h"
#include "tests/support/colours.h"

namespace {

using image_test::kScreen;

using testkit::kBlack;

class StreamOffscreenTest : public image_test::ImageEnv {
protected:
    void TearDown() override
    {
        stream_.ClearStreams();
        TheoraStream::DestroyManager();
        ImageEnv::TearDown();
    }
    void WriteClip(const std::string& name, uint32_t width, uint32_t height)
    {
        clipgen::ClipSpec spec;
        spec.width = width;
        spec.height = height;
        spec.frames = 4;
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(clipgen::EncodeClip(spec, &bytes, &error)) << error;
        Write(name, bytes);
    }
    // Starts the clip and waits (generously) for its first frame in the
    // texture; then one frame of the widget, read back.
    testkit::Picture Show(const std::string& clip)
    {
        stream_.Init("Trailers", {0.0f, 0.0f}, {1.0f, 1.0f});
        stream_.AddStream(clip, nullptr);
        stream_.Tick(0.0f);
        TheoraStream* playing = stream_.GetClip();
        EXPECT_NE(playing, nullptr);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (playing && !playing->HasFrame() && std::chrono::steady_clock::now() < until) {
            playing->IsReady();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!Begin(kBlack))
            return {};
        stream_.Render(false);
        End();
        return dev_.Read();
    }
    static bool ShowsFirstFrame(uint32_t argb) { return clipgen::FrameIndexOfColour(argb & 0xFFFFFFu, 20) == 0; }

    ui::UIStreamWidget stream_;
};

TEST_F(StreamOffscreenTest, ATallClipStandsBetweenBarsAndAWideOneIsCropped)
{
    WriteClip("video/tall.ogv", 32, 64);
    const testkit::Picture tall = Show("video/tall.ogv");
    ASSERT_EQ(tall.width, kScreen);
    // Half the width, centred; the top quarter of a frame is its black band.
    const uint32_t y = kScreen * 3 / 4;
    EXPECT_EQ(tall.At(4, y) | 0xFF000000u, kBlack);
    EXPECT_EQ(tall.At(59, y) | 0xFF000000u, kBlack);
    EXPECT_TRUE(ShowsFirstFrame(tall.At(20, y)));
    EXPECT_TRUE(ShowsFirstFrame(tall.At(43, y)));
    stream_.ClearStreams();

    WriteClip("video/wide.ogv", 64, 32);
    const testkit::Picture wide = Show("video/wide.ogv");
    ASSERT_EQ(wide.width, kScreen);
    EXPECT_TRUE(ShowsFirstFrame(wide.At(1, y)));
    EXPECT_TRUE(ShowsFirstFrame(wide.At(62, y)));
}

} // namespace
