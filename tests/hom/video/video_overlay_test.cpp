// The video overlay with generated clips on the real offscreen device: a
// video embedded in front of a room item and forgotten when the room
// removes its helper; drawn over the interface; clicks that may or may not
// skip a cutscene entry; a panel whose bottom piece alone slides in and
// out, the overlay closing half a second after the clip ends; a second
// video overlay replacing the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/effect_entries.h"
#include "engine/ui/ui_widget.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation/video_data.h"
#include "hom/video/hom_video_overlay.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/video/video_kit.h"
#include "tools/clipgen/clip_encoder.h"

namespace {

// Opaque black. OR-ing a pixel with it sets the alpha byte, so comparisons against it look at the
// colour bits alone.
constexpr uint32_t kBlack = 0xFF000000u;

constexpr const char* kRows = R"(
VideoOverlay = {
  { Name = "square", Type = "stream", EmbedItem = "painting" },
  { Name = "wide", Type = "stream", RenderOverUI = 1 },
  { Name = "framed", Type = "stream", UIPanel = "frame_panel", Text = "caption[Look];nowhere[x]" },
  { Name = "locked", DisableSkip = 1 },
}
)";

// A room item that draws nothing.
class PlainItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// A cutscene entry that notes skip requests.
class Entry : public ui::EffectEntry {
public:
    void Start() override {}
    void Advance(float) override {}
    void Draw(const math::Vec2&, float) override {}
    int32_t FrameCount() const override { return 100; }
    int32_t CurrentFrame() const override { return 0; }
    float Progress() const override { return 0.0f; }
    bool CanSkip() const override { return canSkip; }
    void SetCanSkip(bool on) override { canSkip = on; }
    void RequestSkip() override { ++skips; }
    bool canSkip = false;
    int skips = 0;
};

// Installs itself as the source of cutscene entries for as long as it lives. Declare it before the
// overlays in a test: locals are destroyed in reverse order, so the overlays then go while the
// source is still installed.
class Entries : public ui::EffectEntrySource {
public:
    Entries() { Install(this); }
    ~Entries() override { Install(nullptr); }
    ui::EffectEntry* Acquire(const std::string& type, const std::string&) override
    {
        // Other types get no entry. `last` is a plain pointer to the newest entry and the next
        // call overwrites it, so a test that loads two overlays has to keep the first pointer
        // itself.
        return type == "video" ? (last = new Entry) : nullptr;
    }
    void Release(ui::EffectEntry* entry) override { delete static_cast<Entry*>(entry); }
    Entry* last = nullptr;
};

// Puts one room with one item beside the base fixture's screen and overlay stack. Tests that need
// only the overlay hold it in a unique_ptr and call it directly; tests of opening, closing and
// replacing push it on the stack and tick that.
class VideoOverlayTest : public videokit::VideoTest {
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        Write("video/framed.ogv", videokit::Clip(64, 48, 10));
        homkit::ReadRows<hom::VideoOverlayData>(kRows);
        room.name = "study";
        painting = new PlainItem(&room);
        painting->Init("painting", "", 0, 0, 32, 32, 5, "");
        room.AddItem(painting);
    }
    // The base fixture is torn down first, while the room's items still exist. After that the
    // fixture deletes what is left in both of the room's lists, so a test must not delete an item
    // it leaves there.
    void TearDown() override
    {
        VideoTest::TearDown();
        // Loops over a copy, so a destructor that changes `room.items` cannot upset the iteration.
        for (hom::HOMItem* item : std::vector<hom::HOMItem*>(room.items))
            delete item;
        room.items.clear();
        for (hom::HOMItem* item : room.killedItems)
            delete item;
        room.killedItems.clear();
    }

    // The caller takes the raw pointer over. A failed load is reported but the overlay is still
    // returned, so the test goes on with it.
    hom::HOMVideoOverlay* Load(const std::string& name, const std::string& type = "")
    {
        auto* overlay = new hom::HOMVideoOverlay();
        EXPECT_TRUE(overlay->Load(name, type));
        return overlay;
    }
    bool HasFrame(hom::HOMVideoOverlay& overlay)
    {
        // The step just polls the stream and ignores the time passed; the overlay itself is not
        // ticked while waiting for the first frame.
        return RunUntil([&](float) { overlay.stream->IsReady(); }, [&] { return overlay.stream->HasFrame(); });
    }
    // Whether anything was drawn in the middle of the screen.
    template <typename Draw> bool Draws(Draw draw)
    {
        EXPECT_TRUE(Begin());
        draw();
        End();
        // Alpha doesn't count: 0x00000000 and 0xFF000000 both mean nothing was drawn, while
        // 0x00FF0000 becomes 0xFFFF0000 and counts as drawn.
        return (Screen(32, 40, 1, 1)[0] | kBlack) != kBlack;
    }

    hom::HOMRoom room;
    hom::HOMItem* painting = nullptr;
};

