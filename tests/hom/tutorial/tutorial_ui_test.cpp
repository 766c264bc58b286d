// The tutorial message overlay on a 1366 x 768 screen: its bubble beside a
// widget or a room item, the logged anchor failures, the bubble pushed into
// the visible part of the screen, fixed points with the renderer's border
// offset; then, on the real overlay stack, which clicks close it and which
// it takes, and the abort check box, question and switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/app/window_handler_win32.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "hom/dialogs/dialog_runtime.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_conditions.h"
#include "hom/tutorial/hom_tutorial_messages.h"
#include "hom/tutorial/hom_tutorial_ui.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/clicks_kit.h"
#include "tests/hom/tutorial/tutorial_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace homtut {
namespace {

// The bubble 0.3 x 0.15 at (0.35, 0.4), its controls inside it; the panel
// itself a speck in the corner.
constexpr const char* kPanel = R"(Panel = { Name = "tutorial", Pos = { 0, 0 }, Size = { 0.001, 0.001 }, Children = {
  { Name = "main_panel", Pos = { 0.35, 0.4 }, Size = { 0.3, 0.15 }, Children = {
    { Name = "portrait", Pos = { 0.01, 0.01 }, Size = { 0.05, 0.05 } },
    { Name = "TextBubble", Pos = { 0.07, 0.01 }, Size = { 0.2, 0.08 } },
    { Name = "abort_check", Type = "CheckBox", Pos = { 0.01, 0.1 }, Size = { 0.03, 0.03 } },
    { Name = "abort_btn", Pos = { 0.05, 0.1 }, Size = { 0.08, 0.04 } },
    { Name = "close_btn", Pos = { 0.2, 0.1 }, Size = { 0.08, 0.04 } },
    { Name = "ok_icon", Pos = { 0.15, 0.1 }, Size = { 0.03, 0.03 }, Tags = "button[Close]" } } } } })";
// The numbers give the expected places beside map_btn: its left edge is at 0.8 and its lower edge
// at 0.02 + 0.06 = 0.08.
constexpr const char* kHud = R"(Panel = { Name = "hud", Pos = { 0, 0 }, Size = { 1, 0.1 }, Children = {
  { Name = "map_btn", Pos = { 0.8, 0.02 }, Size = { 0.1, 0.06 } } } })";
constexpr const char* kYesNo = R"(Panel = { Name = "Yesno", Size = { 1, 1 }, Children = {
  { Name = "YesNoText", Size = { 0.5, 0.1 } }, { Name = "YesWidget", Pos = { 0.2, 0.6 }, Size = { 0.2, 0.1 } },
  { Name = "NoWidget", Pos = { 0.6, 0.6 }, Size = { 0.2, 0.1 } } } })";

// Each row stands for one case. MessageX and MessageY are offsets from the anchor when MessagePos
// is given and a point on the screen when it is not; 0.02 is a fraction of the screen, while 20 or
// 683 are pixels. "UI[hud:gone]" is well formed, as the prefix ignores case and a colon separates
// like the bar, so it gets as far as the widget lookup.
constexpr const char* kRecords =
    "{ Name = 'beside_map', Type = 'message', MessagePos = 'ui[hud|map_btn]', MessageX = 20 },"
    "{ Name = 'above_lamp', Type = 'message', MessagePos = 'item[lamp]', MessageY = 0.02 },"
    "{ Name = 'one_name', Type = 'message', MessagePos = 'ui[hud]' },"
    "{ Name = 'no_panel', Type = 'message', MessagePos = 'ui[gone|map_btn]' },"
    "{ Name = 'no_widget', Type = 'message', MessagePos = 'UI[hud:gone]' },"
    "{ Name = 'no_item', Type = 'message', MessagePos = 'item[ghost]' },"
    "{ Name = 'bad_kind', Type = 'message', MessagePos = 'box[lamp]' },"
    "{ Name = 'no_data', Type = 'message', MessagePos = 'ui[]' },"
    "{ Name = 'near_right', Type = 'message', MessageX = 0.85, MessageY = 0.5 },"
    "{ Name = 'near_left', Type = 'message', MessageX = 0.02, MessageY = 0.5 },"
    "{ Name = 'near_bottom', Type = 'message', MessageX = 0.5, MessageY = 0.95 },"
    "{ Name = 'at_fraction', Type = 'message', MessageX = 0.25, MessageY = 0.4 },"
    "{ Name = 'at_pixels', Type = 'message', MessageX = 683, MessageY = 384 },"
    "{ Name = 'at_border', Type = 'message', MessageX = 40, MessageY = 20 },"
    "{ Name = 'open', Type = 'message', Message = 'Hello', Image = 'ui/face.png', Next = 'after' },"
    "{ Name = 'listed', Type = 'message', WhiteList = 'key;map_btn', Next = 'after' },"
    "{ Name = 'fixed', Type = 'message', DisableAbort = true },"
    "{ Name = 'keyed', Type = 'message', EndConditionSet = 'keyword[tour_over]' },"
    "{ Name = 'over', Type = 'message_over', Message = 'Over', Next = 'after' },"
    "{ Name = 'other', Type = 'message', Message = 'Other' },"
    "{ Name = 'talk', Type = 'dialog', Message = 'no_scene', Next = 'after' },"
    "{ Name = 'talk_until', Type = 'dialog', Message = 'no_scene', EndConditionSet = 'keyword[talked]', Next = 'after' },"
    "{ Name = 'after', Type = 'wait' }";

