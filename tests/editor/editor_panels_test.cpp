// The editors' pick lists over the program's own layouts, and the shared
// brushes: the text list's scrolling, slider, sorting and its ends; the
// sprite picker's rows of six and its sprite scripts; the spline brush's
// nodes and what it hands over; the colour picker's grab and its colour
// conversions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/color_picker_brush.h"
#include "editor/cutscene/vfx_part_grid_editor.h"
#include "editor/editor_main.h"
#include "editor/editor_spriteset.h"
#include "editor/spline_brush.h"
#include "editor/text_select.h"
#include "engine/editor/game_base.h"
#include "engine/math/screen_metrics.h"
#include "engine/math/spline.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "engine/vfx/particles/vfx_part_grid.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Answers true to Save, Load and Clear without doing anything, so an EditorMain can be built on it
// and the tests see only what brushes and panels do.
class Nothing : public editor::GameBase {
public:
    bool Save(const std::string&) override { return true; }
    bool Load(const std::string&) override { return true; }
    bool Clear() override { return true; }
};

// Collects the entries a panel sends, in order of arrival. It leaves the done flag alone, so a
// test can tell a pick (an entry in picked, done still false) from a brush that was ended (no
// entry, done true).
class PickBrush : public editor::EditorBrush {
public:
    explicit PickBrush(editor::EditorMain* owner) : EditorBrush(owner, "Pick", "") {}
    void OnEntrySelected(const std::string& entry) override { picked.push_back(entry); }
    std::vector<std::string> picked;
};

// Keeps the node counts of the splines it is handed.
class SplineEditor : public editor::EditorMain {
public:
    explicit SplineEditor(editor::GameBase* edited) : EditorMain(edited, "spline") {}
    // Copies the node positions out during the call, so the checks do not depend on the spline or
    // its brush still being alive. The last step of the spline test reads them after the brush has
    // gone.
    void AddSpline(const math::Spline2D& spline) override
    {
        std::vector<math::Vec2> nodes;
        for (int i = 0; i < spline.GetNodeCount(); ++i)
            nodes.push_back(spline.GetNode(i)->position);
        handed.push_back(nodes);
    }
    // One element per hand-over, so an empty vector proves that AddSpline was not called, and its
    // size shows whether a spline was handed over twice.
    std::vector<std::vector<math::Vec2>> handed;
};

class PanelTest : public uitest::ManagerTest {
protected:
    PanelTest()
    {
        // Positions in these tests are fractions of the screen. At twice as wide as high, a mix-up
        // of the two axes gives a visibly different result.
        math::SetScreenSize(1000, 500);
        // The layouts are the program's own, so the row and cell counts expected below (19 rows,
        // 36 cells) depend on these two files and change with them.
        for (const char* layout : {"framework/editor_selection.ui", "framework/editor_panel.ui"})
            files.Put(layout, testkit::ReadDemoFile(layout));
    }
    // The screen size is shared by the whole process, so it is put back for the tests that run
    // later.
    ~PanelTest() override { math::SetScreenSize(800, 600); }

