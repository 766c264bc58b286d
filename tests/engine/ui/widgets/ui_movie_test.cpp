// The movie and stream widgets under the real UI manager, with generated
// Theora clips decoded for real by the video kit; the recording renderer
// takes the frames without a texture. Covers the fit, the play order, the
// random bag, a clip that cannot be opened, `next`, looping and hiding.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/widgets/ui_movie.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tools/clipgen/clip_encoder.h"

namespace {

using uitest::ManagerTest;

// A stream whose frames stay in memory.
class MemoryStream : public TheoraStream {
protected:
    // Decoding goes on as usual; the empty overrides only leave out the steps that need a graphics
    // texture.
    void CreateTexture() override {}
    void CopyFrame() override {}
    void ReleaseTexture() override {}
};

// Clip events with the index the stream stood at.
struct ClipLog {
    // The cast to a stream widget is unchecked, so this callback may be set on stream widgets
    // only. It reads the index during the event, before the widget moves on.
    static void On(void* self, int32_t event, ui::UIWidget* widget)
    {
        auto* stream = static_cast<ui::UIStreamWidget*>(widget);
        static_cast<ClipLog*>(self)->events.emplace_back(event, stream->current);
    }
    // The indices come in the order of play, so a test can compare the whole sequence at once.
    std::vector<int32_t> Started() const
    {
        std::vector<int32_t> out;
        for (auto [event, index] : events)
            if (event == ui::kEventClipStarted)
                out.push_back(index);
        return out;
    }
    int Count(int32_t event) const
    {
        int n = 0;
        for (auto [e, index] : events)
            n += e == event;
        return n;
    }
    std::vector<std::pair<int32_t, int32_t>> events;
};

// Encodes three short clips once for the whole suite and keeps them in a temporary working folder,
// where the relative clip names resolve. The streams handed to the widgets decode those files
// without a texture.
class MovieTest : public ManagerTest {
protected:
    // A limit in real time, not clip time, so a slow machine has room to decode.
    static constexpr auto kPatience = std::chrono::seconds(30);

    static void SetUpTestSuite()
    {
        dir_ = new testkit::TempDir();
        folder_ = new testkit::WorkingFolder(dir_->Path());
        // Three frames at 10 per second last 0.3 seconds.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(dir_->WriteFile("video/s" + std::to_string(i) + ".ogv", Encode(3)));
    }
    static void TearDownTestSuite()
    {
        // The order matters: the video manager goes while the clip files still exist, and the
        // working folder is left before the directory under it is deleted.
        TheoraStream::DestroyManager();
        delete folder_;
        delete dir_;
    }
    static std::string Encode(uint32_t frames)
    {
        clipgen::ClipSpec spec;
        spec.frames = frames;
        spec.fps = 10;
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(clipgen::EncodeClip(spec, &bytes, &error)) << error;
        return std::string(bytes.begin(), bytes.end());
    }

    MovieTest()
    {
        // The stream is returned whether or not Load succeeded, so the widget has to notice a clip
        // that did not open.
        gfx.videoImages = [](const std::string& name) -> TheoraStream* {
            auto* stream = new MemoryStream;
            stream->Load(name);
            return stream;
        };
    }

