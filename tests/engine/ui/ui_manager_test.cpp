// The UI manager: loading panels and the steps around it, the panel list,
// input routing under the capture, over an open list and through the
// panels, drag and drop, tooltips, the frame with its pausing panels and
// window cursors, drawing, and widgets that go while the manager points at
// them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/lists/popup_list.h"
#include "engine/ui/movers/ui_mover.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

using uitest::ManagerTest;

// An open list over the screen, as the drop-down registers itself.
class DropList : public ui::UIWidget, public ui::PopupList {
public:
    bool IsListOpen() const override { return open; }
    // Only the flag and the count change here. The list does not unregister itself, so when the
    // popup test later finds popupWidget null, the manager cleared it.
    void CloseList() override
    {
        open = false;
        ++closes;
    }
    bool OnPress(const math::Vec2& pos, int32_t button) override
    {
        ++presses;
        // The press is counted before the base class sees it, so presses grows whether or not the
        // list takes the press.
        return UIWidget::OnPress(pos, button);
    }

    // A new list counts as open from the start, so a test only has to register it with SetPopup.
    bool open = true;
    int closes = 0;
    int presses = 0;
};

// Counts presses and releases; answers as told.
class Target : public ui::UIWidget {
public:
    bool OnPress(const math::Vec2& pos, int32_t button) override
    {
        ++presses;
        // The base class is asked first, so the short circuit never skips its own press handling.
        // With takes false, its answer passes through unchanged.
        return UIWidget::OnPress(pos, button) || takes;
    }
    bool OnRelease(const math::Vec2& pos, int32_t button) override
    {
        ++releases;
        return UIWidget::OnRelease(pos, button) || takes;
    }
    bool takes = false;
    int presses = 0;
    int releases = 0;
};

// Sums the time steps it ticks with.
class Ticker : public ui::UIWidget {
public:
    bool Tick(float dt) override
    {
        // This is the step handed to this panel, which can differ from the one given to
        // manager.Tick. The pausing test reads that difference.
        sum += dt;
        return UIWidget::Tick(dt);
    }
    float sum = 0.0f;
};

class UIManagerTest : public ManagerTest {
protected:
    // Has the shape of the loadProgress callback. The cast is unchecked, so the data pointer set
    // beside it must be the address of an int.
    static void CountCall(void* counter) { ++*static_cast<int*>(counter); }
};

TEST_F(UIManagerTest, APanelLoadsOnceAndABrokenFileFailsOnce)
{
    testkit::LogCapture log;
    int progress = 0;
    manager.loadProgress = &CountCall;
    manager.loadProgressData = &progress;
    ui::UIWidget* panel = Load("ui/menu.ui", R"lua(Panel = { Name = "Menu", Children = { { Name = "Play" } } })lua");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(manager.LoadPanel("ui/menu.ui"), panel);
    EXPECT_EQ(manager.Panels().size(), 1u);
    EXPECT_EQ(files.Reads("ui/menu.ui"), 2); // read again; the panel of its name answers
    EXPECT_TRUE(panel->isTopLevel);
    EXPECT_TRUE(panel->loadedAsPanel);
    EXPECT_EQ(panel->sourceFile, "ui/menu.ui");
    EXPECT_EQ(log.Count("UI panel Menu loaded from file ui/menu.ui", util::MSG_LOAD), 1) << log.All();

    const struct {
        const char* file;
        const char* text;
    } broken[] = {
        {"ui/syntax.ui", "Panel = { Name = "},
        {"ui/nopanel.ui", "Other = {}"},
        {"ui/notable.ui", "Panel = 3"},
        {"ui/missing.ui", nullptr},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.file);
        // Cleared for each file, so the count below covers this file's two attempts alone.
        log.Clear();
        if (b.text)
            files.Put(b.file, b.text);
        EXPECT_EQ(manager.LoadPanel(b.file), nullptr);
        // The second request for a failed file returns null without reading it or logging again.
        // That is why two calls leave one error and one read, even for the file that does not
        // exist.
        EXPECT_EQ(manager.LoadPanel(b.file), nullptr);
        EXPECT_EQ(log.Count(std::string("Unable to load UI panel ") + b.file + "!", util::MSG_ERROR), 1)
            << log.All();
        EXPECT_EQ(files.Reads(b.file), 1);
    }
    // Mended, a file that failed is tried again once the interface is
    // cleared, as at the end of a run of the game.
    files.Put("ui/missing.ui", R"(Panel = { Name = "Found" })");
    // Putting the file in place does not undo the remembered failure; ClearAll does, as the next
    // load shows.
    EXPECT_EQ(manager.LoadPanel("ui/missing.ui"), nullptr) << "not while the interface stands";
    manager.ClearAll();
    ui::UIWidget* found = manager.LoadPanel("ui/missing.ui");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetName(), "Found");
    log.Clear();
    EXPECT_EQ(manager.LoadPanel(""), nullptr);
    EXPECT_EQ(log.Count("Unable to load empty UI file!", util::MSG_ERROR), 1);
    // The menu file is asked for twice, the four broken files twice each, the mended file once
    // before and once after ClearAll, and the empty name once: 2 + 8 + 2 + 1 = 13. Loads that fail
    // or are refused still make their step.
    EXPECT_EQ(progress, 13); // one step at the start of every load
}