TEST_F(VideoOverlayTest, AnEmbeddedVideoIsDrawnInFrontOfItsItemUntilTheRoomRemovesItsHelper)
{
    // The type passed here contradicts the row's "stream" on purpose, to see which one is used.
    std::unique_ptr<hom::HOMVideoOverlay> overlay(Load("square", "video"));
    EXPECT_EQ(overlay->playType, "stream") << "the row's type wins";
    overlay->EmbedInRoom(&room);
    hom::VideoOverlayRenderHelper* helper = overlay->renderHelper;
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->name, "_square_render_helper");
    // One less than the 5 the painting was initialised with.
    EXPECT_EQ(helper->layer, 4);
    EXPECT_EQ(helper->GetKindName(), "__video_overlay_render_helper");
    const auto& items = room.items;
    EXPECT_GT(std::find(items.begin(), items.end(), helper), std::find(items.begin(), items.end(), painting))
        << "drawn after the item";
    // Without a decoded frame the next check would pass for the wrong reason: nothing would be
    // drawn whoever was responsible for drawing it.
    ASSERT_TRUE(HasFrame(*overlay));
    EXPECT_FALSE(Draws([&] { overlay->Render({0.0f, 0.0f}, 1.0f); })) << "the helper draws it, not the stack";
    EXPECT_TRUE(Draws([&] { helper->RenderBody({0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f); }));

    // The helper is removed in two steps, marked here and collected by the room on the next line.
    // `helper` is not used after that; the overlay must have dropped its own pointer too.
    helper->Kill();
    room.CollectRemovedItems(true);
    EXPECT_EQ(overlay->renderHelper, nullptr);
    EXPECT_TRUE(Draws([&] { overlay->Render({0.0f, 0.0f}, 1.0f); })) << "on as a plain overlay";
    EXPECT_TRUE(overlay->skippable);
}

TEST_F(VideoOverlayTest, RenderOverUIDrawsOnTopAndNotWithTheRoom)
{
    std::unique_ptr<hom::HOMVideoOverlay> overlay(Load("wide"));
    overlay->EmbedInRoom(&room);
    EXPECT_EQ(overlay->renderHelper, nullptr) << "no embed item and layer -1";
    ASSERT_TRUE(HasFrame(*overlay));
    // The same ready frame is offered to both passes, so the difference between the two results
    // comes from the row's RenderOverUI alone.
    EXPECT_FALSE(Draws([&] { overlay->Render({0.0f, 0.0f}, 1.0f); }));
    EXPECT_TRUE(Draws([&] { overlay->RenderTop({0.0f, 0.0f}, 1.0f); }));
}

TEST_F(VideoOverlayTest, ClicksSkipACutsceneEntryUnlessTheRowDisablesIt)
{
    Entries entries;
    std::unique_ptr<hom::HOMVideoOverlay> locked(Load("locked"));
    ASSERT_NE(entries.last, nullptr);
    // Kept because loading the second overlay below replaces `entries.last`.
    Entry* lockedEntry = entries.last;
    EXPECT_FALSE(lockedEntry->canSkip);
    // A locked overlay still reports the click as handled; that no skip was requested shows in the
    // counter below.
    EXPECT_TRUE(locked->OnClick({0.5f, 0.5f}, 0)) << "taken all the same";
    EXPECT_TRUE(locked->OnButtonClick(0, {0.5f, 0.5f}, 0));
    EXPECT_EQ(lockedEntry->skips, 0);

    // No row has this name, so the defaults apply: no row pointer, type "video", and skipping
    // allowed.
    std::unique_ptr<hom::HOMVideoOverlay> free(Load("unlisted"));
    EXPECT_EQ(free->row, nullptr);
    EXPECT_EQ(free->playType, "video");
    EXPECT_TRUE(entries.last->canSkip);
    free->OnClick({0.5f, 0.5f}, 1);
    EXPECT_EQ(entries.last->skips, 0) << "a flagged click does not skip";
    free->OnClick({0.5f, 0.5f}, 0);
    EXPECT_EQ(entries.last->skips, 1);
    EXPECT_EQ(free->Hint(0), 3);
}

