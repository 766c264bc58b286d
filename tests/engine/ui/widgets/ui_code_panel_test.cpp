// Code panels under the real UI manager on a 1366 x 768 screen: the cell
// geometry in screen fractions, how each adder dresses its entry, the sizes
// a negative component replaces, names that are taken (never leaving a
// widget outside the tree), FitToContents with and without centring, a
// panel that already exists, and callbacks cut by ClearEntries.
#include "engine/ui/widgets/ui_code_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/widgets/ui_check_box.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

// Must match the size the fixture sets on the renderer: the expected values below are pixels
// divided by these two.
constexpr float W = 1366.0f;
constexpr float H = 768.0f;

// The tolerance is far below a pixel, which is about 0.0007 wide and 0.0013 high here, so an error
// of one pixel fails.
void ExpectVec(const math::Vec2& v, float x, float y)
{
    EXPECT_NEAR(v.x, x, 1e-6f);
    EXPECT_NEAR(v.y, y, 1e-6f);
}

class CodePanelTest : public uitest::ManagerTest {
protected:
    CodePanelTest()
    {
        // The member code is already constructed when this body runs, so the geometry expected
        // below has to come from the screen size at the time of each call.
        gfx.SetSize(1366, 768);
        // The three pictures differ in size, so a test can tell from a widget's size which image
        // it was taken from.
        AddPicture("framework/checked.png", 20, 16);
        AddPicture("framework/unchecked.png", 12, 12);
        AddPicture("framework/light.png", 8, 8);
    }

    ui::UICodePanel code;
    // Callbacks are given the address of this log, so it has to outlive any click that can still
    // reach them.
    uitest::EventLog clicks;
};

TEST_F(CodePanelTest, CellGeometryInScreenFractions)
{
    ExpectVec(code.GetItemSize(), 200 / W, 15 / H);
    ExpectVec(code.GetMargin(), 5 / W, 2 / H);
    ExpectVec(code.GetCellPos(0, 0), 5 / W, 2 / H);
    // One step is an item plus a margin, 205 x 17 pixels, after a first margin of 5 x 2: cell (1,
    // 1) is at 5 + 205 = 210 and 2 + 17 = 19.
    ExpectVec(code.GetCellPos(1, 1), 210 / W, 19 / H);
    ExpectVec(code.GetCellPos(2, 3), 415 / W, 53 / H);
    // A span counts the margins on both its sides: 2 * 205 + 5 = 415 by 17 + 2 = 19, the same
    // numbers as the position of cell (2, 1).
    ExpectVec(code.GetSpanSize(2, 1), 415 / W, 19 / H);
}

TEST_F(CodePanelTest, AddersDressTheirEntries)
{
    EXPECT_EQ(code.AddButton("B", "Go", code.GetCellPos(0, 0), {-1, -1}, {}), nullptr); // no panel yet
    ui::UIWidget* panel = code.CreatePanel("Tools", {0.1f, 0.1f}, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(manager.HasPanel(panel));
    EXPECT_EQ(panel->stateSprites[0].name, "framework/panel_bg.png");

    const auto callback = ui::UICodePanel::MakeCallback<&uitest::EventLog::On>(&clicks);
    ui::UIWidget* button = code.AddButton("B", "Go", code.GetCellPos(0, 0), {-1, -1}, callback);
    ui::UIWidget* entry = code.AddTextEntry("T", code.GetCellPos(0, 1), {0.1f, -1}, callback);
    ui::UIWidget* label = code.AddLabel("L", "Name", code.GetCellPos(1, 0), {0, 0});
    ui::UIWidget* box = code.AddCheckBox("C", code.GetCellPos(1, 1), callback, true);
    ui::UIWidget* slider = code.AddSlider("S", code.GetCellPos(0, 2), code.GetSpanSize(2, 1), callback);
    ASSERT_TRUE(button && entry && label && box && slider);
    // Entries are listed in the order of the calls, and the button refused before the panel
    // existed is not among them.
    EXPECT_EQ(code.entries, (std::vector<ui::UIWidget*>{button, entry, label, box, slider}));

    ExpectVec(button->GetSize(), 200 / W, 15 / H);
    // A width of 0.1 was asked for, but the negative height brings in the whole default size,
    // width included.
    ExpectVec(entry->GetSize(), 200 / W, 15 / H);
    // Zero is not negative, so it is kept as a size.
    ExpectVec(label->GetSize(), 0, 0);
    ExpectVec(box->GetSize(), 20 / W, 16 / H); // the checked image's size
    // Cell positions are local to the panel; GetPos adds the panel's own 0.1.
    ExpectVec(button->GetPos(), 0.1f + 5 / W, 0.1f + 2 / H);

    EXPECT_EQ(button->GetText(), "Go");
    EXPECT_EQ(button->GetFontName(), "tinyfont");
    EXPECT_FALSE(button->IsTextEditable());
    EXPECT_EQ(button->stateSprites[0].name, "framework/button_off.png");
    EXPECT_EQ(button->stateSprites[1].name, "framework/button_over.png");
    EXPECT_EQ(button->stateSprites[2].name, "framework/button_click.png");
    // The same callback is bound to a different event by each adder: release for a button, text
    // enter for an entry, slider change for a slider.
    EXPECT_TRUE(button->codeCallbacks[ui::kEventLmbRelease].IsSet());
    EXPECT_TRUE(entry->IsTextEditable());
    EXPECT_EQ(entry->GetText(), "");
    EXPECT_TRUE(entry->codeCallbacks[ui::kEventTextEnter].IsSet());
    EXPECT_EQ(label->GetText(), "Name");
    EXPECT_FALSE(label->stateSprites[0].HasImage());
    EXPECT_FALSE(label->codeCallbacks[ui::kEventLmbRelease].IsSet());
    auto* check = dynamic_cast<ui::UICheckBox*>(box);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_EQ(check->stateSprites[ui::UICheckBox::kSpriteUnchecked].name, "framework/unchecked.png");
    auto* bar = dynamic_cast<ui::UISlider*>(slider);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->stateSprites[0].name, "framework/entry.png");
    // The knob takes its size from light.png, 8 x 8 pixels.
    ExpectVec(bar->knobSize, 8 / W, 8 / H);
    EXPECT_TRUE(bar->codeCallbacks[ui::kEventSliderChange].IsSet());
}