TEST_F(UIManagerTest, TheTipsPanelLoadsApart)
{
    testkit::LogCapture log;
    const char* const tips = R"lua(Panel = { Name = "_TipsPanel",
        Children = { { Name = "TIP_A", Size = { 0.2, 0.1 } }, { Name = "TIP_B" } } })lua";
    // Null does not mean failure here. The tips panel is kept apart from the panel list and is
    // reached through TipsPanel().
    EXPECT_EQ(Load("ui/tips.ui", tips), nullptr);
    ui::UIWidget* first = manager.TipsPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(manager.Panels().empty());
    // Loading hides the tips one by one, so none shows until the pointer picks it.
    EXPECT_FALSE(first->FindChild("TIP_A")->IsVisible());
    EXPECT_FALSE(first->FindChild("TIP_B")->IsVisible());
    EXPECT_EQ(log.Count("TIPS panel loaded from file ui/tips.ui", util::MSG_LOAD), 1);
    // A second file replaces the first.
    EXPECT_EQ(Load("ui/tips2.ui", tips), nullptr);
    // The panel is fetched anew, because the pointer in first belongs to the replaced one and must
    // not be used after the second load.
    EXPECT_NE(manager.TipsPanel(), nullptr);
    EXPECT_EQ(manager.TipsPanel()->sourceFile, "ui/tips2.ui");
}