// "x, y" to four places, for comparing places.
std::string Text(const math::Vec2& v)
{
    // Rounding to four places hides float noise, and a failed comparison prints both points
    // readably.
    char text[64];
    std::snprintf(text, sizeof text, "%.4f, %.4f", v.x, v.y);
    return text;
}

// --- Placement ------------------------------------------------------------------------------

class TutorialUIPlacementTest : public ::testing::Test {
protected:
    TutorialUIPlacementTest()
    {
        files.Put("ui/tutorial.ui", kPanel);
        files.Put("ui/hud.ui", kHud);
        ui::UIManager::Get().LoadPanel("ui/tutorial.ui");
        ui::UIManager::Get().LoadPanel("ui/hud.ui");
        data.Use(kRecords);
    }
    ~TutorialUIPlacementTest() override
    {
        // The overlay works on the panel's widgets, so it goes before ClearAll removes them. The
        // window offsets are static and would shift the bubbles of later tests if left set.
        overlay.reset();
        ui::UIManager::Get().ClearAll();
        WindowHandler::offsetX = WindowHandler::offsetY = 0;
    }
    // The bubble's place once the record's message opened.
    math::Vec2 Placed(const std::string& name)
    {
        tutorial::TutorialInfo* record = tutorial::TutorialData::Get().Find(name);
        EXPECT_NE(record, nullptr) << name;
        // Closing puts the panel's layout back, so the next record starts from the bubble's place
        // at (0.35, 0.4) and not from where the last one moved it. It has to come before the
        // assignment below, which builds the new overlay while the old one still exists.
        if (overlay)
            overlay->Close("");
        overlay = std::make_unique<hom::HOMTutorialUI>(record, hom::HOMTutorialUI::kPanel);
        overlay->Open("", "");
        // A point off the screen stands for a missing bubble, so the caller's comparison fails
        // instead of a null being followed.
        return overlay->GetBubble() ? overlay->GetBubble()->GetPos() : math::Vec2(-1.0f, -1.0f);
    }

    testkit::RecordingGraphics gfx;
    itemkit::ScreenSize screen{1366, 768};
    testkit::MemoryScriptSource files;
    TutorialData data{files};
    testkit::LogCapture log;
    std::unique_ptr<hom::HOMTutorialUI> overlay;
    // The size of one pixel as a fraction of the screen: 20 pixels across are 20 / 1366, about
    // 0.0146.
    const float px = 1.0f / 1366.0f, py = 1.0f / 768.0f;
};

TEST_F(TutorialUIPlacementTest, TheBubbleGoesToTheSideOfItsAnchorWithMoreRoom)
{
    // The button's left edge at 0.8: left of it, 20 pixels away; below it.
    math::Vec2 at = Placed("beside_map");
    // The button spans 0.8 to 0.9, so there is more room on its left. The bubble's right edge ends
    // 20 pixels short of 0.8, which puts its left edge at about 0.4854.
    EXPECT_NEAR(at.x + 0.3f, 0.8f - 20 * px, 1e-5f);
    // MessageY is not given, so the gap is zero and the bubble's top touches the button's lower
    // edge.
    EXPECT_NEAR(at.y, 0.08f, 1e-5f);

    Item lamp;
    lamp.name = "lamp";
    lamp.pos = {0.2f, 0.7f};
    lamp.size = {0.1f, 0.1f};
    // Low on the screen: above it, 0.02 away; to its right, with no gap.
    at = Placed("above_lamp");
    // The lamp spans 0.7 to 0.8 down the screen, so above has more room: the bubble's lower edge
    // is at 0.68 and its top at 0.53. Across, the lamp ends at 0.2 + 0.1 = 0.3, where the bubble
    // begins.
    EXPECT_NEAR(at.y + 0.15f, 0.7f - 0.02f, 1e-5f);
    EXPECT_NEAR(at.x, 0.3f, 1e-5f);
    EXPECT_EQ(log.Count("MessagePos"), 0) << log.All();
}