TEST_F(CodePanelTest, CheckBoxFallsBackToTheUncheckedImagesSize)
{
    // Erased before the box is added, because the size is chosen while adding it: 12 x 12 instead
    // of 20 x 16.
    gfx.pictures.erase("framework/checked.png");
    code.CreatePanel("Tools", {0, 0}, nullptr);
    ui::UIWidget* box = code.AddCheckBox("C", {0, 0}, {}, false);
    ASSERT_NE(box, nullptr);
    ExpectVec(box->GetSize(), 12 / W, 12 / H);
}

TEST_F(CodePanelTest, TakenNamesAnswerTheWidgetInTheTree)
{
    ui::UIWidget* panel = code.CreatePanel("Tools", {0, 0}, nullptr);
    ui::UIWidget* label = code.AddLabel("Name", "x", {0, 0}, {-1, -1});
    // Any widget of the name answers a button, with nothing changed.
    EXPECT_EQ(code.AddButton("NAME", "Go", {0, 0.1f}, {-1, -1}, {&clicks, nullptr}), label);
    EXPECT_EQ(label->stateSprites[0].name, "");
    EXPECT_FALSE(label->codeCallbacks[ui::kEventLmbRelease].IsSet());
    EXPECT_EQ(code.entries.size(), 1u);

    // Only check boxes are looked for: a button deeper down leaves room for one.
    ui::UIWidget* group = Add("Group", {0, 0.2f}, {0.3f, 0.1f}, panel);
    ui::UIWidget* deep = Add("Flag", {0, 0}, {0.1f, 0.05f}, group);
    ui::UIWidget* box = code.AddCheckBox("Flag", {0, 0.3f}, {}, false);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box, deep);
    EXPECT_EQ(box->GetParent(), panel);

    // A sibling of the name: the new entry cannot join the panel, so the
    // sibling is answered and no widget is left outside the tree.
    const size_t children = panel->Count();
    // Neither call finds a widget of its own kind under this name, so each gets as far as joining
    // the panel and is turned away by the label.
    for (ui::UIWidget* answered : {code.AddCheckBox("name", {0, 0}, {}, true), code.AddSlider("Name", {0, 0}, {-1, -1}, {})}) {
        EXPECT_EQ(answered, label);
        EXPECT_EQ(answered->GetParent(), panel);
    }
    EXPECT_EQ(panel->Count(), children);
    // The label and the one check box: a widget that is merely answered is not listed again.
    EXPECT_EQ(code.entries.size(), 2u);
    // A check box of the name is found as such.
    EXPECT_EQ(code.AddCheckBox("flag", {0, 0}, {}, true), box);
}