TEST_F(UIManagerTest, ALoadedPanelIsLinkedAdaptedFittedAndVaried)
{
    // Made for 800 x 600 and shown on 1000 x 500: horizontal places and
    // widths shrink about the centre.
    ui::UIWidget* panel = Load("ui/wide.ui", R"lua(
        System = { AssetWidth = 800, AssetHeight = 600 }
        Panel = { Name = "Wide", Size = { 1, 1 }, Children = {
            { Name = "Box", Pos = { 0.25, 0.5 }, Size = { 0.5, 0.25 }, Next = "Corner" },
            { Name = "Corner", Size = { 0.1, 0.1 }, SnapToHorz = "right", SnapToVert = "bottom" },
        } })lua");
    ASSERT_NE(panel, nullptr);
    ui::UIWidget* box = panel->FindChild("Box");
    // The numbers fit a factor of 800 / 1000 = 0.8 about x = 0.5. The left edge lies 0.25 from the
    // centre, which becomes 0.2 and so 0.3; the width 0.5 becomes 0.4. The vertical place stays at
    // 0.5.
    EXPECT_NEAR(box->GetPos().x, 0.3f, 1e-5f);
    EXPECT_NEAR(box->GetSize().x, 0.4f, 1e-5f);
    EXPECT_NEAR(box->GetPos().y, 0.5f, 1e-5f);
    EXPECT_NEAR(panel->GetSize().x, 1.0f, 1e-6f); // the panel itself stays
    ui::UIWidget* corner = panel->FindChild("Corner");
    // Place and size are added to give the far edge, so the check holds whatever width the
    // adaptation left the corner.
    EXPECT_NEAR(corner->GetPos().x + corner->GetSize().x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner->GetPos().y + corner->GetSize().y, 1.0f, 1e-5f);
    // The file gives only Box a Next; loading fills in the link back from Corner.
    EXPECT_EQ(corner->prev, "Box");
    // Every widget is registered, the panel before its children in file order, while variants and
    // the links panel are handled once for the whole panel.
    EXPECT_EQ(variants.registered, (std::vector<std::string>{"Wide", "Box", "Corner"}));
    EXPECT_EQ(variants.varied, std::vector<std::string>{"Wide"});
    EXPECT_EQ(shell.attached, std::vector<std::string>{"Wide"});

    // Without version tags no variants apply; the links panel still attaches.
    shell.versionTags = false;
    ASSERT_NE(Load("ui/other.ui", R"lua(Panel = { Name = "Other" })lua"), nullptr);
    EXPECT_EQ(variants.varied.size(), 1u);
    EXPECT_EQ(shell.attached.size(), 2u);

    // Refitting follows the shell's screen rectangle and is announced.
    int refits = 0;
    // The address of refits is both the subscriber's key and the counter. The same key must be
    // unsubscribed before this local goes out of scope.
    manager.refitted.Subscribe(&refits, [](ui::UIManager*, void* n, void*) { ++*static_cast<int*>(n); }, nullptr);
    shell.screenMax = math::Vec2(0.8f, 0.9f);
    manager.FitPanelsToScreen(false, nullptr);
    EXPECT_NEAR(corner->GetPos().x + corner->GetSize().x, 0.8f, 1e-5f);
    EXPECT_EQ(refits, 1);
    manager.refitted.Unsubscribe(&refits);
}

TEST_F(UIManagerTest, PanelsKeepTheirOrder)
{
    ui::UIWidget* a = Add("A", {0, 0}, {1, 1});
    ui::UIWidget* b = Add("B", {0, 0}, {1, 1});
    ui::UIWidget* c = Add("C", {0, 0}, {1, 1});
    auto order = [&] {
        std::string names;
        for (ui::UIWidget* panel : manager.Panels())
            names += panel->GetName();
        return names;
    };
    manager.BringToFront(a);
    // The end of the list is the front: A moves from first to last.
    EXPECT_EQ(order(), "BCA");
    manager.SendToBack(c);
    EXPECT_EQ(order(), "CBA");
    manager.PlaceBelow(a, b);
    // PlaceBelow puts A directly before B, so CBA becomes CAB.
    EXPECT_EQ(order(), "CAB");
    c->Hide();
    b->Hide();
    int32_t index = -1;
    // In CAB both C and B are hidden, so the topmost visible panel is A at index 1. Hidden panels
    // keep their places and still count in the index. With false, the last entry answers even
    // though it is hidden.
    EXPECT_EQ(manager.TopPanel(true, &index), a);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(manager.TopPanel(false), b);
    // Panels are found by name without regard to case.
    EXPECT_EQ(manager.FindPanel("c"), c);
    EXPECT_EQ(manager.PanelIndex(b), 2);
    // With false the widget is only taken off the list and the caller owns it, hence the delete
    // below. The second call finds nothing to remove and leaves b alive, although it asks for
    // deletion.
    EXPECT_TRUE(manager.RemovePanel(b, false));
    EXPECT_FALSE(b->isTopLevel);
    EXPECT_FALSE(manager.RemovePanel(b, true));
    delete b;
    EXPECT_EQ(order(), "CA");
}