TEST_F(VideoOverlayTest, ABottomPieceSlidesInAndOutAndTheOverlayClosesHalfASecondAfterTheEnd)
{
    files.Put("ui/frame_panel.ui",
              "Panel = { Name = \"frame_panel\", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {"
              " { Name = \"panel_bottom\", Pos = { 0, 0.75 }, Size = { 1, 0.25 } },"
              " { Name = \"caption\", Pos = { 0, 0 }, Size = { 1, 0.1 } } } }");
    hom::HOMVideoOverlay* overlay = Load("framed");
    // Asks for both animations and a backdrop to show that the overlay drops them in favour of its
    // own sliding piece.
    stack.PushOverlay(overlay, true, "slide", "slide", "dim");
    stack.Tick(0.05f);
    ASSERT_TRUE(overlay->opened);
    EXPECT_EQ(overlay->animation, nullptr) << "no animation or backdrop, whatever was asked";
    EXPECT_EQ(overlay->backdrop, nullptr);
    ASSERT_EQ(overlay->panels.size(), 1u);
    ui::UIWidget* bottom = overlay->panels[0]->widget;
    EXPECT_EQ(overlay->panels[0]->name, "panel_bottom");
    // The row's Text also names "nowhere", which the layout doesn't have; the overlay opens all
    // the same and the caption is filled in.
    EXPECT_EQ(overlay->panel->FindChild("caption")->GetText(), "Look");
    const float shownY = overlay->panels[0]->inPos.y;
    EXPECT_EQ(overlay->panels[0]->GetState(), ui::UIGenSlidingPanel::kSlidingIn);
    // The layout puts the piece at 0.75 * 64 = 48, so a position above 64 is past the bottom edge
    // of the screen.
    EXPECT_GT(bottom->GetPos().y, 64.0f) << "starts a screen below";

    ASSERT_TRUE(RunUntil([&](float dt) { stack.Tick(dt); }, [&] { return overlay->closeRequested; }));
    EXPECT_EQ(overlay->panels[0]->GetState(), ui::UIGenSlidingPanel::kSlidingOut);
    // 0.3 s is less than the half second the overlay waits, so it must still be on the stack with
    // its piece below the resting place.
    stack.Tick(0.3f);
    EXPECT_NE(stack.FindOverlay("video", -1, nullptr), nullptr) << "still sliding out";
    EXPECT_GT(bottom->GetLocalPos().y, shownY);
    // Another 0.9 s takes the total to 1.2 s, well past the wait.
    for (int i = 0; i < 3; ++i)
        stack.Tick(0.3f);
    EXPECT_EQ(stack.FindOverlay("video", -1, nullptr), nullptr);
    // The overlay has left the stack, so these checks go through `bottom` and `shownY`, taken
    // while it was open. The widget must be back in place and its panel hidden, ready for the next
    // use of the same layout.
    EXPECT_FLOAT_EQ(bottom->GetLocalPos().y, shownY) << "the piece goes back where the layout put it";
    EXPECT_FALSE(bottom->GetRoot()->IsVisible());
}

TEST_F(VideoOverlayTest, ASecondVideoOverlayReplacesTheFirst)
{
    hom::HOMVideoOverlay* first = Load("wide");
    stack.PushOverlay(first, true, "", "", "");
    stack.Tick(0.05f);
    ASSERT_EQ(stack.FindOverlay("video", -1, nullptr), first);
    hom::HOMVideoOverlay* second = Load("square");
    stack.PushOverlay(second, true, "", "", "");
    // Several short ticks give the stack time to close the first overlay and open the second.
    // `first` is not touched from here on.
    for (int i = 0; i < 4; ++i)
        stack.Tick(0.05f);
    ASSERT_EQ(stack.entries.size(), 1u);
    EXPECT_EQ(stack.entries.front().overlay, second);
}

} // namespace