TEST_F(TutorialUIPlacementTest, AnAnchorThatCannotBeFoundIsLoggedAndTheBubbleStaysPut)
{
    // The lines quote the record's MessagePos as it was written, including its case and separator,
    // so a data author can search for it.
    const struct {
        const char* record;
        const char* line;
    } cases[] = {
        {"one_name", "Incorrect Panel and Widget naming convention for MessagePos data: ui[hud]"},
        {"no_panel", "Failed to get panel for MessagePos data: ui[gone|map_btn]"},
        {"no_widget", "Failed to get widget for MessagePos data: UI[hud:gone]"},
        {"no_item", "Failed to get room item for MessagePos data: item[ghost]"},
        {"bad_kind", "Unrecognized MessagePos data: box[lamp]"},
        {"no_data", "Incorrect MessagePos data: ui[]"},
    };
    for (const auto& c : cases) {
        const math::Vec2 at = Placed(c.record);
        EXPECT_NEAR(at.x, 0.35f, 1e-6f) << c.record;
        EXPECT_NEAR(at.y, 0.4f, 1e-6f) << c.record;
        // The log is not cleared between cases. Every expected line has its own text, so a count
        // of one still means that this record logged it, and logged it once.
        EXPECT_EQ(log.Count(c.line, util::MSG_BADDATA), 1) << c.record << "\n" << log.All();
    }
}

TEST_F(TutorialUIPlacementTest, ABubblePartlyOffScreenIsPushedIntoTheVisibleArea)
{
    // The window shows the middle eight tenths of the design area.
    WindowHandlerWin32 window;
    window.designWidth = 1000;
    window.designHeight = 768;
    // 100 of 1000 design pixels are cut off on each side, which leaves 0.1 to 0.9 visible across.
    // No vertical offset is set, so the full height from 0 to 1 stays in view.
    WindowHandler::offsetX = -100;
    // From 0.85 the bubble would reach 1.15; it is moved left until its right edge is at 0.9, so
    // it starts at 0.6.
    EXPECT_NEAR(Placed("near_right").x, 0.9f - 0.3f, 1e-5f);
    EXPECT_NEAR(Placed("near_left").x, 0.1f, 1e-5f);
    // Only the axis that overflows is corrected: 0.95 + 0.15 passes 1, so y becomes 0.85, while x
    // stays at 0.5.
    EXPECT_EQ(Text(Placed("near_bottom")), Text(math::Vec2(0.5f, 1.0f - 0.15f)));
    // Beside a lamp low on the left edge: right of it and above, kept in.
    Item lamp;
    lamp.name = "lamp";
    lamp.pos = {0.0f, 0.9f};
    lamp.size = {0.05f, 0.05f};
    // The lamp's right edge is at 0.05, outside the visible part, so x is raised to 0.1. The
    // height needs no correction: 0.9 - 0.02 - 0.15 = 0.73.
    EXPECT_EQ(Text(Placed("above_lamp")), Text(math::Vec2(0.1f, 0.9f - 0.02f - 0.15f)));
}

TEST_F(TutorialUIPlacementTest, FixedPointsAreFractionsOrPixelsAndStepOverTheRenderersBorder)
{
    EXPECT_EQ(Text(Placed("at_fraction")), Text(math::Vec2(0.25f, 0.4f)));
    // Half of 1366 and of 768, so the pixel form lands on the same kind of fraction as the row
    // above.
    EXPECT_EQ(Text(Placed("at_pixels")), Text(math::Vec2(0.5f, 0.5f)));
    // The design area cut off by 100 and 50 pixels: a point inside the cut
    // moves in by the cut; one beyond it stays.
    gfx.SetPixelOffsets(-100, -50);
    // The pixel point (40, 20) becomes (40 + 100, 20 + 50). The offsets are negative and the shift
    // is positive, so a wrong sign would show here.
    EXPECT_EQ(Text(Placed("at_border")), Text(math::Vec2(140 * px, 70 * py)));
    // The fraction is shifted by the same pixel amounts: 0.25 of 1366 is 341.5 and becomes 441.5,
    // and 0.4 of 768 is 307.2 and becomes 357.2. The middle of the screen, in the next line, does
    // not move.
    EXPECT_EQ(Text(Placed("at_fraction")), Text(math::Vec2(0.25f + 100 * px, 0.4f + 50 * py)));
    EXPECT_EQ(Text(Placed("at_pixels")), Text(math::Vec2(0.5f, 0.5f)));
}

