// The stream item on an offscreen device with clips made here (64 x 48,
// frames of known colours under a black band at the top): a clip that does
// not loop stops on its last frame and reports its end once; a paused item
// keeps its frame and asks for no cutscene bars; leaving the room gives the
// clip back and the next visibility refresh reopens it; without "CanClick"
// the item is never hit; a file that yields no frame logs once and shows
// the item's own picture.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/theora_stream.h"
#include "engine/util/log.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/video/hom_item_stream.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/rooms/hom_room.h"
#include "hom/services/hom_video_bars_links.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/log_capture.h"
#include "tests/support/offscreen_device.h"
#include "tools/clipgen/clip_encoder.h"

namespace {

using image_test::kScreen;

constexpr uint32_t kFrameCount = 6;
constexpr const char* kItems = R"(
Items = {
  { Name = "reel", IsVisible = 1, IsActive = 1, Properties = "NoLoop" },
  { Name = "loop", IsVisible = 1, IsActive = 1, Properties = "CanClick" },
  { Name = "blank", IsVisible = 1, IsActive = 1, Properties = "CanClick" },
}
)";
constexpr const char* kScenes = R"(
NonInteractiveScenes = {}
Cutscenes = { "reel", "loop" }
)";

std::vector<uint8_t> Clip()
{
    clipgen::ClipSpec spec;
    spec.frames = kFrameCount;
    spec.fps = 10;
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(clipgen::EncodeClip(spec, &bytes, &error)) << error;
    return bytes;
}

class StreamItemOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        homkit::ReadRows<hom::ItemData>(kItems);
        homkit::ReadRows<hom::NonInteractiveScenesData>(kScenes);
        // The video registry is read once per process: every test's folder
        // holds every clip.
        const std::vector<uint8_t> clip = Clip();
        Write("video/reel.ogv", clip);
        Write("video/loop.ogv", clip);
        Write("video/blank.ogv", std::vector<uint8_t>(64, 0x2A));
        testkit::Picture green;
        green.width = green.height = 8;
        green.argb.assign(64, 0xFF00FF00u);
        Write("room/blank.png", testkit::MakePng(green, testkit::PngOptions()));
        room.folder = "room";
        // The stream asks for the bars as the program hands them to it.
        hom::VideoBarsLinks::Install(&hom::HOMVideoBarsLinks::Get());
        hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kAnimationSignal).Subscribe(this, &CountEnd, nullptr);
    }
    void TearDown() override
    {
        hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kAnimationSignal).Unsubscribe(this);
        hom::VideoBarsLinks::Install(nullptr);
        hom::HOMCutsceneBars::Get().Reset();
        ImageEnv::TearDown();
    }

    static void CountEnd(hom::HOMItem* item, void* self, void*)
    {
        auto* test = static_cast<StreamItemOffscreenTest*>(self);
        if (item == test->item)
            ++test->ends;
    }

    // Made as the room makes it; its first tick, shown, loads the clip.
    void Make(const char* name, const char* image = "")
    {
        item = new hom::HOMItemStream(&room);
        item->Init(name, image, 0, 0, kScreen, kScreen, 0, "");
        room.AddItem(item);
        item->Tick(0.0f);
    }
    TheoraStream* Stream() const { return item->stream.get(); }

    // One frame of the game: the video kit's clock, then the item.
    void Step(float dt)
    {
        TheoraStream::UpdateManager(dt);
        item->Tick(dt);
    }
    // Steps until the condition holds; generous, the decoder runs on its own threads.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.05f)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    uint32_t DrawnPixel()
    {
        EXPECT_TRUE(Begin(0xFF000000u));
        Graphics::Get()->SetDefaultStates();
        item->Render({0.0f, 0.0f}, 1.0f);
        End();
        return Screen(kScreen / 2, kScreen * 3 / 4, 1, 1)[0] | 0xFF000000u;
    }
    static bool IsFrame(uint32_t pixel, uint32_t index)
    {
        return testkit::NearColour(pixel, 0xFF000000u | clipgen::FrameColour(index), 24);
    }

    hom::HOMRoom room;
    hom::HOMItemStream* item = nullptr;
    int ends = 0;
};

TEST_F(StreamItemOffscreenTest, NoLoopStopsOnTheLastFrameAndReportsOnce)
{
    Make("reel");
    ASSERT_NE(Stream(), nullptr);
    EXPECT_FALSE(Stream()->IsLooping());
    ASSERT_TRUE(StepUntil([&] { return ends > 0; }));
    for (int i = 0; i < 20; ++i)
        Step(0.05f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Stream()->IsDone());
    const uint32_t pixel = DrawnPixel();
    EXPECT_TRUE(IsFrame(pixel, kFrameCount - 1)) << std::hex << pixel;
}

TEST_F(StreamItemOffscreenTest, APausedItemKeepsItsFrameAndShowsNoBars)
{
    Make("loop");
    ASSERT_TRUE(StepUntil([&] { return Stream()->HasFrame() && Stream()->position > 0.15f; }));
    EXPECT_TRUE(hom::HOMCutsceneBars::Get().HasRequests()) << "a listed scene plays under the bars";
    item->Paused = true;
    Step(0.05f);
    const float held = Stream()->position;
    const uint32_t before = DrawnPixel();
    for (int i = 0; i < 10; ++i) {
        Step(0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FLOAT_EQ(Stream()->position, held);
    EXPECT_EQ(DrawnPixel(), before);
    EXPECT_FALSE(hom::HOMCutsceneBars::Get().HasRequests());
}

TEST_F(StreamItemOffscreenTest, LeavingTheRoomReleasesTheClipAndTheNextRefreshReopensIt)
{
    Make("loop");
    ASSERT_TRUE(StepUntil([&] { return Stream()->HasFrame(); }));
    item->ReservedHookB();
    EXPECT_FALSE(Stream()->HoldsClip());
    item->ReservedHookA();
    EXPECT_FALSE(Stream()->HoldsClip()) << "nothing reopens before the refresh";
    item->RefreshVisibility(true);
    EXPECT_TRUE(Stream()->HoldsClip());
    EXPECT_TRUE(StepUntil([&] { return Stream()->HasFrame(); }));
}

TEST_F(StreamItemOffscreenTest, OnlyCanClickItemsAreHit)
{
    Make("reel");
    EXPECT_FALSE(item->HitTest({0.5f, 0.5f}));
    Make("loop");
    EXPECT_TRUE(item->HitTest({0.5f, 0.5f}));
    EXPECT_FALSE(item->HitTest({1.5f, 0.5f}));
}

TEST_F(StreamItemOffscreenTest, AFileWithoutAFrameLogsOnceAndShowsTheItemsPicture)
{
    testkit::LogCapture log;
    Make("blank", "blank.png");
    for (int i = 0; i < 5; ++i)
        Step(0.05f);
    EXPECT_EQ(log.Count("Current stream does not have valid frame", util::MSG_WARNING), 1) << log.All();
    EXPECT_EQ(DrawnPixel(), 0xFF00FF00u);
}

} // namespace