TEST_F(UIManagerTest, TheCaptureTakesEveryPointerEventUntilItsRelease)
{
    auto* near = Add<Target>("near", {0.1f, 0.1f}, {0.2f, 0.2f});
    auto* far = Add<Target>("far", {0.6f, 0.6f}, {0.2f, 0.2f});
    manager.SetCapture(near);
    // The point lies inside far and outside near, so only the capture can bring the press and the
    // release to near.
    Click(0.7f, 0.7f);
    EXPECT_EQ(near->presses, 1);
    EXPECT_EQ(near->releases, 1);
    EXPECT_EQ(far->presses, 0);
    EXPECT_EQ(manager.captureWidget, nullptr); // the release ended it
    Click(0.7f, 0.7f);
    EXPECT_EQ(far->presses, 1);

    // Switching the manager off releases the capture with a release.
    manager.SetCapture(far);
    manager.SetEnabled(false);
    // One release came from the click above, the other from the manager as it was switched off
    // while far held the capture.
    EXPECT_EQ(far->releases, 2);
    EXPECT_EQ(manager.captureWidget, nullptr);
    Click(0.7f, 0.7f);
    EXPECT_EQ(far->presses, 1);
    manager.SetEnabled(true);
    // Hiding the capture's panel drops it too.
    manager.SetCapture(near);
    near->Hide();
    EXPECT_EQ(manager.captureWidget, nullptr);
}