// --- On the stack ---------------------------------------------------------------------------

class TutorialUIStackTest : public clicks::ClicksTest {
protected:
    void SetUp() override
    {
        ClicksTest::SetUp();
        files.Put("ui/tutorial.ui", kPanel);
        // Makes a second panel from the same layout by renaming it: character 18 is where the
        // eight letters of the first "tutorial" begin. Any change to the start of kPanel's text
        // has to keep that position or adjust it here.
        files.Put("ui/tutorial_over.ui", std::string(kPanel).replace(18, 8, "tutorial_over"));
        files.Put("ui/hud.ui", kHud);
        files.Put("ui/Yesno.ui", kYesNo);
        // The conditions and the steps as the policy's data-loaded stage
        // registers them; the panels come from memory.
        hom::RegisterTutorialKinds();
        // The question's layout is left out: it is only put among the files, and the popup manager
        // brings it up when the abort button is pressed.
        for (const char* file : {"ui/hud.ui", "ui/tutorial.ui", "ui/tutorial_over.ui"})
            ui::UIManager::Get().LoadPanel(file);
        data.Use(kRecords);
    }
    void TearDown() override
    {
        // The tutorial goes first so that nothing reacts to the closing overlays by moving on to
        // another step. The tick after CloseAll lets the stack carry the closing out.
        runner.reset();
        stack.CloseAll(false);
        stack.Tick(0.05f);
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        // The popup manager is shared by the whole program, so an open question, a waiting request
        // or a callback from this test would still be there in the next one.
        popups.popups.clear();
        popups.showRequests.Clear();
        popups.hideRequests.Clear();
        popups.focusPopup = nullptr;
        popups.yesCallback = popups.noCallback = gameflow::UIPopupManager::Callback();
        ui::UIManager::Get().ClearAll();
        hom::HOMRoomCache::Get().Shutdown();
        ClicksTest::TearDown();
    }
    // The tutorial started at the record; its message open on the stack.
    hom::HOMTutorialUI* Show(const std::string& name)
    {
        // Replaces any running tutorial but does not close its message. The loop stops as soon as
        // some message is open, so a test that calls this twice must run frames in between, or it
        // gets the old message back. Null means that none opened within ten frames.
        runner = std::make_unique<hom::HOMTutorial>(&state);
        runner->Start(name);
        for (int i = 0; i < 10 && !Open(); ++i) {
            runner->Update(0.05f);
            stack.Tick(0.05f);
        }
        return Open();
    }
    hom::HOMTutorialUI* Open() const
    {
        // The empty name leaves the search to the overlay kind alone, so this finds whichever
        // tutorial message the stack returns. One that is on the stack but not yet opened counts
        // as none.
        hom::HOMOverlay* top = stack.FindOverlay("", hom::HOMOverlay::kTutorial, nullptr);
        return top && top->opened ? static_cast<hom::HOMTutorialUI*>(top) : nullptr;
    }
    std::string Step() const
    {
        const tutorial::TutorialEvent* step = runner ? runner->GetCurrentEvent() : nullptr;
        return step ? step->GetInfo()->Name : "-";
    }
    // Frames in the game state's order: the tutorial, then the stack.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (runner)
                runner->Update(0.05f);
            stack.Tick(0.05f);
        }
    }
    static math::Vec2 Inside(const char* widget)
    {
        // The panel and the widget must both exist, as neither lookup is checked. Half the size is
        // added so that the point is the widget's centre and not an edge shared with its
        // neighbour.
        ui::UIWidget* found = ui::UIManager::Get().FindPanel("tutorial")->FindChild(widget);
        return found->GetPos() + found->GetSize() * 0.5f;
    }

    testkit::MemoryScriptSource files;
    TutorialData data{files};
    State state;
    // Declared after the state whose address it is given, so it is destroyed before it.
    std::unique_ptr<hom::HOMTutorial> runner;
    HOMPopupManager& stack = HOMPopupManager::Get();
};

