// Storyboards drawn for real on an offscreen device (64 x 64 pixels) and
// read back: a video page halfway through its fade in from black, stream
// pages of generated clips placed on the design screen (scaled up to cover
// it, or left at their own size and centred), their alpha fades, and a
// stream quad covering the whole screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/cutscene/stories/stream_storyboard.h"
#include "engine/cutscene/stories/video_storyboard.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/video/video.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/theora_stream.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/memory_script_source.h"
#include "tools/clipgen/clip_encoder.h"

namespace {

using image_test::kScreen;

using testkit::kBlack;
using testkit::kBlue;

// One white sprite over the whole screen for one second.
constexpr const char* kWhiteVideo = R"(
VideoSettings = { NativeWidth = 64, NativeHeight = 64 }
VideoObjects = {
   { Type = "sprite", Name = "white", Vis = "sprite", VisImage = "story_white.png",
     Timeline = { { Frame = 0, Pos = { 0.5, 0.5 }, Image = "story_white.png" },
                  { Frame = 29, Pos = { 0.5, 0.5 }, Image = "story_white.png" } } },
}
)";

// No panel: the pages draw their media only.
constexpr const char* kVideoPages = R"lua(VideoStoryboard = {
    { Name = "fade", Video = "story_white", UIPanel = "", FadeIn = 1, FadeOut = 1 },
})lua";

// The band clip appears twice, to set its own size against FitToScreen. The small clip's pages
// cover the combinations of the two fade flags; "plain" gives a FadeTime with neither flag, which
// must not fade, and names the page that follows it.
constexpr const char* kStreamPages = R"lua(StreamStoryboard = {
    { Name = "half", Video = "story_half", UIPanel = "" },
    { Name = "band", Video = "story_band", UIPanel = "" },
    { Name = "fitted", Video = "story_band", UIPanel = "", FitToScreen = true },
    { Name = "both", Video = "story_small", UIPanel = "", FadeIn = true, FadeOut = true, FadeTime = 2 },
    { Name = "in", Video = "story_small", UIPanel = "", FadeIn = true, FadeTime = 2 },
    { Name = "out", Video = "story_small", UIPanel = "", FadeOut = true, FadeTime = 2 },
    { Name = "plain", Video = "story_small", UIPanel = "", FadeTime = 2, Next = "in" },
})lua";

class StoryboardOffscreenTest : public image_test::ImageEnv {
protected:
    // A limit in real time, since decoding takes as long as it takes; it is reached only when
    // something has gone wrong.
    static constexpr auto kPatience = std::chrono::seconds(30);

    void SetUp() override
    {
        ImageEnv::SetUp();
        // Each test sets a screen size of its own, so the metrics are kept here first and put back
        // in TearDown.
        saved_ = math::GetScreenMetrics();
        testkit::Picture white;
        white.width = white.height = 64;
        white.argb.assign(64 * 64, 0xFFFFFFFFu);
        Write("story_white.png", testkit::MakePng(white, testkit::PngOptions()));
        files_.Put("cutscenes/story_white.lua", kWhiteVideo);
        files_.Put("video_pages.lua", kVideoPages);
        files_.Put("stream_pages.lua", kStreamPages);
        // The sizes are chosen against the screens the tests set: 683 x 384 is half of 1366 x 768
        // both ways, 1366 x 384 has its full width and half its height, and 32 x 32 is half of 64
        // x 64. The small clip is the one played to its end.
        WriteClip("video/story_half.ogv", 683, 384, 2);
        WriteClip("video/story_band.ogv", 1366, 384, 2);
        WriteClip("video/story_small.ogv", 32, 32, 4);
    }
    void TearDown() override
    {
        // The storyboards are locals of the tests and are gone by now. The cached entries and then
        // the stream manager are released while the device still exists; the base class comes
        // last.
        cutscene::VFXEntryCacheSet::Get().Clear(false);
        TheoraStream::DestroyManager();
        math::SetScreenSize(saved_.width, saved_.height);
        ImageEnv::TearDown();
    }