TEST_F(UIManagerTest, AnOpenListTakesThePointerAndClosesOnAPressElsewhere)
{
    auto* under = Add<Target>("under", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* list = Add<DropList>("list", {0.1f, 0.1f}, {0.2f, 0.4f});
    manager.SendToBack(list); // below the other panel, yet first to hear
    manager.SetPopup(list);
    Click(0.2f, 0.2f);
    EXPECT_EQ(list->presses, 1);
    EXPECT_EQ(under->presses, 0);
    // Outside the list, which spans 0.1 to 0.3 across and 0.1 to 0.5 down, but inside the panel
    // under it.
    Click(0.8f, 0.8f);
    EXPECT_EQ(list->closes, 1);
    EXPECT_EQ(manager.popupWidget, nullptr);
    EXPECT_EQ(under->presses, 0); // the press that closed the list went nowhere else
    // A registered list that is closed lets presses elsewhere through.
    list->open = false;
    manager.SetPopup(list);
    Click(0.8f, 0.8f);
    EXPECT_EQ(under->presses, 1);
    // Only closing an open list ends its registration; one that was already closed stays
    // registered.
    EXPECT_EQ(manager.popupWidget, list);
}

TEST_F(UIManagerTest, PanelsHearInputFromTheTopUntilOneTakesIt)
{
    auto* bottom = Add<Target>("bottom", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* top = Add<Target>("top", {0.0f, 0.0f}, {1.0f, 1.0f});
    Click(0.5f, 0.5f);
    EXPECT_EQ(top->presses, 1);
    // Neither target takes the press yet, so it passes through top and reaches bottom.
    EXPECT_EQ(bottom->presses, 1);
    top->takes = true;
    Click(0.5f, 0.5f);
    EXPECT_EQ(top->presses, 2);
    EXPECT_EQ(bottom->presses, 1);
    // Switched off or without input, nobody hears anything.
    manager.inputEnabled = false;
    Click(0.5f, 0.5f);
    manager.inputEnabled = true;
    manager.enabled = false;
    Click(0.5f, 0.5f);
    manager.enabled = true;
    EXPECT_EQ(top->presses, 2);
    EXPECT_TRUE(manager.IsOverUI({0.5f, 0.5f}) == false); // nothing clickable
    top->blockAll = true;
    EXPECT_TRUE(manager.IsOverUI({0.5f, 0.5f}));
    EXPECT_EQ(manager.WidgetAt({0.5f, 0.5f}, true, nullptr), top);
    // The last argument names a widget to pass over: without top, bottom answers at the same
    // point.
    EXPECT_EQ(manager.WidgetAt({0.5f, 0.5f}, false, top), bottom);
}

TEST_F(UIManagerTest, ADropThatNothingTakesPutsTheWidgetBack)
{
    ui::UIWidget* board = Add("board", {0.0f, 0.0f}, {1.0f, 1.0f});
    ui::UIWidget* frame = Add("frame", {0.1f, 0.1f}, {0.5f, 0.5f}, board);
    ui::UIWidget* piece = Add("piece", {0.1f, 0.1f}, {0.1f, 0.1f}, frame);
    piece->canDrag = true;
    auto drag = [&](float toX, float toY) {
        // The piece stands at 0.1 + 0.1 = 0.2 on the screen and is 0.1 wide, so this grabs it in
        // the middle.
        MoveTo(0.25f, 0.25f);
        Press();
        Frame(0.016f);
        // Halfway to the target, so the drag sees a move between the press and the final place,
        // with a frame after each step.
        MoveTo(0.5f * (0.25f + toX), 0.5f * (0.25f + toY));
        Frame(0.016f);
        MoveTo(toX, toY);
        Frame(0.016f);
        Release();
        Frame(0.016f);
    };
    drag(0.8f, 0.7f);
    EXPECT_NEAR(piece->GetPos().x, 0.2f, 1e-6f); // back where it stood, inside its parent
    EXPECT_NEAR(piece->GetPos().y, 0.2f, 1e-6f);
    EXPECT_EQ(manager.draggedWidget, nullptr);

    // A drop event that handles it leaves the widget where it was dropped.
    int drops = 0;
    piece->SetEventCallback(ui::kEventDrop, &drops, [](void* n, int32_t, ui::UIWidget*) { ++*static_cast<int*>(n); });
    drag(0.8f, 0.7f);
    EXPECT_EQ(drops, 1);
    // The piece ends 0.01 left of the pointer, at 0.79, although it was grabbed 0.05 in from its
    // left edge. The grab point plays no part in where it is held.
    EXPECT_NEAR(piece->GetPos().x, 0.8f - 0.01f, 1e-6f);
    EXPECT_EQ(manager.draggedWidget, nullptr);

    // A panel that takes the drop ends the drag as well.
    piece->SetEventCallback(ui::kEventDrop, nullptr, nullptr);
    // The handled drop left the piece away from its start, and drag() always grabs at (0.25,
    // 0.25).
    piece->SetScreenPos({0.2f, 0.2f});
    board->blockAll = true;
    drag(0.4f, 0.4f);
    EXPECT_NEAR(piece->GetPos().x, 0.4f - 0.01f, 1e-6f);
    EXPECT_EQ(manager.draggedWidget, nullptr);
}

TEST_F(UIManagerTest, TooltipsFollowThePointerAndFlipAtTheEdges)
{
    Load("ui/tips.ui", R"lua(Panel = { Name = "_TipsPanel", Size = { 1, 1 },
        Children = { { Name = "TIP_A", Size = { 0.2, 0.1 } } } })lua");
    ui::UIWidget* tooltip = manager.TipsPanel()->FindChild("TIP_A");
    ui::UIWidget* panel = Add("panel", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The button covers the whole screen, so every pointer place in the table below is over it.
    ui::UIWidget* button = Add("button", {0.0f, 0.0f}, {1.0f, 1.0f}, panel);
    button->tip = "TIP_A";
    const math::Vec2 gap(0.032f, 0.064f); // 32 pixels of 1000 x 500

    tooltip->SetText("Hint");
    // Below right of the pointer, flipped to the other side at the edges.
    const struct {
        math::Vec2 pointer;
        bool left;
        bool above;
    } cases[] = {
        {{0.5f, 0.5f}, false, false},
        {{0.9f, 0.5f}, true, false},
        {{0.5f, 0.95f}, false, true},
        {{0.99f, 0.99f}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y);
        MoveTo(c.pointer.x, c.pointer.y);
        manager.Tick(0.016f);
        ASSERT_EQ(manager.tipWidget, tooltip);
        EXPECT_TRUE(tooltip->IsVisible());
        // Its height fits its text, its width stays.
        const math::Vec2 extent = tooltip->GetSize();
        EXPECT_NEAR(extent.x, 0.2f, 1e-6f);
        EXPECT_NEAR(extent.y, tooltip->text.textSize.y + 0.01f, 1e-6f);
        // With no text the height would be only 0.01, so this keeps the check above from passing
        // on an unmeasured text.
        EXPECT_GT(extent.y, 0.04f);
        // At pointer x 0.9 the tip would run from 0.932 to 1.132, past the edge, so it goes left
        // to 0.9 - 0.2 - 0.032 = 0.668. At 0.5 it ends at 0.732 and stays on the right.
        const float x = c.left ? c.pointer.x - extent.x - gap.x : c.pointer.x + gap.x;
        const float y = c.above ? c.pointer.y - extent.y - gap.y : c.pointer.y + gap.y;
        EXPECT_NEAR(tooltip->GetPos().x, x, 1e-5f);
        EXPECT_NEAR(tooltip->GetPos().y, y, 1e-5f);
    }
    // A held button hides it at once.
    Press();
    Frame(0.016f);
    EXPECT_FALSE(tooltip->IsVisible());
    EXPECT_EQ(manager.tipWidget, nullptr);
    Release();
    // Off the widget, nothing is chosen.
    button->tip.clear();
    MoveTo(0.3f, 0.3f);
    manager.Tick(0.016f);
    EXPECT_EQ(manager.tipWidget, nullptr);
    EXPECT_FALSE(tooltip->IsVisible());
}

TEST_F(UIManagerTest, APausingPanelFreezesThePanelsBelowIt)
{
    auto* bottom = Add<Ticker>("bottom", {0, 0}, {1, 1});
    auto* pause = Add<Ticker>("pause", {0, 0}, {1, 1});
    auto* ghost = Add<Ticker>("ghost", {0, 0}, {1, 1});
    pause->pausesBelow = true;
    ghost->pausesBelow = true;
    ghost->Hide(); // a hidden panel pauses nothing
    manager.Tick(0.5f);
    // Being hidden does not stop a panel's own time: ghost gets the full step. So does pause,
    // since a pausing panel freezes those below it and not itself.
    EXPECT_FLOAT_EQ(ghost->sum, 0.5f);
    EXPECT_FLOAT_EQ(pause->sum, 0.5f);
    EXPECT_FLOAT_EQ(bottom->sum, 0.0f); // ticked, with no time passing
    pause->Hide();
    manager.Tick(0.25f);
    // Only the new step arrives; the 0.5 that passed while bottom was frozen is not made up.
    EXPECT_FLOAT_EQ(bottom->sum, 0.25f);
}

TEST_F(UIManagerTest, TheWidgetUnderThePointerNamesTheWindowCursor)
{
    ui::UIWidget* panel = Add("panel", {0, 0}, {1, 1});
    ui::UIWidget* link = Add("link", {0.1f, 0.1f}, {0.2f, 0.1f}, panel);
    link->cursor = "hand";
    manager.widgetCursors = true;
    manager.Tick(0.016f);
    EXPECT_TRUE(shell.cursors.empty()); // no cursor manager yet
    shell.windowCursors = true;
    MoveTo(0.2f, 0.15f);
    manager.Tick(0.016f);
    MoveTo(0.8f, 0.8f);
    manager.Tick(0.016f);
    // At (0.8, 0.8) the pointer is over the panel, which names no cursor, so the shell is given an
    // empty name after the hand.
    EXPECT_EQ(shell.cursors, (std::vector<std::string>{"hand", ""}));
}

TEST_F(UIManagerTest, PanelsDrawInOrderWithTheDraggedWidgetOnTop)
{
    AddPicture("a.png", 10, 10);
    AddPicture("b.png", 10, 10);
    AddPicture("c.png", 10, 10);
    ui::UIWidget* first = Add("first", {0, 0}, {1, 1});
    ui::UIWidget* piece = Add("piece", {0, 0}, {0.1f, 0.1f}, first);
    ui::UIWidget* second = Add("second", {0, 0}, {1, 1});
    ui::UIWidget* hidden = Add("hidden", {0, 0}, {1, 1});
    first->SetImage(0, "a.png");
    piece->SetImage(0, "c.png");
    second->SetImage(0, "b.png");
    // Shares its picture with first, so drawing it by mistake would show as a second a.png in the
    // list.
    hidden->SetImage(0, "a.png");
    hidden->Hide();
    // The piece is a child of first, yet while dragged it is drawn after second, and only once.
    manager.SetDragged(piece);
    gfx.draws.clear();
    manager.Render({0, 0}, 1.0f);
    std::vector<std::string> drawn;
    for (const auto& draw : gfx.draws)
        drawn.push_back(draw.textures[0] ? draw.textures[0]->GetName() : "");
    EXPECT_EQ(drawn, (std::vector<std::string>{"a.png", "b.png", "c.png"}));
    // The hidden panel is not counted, and neither is the dragged widget drawn apart from its
    // panel.
    EXPECT_EQ(manager.drawnPanels, 2);
    manager.enabled = false;
    gfx.draws.clear();
    manager.Render({0, 0}, 1.0f);
    EXPECT_TRUE(gfx.draws.empty());
}

TEST_F(UIManagerTest, AWidgetThatGoesLeavesNothingPointingAtIt)
{
    ui::UIWidget* panel = Add("panel", {0, 0}, {1, 1});
    ui::UIWidget* field = Add("field", {0.1f, 0.1f}, {0.2f, 0.1f}, panel);
    // Needed for the click below to give the field the text focus.
    field->SetTextEditable(true);
    int destroyed = 0;
    manager.widgetEvents[0].Subscribe(&destroyed, [](ui::UIWidget*, void* n, void*) { ++*static_cast<int*>(n); },
                                      nullptr);
    Click(0.15f, 0.15f);
    // Set after the click, because the release in a click would end the capture.
    manager.SetCapture(field);
    manager.SetDragged(field);
    manager.navFocus = field;
    ASSERT_EQ(manager.textFocus, &field->text);
    // The manager still remembers which widget button 0 pressed after the button is up, so this
    // pointer has to be cleared too.
    ASSERT_TRUE(manager.IsPressedBy(0, field));
    manager.RemovePanel(panel, true);
    // The panel and its child field each announce their end once.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(manager.captureWidget, nullptr);
    EXPECT_EQ(manager.draggedWidget, nullptr);
    EXPECT_EQ(manager.activeWidget, nullptr);
    EXPECT_EQ(manager.navFocus, nullptr);
    EXPECT_EQ(manager.textFocus, nullptr);
    EXPECT_FALSE(manager.IsPressedBy(0, field));
    Click(0.15f, 0.15f); // nothing left to reach
    manager.widgetEvents[0].Unsubscribe(&destroyed);

    // A panel deleted by code leaves the list.
    ui::UIWidget* loose = Add("loose", {0, 0}, {1, 1});
    // No RemovePanel here: the widget's destruction is what takes it off the manager's list.
    delete loose;
    EXPECT_TRUE(manager.Panels().empty());
}

TEST_F(UIManagerTest, LanguageChangesReachThePanelsAndTheTables)
{
    manager.language = "French";
    // Setting the language only stores the name; this call passes it on, once.
    manager.ApplyLanguage();
    EXPECT_EQ(variants.languages, std::vector<std::string>{"French"});
}

} // namespace