TEST_F(TutorialUIStackTest, OpeningFillsThePanelAndClosingPutsItsLayoutBack)
{
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel("tutorial");
    // Ticked beforehand, so the unticked box below proves that opening resets it; a tick left from
    // an earlier message would otherwise end the tutorial.
    static_cast<ui::UICheckBox*>(panel->FindChild("abort_check"))->SetChecked(true);
    hom::HOMTutorialUI* shown = Show("open");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(static_cast<ui::UICheckBox*>(panel->FindChild("abort_check"))->IsChecked()) << "unchecked";
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(ui::UIManager::Get().Panels().back(), panel) << "in front";
    EXPECT_EQ(panel->FindChild("TextBubble")->GetText(), "Hello");
    EXPECT_TRUE(panel->FindChild("abort_btn")->IsVisible());
    EXPECT_TRUE(panel->FindChild("abort_check")->IsVisible());
    EXPECT_FALSE(runner->AllowsInterrupt()) << "a message shows";

    // The tagged widget closes it as the close button would.
    panel->FindChild("ok_icon")->FireEvent(ui::kEventLmbRelease);
    // Firing the event only asks for the close; the frames let the stack remove the overlay and
    // the tutorial then notice it and go on to the next step.
    Frames(3);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(Text(panel->FindChild("main_panel")->GetPos()), Text(math::Vec2(0.35f, 0.4f)));
    EXPECT_EQ(Step(), "after");
    EXPECT_TRUE(runner->AllowsInterrupt());
}

TEST_F(TutorialUIStackTest, WithoutAWhiteListAnyClickCloses)
{
    ASSERT_NE(Show("open"), nullptr);
    // The return value says whether the message keeps the click, and closing is separate from it:
    // here the room still gets the click and the message closes too.
    EXPECT_FALSE(Open()->OnClick(At(100, 100), 0)) << "a room click outside the bubble reaches the room";
    EXPECT_TRUE(Open()->closeRequested);

    // Lets the first message leave the stack, as Show would otherwise return it again with its
    // close already requested.
    Frames(3);
    ASSERT_NE(Show("open"), nullptr);
    EXPECT_TRUE(Open()->OnPanelClick(Inside("TextBubble"), 0)) << "a click on the bubble is its own";
    EXPECT_TRUE(Open()->closeRequested);
}

TEST_F(TutorialUIStackTest, AWhiteListLetsOnlyItsNamesThroughAndClosesOnThem)
{
    Give("key");
    Give("gem");
    ShowBar();
    ASSERT_NE(Show("listed"), nullptr);
    hom::HOMTutorialUI* shown = Open();
    // With a white list the bubble still takes the click, but an unlisted target no longer closes
    // the message.
    EXPECT_TRUE(shown->OnPanelClick(Inside("TextBubble"), 0)) << "blocked";
    EXPECT_FALSE(shown->closeRequested);
    EXPECT_FALSE(shown->OnPanelClick(At(2000, 2000), 0)) << "outside the panel: not its business";
    EXPECT_FALSE(shown->closeRequested);

    // The bubble over the bar: a click on the key's slot goes on to the slot.
    shown->GetBubble()->SetScreenPos(math::Vec2(0.09f, 0.8f));
    // Both slots lie under the bubble, so the list decides what happens: the gem's click is kept
    // and nothing closes, while the key's click is passed on and closes the message.
    EXPECT_TRUE(shown->OnPanelClick(SlotCentre(2), 0)) << "the gem is not listed";
    EXPECT_FALSE(shown->closeRequested);
    EXPECT_FALSE(shown->OnPanelClick(SlotCentre(1), 0)) << "the key is: its slot gets the click";
    EXPECT_TRUE(shown->closeRequested);

    Frames(3);
    ASSERT_NE(Show("listed"), nullptr);
    hom::HOMRoom* hall = hom::HOMRoomCache::Get().AcquireRoom(nullptr, false);
    auto* key = new Item(hall);
    key->name = "key";
    hall->AddItem(key);
    auto* vase = new Item(hall);
    vase->name = "vase";
    hall->AddItem(vase);
    // The hovered item is set directly, so the two clicks below use the same point and differ only
    // in the item under it. Both return false; the difference is in whether the close is
    // requested.
    hall->hoveredItems[0] = vase;
    EXPECT_FALSE(Open()->OnClick(At(100, 100), 0)) << "room clicks go to the room, which asks the lists";
    EXPECT_FALSE(Open()->closeRequested);
    hall->hoveredItems[0] = key;
    EXPECT_FALSE(Open()->OnClick(At(100, 100), 0));
    EXPECT_TRUE(Open()->closeRequested) << "the listed item under the pointer";
}