TEST_F(CodePanelTest, FitToContentsSizesCentresAndShows)
{
    ui::UIWidget* panel = code.CreatePanel("Tools", {0.2f, 0.1f}, nullptr);
    panel->Hide();
    code.FitToContents(false);
    // Without entries the panel is one cell with its margins: 5 + 200 + 5 by 2 + 15 + 2 pixels.
    ExpectVec(panel->GetSize(), 210 / W, 19 / H);
    EXPECT_TRUE(code.IsShown());

    code.AddLabel("Wide", "", {0.05f, 0.02f}, {0.35f, 0.15f});
    code.AddLabel("Tall", "", {0.01f, 0.1f}, {0.05f, 0.1f});
    code.FitToContents(false);
    // Width and height come from different entries: Wide ends furthest right at 0.05 + 0.35 = 0.4,
    // Tall lowest at 0.1 + 0.1 = 0.2. No margin is added.
    ExpectVec(panel->GetSize(), 0.4f, 0.2f);
    ExpectVec(panel->GetPos(), 0.2f, 0.1f);
    code.FitToContents(true);
    // Half of the space left over: (1 - 0.4) / 2 = 0.3 and (1 - 0.2) / 2 = 0.4. The entries move
    // along, as their positions are local.
    ExpectVec(panel->GetPos(), 0.3f, 0.4f);
    ExpectVec(panel->FindChild("Wide")->GetPos(), 0.35f, 0.42f);
}

TEST_F(CodePanelTest, AnExistingPanelIsMovedAndKeepsItsImages)
{
    ui::UIWidget* existing = Add("Shared", {0.5f, 0.5f}, {0.2f, 0.2f});
    testkit::LogCapture log;
    EXPECT_EQ(code.CreatePanel("shared", {0.1f, 0.2f}, nullptr), existing);
    EXPECT_TRUE(log.Contains("Panel already exists!", util::MSG_WARNING)) << log.All();
    ExpectVec(existing->GetPos(), 0.1f, 0.2f);
    // A panel made new would carry panel_bg.png here.
    EXPECT_FALSE(existing->stateSprites[0].HasImage());

    // Under a parent, a new one is its child.
    ui::UICodePanel inner;
    ui::UIWidget* child = inner.CreatePanel("Inner", {0.05f, 0.05f}, existing);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetParent(), existing);
    // The position given is local to the parent, which the call above moved to (0.1, 0.2).
    ExpectVec(child->GetPos(), 0.15f, 0.25f);
}

TEST_F(CodePanelTest, ClearEntriesCutsTheCallbacksAndRemovesThePanel)
{
    ui::UIWidget* panel = code.CreatePanel("Tools", {0, 0}, nullptr);
    ui::UIWidget* button =
        code.AddButton("B", "Go", {0.1f, 0.1f}, {0.2f, 0.1f}, ui::UICodePanel::MakeCallback<&uitest::EventLog::On>(&clicks));
    // Makes the panel 0.3 x 0.2 and shows it, so the click at the button's centre, (0.2, 0.15),
    // falls inside both.
    code.FitToContents(false);
    Click(0.2f, 0.15f);
    ASSERT_EQ(clicks.events.size(), 1u);
    EXPECT_EQ(clicks.events[0], std::make_pair(int32_t{ui::kEventLmbRelease}, std::string("B")));

    code.ClearEntries();
    EXPECT_TRUE(code.entries.empty());
    Click(0.2f, 0.15f);
    EXPECT_EQ(clicks.events.size(), 1u);
    EXPECT_EQ(panel->FindChild("B"), button); // the panel stays without removePanelOnDestroy

    {
        // The inner scope runs the destructor, which removes the panel because the flag is set.
        ui::UICodePanel owned;
        owned.removePanelOnDestroy = true;
        ASSERT_NE(owned.CreatePanel("Owned", {0, 0}, nullptr), nullptr);
    }
    EXPECT_EQ(manager.FindPanel("Owned"), nullptr);
}

// A panel deleted by someone else (the screens cleared at shut-down) is
// forgotten with its entries.
TEST_F(CodePanelTest, APanelDeletedElsewhereIsForgotten)
{
    // Held by pointer so that the test decides when the destructor runs: after the panel is gone.
    auto code2 = std::make_unique<ui::UICodePanel>();
    code2->removePanelOnDestroy = true;
    code2->CreatePanel("Tools", {0, 0}, nullptr);
    code2->AddButton("B", "Go", {0, 0}, {-1, -1}, {});
    manager.ClearAll();
    EXPECT_EQ(code2->panel, nullptr);
    EXPECT_TRUE(code2->entries.empty());
    EXPECT_FALSE(code2->IsShown());
    // With its panel forgotten, an adder answers null just as it does before CreatePanel.
    EXPECT_EQ(code2->AddLabel("L", "", {0, 0}, {-1, -1}), nullptr);
    // The flag still asks for the panel's removal, so the destructor has to cope with a panel that
    // was already deleted.
    code2.reset();
}

} // namespace