    // Returns void because the ASSERT macros need it: on a failed encoding the function returns at
    // once and no clip is written.
    void WriteClip(const std::string& name, uint32_t width, uint32_t height, uint32_t frames)
    {
        clipgen::ClipSpec spec;
        spec.width = width;
        spec.height = height;
        spec.frames = frames;
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(clipgen::EncodeClip(spec, &bytes, &error)) << error;
        Write(name, bytes);
    }

    // Runs the video kit's clock and the storyboard until `done` holds;
    // false when patience runs out.
    template <typename Done> static bool RunUntil(cutscene::CutsceneStoryboard& story, Done done)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            // The manager advances before the storyboard, by the same step, so the page's update
            // sees the stream as it stands after that step. The condition is tested after both.
            TheoraStream::UpdateManager(0.05f);
            story.Update(0.05f);
            if (done())
                return true;
            // Gives other threads time to run between steps. A pass moves the clock by 0.05
            // seconds but waits only about 2 milliseconds, so clips normally play faster than real
            // time.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // The clear colour is the caller's, so it can be one the page should hide: pixels the page
    // fails to cover then show it. If the scene cannot begin, an empty picture comes back and the
    // callers' width check fails.
    testkit::Picture Frame(cutscene::CutsceneStoryboard& story, uint32_t clear)
    {
        if (!g_->BeginScene())
            return {};
        g_->SetDefaultStates();
        g_->Clear(clear, 1.0f, 0, true, false, false);
        story.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        End();
        return dev_.Read();
    }

    testkit::MemoryScriptSource files_;
    math::ScreenMetrics saved_;
};

TEST_F(StoryboardOffscreenTest, AVideoPageHalfwayThroughItsFadeInIsMidGrey)
{
    math::SetScreenSize(kScreen, kScreen);
    cutscene::StoryboardData pages("video_pages.lua");
    cutscene::VideoStoryboard story(pages);
    ASSERT_TRUE(story.Start("fade"));
    ASSERT_NE(story.video, nullptr);
    // A step of zero runs the page's update without moving the fade, so the first picture is its
    // very start: black, and not the blue it was cleared to.
    story.Update(0.0f);
    const testkit::Picture black = Frame(story, kBlue);
    ASSERT_EQ(black.width, kScreen);
    EXPECT_TRUE(testkit::NearColour(black.At(32, 32) | 0xFF000000u, kBlack, 2)) << std::hex << black.At(32, 32);

    // Half of the one-second fade: white at 0.5 is 127.5, about 0x80 in each channel, hence the
    // small tolerance. The probes lie near two corners and at the centre, as the picture must be
    // even all over.
    story.Update(0.5f);
    const testkit::Picture half = Frame(story, kBlue);
    for (const auto& [x, y] : {std::pair{2u, 2u}, std::pair{32u, 32u}, std::pair{61u, 60u}})
        EXPECT_TRUE(testkit::NearColour(half.At(x, y) | 0xFF000000u, 0xFF808080u, 2))
            << x << ", " << y << ": " << std::hex << half.At(x, y);
}