TEST_F(TutorialUIStackTest, TheAbortQuestionTakesClicksWhileOpenAndYesEndsTheTutorialAtOnce)
{
    ASSERT_NE(Show("open"), nullptr);
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel("tutorial");
    panel->FindChild("abort_btn")->FireEvent(ui::kEventLmbRelease);
    // The question belongs to the popup manager, which Frames does not tick, so it gets its own
    // tick before each frame until the stack reports a modal popup.
    for (int i = 0; i < 5 && !stack.IsModalPopupVisible(); ++i) {
        popups.Tick();
        Frames(1);
    }
    ASSERT_TRUE(stack.IsModalPopupVisible());
    EXPECT_EQ(Open() ? Open()->GetName() : "-", "open") << "the question runs over the message";
    EXPECT_FALSE(panel->IsVisible()) << "hidden while the question is open";
    // This record has no white list, so either click would normally close it. While the question
    // is open they are swallowed without that effect, so the player cannot close the message
    // behind it.
    EXPECT_TRUE(Open()->OnClick(Inside("TextBubble"), 0)) << "over the panel: taken";
    EXPECT_TRUE(Open()->OnPanelClick(At(50, 50), 0));
    EXPECT_FALSE(Open()->closeRequested);

    gameflow::UIPopup* box = popups.FindPopup("Yesno", false, false);
    ASSERT_NE(box, nullptr);
    box->FindChild("YesWidget")->FireEvent(ui::kEventLmbRelease);
    // Checked before any frame runs: the answer itself ends the tutorial, and the frames below are
    // needed only for the message to leave the stack.
    EXPECT_TRUE(runner->IsFinished()) << "ended at once";
    Frames(3);
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(TutorialUIStackTest, TheTickedCheckBoxEndsTheTutorialAtItsNextStepChange)
{
    ASSERT_NE(Show("open"), nullptr);
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel("tutorial");
    static_cast<ui::UICheckBox*>(panel->FindChild("abort_check"))->SetChecked(true);
    // Ticking the box has no effect by itself; it is read when the step changes, which closing the
    // message brings about.
    EXPECT_FALSE(runner->IsFinished());
    panel->FindChild("close_btn")->FireEvent(ui::kEventLmbRelease);
    Frames(4);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(runner->IsFinished()) << "instead of going on to after";
}

TEST_F(TutorialUIStackTest, DisableAbortHidesTheAbortControlsAndAKeywordEndsTheMessage)
{
    ASSERT_NE(Show("fixed"), nullptr);
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel("tutorial");
    EXPECT_FALSE(panel->FindChild("abort_btn")->IsVisible());
    EXPECT_FALSE(panel->FindChild("abort_check")->IsVisible());
    // A hidden control does not catch clicks, so this point counts as part of the bubble, and with
    // no white list a click there closes the message.
    EXPECT_TRUE(Open()->OnPanelClick(Inside("abort_btn"), 0)) << "where the hidden button is: the bubble";
    EXPECT_TRUE(Open()->closeRequested);
    Frames(3);

    ASSERT_NE(Show("keyed"), nullptr);
    Frames(3);
    ASSERT_NE(Open(), nullptr) << "the keyword does not hold yet";
    ASSERT_NE(HOMGameRMS::Get(), nullptr);
    // No click is made here: the message goes away because its end condition, keyword[tour_over],
    // now holds.
    HOMGameRMS::Get()->SetKeywords("tour_over", false, nullptr, true);
    Frames(3);
    EXPECT_EQ(Open(), nullptr);
}

// --- The steps -----------------------------------------------------------------------------

TEST_F(TutorialUIStackTest, AMessageStepIsDoneOnceAnyTutorialMessageItSawIsGone)
{
    ASSERT_NE(Show("open"), nullptr);
    Frames(2);
    // The cast gives access to what the step has noted so far: that its message was shown and that
    // it was seen on the stack.
    auto* step = dynamic_cast<hom::HOMTutorialMessage*>(runner->GetCurrentEvent());
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->WasShown());
    EXPECT_TRUE(step->WasSeen());
    // Another message on the stack: the step still counts it as showing.
    stack.PushOverlay(new hom::HOMTutorialUI(tutorial::TutorialData::Get().Find("other"), hom::HOMTutorialUI::kOverPanel),
                      true, "", "", "");
    Frames(2);
    // Looked up by name, because two tutorial messages are now on the stack and a search by kind
    // could return the other one.
    hom::HOMOverlay* own = stack.FindOverlay("open", hom::HOMOverlay::kTutorial, nullptr);
    ASSERT_NE(own, nullptr);
    own->closeRequested = true;
    Frames(5);
    // The step's own message has gone, yet it waits, because it looks for tutorial messages of any
    // name. Closing the other one is what lets it finish.
    EXPECT_EQ(Step(), "open");
    EXPECT_FALSE(step->AllowsInterrupt());
    stack.FindOverlay("other", hom::HOMOverlay::kTutorial, nullptr)->closeRequested = true;
    Frames(5);
    EXPECT_EQ(Step(), "after");
}