    // The editor takes the brush; the panel reports to it.
    PickBrush* TakeBrush()
    {
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards. It
        // stays valid only while the editor holds the brush: the next SetBrush, or a frame after
        // the brush is done, ends it.
        auto brush = std::make_unique<PickBrush>(&editor);
        PickBrush* taken = brush.get();
        editor.SetBrush(std::move(brush));
        return taken;
    }
    // A missing name is reported as a failure and null is returned. ASSERT_NE cannot be used here,
    // since it returns without a value from a function that must return one.
    ui::UIWidget* Child(editor::UISelection& panel, const std::string& name)
    {
        ui::UIWidget* child = panel.GetWidget()->FindChild(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Fires the release straight at the child, with no pointer movement or hit test, so the result
    // does not depend on where the layout places the widget.
    void Press(editor::UISelection& panel, const std::string& name)
    {
        if (ui::UIWidget* child = Child(panel, name))
            child->FireEvent(ui::kEventLmbRelease);
    }

    // The order of these members matters. The folder must exist before the scope that enters it,
    // and the edited object before the editor that gets its address; destruction runs the other
    // way, so the editor goes first.
    testkit::TempDir dir;
    testkit::WorkingFolder here{dir.Path()};
    Nothing nothing;
    SplineEditor editor{&nothing};
};

// Each name carries its index from 0, so the text of a row shows directly which entry it was
// given.
std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back("entry" + std::to_string(i));
    return entries;
}

TEST_F(PanelTest, ATextListScrollsOnlyPastNineteenEntries)
{
    PickBrush* brush = TakeBrush();
    editor::TextSelect* list = editor.OpenTextSelectPanel(brush, "Files");
    ASSERT_NE(list->GetWidget(), nullptr) << "the program's layout loads";
    EXPECT_EQ(list->GetWidget()->GetName(), "editor_selection");
    // The last offset is the count less the 19 visible rows, and never below 0: 20 entries give 1
    // and 25 give 6.
    const struct {
        int count;
        int lastOffset;
    } cases[] = {{0, 0}, {19, 0}, {20, 1}, {25, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        list->SetEntries(Numbered(c.count), false);
        // Ten steps are more than the largest last offset of 6, so each case ends up pressed
        // against its limit.
        for (int i = 0; i < 10; ++i)
            list->Scroll(1);
        EXPECT_EQ(list->GetOffset(), c.lastOffset);
        // Only the sign of the argument counts: -5 takes offset 6 to 5, not to 1. At offset 0 the
        // list stays where it is.
        list->Scroll(-5);
        EXPECT_EQ(list->GetOffset(), c.lastOffset > 0 ? c.lastOffset - 1 : 0) << "one row per step";
    }
    // New entries start again from offset 0. The last case left the list at 5, yet one press of
    // the arrow must now give 1.
    list->SetEntries(Numbered(25), false);
    Press(*list, "ArrowDown");
    EXPECT_EQ(list->GetOffset(), 1);
    // Rows are numbered from 1 and entries from 0, so at offset 1 the first row shows the entry
    // with index 1.
    EXPECT_EQ(Child(*list, "Entry1")->GetText(), "entry1");
    Press(*list, "ArrowUp");
    EXPECT_EQ(list->GetOffset(), 0);
    auto* slider = dynamic_cast<ui::UISliderBase*>(Child(*list, "Slider"));
    ASSERT_NE(slider, nullptr);
    // The value is set first and the change event fired by hand, so the panel finds 0.5 when it
    // handles the event.
    slider->SetValue(0.5f);
    slider->FireEvent(ui::kEventSliderChange);
    EXPECT_EQ(list->GetOffset(), 3) << "half of the six rows past the end, truncated";
    // Row 19 is 18 rows below the first, so at offset 3 it shows index 3 + 18 = 21.
    EXPECT_EQ(Child(*list, "Entry19")->GetText(), "entry21");
}

TEST_F(PanelTest, APanelWithoutItsLayoutOrWhoseWidgetsWentIsDroppedOnTheNextFrame)
{
    PickBrush* brush = TakeBrush();
    editor.OpenTextSelectPanel(brush, "Files")->SetEntries(Numbered(3), false);
    // The editor still holds its panel object here while the widgets behind it are gone. The next
    // Tick has to notice that and drop the panel.
    manager.ClearAll(); // the interface lets go of every panel
    editor.Tick(0.1f);
    EXPECT_FALSE(editor.HasOpenPanel());

    files.Put("framework/editor_panel.ui", "");
    manager.invalidPanels.Clear();
    testkit::LogCapture log;
    editor::UISpriteSet* cells = editor.OpenSpriteSetPanel(brush, "Sprites");
    EXPECT_EQ(cells->GetWidget(), nullptr);
    // Entries, a scroll and the wheel all arrive before the Tick that drops the panel, so each of
    // these paths has to cope with a null widget.
    cells->AddEntries(Numbered(3), true);
    cells->Scroll(1);
    editor.OnWheel(1, math::Vec2(0.5f, 0.5f));
    editor.Tick(0.1f);
    EXPECT_FALSE(editor.HasOpenPanel());
    EXPECT_EQ(editor.GetBrush(), brush) << "the brush goes on";
}

TEST_F(PanelTest, SortingIgnoresCase)
{
    editor::TextSelect* list = editor.OpenTextSelectPanel(TakeBrush(), "Files");
    list->SetEntries({"Zed", "ABD", "b", "abc"}, true);
    // Compared without case, "abc" comes before "ABD" because c precedes d. A plain byte
    // comparison would put both capitalised names first: ABD, Zed, abc, b.
    EXPECT_EQ(list->GetEntries(), (std::vector<std::string>{"abc", "ABD", "b", "Zed"}));
    list->SetEntries({"Zed", "ABD"}, false);
    EXPECT_EQ(list->GetEntries(), (std::vector<std::string>{"Zed", "ABD"})) << "unsorted as given";
}

TEST_F(PanelTest, ARowSendsItsTextAndAnEmptyRowOrExitEndsTheBrushAndTheList)
{
    struct Case {
        const char* press;
        const char* picked; // null: the brush ends
    };
    // With two entries, row 2 holds "b", row 3 lies past the end and Exit is no row at all. The
    // last two must have the same effect.
    const Case cases[] = {{"Entry2", "b"}, {"Entry3", nullptr}, {"Exit", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Each case takes a new brush, since the one from the pick is still in the editor with its
        // entry recorded, and the ones that ended are gone.
        PickBrush* brush = TakeBrush();
        editor::TextSelect* list = editor.OpenTextSelectPanel(brush, "Files");
        list->SetEntries({"a", "b"}, false);
        Press(*list, c.press);
        if (c.picked) {
            EXPECT_EQ(brush->picked, std::vector<std::string>{c.picked});
            EXPECT_FALSE(brush->done);
        } else {
            EXPECT_TRUE(brush->picked.empty());
            EXPECT_TRUE(brush->done);
        }
        // A brush that is done has left the editor after this frame, so picked and done are read
        // before it. Only the null check on GetBrush may follow.
        editor.Tick(0.1f);
        EXPECT_FALSE(editor.HasOpenPanel()) << "the list ends after the pick";
        EXPECT_EQ(editor.GetBrush() == nullptr, c.picked == nullptr);
    }
}

TEST_F(PanelTest, SpriteCellsScrollByARowOfSixAndAClickSendsTheName)
{
    PickBrush* brush = TakeBrush();
    editor::UISpriteSet* cells = editor.OpenSpriteSetPanel(brush, "Sprites");
    ASSERT_NE(cells->GetWidget(), nullptr);
    EXPECT_GT(cells->GetCellSize().x, 0.0f);
    cells->AddEntries(Numbered(50), true);
    // The panel shows 36 cells, so 50 entries leave a last offset of 50 - 36 = 14. Two rows of six
    // give 6 and 12; the third would give 18 and is held at 14, which is not a multiple of six.
    const int expected[] = {6, 12, 14, 14};
    for (int offset : expected) {
        cells->Scroll(1);
        EXPECT_EQ(cells->GetOffset(), offset);
    }
    EXPECT_EQ(Child(*cells, "Text1")->GetText(), "entry14");
    // Cell 36 is 35 places after the first, so at offset 14 it shows index 49, the last entry.
    EXPECT_EQ(Child(*cells, "Text36")->GetText(), "entry49");
    // The wheel's sign is the reverse of Scroll's: a positive step moves towards the start, here
    // from 14 to 8.
    editor.OnWheel(1, math::Vec2(0.5f, 0.5f));
    EXPECT_EQ(cells->GetOffset(), 8) << "the wheel up scrolls back a row";

    // With true as the second argument the new entries replace the old ones. The 50 names are
    // gone, the offset returns to 0 and the second cell is blank.
    cells->AddEntries({"leaf"}, true);
    EXPECT_EQ(cells->GetOffset(), 0);
    EXPECT_EQ(Child(*cells, "Text2")->GetText(), "") << "a cell past the end is empty";
    // Unlike an empty row of the text list, an empty cell leaves the panel working, so the click
    // on the first cell right after it is still a pick.
    Press(*cells, "Entry2");
    EXPECT_TRUE(brush->picked.empty()) << "an empty cell takes no click";
    Press(*cells, "Entry1");
    EXPECT_EQ(brush->picked, std::vector<std::string>{"leaf"});
    editor.Tick(0.1f);
    EXPECT_FALSE(editor.HasOpenPanel());
}

TEST_F(PanelTest, ASpriteScriptListsTheSpritesThatExistAndLoad)
{
    AddPicture("pics/leaf.png", 8, 4);
    ui::SpriteSet sprites;
    sprites.loadOnDemand = true; // pages load when first asked for
    ASSERT_NE(sprites.AddInstance("leaf", "pics/leaf.png", 1, 10, false, false, 0, 0, false, 0, false), nullptr);
    // Adding the sprite succeeds although its picture does not exist, because nothing is loaded
    // yet. The name is therefore in the set, and only an attempt to load its page can rule it out.
    ASSERT_NE(sprites.AddInstance("broken", "pics/missing.png", 1, 10, false, false, 0, 0, false, 0, false), nullptr);
    // One row for each way to be left out: a picture that fails to load, a name the set does not
    // know, a row without a Name, and a value that is no table. Bad rows are skipped and the read
    // still succeeds.
    files.Put("scripts/pick.lua",
              "Sprites = { { Name = 'broken' }, { Name = 'ghost' }, { Name = 'leaf' }, { Image = 'x' }, 7 }");
    std::vector<std::string> names;
    EXPECT_TRUE(editor::UISpriteSet::ReadSpriteScript("scripts/pick.lua", sprites, names));
    EXPECT_EQ(names, std::vector<std::string>{"leaf"});

    testkit::LogCapture log;
    editor::UISpriteSet* cells = editor.OpenSpriteSetPanel(TakeBrush(), "Sprites");
    // The panel needs an entry beforehand, or an unchanged list could not be told from one that
    // was emptied by the failed load.
    cells->AddEntries({"kept"}, true);
    cells->LoadSpriteScript("scripts/none.lua", true);
    EXPECT_TRUE(log.Contains("Unable to load Script from scripts/none.lua!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(cells->GetEntries(), std::vector<std::string>{"kept"}) << "the panel shows what it had";
}

TEST_F(PanelTest, TheGridEditorsSpriteBrushSetsTheSpritePickedInThePanel)
{
    AddPicture("pics/spark.png", 8, 8);
    // The grid editor lists the shared sprite set, so the sprite goes there and not into a local
    // set. The exact comparison below also needs that set to hold nothing else.
    ui::SpriteSet& sprites = ui::SpriteSet::Get();
    ASSERT_NE(sprites.AddInstance("spark", "pics/spark.png", 1, 10, false, false, 0, 0, false, 0, false), nullptr);
    vfx::VFXGridSet set;
    vfx::VFXPartGridEditor grid(&set);
    grid.OnKeyDown(vfx::VFXPartGridEditor::kSpriteKey);
    editor::UISelection* panel = grid.GetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetEntries(), std::vector<std::string>{"spark"}) << "every sprite of the set";
    Press(*panel, "Entry1");
    // The brush and the panel are checked after a frame, since the editor lets go of finished ones
    // in Tick.
    grid.Tick(0.1f);
    EXPECT_EQ(grid.CurrentGrid()->spriteName, "spark");
    EXPECT_EQ(grid.GetBrush(), nullptr) << "the pick ends the brush";
    EXPECT_FALSE(grid.HasOpenPanel());
    // The set outlives the test, so the sprite is removed before another test lists or adds
    // sprites.
    sprites.Clear();
}

TEST_F(PanelTest, ASplineBrushHandsOverOnlyASplineOfTwoNodesOrMore)
{
    editor.SetBrush(std::make_unique<editor::SplineBrush>(&editor));
    // This places no node. The spline holds just the one that follows the pointer, which is too
    // few when SetBrush(nullptr) ends the brush.
    editor.OnMouseMove(math::Vec2(0.2f, 0.2f));
    editor.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    editor.SetBrush(nullptr);
    EXPECT_TRUE(editor.handed.empty()) << "only the live node";

    auto made = std::make_unique<editor::SplineBrush>(&editor);
    editor::SplineBrush* brush = made.get();
    // Pins the length of the help text, so any edit to that text has to change this number too.
    EXPECT_EQ(brush->helpText.size(), 102u);
    editor.SetBrush(std::move(made));
    // Gives the brush a pointer move and then a rendered frame, so both have happened at a point
    // before the click there.
    const auto at = [&](float x, float y) {
        editor.OnMouseMove(math::Vec2(x, y));
        editor.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    };
    at(0.2f, 0.2f);
    editor.OnLeftClick(math::Vec2(0.2f, 0.2f));
    at(0.5f, 0.2f);
    editor.OnLeftClick(math::Vec2(0.5f, 0.2f));
    at(0.8f, 0.2f);
    // Two clicks placed two nodes and the third is the live one, which is why the count is one
    // more than the clicks.
    ASSERT_EQ(brush->GetSpline().GetNodeCount(), 3);
    // The inner node is picked up, carried and dropped.
    at(0.5f, 0.2f);
    editor.OnLeftClick(math::Vec2(0.5f, 0.2f));
    EXPECT_EQ(brush->GetSelectedNode(), 1);
    at(0.5f, 0.6f);
    editor.OnLeftClick(math::Vec2(0.5f, 0.6f));
    // The second click puts the node down and clears the selection. The move that follows shows
    // that the node no longer follows the pointer.
    EXPECT_EQ(brush->GetSelectedNode(), -1);
    at(0.9f, 0.9f);
    EXPECT_FLOAT_EQ(brush->GetSpline().GetNode(1)->position.y, 0.6f) << "a dropped node stays";
    // A right click deletes the node under the pointer.
    at(0.2f, 0.2f);
    // Removes the node at (0.2, 0.2), which is index 0, so the moved node takes its place. What
    // remains is that node and the live one.
    EXPECT_TRUE(editor.OnRightClick(math::Vec2(0.2f, 0.2f)));
    EXPECT_EQ(brush->GetSpline().GetNodeCount(), 2);
    // Space ends the brush and hands the spline over once. The live node is part of it: the two
    // nodes are the dropped one, with y = 0.6, and the one at the pointer.
    editor.OnKeyDown(' ');
    ASSERT_EQ(editor.handed.size(), 1u);
    ASSERT_EQ(editor.handed[0].size(), 2u);
    EXPECT_FLOAT_EQ(editor.handed[0][0].y, 0.6f);
    EXPECT_EQ(editor.GetBrush(), nullptr);
}

// Records the colours it is told about.
class Picker : public editor::ColorPickerBrush {
public:
    explicit Picker(editor::EditorMain* owner) : ColorPickerBrush(owner) {}
    // Only counted, because the tests read the resulting colour through the picker's getters.
    void OnColorChanged(float, float, float, float) override { ++changes; }
    void OnColorPicked(float r, float g, float b, float a) override { picked.push_back({r, g, b, a}); }
    int changes = 0;
    std::vector<std::vector<float>> picked;
};

TEST_F(PanelTest, TheColourPickerKeepsItsGrabUntilTheButtonIsReleased)
{
    AddPicture("framework/color_wheel.png", 16, 16);
    auto made = std::make_unique<Picker>(&editor);
    Picker* picker = made.get();
    editor.SetBrush(std::move(made));
    ASSERT_TRUE(picker->IsContinuous());
    const ui::UISprite& square = picker->Square();
    const math::Vec2 squareCentre = square.pos + square.size * 0.5f;
    // Sets the pointer of the interface and then reports the button as held at the same point, so
    // the two never disagree.
    const auto holdAt = [&](const math::Vec2& p) {
        MoveTo(p.x, p.y);
        editor.OnMouseHeld(0, p);
    };

    // A quarter of the width right of the centre is 0.5 + 0.25 = 0.75 of the way across, which is
    // the saturation. Halfway up gives lightness 0.5.
    holdAt(squareCentre + math::Vec2(square.size.x * 0.25f, 0.0f));
    EXPECT_EQ(picker->GetGrabMode(), editor::ColorPickerBrush::kGrabSquare);
    EXPECT_NEAR(picker->GetSaturation(), 0.75f, 1e-4f);
    EXPECT_NEAR(picker->GetLightness(), 0.5f, 1e-4f);
    // Over the wheel's ring above the square: still the square, at its top.
    const ui::UISprite& wheel = picker->Wheel();
    // The grab decides which part reads the pointer, not the part below it. The point is far above
    // the square, so lightness is held at 1, and the hue stays 0 because the wheel is not read.
    holdAt(math::Vec2(squareCentre.x, wheel.pos.y + 0.01f));
    EXPECT_EQ(picker->GetGrabMode(), editor::ColorPickerBrush::kGrabSquare);
    EXPECT_NEAR(picker->GetLightness(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(picker->GetHue(), 0.0f);
    // Released at the very point where the next hold begins. Only the lost grab differs, and it
    // lets the wheel take that hold.
    editor.OnMouseUp(0, math::Vec2(squareCentre.x, wheel.pos.y + 0.01f));
    EXPECT_EQ(picker->GetGrabMode(), editor::ColorPickerBrush::kGrabNothing);

    // Grabbed on the wheel, the hue follows into the square.
    holdAt(math::Vec2(squareCentre.x, wheel.pos.y + 0.01f));
    EXPECT_EQ(picker->GetGrabMode(), editor::ColorPickerBrush::kGrabWheel);
    EXPECT_NEAR(picker->GetHue(), 0.0f, 1e-3f) << "straight above the centre is red";
    // The same point that gave saturation 0.75 before. With the wheel grabbed it is read as an
    // angle from the centre, clockwise from the top, so a quarter turn gives hue 0.25.
    holdAt(squareCentre + math::Vec2(square.size.x * 0.25f, 0.0f));
    EXPECT_EQ(picker->GetGrabMode(), editor::ColorPickerBrush::kGrabWheel);
    EXPECT_NEAR(picker->GetHue(), 0.25f, 2e-3f) << "right of the centre";
    // One change for each of the four holds, and none for the release between them.
    EXPECT_EQ(picker->changes, 4);

    const ui::UISprite& swatch = picker->Swatch();
    const math::Vec2 onSwatch = swatch.pos + swatch.size * 0.5f;
    MoveTo(onSwatch.x, onSwatch.y);
    // The wheel is still grabbed when the button comes up here, and a release over the swatch must
    // pick all the same.
    editor.OnMouseUp(0, onSwatch);
    ASSERT_EQ(picker->picked.size(), 1u) << "a release over the swatch picks";
}

TEST_F(PanelTest, ColoursConvertToHueSaturationAndLightnessAndBack)
{
    // Hue is a fraction of a full turn, so green is 1/3 and blue 2/3. Greys and white have no hue
    // and must give 0. For (0.75, 0.25, 0.25), lightness is (0.75 + 0.25) / 2 = 0.5 and saturation
    // (0.75 - 0.25) / 1 = 0.5.
    const struct {
        float r, g, b;
        float h, s, l;
    } cases[] = {
        {1, 0, 0, 0, 1, 0.5f},          {0, 1, 0, 1.0f / 3, 1, 0.5f}, {0, 0, 1, 2.0f / 3, 1, 0.5f},
        {0.5f, 0.5f, 0.5f, 0, 0, 0.5f}, {1, 1, 1, 0, 0, 1},           {0.75f, 0.25f, 0.25f, 0, 0.5f, 0.5f},
    };
    editor::ColorPickerBrush picker(&editor);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
        picker.SetColor(c.r, c.g, c.b, 0.25f);
        EXPECT_NEAR(picker.GetHue(), c.h, 1e-4f);
        EXPECT_NEAR(picker.GetSaturation(), c.s, 1e-4f);
        EXPECT_NEAR(picker.GetLightness(), c.l, 1e-4f);
        EXPECT_FLOAT_EQ(picker.GetAlpha(), 0.25f);
        float r = 0, g = 0, b = 0;
        // Converts the picker's own results back and not the table's, so the errors of both
        // directions add up. The tolerance is ten times wider for that.
        editor::ColorPickerBrush::HslToRgb(picker.GetHue(), picker.GetSaturation(), picker.GetLightness(), r, g, b);
        EXPECT_NEAR(r, c.r, 1e-3f);
        EXPECT_NEAR(g, c.g, 1e-3f);
        EXPECT_NEAR(b, c.b, 1e-3f);
    }
}

} // namespace