TEST_F(StoryboardOffscreenTest, AStreamIsScaledToCoverTheDesignScreenOrCentredAtItsOwnSize)
{
    // Larger than the 64 x 64 device, which does not matter here: nothing is drawn, and only the
    // placement found by Start is checked.
    math::SetScreenSize(1366, 768);
    cutscene::StreamStoryboardData pages("stream_pages.lua");
    struct Case {
        const char* page;
        math::Vec2 offset, size;
    };
    // Offsets and sizes are fractions of the screen. For the band, 384 / 768 gives a height of
    // 0.5, and (1 - 0.5) / 2 leaves 0.25 above it.
    const Case cases[] = {
        {"half", {0.0f, 0.0f}, {1.0f, 1.0f}},  // 683 x 384, scaled by 2
        {"band", {0.0f, 0.25f}, {1.0f, 0.5f}}, // 1366 x 384: as it is, centred
        {"fitted", {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        cutscene::StreamStoryboard story(pages);
        ASSERT_TRUE(story.Start(c.page));
        ASSERT_NE(story.stream, nullptr);
        EXPECT_FALSE(story.stream->IsLooping());
        EXPECT_TRUE(story.stream->IsPaused()) << "until the first update";
        EXPECT_NEAR(story.offset.x, c.offset.x, 1e-5f);
        EXPECT_NEAR(story.offset.y, c.offset.y, 1e-5f);
        EXPECT_NEAR(story.size.x, c.size.x, 1e-5f);
        EXPECT_NEAR(story.size.y, c.size.y, 1e-5f);
    }
}

TEST_F(StoryboardOffscreenTest, TheFadesSetTheQuadsAlphaAtEitherEnd)
{
    math::SetScreenSize(kScreen, kScreen);
    cutscene::StreamStoryboardData pages("stream_pages.lua");
    struct Case {
        const char* page;
        // The fade in is time / 2 and the fade out (10 - time) / 2, both held between 0 and 1. So
        // "in" at 0.5 gives 0.25, "out" at 8.5 gives 1.5 / 2 = 0.75, and "out" at 11, past the
        // end, stays at 0 and does not go negative.
        float time, alpha;
    };
    // Two-second fades on a stream of ten seconds.
    const Case cases[] = {
        {"both", 0.0f, 0.0f}, {"both", 1.0f, 0.5f},  {"both", 2.0f, 1.0f}, {"both", 5.0f, 1.0f},
        {"both", 9.0f, 0.5f}, {"both", 10.0f, 0.0f}, {"in", 0.5f, 0.25f},  {"in", 9.0f, 1.0f},
        {"out", 0.0f, 1.0f},  {"out", 8.5f, 0.75f},  {"out", 11.0f, 0.0f}, {"plain", 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(c.time));
        cutscene::StreamStoryboard story(pages);
        ASSERT_TRUE(story.Start(c.page));
        // Duration and time are written by hand after Start, so the alpha can be asked for at any
        // moment without playing the clip, which has only four frames.
        story.duration = 10.0f;
        story.time = c.time;
        EXPECT_NEAR(story.GetAlpha(), c.alpha, 1e-5f);
    }
}

TEST_F(StoryboardOffscreenTest, AStreamQuadCoversTheScreenAndThePageEndsWithItsStream)
{
    math::SetScreenSize(kScreen, kScreen);
    cutscene::StreamStoryboardData pages("stream_pages.lua");
    cutscene::StreamStoryboard story(pages);
    ASSERT_TRUE(story.Start("plain"));
    // There is no picture to draw until a first frame has been decoded, so the page runs until the
    // stream has one.
    ASSERT_TRUE(RunUntil(story, [&] { return story.stream->HasFrame(); }));
    EXPECT_NEAR(story.size.x, 1.0f, 1e-5f) << "32 x 32 on 64 x 64 is scaled by 2";
    const testkit::Picture shown = Frame(story, kBlue);
    ASSERT_EQ(shown.width, kScreen);
    // The clip's top quarter is a black band; below it the frame's colour.
    for (const auto& [x, y] : {std::pair{1u, 1u}, std::pair{62u, 3u}, std::pair{32u, 10u}})
        EXPECT_TRUE(testkit::NearColour(shown.At(x, y) | 0xFF000000u, kBlack, 12))
            << x << ", " << y << ": " << std::hex << shown.At(x, y);
    // The band is 8 of the clip's 32 rows, 16 on the screen after scaling, so these probes start
    // at row 20. Which frame is showing depends on how decoding went, so the colour of any frame
    // will do.
    for (const auto& [x, y] : {std::pair{1u, 62u}, std::pair{62u, 62u}, std::pair{32u, 40u}, std::pair{1u, 20u}}) {
        const uint32_t pixel = shown.At(x, y) & 0xFFFFFFu;
        EXPECT_GE(clipgen::FrameIndexOfColour(pixel, 16), 0) << x << ", " << y << ": " << std::hex << pixel;
    }

    // The stream does not loop, so it runs out, and the storyboard moves on to the page that
    // "plain" gives as Next. The condition asks for the page by name and does not touch the
    // stream, which belongs to the page being left.
    ASSERT_TRUE(RunUntil(story, [&] { return story.GetCurrentPage()->Name == "in"; }))
        << "the four-frame stream ends and the next page follows";
}

} // namespace