TEST_F(TutorialUIStackTest, AClickOnTheOverPanelsBubbleEndsItsStepAtOnce)
{
    runner = std::make_unique<hom::HOMTutorial>(&state);
    runner->Start("over");
    Frames(3);
    ASSERT_NE(Open(), nullptr);
    ui::UIWidget* bubble = ui::UIManager::Get().FindPanel("tutorial_over")->FindChild("main_panel");
    EXPECT_TRUE(bubble->IsVisible());
    bubble->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(runner->GetCurrentEvent()->IsDone()) << "before the overlay has gone";
    // The stack is not ticked between the click and this update, so the step cannot have waited
    // for the overlay to close.
    runner->Update(0.05f);
    EXPECT_EQ(Step(), "after");
}

TEST_F(TutorialUIStackTest, ADialogStepWithoutARoomShowsNothingAndEndsOnlyByItsEndConditions)
{
    for (const char* name : {"talk", "talk_until"}) {
        runner = std::make_unique<hom::HOMTutorial>(&state);
        runner->Start(name);
        // Twenty frames of 0.05 s make one second, in which a step that took the missing dialog
        // for a finished one would have moved on.
        Frames(20);
        EXPECT_EQ(Step(), name);
        EXPECT_EQ(stack.FindOverlay("", hom::HOMOverlay::kDialog, nullptr), nullptr);
        EXPECT_TRUE(runner->AllowsInterrupt()) << "nothing shows";
    }
    // The runner left by the loop is the one for talk_until, whose end condition this keyword
    // meets. The talk record has no such condition and would stay where it is.
    HOMGameRMS::Get()->SetKeywords("talked", false, nullptr, true);
    Frames(2);
    EXPECT_EQ(Step(), "after");
}

// Over a room, with the dialog runtimes the program installs: a scene the
// dialog data does not hold is named, no dialog is pushed, and the step
// ends.
TEST_F(TutorialUIStackTest, ADialogStepWhoseSceneIsMissingIsNamedShowsNothingAndEnds)
{
    hom::InstallDialogRuntimes(true);
    hom::HOMRoom* room = hom::HOMRoomCache::Get().AcquireRoom(&state, false);
    ASSERT_NE(room, nullptr);
    // The step needs a room that is active for the current game state; without one it would behave
    // as in the test before and never look for the scene.
    ASSERT_EQ(hom::HOMRoomCache::Get().GetActiveRoom(hom::HOMGameState::GetActive()), room);
    testkit::LogCapture log;
    runner = std::make_unique<hom::HOMTutorial>(&state);
    runner->Start("talk");
    bool pushed = false;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // Looked at after every frame, since a dialog that opened and closed again within the ten
        // frames would not be found at the end.
        pushed = pushed || stack.FindOverlay("", hom::HOMOverlay::kDialog, nullptr) != nullptr;
    }
    hom::InstallDialogRuntimes(false);
    // The count of exactly one also shows that the missing scene is not reported again on each
    // frame.
    EXPECT_EQ(log.Count("infos/tutorial.lua row talk: Message = \"no_scene\" names no dialog scene", util::MSG_BADDATA),
              1)
        << log.All();
    EXPECT_FALSE(pushed);
    EXPECT_EQ(Step(), "after") << "the step ended";
}

} // namespace
} // namespace homtut