    // Only three clip files exist, so a count above 3 would add names that cannot be opened.
    ui::UIStreamWidget* MakeStream(int count)
    {
        auto* stream = Add<ui::UIStreamWidget>("Trailers", math::Vec2(0.1f, 0.1f), math::Vec2(0.4f, 0.3f));
        for (int i = 0; i < count; ++i)
            stream->AddStream("video/s" + std::to_string(i) + ".ogv", nullptr);
        stream->SetEventCallback(ui::kEventClipStarted, &log, &ClipLog::On);
        stream->SetEventCallback(ui::kEventClipEnded, &log, &ClipLog::On);
        return stream;
    }
    // Ticks the widget and the video clock as the frame loop does until
    // the condition holds; false when patience runs out.
    static bool PlayUntil(ui::UIWidget* widget, const std::function<bool()>& condition)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            // Both clocks must advance: the widget's tick starts and ends clips, and the manager's
            // update moves the videos on. A clip of 0.3 seconds needs about six turns.
            widget->Tick(0.05f);
            TheoraStream::UpdateManager(0.05f);
            // Asked once a turn, after both updates, so a condition may also count the time
            // played.
            if (condition())
                return true;
            // Gives the decoding real time to keep up with the simulated clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    ClipLog log;
    static inline testkit::TempDir* dir_ = nullptr;
    static inline testkit::WorkingFolder* folder_ = nullptr;
};

TEST(ClipFitTest, CropsBarsOrStretches)
{
    // A widget of 0.4 x 0.3 on a 1000 x 500 screen is 400 x 150 pixels.
    const math::Vec2 widget(0.4f, 0.3f);
    // The picture fills just this part of its texture, so an uncropped clip ends at (0.5, 0.75)
    // and not at 1. Cropping a sixth from each side takes 0.5 / 6 = 0.0833 off both ends of u,
    // leaving 0.0833 to 0.4167.
    const math::Vec2 limit(0.5f, 0.75f);
    struct Case {
        const char* what;
        float p, q;
        math::Vec2 offset, size, uvMin, uvMax;
    } cases[] = {
        // 16:9 at full height is 0.2667 wide in a 0.4 widget: bars of 0.0667.
        {"narrower clip gets bars", 1280, 720, {0.0667f, 0.0f}, {0.2667f, 0.3f}, {0.0f, 0.0f}, {0.5f, 0.75f}},
        // 4:1 at full height is 0.6 wide: a third of it cropped, half each side.
        {"wider clip is cropped", 600, 150, {0.0f, 0.0f}, {0.4f, 0.3f}, {0.0833f, 0.0f}, {0.4167f, 0.75f}},
        {"near aspect is stretched", 2700, 1000, {0.0f, 0.0f}, {0.4f, 0.3f}, {0.0f, 0.0f}, {0.5f, 0.75f}},
        {"no picture keeps the widget", 0, 100, {0.0f, 0.0f}, {0.4f, 0.3f}, {0.0f, 0.0f}, {0.5f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The widget's aspect is 400 / 150 = 2.667. The clip of 2.7 is about one percent wider,
        // close enough to stretch. A width of 0 has no usable aspect and takes the widget's own
        // rectangle.
        const ui::ClipFit fit = ui::FitClip(c.p, c.q, widget, 1000.0f, 500.0f, limit);
        EXPECT_NEAR(fit.offset.x, c.offset.x, 1e-3f);
        EXPECT_NEAR(fit.size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(fit.size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(fit.uvMin.x, c.uvMin.x, 1e-3f);
        EXPECT_NEAR(fit.uvMax.x, c.uvMax.x, 1e-3f);
        EXPECT_NEAR(fit.uvMax.y, c.uvMax.y, 1e-3f);
    }
}

TEST_F(MovieTest, StreamsPlayInOrderAndWrap)
{
    ui::UIStreamWidget* stream = MakeStream(3);
    // Waiting for the fourth start covers the wrap from the last clip to the first, by which time
    // three clips have ended.
    ASSERT_TRUE(PlayUntil(stream, [&] { return log.Started().size() >= 4; }));
    EXPECT_EQ(log.Started(), (std::vector<int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(log.Count(ui::kEventClipEnded), 3);
    // Each end comes before the next start.
    ASSERT_GE(log.events.size(), 2u);
    EXPECT_EQ(log.events[0], std::make_pair(int32_t(ui::kEventClipStarted), 0));
    EXPECT_EQ(log.events[1], std::make_pair(int32_t(ui::kEventClipEnded), 0));

    // The clip is drawn between the state image and the text, fitted.
    gfx.ClearRecords();
    stream->Render(false);
    bool drewClip = false;
    for (const auto& draw : gfx.draws)
        drewClip = drewClip || draw.textures[0] == stream->GetClip();
    EXPECT_TRUE(drewClip);
}

TEST_F(MovieTest, NextCutsTheClipShortAndOrderGoesOnFromThere)
{
    ui::UIStreamWidget* stream = MakeStream(3);
    // A tick of no time is enough to open the first clip.
    stream->Tick(0.0f);
    ASSERT_EQ(log.Started(), (std::vector<int32_t>{0}));
    stream->next = 2;
    stream->Tick(0.05f);
    // The cut clip still sends its end event, with the old index, before the requested one starts.
    EXPECT_EQ(log.events[1], std::make_pair(int32_t(ui::kEventClipEnded), 0));
    EXPECT_EQ(log.Started(), (std::vector<int32_t>{0, 2}));
    // The request is used up; -1 stands for none, and without the reset the same clip would be
    // chosen again.
    EXPECT_EQ(stream->next, -1);
    ASSERT_TRUE(PlayUntil(stream, [&] { return log.Started().size() >= 3; }));
    // The order goes on from the clip that was requested: after 2 of three comes 0.
    EXPECT_EQ(log.Started().back(), 0);
}

TEST_F(MovieTest, AClipThatCannotBeOpenedLeavesTheList)
{
    auto* stream = Add<ui::UIStreamWidget>("Trailers", math::Vec2(0.1f, 0.1f), math::Vec2(0.4f, 0.3f));
    stream->AddStream("video/missing.ogv", nullptr);
    stream->AddStream("video/s1.ogv", nullptr);
    stream->AddStream("", nullptr);
    // The empty name is refused when added, while the missing file is noticed only when it is
    // opened.
    EXPECT_EQ(stream->GetStreamCount(), 2);
    testkit::LogCapture capture;
    // One tick tries the missing clip, logs it, removes it and opens the one that moves up to
    // index 0.
    stream->Tick(0.0f);
    EXPECT_TRUE(capture.Contains("Unable to find video video/missing.ogv", util::MSG_ERROR));
    ASSERT_EQ(stream->GetStreamCount(), 1);
    EXPECT_EQ(stream->streams[0].fileName, "video/s1.ogv");
    EXPECT_NE(stream->GetClip(), nullptr);
    // Alone, it loops.
    EXPECT_TRUE(stream->GetClip()->IsLooping());
}

TEST_F(MovieTest, ASingleStreamLoopsWithoutEndingAndHidingRestartsIt)
{
    ui::UIStreamWidget* stream = MakeStream(1);
    stream->Tick(0.0f);
    TheoraStream* first = stream->GetClip();
    ASSERT_NE(first, nullptr);
    // Two clip lengths of play.
    float played = 0.0f;
    // The condition adds up the time itself, 0.05 a turn. Stopping past 0.7 seconds takes in two
    // full lengths of 0.3, so the clip has passed its end at least once.
    ASSERT_TRUE(PlayUntil(stream, [&] { return (played += 0.05f) > 0.7f; }));
    EXPECT_EQ(log.Count(ui::kEventClipEnded), 0);
    EXPECT_EQ(log.Started().size(), 1u);

    stream->Hide();
    // Hiding lets the clip go at once, and the tick that follows must not open it again while the
    // widget is hidden.
    EXPECT_EQ(stream->GetClip(), nullptr);
    stream->Tick(0.05f);
    EXPECT_EQ(stream->GetClip(), nullptr);
    stream->Show();
    stream->Tick(0.05f);
    EXPECT_NE(stream->GetClip(), nullptr);
    // Showing it again opens the clip afresh, which counts as a second start.
    EXPECT_EQ(log.Started(), (std::vector<int32_t>{0, 0}));
}

TEST_F(MovieTest, TheRandomBagNeverRepeatsTheLastClipAcrossARefill)
{
    ui::UIStreamWidget* stream = MakeStream(2);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        math::CrtSrand(seed);
        stream->randomBag.clear();
        // With the bag empty and clip 1 played last, the refill must not hand out 1 first, so 0
        // comes and then the 1 left over. A pick that ignored the last clip would pass a seed
        // about half the time, and hardly all 20.
        stream->current = 1;
        EXPECT_EQ(stream->PickRandom(), 0) << seed;
        EXPECT_EQ(stream->PickRandom(), 1) << seed;
    }
    stream->AddStream("video/s2.ogv", nullptr);
    // Emptied so that the next pick refills it with three clips instead of two.
    stream->randomBag.clear();
    std::vector<int32_t> picks{stream->PickRandom(), stream->PickRandom(), stream->PickRandom()};
    // The order is random, so sorting leaves the one fixed rule: a bag gives out each clip once.
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, (std::vector<int32_t>{0, 1, 2}));
    // Puts back the seed that the C library starts with, so later tests do not depend on this one.
    math::CrtSrand(1);
}

TEST_F(MovieTest, MoviesEndOnceUnlessTheyLoopAndLayoutsMakeBothKinds)
{
    ui::UIWidget* panel = Load("ui/movies.ui", R"(Panel = { Name = "P", Pos = {0, 0}, Size = {1, 1}, Children = {
        { Type = "Movie", Name = "Once", Pos = {0, 0}, Size = {0.4, 0.3}, Clip = "video/s0.ogv", Looping = false },
        { Type = "Movie", Name = "Loop", Pos = {0, 0.5}, Size = {0.4, 0.3}, Clip = "video/s1.ogv" },
        { Type = "Stream", Name = "S", Pos = {0.5, 0}, Size = {0.4, 0.3}, RandomStream = 1,
          Streams = { "video/s0.ogv", 7, "video/s2.ogv" } } } })");
    ASSERT_NE(panel, nullptr);
    auto* once = dynamic_cast<ui::UIMovieWidget*>(panel->FindChild("Once"));
    auto* loop = dynamic_cast<ui::UIMovieWidget*>(panel->FindChild("Loop"));
    auto* stream = dynamic_cast<ui::UIStreamWidget*>(panel->FindChild("S"));
    ASSERT_TRUE(once && loop && stream);
    EXPECT_TRUE(stream->randomStream);
    // The number 7 among the names is skipped, leaving two streams.
    EXPECT_EQ(stream->GetStreamCount(), 2);
    ASSERT_NE(once->GetClip(), nullptr);
    EXPECT_FALSE(once->IsLooping());
    // No Looping key was given, so a movie loops by default.
    EXPECT_TRUE(loop->IsLooping());

    int onceEnded = 0, loopEnded = 0;
    once->SetEventCallback(ui::kEventClipEnded, &onceEnded, [](void* n, int32_t, ui::UIWidget*) { ++*(int*)n; });
    loop->SetEventCallback(ui::kEventClipEnded, &loopEnded, [](void* n, int32_t, ui::UIWidget*) { ++*(int*)n; });
    // The panel's tick reaches its children, so both movies play. The one that does not loop drops
    // its clip when it ends.
    ASSERT_TRUE(PlayUntil(panel, [&] { return once->GetClip() == nullptr; }));
    EXPECT_EQ(onceEnded, 1);
    EXPECT_EQ(loopEnded, 0);
    gfx.ClearRecords();
    once->Render(false);
    // With the clip gone and no state image set, nothing is left to draw.
    EXPECT_TRUE(gfx.draws.empty());
}

} // namespace
