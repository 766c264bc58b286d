// Widgets read from layout tables and written back: every base key through
// a round trip, the writer's order and omissions, mirroring, default sizes,
// tags, event scripts, children, the factory's type names, and layouts that
// would never end or never fit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "platform/luaplus/lua_state.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/vfx/installed_kinds.h"
#include "tests/support/log_capture.h"

namespace {

using uitest::ManagerTest;

using uitest::LayoutTable;
using uitest::SameValue;
using uitest::SaveAsPanel;
using uitest::WrittenKeys;

// Fixture with two ways to a widget. Make builds one straight from a table and leaves it with the
// test, outside the manager's panels; the inherited Load goes through a file and gives a panel
// that the manager keeps until it is removed. Tests of single keys use the first, and tests of
// limits, repeated loads and panel names use the second.
class FileTest : public ManagerTest {
protected:
    FileTest()
    {
        // The pixel size matters: a widget without a Size takes it from its off image. Names not
        // listed here, such as "gone.png", act as images that cannot be loaded.
        for (const char* image : {"off.png", "over.png", "click.png", "disabled.png"})
            AddPicture(image, 40, 20);
    }

    // A widget made from the layout's table "Panel", as a panel loads it
    // but without fitting it to the screen.
    std::unique_ptr<ui::UIWidget> Make(const std::string& text)
    {
        // The Lua state behind the layout ends with this function, while the tests go on using the
        // widget.
        LayoutTable layout(text);
        // A null parent makes the widget a root, and the unique_ptr destroys it at the end of the
        // test, so it must not be given to the manager as a panel as well.
        return std::unique_ptr<ui::UIWidget>(manager.CreateFromTable(nullptr, layout.table));
    }
};

// Every base key with a value other than its default, in the writer's order.
const char* const kEveryKey = R"lua(Panel = {
    Name = "Button", Font = "fixed", FontScale = 0.5, Text = "HELLO", Underline = 1, BlockAll = 1,
    SkinElement = "frame", UseMask = 1, BorderSize = { 0.01, 0.02 }, Pos = { 0.5, 0.25 },
    Size = { -0.25, 0.125 }, UV1 = { 0.25, 0 }, UV2 = { 0.75, 1 }, Color = { 1, 0.5, 0.25, 0.75 },
    Additive = 1, Rotation = 90, Next = "Other", HJust = "left", VJust = "bottom", MaxInput = 12,
    CanEdit = 1, CanEditMultiline = 1, CanDrag = 1, Floating = 1, IsPassword = 1, Tiled = 1,
    DisableOverSound = 1, DisableClickSound = 1, Active = 0, Visible = 0, PlaySoundEvent = 0,
    ClickSound = "click", OverSound = "over", Cursor = "hand", TextColor = { 0, 1, 0, 1 }, Localize = 0,
    Type = "widget", MouseOff = "off.png", MouseOver = "over.png", MouseClick = "click.png",
    DisabledImg = "disabled.png", FontAnimOff = "bounce", FontAnimOver = "scale", FontAnimClick = "drop",
    SnapToHorz = "right", SnapToVert = "bottom", Tip = "TIP_KEY", lmb_release = "Go()",
    unknown = "Held()", Tags = "a,b[2]", StateFadeTime = 0.25,
})lua";

// Values and order are checked separately. Values are compared through parsed tables, order
// through the text, because a Lua table keeps neither the order of its named keys nor repeated
// ones.
TEST_F(FileTest, ARoundTripKeepsEveryBaseKeyInTheWritersOrder)
{
    // The negative width in this layout also sends the mirroring through the round trip: the
    // widget holds a positive size and a shifted position, and the writer has to turn both back
    // into Pos 0.5 and Size -0.25.
    std::unique_ptr<ui::UIWidget> widget = Make(kEveryKey);
    ASSERT_NE(widget, nullptr);
    const std::string written = SaveAsPanel(*widget);
    LayoutTable source(kEveryKey);
    LayoutTable back(written);
    // If the written text does not parse to a table, the comparisons below would just repeat that
    // failure for every key, so the test stops here with the text.
    ASSERT_TRUE(back.table.IsTable()) << written;

    std::vector<std::string> expected;
    // The walk follows Lua's table order, which is unspecified; it serves for comparing values by
    // key and says nothing about the writer's order.
    for (const auto& pair : source.table.Pairs()) {
        const std::string key = pair.key.ToString();
        EXPECT_TRUE(SameValue(pair.value, script::GetField(back.table, key)))
            << key << " in\n" << written;
    }
    // The order of the writer; "unknown" stands for four unnamed events.
    const std::vector<std::string> order = {
        "Name", "Font", "FontScale", "Text", "Underline", "BlockAll", "SkinElement", "UseMask", "BorderSize",
        "Pos", "Size", "UV1", "UV2", "Color", "Additive", "Rotation", "Next", "HJust", "VJust", "MaxInput",
        "CanEdit", "CanEditMultiline", "CanDrag", "Floating", "IsPassword", "Tiled", "DisableOverSound",
        "DisableClickSound", "Active", "Visible", "PlaySoundEvent", "ClickSound", "OverSound", "Cursor",
        "TextColor", "Localize", "Type", "MouseOff", "MouseOver", "MouseClick", "DisabledImg", "FontAnimOff",
        "FontAnimOver", "FontAnimClick", "SnapToHorz", "SnapToVert", "Tip", "lmb_release", "unknown",
        "unknown", "unknown", "unknown", "Tags", "StateFadeTime"};
    // The keys are taken from the text, so the four "unknown" lines stay visible; in the parsed
    // table they collapse into a single entry.
    EXPECT_EQ(WrittenKeys(written), order) << written;
    // Read and written again, nothing changes.
    std::unique_ptr<ui::UIWidget> again = Make(written);
    // This compares whole texts, so it also covers what the key checks pass over, such as number
    // formatting and indentation.
    EXPECT_EQ(SaveAsPanel(*again), written);
}

// Absence has a meaning in these files: a key left out reads back as its default. The test fixes
// which keys are written regardless and which depend on their value.
TEST_F(FileTest, DefaultsAreLeftOutOrWrittenInTheirPlainForm)
{
    std::unique_ptr<ui::UIWidget> widget = Make(R"lua(Panel = { Name = "Plain" })lua");
    const std::string written = SaveAsPanel(*widget);
    const std::vector<std::string> always = {"Name",  "Font",     "FontScale", "Text",  "Underline", "BlockAll",
                                             "BorderSize", "Pos", "Size",      "UV1",   "UV2",       "Color",
                                             "Additive", "Rotation", "HJust",   "VJust", "TextColor", "Type"};
    // A key newly added to the writer without a condition fails here, and so does one of these 18
    // that becomes conditional. Active, Visible and Localize are absent because they hold their
    // defaults.
    EXPECT_EQ(WrittenKeys(written), always) << written;
    LayoutTable back(written);
    // Fallbacks in these reads differ from the expected value, so a key that was not written fails
    // instead of passing through its fallback.
    EXPECT_EQ(script::GetString(back.table, "Font", ""), "fixed"); // the manager's default font
    EXPECT_EQ(script::GetString(back.table, "Type", ""), "widget");
    EXPECT_EQ(script::GetString(back.table, "HJust", ""), "center");
    const math::Vec2 size = script::GetVec2(back.table, "Size", math::Vec2());
    EXPECT_FLOAT_EQ(size.x, 0.3f); // no size and no image
    EXPECT_FLOAT_EQ(size.y, 0.3f);
    const math::Vec2 border = script::GetVec2(back.table, "BorderSize", math::Vec2());
    EXPECT_FLOAT_EQ(border.x, 0.005f);

    // A fitted text, a skin and an image that could not be loaded.
    widget = Make(R"lua(Panel = { Name = "F", FitText = 1, StateFadeTime = 0, MouseOff = "gone.png", Active = 5 })lua");
    // FitText, absent from the plain widget's keys, appears once it is set.
    LayoutTable fitted(SaveAsPanel(*widget));
    EXPECT_EQ(script::GetInt(fitted.table, "FitText", 0), 1);
    EXPECT_EQ(script::GetString(fitted.table, "MouseOff", ""), "gone.png"); // the name is not lost
    EXPECT_TRUE(script::GetField(fitted.table, "StateFadeTime").IsNil()); // written only above 0
    // The fallback is 1, so reading 0 proves both that the key was written and that 5 was taken as
    // inactive.
    EXPECT_EQ(script::GetInt(fitted.table, "Active", 1), 0); // anything but 1 deactivates
}

// A negative extent means that Pos names the opposite edge. With Pos 0.5 and width -0.2 the widget
// starts at 0.5 - 0.2 = 0.3, is 0.2 wide and has mirrorH set; the vertical axis works the same way
// on its own.
TEST_F(FileTest, NegativeSizesMirrorAndAreWrittenBack)
{
    const struct {
        const char* size;
        math::Vec2 pos;
        math::Vec2 extent;
        bool mirrorH;
        bool mirrorV;
    } cases[] = {
        {"{ -0.2, 0.1 }", {0.3f, 0.5f}, {0.2f, 0.1f}, true, false},
        {"{ 0.2, -0.1 }", {0.5f, 0.4f}, {0.2f, 0.1f}, false, true},
        {"{ -0.2, -0.1 }", {0.3f, 0.4f}, {0.2f, 0.1f}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string text = std::string("Panel = { Name = \"M\", Pos = { 0.5, 0.5 }, Size = ") + c.size + " }";
        std::unique_ptr<ui::UIWidget> widget = Make(text);
        // The subtraction in floats need not give exactly 0.3f, hence the tolerance.
        EXPECT_NEAR(widget->GetPos().x, c.pos.x, 1e-6f);
        EXPECT_NEAR(widget->GetPos().y, c.pos.y, 1e-6f);
        EXPECT_NEAR(widget->GetSize().x, c.extent.x, 1e-6f);
        EXPECT_NEAR(widget->GetSize().y, c.extent.y, 1e-6f);
        EXPECT_EQ(widget->mirrorH, c.mirrorH);
        EXPECT_EQ(widget->mirrorV, c.mirrorV);
        LayoutTable source(text);
        LayoutTable back(SaveAsPanel(*widget));
        // The writer has to undo the shift as well as the sign: from 0.3 and a width of 0.2 it
        // must get back to 0.5 and -0.2. Writing the stored position with the negative size would
        // move the widget by its width on every save.
        EXPECT_TRUE(SameValue(script::GetField(back.table, "Pos"), script::GetField(source.table, "Pos")));
        EXPECT_TRUE(SameValue(script::GetField(back.table, "Size"), script::GetField(source.table, "Size")));
    }
}

// A value of the wrong type is treated like a missing key and does not stop the widget from
// loading.
TEST_F(FileTest, ValuesOfTheWrongFormTakeTheirDefaults)
{
    // A boolean is no integer: Visible = false leaves the widget shown.
    std::unique_ptr<ui::UIWidget> widget = Make(R"lua(Panel = { Name = "V", Visible = false, Active = true })lua");
    EXPECT_TRUE(widget->IsVisible());
    // Active = true is passed over in the same way; the widget is active because that is the
    // default, not because the value was read.
    EXPECT_TRUE(widget->IsActive());
    widget = Make(R"lua(Panel = { Name = "V", Visible = 0, Pos = "left", Size = { 1 }, lmb_click = 5 })lua");
    // The integer 0 does hide it, in contrast to false above.
    EXPECT_FALSE(widget->IsVisible());
    EXPECT_FLOAT_EQ(widget->GetPos().x, 0.0f);
    // A Size with one number is no vector, so the whole value is dropped: the width is the default
    // 0.3 and not the 1 that was given.
    EXPECT_FLOAT_EQ(widget->GetSize().x, 0.3f);
    EXPECT_EQ(widget->GetEventScript(ui::kEventLmbClick), ""); // only texts are scripts

    // Without a size the off image gives it: 40 x 20 pixels of 1000 x 500.
    widget = Make(R"lua(Panel = { Name = "I", MouseOff = "off.png" })lua");
    // The off image takes precedence over the 0.3 default: 40 / 1000 and 20 / 500 both give 0.04.
    EXPECT_NEAR(widget->GetSize().x, 0.04f, 1e-6f);
    EXPECT_NEAR(widget->GetSize().y, 0.04f, 1e-6f);
    // Unnamed widgets are counted.
    widget = Make(R"lua(Panel = { })lua");
    // Finding the prefix at position 0 tests how the name starts. The rest of it depends on how
    // many unnamed widgets were made before, so it is left unchecked.
    EXPECT_EQ(widget->GetName().rfind("Noname_widget", 0), 0u) << widget->GetName();
}

TEST_F(FileTest, TagsSplitAndUnnamedEventsShareOneScript)
{
    // The capture has to exist before the widget is made, because the duplicate tag is reported
    // while the table is being read.
    testkit::LogCapture log;
    std::unique_ptr<ui::UIWidget> widget = Make(R"lua(Panel = { Name = "T", Tags = "a,,b[2],a[3]", unknown = "Any()" })lua");
    // Starts with a text that no tag holds, so the empty value expected for "a" shows that GetTag
    // overwrote it.
    std::string value = "x";
    EXPECT_TRUE(widget->GetTag("a", value));
    // The first "a" wins with its empty value; the later "a[3]" is dropped and reported.
    EXPECT_EQ(value, "");
    // Tag lookup ignores case: "B" finds "b".
    EXPECT_TRUE(widget->GetTag("B", value));
    EXPECT_EQ(value, "2");
    EXPECT_EQ(log.Count("More than one instance of tag 'a' in Widget: T", util::MSG_BADDATA), 1) << log.All();
    // Events without a name of their own share the key "unknown", so one line in a layout sets the
    // script of all four. The loop also makes sure that no named event picks it up.
    for (int32_t event = 0; event < ui::kEventCount; ++event) {
        const bool unnamed = event == 16 || event == 17 || event == 19 || event == 32;
        EXPECT_EQ(widget->GetEventScript(event), unnamed ? "Any()" : "") << event;
    }
    EXPECT_STREQ(ui::EventName(14), "lmb_release");
    EXPECT_STREQ(ui::EventName(16), "unknown");
    // Indices 33 and -1 get the same text as an unnamed event, so a caller cannot tell a bad index
    // from the name alone.
    EXPECT_STREQ(ui::EventName(33), "unknown");
    EXPECT_STREQ(ui::EventName(-1), "unknown");
}

// Two different steps can reject an entry. The number 7 is no table, so no widget is made from it;
// "a" is made but refused by the parent, because names compare without case and "A" is already
// there. The entries after them still load.
TEST_F(FileTest, ChildrenLoadInOrderAndBadOnesAreSkipped)
{
    testkit::LogCapture log;
    std::unique_ptr<ui::UIWidget> widget = Make(R"lua(Panel = { Name = "P", Pos = { 0.1, 0.1 },
        on_load = "Loaded()",
        Children = {
            { Name = "A", Pos = { 0.1, 0 } },
            7,
            { Name = "B" },
            { Name = "a" },
            { Name = "C", Children = { { Name = "D" } } },
        } })lua");
    std::vector<ui::UIWidget*> children;
    // With true the list also takes in deeper descendants, which is how D, a child of C, gets into
    // it.
    widget->GetChildren(children, true);
    std::vector<std::string> names;
    for (ui::UIWidget* child : children)
        names.push_back(child->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D"}));
    // Positions in the file are offsets from the parent: 0.1 of the panel plus 0.1 of the child
    // gives 0.2, and GetPos returns that sum.
    EXPECT_NEAR(children[0]->GetPos().x, 0.2f, 1e-6f); // relative to the parent
    EXPECT_EQ(log.Count("Unable to create child!", util::MSG_WARNING), 1) << log.All();
    EXPECT_EQ(log.Count("Unable to add child a to P", util::MSG_WARNING), 1) << log.All();
    // Comparing the whole list also shows that the script ran exactly once.
    EXPECT_EQ(scripts.commands, std::vector<std::string>{"Loaded()"}); // on_load, once the children are in

    // Children are written as list entries under a comment line each.
    const std::string written = SaveAsPanel(*widget);
    // The exact spaces and line breaks are part of the check, so a change to the writer's layout
    // has to be matched here.
    EXPECT_NE(written.find("   Children =\n   {\n      -- Child entry\n      {\n"), std::string::npos) << written;
    LayoutTable back(written);
    // Entries count from 1 as in Lua. C was the fifth entry of the source and is the third now,
    // since the rejected ones leave no gaps.
    EXPECT_EQ(script::GetString(script::GetField(back.table, "Children").Entry(3), "Name", ""), "C");
}

// A name the factory does not know, the empty one included, gives a plain widget and not null, so
// a layout with a mistyped kind still loads.
TEST_F(FileTest, TypeNamesPickKindsWithoutRegardToCase)
{
    const struct {
        const char* type;
        int32_t kind;
    } cases[] = {{"Widget", 0}, {"WIDGET", 0}, {"flash", 0}, {"nonsense", 0}, {"", 0}, {"CheckBox", 7}, {"PANEL", 1}};
    for (const auto& c : cases) {
        std::unique_ptr<ui::UIWidget> widget(manager.CreateByType(nullptr, c.type));
        ASSERT_NE(widget, nullptr) << c.type;
        EXPECT_EQ(widget->GetKind(), c.kind) << c.type;
    }
    EXPECT_STREQ(ui::UIManager::KindName(0), "widget");
    EXPECT_STREQ(ui::UIManager::KindName(7), "checkbox");
    // The list of names still holds "flash" at 8, although creating a "flash" above gives a widget
    // of kind 0. Name and creation are separate lookups.
    EXPECT_STREQ(ui::UIManager::KindName(8), "flash");
    EXPECT_STREQ(ui::UIManager::KindName(27), "stream");
    // An index outside the list falls back to the name of the plain widget.
    EXPECT_STREQ(ui::UIManager::KindName(99), "widget");
}

// Creation depends on what is installed at that moment, so the test goes through three states in
// order: before the creators are installed, while they are, and after they are gone.
TEST_F(FileTest, TheKindsDrawnThroughTheEffectsAreMadeOnceTheirCreatorsAreInstalled)
{
    const std::string screen = "Panel = { Name = 'Show', Children = { { Name = 'Slides', Type = 'Banner' }, "
                               "{ Name = 'Covers', Type = 'CoverFlow' } } }";
    {
        // Until the program installs them a plain widget stands in, with a
        // logged error.
        testkit::LogCapture log;
        std::unique_ptr<ui::UIWidget> widget(manager.CreateByType(nullptr, "banner"));
        EXPECT_EQ(widget->GetKind(), 0);
        EXPECT_EQ(log.Count("Widget kind banner is not installed; a plain widget stands in for it!",
                            util::MSG_ERROR),
                  1)
            << log.All();
    }
    {
        // Its scope sets the middle state: the creators are available until the closing brace,
        // after which a plain widget stands in again.
        vfxtest::InstalledKinds kinds;
        // The screen spells the type "CoverFlow", so this load also covers matching without case
        // for installed kinds.
        ui::UIWidget* panel = Load("ui/show.ui", screen);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->FindChild("Slides")->GetKind(), 13);
        EXPECT_EQ(panel->FindChild("Covers")->GetKind(), 25);
        EXPECT_STREQ(ui::UIManager::KindName(13), "banner");
        EXPECT_STREQ(ui::UIManager::KindName(25), "coverflow");
        // The panel goes while the creators are still installed, so no banner or coverflow
        // outlives them.
        manager.RemovePanel(panel, true);
    }
    // Only those kinds take a creator.
    testkit::LogCapture log;
    // A refused installation returns false and logs the name it was asked for.
    EXPECT_FALSE(ui::UIManager::InstallKind("graph", nullptr));
    EXPECT_FALSE(ui::UIManager::InstallKind("nonsense", nullptr));
    EXPECT_EQ(log.Count("No widget kind graph to install!", util::MSG_ERROR), 1) << log.All();
    // The creators left with the scope above, so the same type that gave kind 25 there gives kind
    // 0 here.
    std::unique_ptr<ui::UIWidget> widget(manager.CreateByType(nullptr, "coverflow"));
    EXPECT_EQ(widget->GetKind(), 0);
}

// A kind's writer runs after the base writer. Tip is set in both layouts to mark the border: it is
// the last base key here, so the kind's first key must come right behind it.
TEST_F(FileTest, KindsWriteTheirOwnKeysAfterTheBaseOnes)
{
    const std::vector<std::string> base = {"Name",  "Font",     "FontScale", "Text",  "Underline", "BlockAll",
                                           "BorderSize", "Pos", "Size",      "UV1",   "UV2",       "Color",
                                           "Additive", "Rotation", "HJust",   "VJust", "TextColor", "Type", "Tip"};
    const struct {
        const char* layout;
        // Listed in the writer's order, which may differ from the layout's: the check box layout
        // gives CheckedImg first, yet UncheckedImg is written first.
        std::vector<std::string> own;
    } cases[] = {
        {R"lua(Panel = { Name = "Box", Type = "CheckBox", Tip = "TIP", IsChecked = true, CheckedImg = "over.png",
            UncheckedImg = "off.png" })lua",
         {"IsChecked", "UncheckedImg", "CheckedImg"}},
        {R"lua(Panel = { Name = "Menu", Type = "Panel", Tip = "TIP", IntroAnim = "fx/in", ExitAnim = "fx/out",
            AnimBackgroundWidget = "Shade" })lua",
         {"IntroAnim", "ExitAnim", "AnimBackgroundWidget"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ui::UIWidget> widget = Make(c.layout);
        const std::string written = SaveAsPanel(*widget);
        // The expected list is the base keys followed by the kind's own, so a key of the kind that
        // slips in among the base ones fails too.
        std::vector<std::string> order = base;
        order.insert(order.end(), c.own.begin(), c.own.end());
        EXPECT_EQ(WrittenKeys(written), order) << written;
        LayoutTable source(c.layout);
        LayoutTable back(written);
        for (const std::string& key : c.own) {
            // IsChecked = true is accepted as a flag, unlike the base key Visible, which ignores
            // booleans. It comes back as 1, so a boolean is compared as an integer, with -1
            // standing for a key that was not written.
            const luaplus::Value value = script::GetField(source.table, key);
            // Booleans are written as 0 and 1.
            EXPECT_TRUE(value.IsBoolean() ? script::GetInt(back.table, key.c_str(), -1) == 1
                                          : SameValue(value, script::GetField(back.table, key)))
                << key << " in\n" << written;
        }
        // On this pass the flag is read from 1 instead of true, so the equal text shows that both
        // forms lead to the same state.
        std::unique_ptr<ui::UIWidget> again = Make(written);
        EXPECT_EQ(SaveAsPanel(*again), written);
    }
}

// Layouts are Lua programs, so a file can describe a tree without end or simply never finish. A
// tree over a limit is cut and what fits is kept; a script that does not finish gives no panel.
TEST_F(FileTest, LayoutsThatNeverEndOrNeverFitAreCutOff)
{
    testkit::LogCapture log;
    // A table that holds itself as its own child.
    ui::UIWidget* looped = Load("ui/loop.ui", R"lua(Panel = { Name = "Loop" } Panel.Children = { Panel })lua");
    ASSERT_NE(looped, nullptr);
    int depth = 0;
    // Goes down through first children to the leaf and counts the steps. A chain of N widgets has
    // N - 1 steps, which is why the expected depth is one below the limit.
    for (ui::UIWidget* w = looped; w->Count() > 0; ++depth) {
        std::vector<ui::UIWidget*> children;
        w->GetChildren(children, false);
        // The loop condition guarantees at least one child, so front() is valid.
        w = children.front();
    }
    EXPECT_EQ(depth, ui::UIManager::kMaxTreeDepth - 1);
    // One message for the whole file, however often the limit is met.
    EXPECT_EQ(log.Count("UI layout too large", util::MSG_ERROR), 1) << log.All();

    // Far more widgets than a screen ever holds.
    log.Clear();
    ui::UIWidget* wide = Load("ui/wide.ui", R"lua(Panel = { Name = "Wide", Children = {} }
        for i = 1, 5000 do Panel.Children[i] = { Name = "W" .. i } end)lua");
    ASSERT_NE(wide, nullptr);
    // The limit counts the panel itself, which leaves one fewer for its children.
    EXPECT_EQ(static_cast<int32_t>(wide->Count()), ui::UIManager::kMaxWidgetsPerFile - 1);
    EXPECT_EQ(log.Count("UI layout too large", util::MSG_ERROR), 1);
    // Children beyond the limit are not reported one by one, which would put thousands of lines in
    // the log.
    EXPECT_EQ(log.Count("Unable to create child!"), 0);

    // A script that would run for ever is stopped, logged and remembered.
    log.Clear();
    // The assignment to Panel stands after the endless loop and is never reached, so there is
    // nothing to build from.
    EXPECT_EQ(Load("ui/endless.ui", "while true do end Panel = { Name = \"Never\" }"), nullptr);
    EXPECT_EQ(log.Count("Unable to load UI panel ui/endless.ui!", util::MSG_ERROR), 1) << log.All();
    EXPECT_EQ(manager.LoadPanel("ui/endless.ui"), nullptr);
    // The second request was answered from the remembered failure: the file was read once.
    // Otherwise each request would run the script up to its limit again.
    EXPECT_EQ(files.Reads("ui/endless.ui"), 1);
}

// A panel is recognised by its file and also by its name. The unnamed case shows that the file
// alone is enough, since its generated name cannot be known to the caller.
TEST_F(FileTest, APanelFileLoadedAgainGivesItsPanelNamedOrNot)
{
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"named", R"lua(Panel = { Name = "Menu", Type = "Panel" })lua"},
        {"unnamed", R"lua(Panel = { Type = "Panel", Children = { { Name = "Button" } } })lua"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::UIWidget* first = Load("ui/menu.ui", c.text);
        ASSERT_NE(first, nullptr);
        // The same pointer comes back, and the panel count below confirms that no second copy was
        // made.
        EXPECT_EQ(manager.LoadPanel("ui/menu.ui"), first);
        EXPECT_EQ(manager.Panels().size(), 1u);
        // Another file with the same text is a panel of its own.
        ui::UIWidget* other = Load("ui/other.ui", c.text);
        // With a name in the text, the second file leads to the panel already loaded under that
        // name. Without one, the generated names differ and a separate panel is made.
        EXPECT_EQ(other != first, std::string(c.what) == "unnamed");
        // Both cases use the same file names, so the panels and remembered files of one must not
        // carry over into the next.
        Reset();
    }
}

// The reading limit and the writer have to agree: a tree that loads at the full depth must give a
// text that Lua can parse at that same depth. The test therefore writes the deepest chain and
// loads the result.
TEST_F(FileTest, TheDeepestLayoutThatLoadsIsWrittenAndReadsBack)
{
    // A chain of widgets as deep as a layout may nest, each with the keys
    // the writer writes, so that their names and values fill Lua's
    // constant table as real screens do.
    std::string text = "Panel = ";
    // Opens one table per level without closing any; the second loop adds the closing braces from
    // the inside out.
    for (int32_t level = 0; level < ui::UIManager::kMaxTreeDepth; ++level) {
        // Adding 100 keeps the positions distinct: levels 1 and 10 give 0.101 and 0.110, whereas
        // without it they would be 0.1 and 0.10, the same number and a single constant.
        text += "{ Name = 'L" + std::to_string(level) + "', Text = 'T" + std::to_string(level) +
                "', Pos = { 0." + std::to_string(level + 100) + ", 0 }, Tags = 'a" + std::to_string(level) + "'";
        // The deepest widget gets no Children, so the chain ends exactly at the limit.
        if (level + 1 < ui::UIManager::kMaxTreeDepth)
            text += ", Children = { ";
    }
    // Each level above 0 closes its widget, adds a leaf beside it and closes the parent's list;
    // level 0 just closes the panel. With a limit of 2 the end would be " }, { Name = 'Leaf1' } }"
    // and then " }". A leaf lies no deeper than the widget next to it, and it comes second, so
    // following first children stays on the chain.
    for (int32_t level = ui::UIManager::kMaxTreeDepth - 1; level >= 0; --level)
        text += level == 0 ? " }" : " }, { Name = 'Leaf" + std::to_string(level) + "' } }";
    auto depthOf = [](ui::UIWidget* w) {
        int32_t depth = 0;
        for (; w->Count() > 0; ++depth) {
            std::vector<ui::UIWidget*> children;
            w->GetChildren(children, false);
            w = children.front();
        }
        return depth;
    };

    testkit::LogCapture log;
    ui::UIWidget* deep = Load("ui/deep.ui", text);
    ASSERT_NE(deep, nullptr) << log.All();
    // Checked before writing: had the loader cut the chain, the round trip would succeed on a
    // shallower tree and miss the case it is for.
    ASSERT_EQ(depthOf(deep), ui::UIManager::kMaxTreeDepth - 1);
    const std::string written = SaveAsPanel(*deep);
    EXPECT_EQ(log.Count("", util::MSG_ERROR), 0) << log.All();
    // The written text names its panel 'L0' too. With the first one still loaded, the next load
    // would hand it back without building anything from the text.
    manager.RemovePanel(deep, true);
    ui::UIWidget* again = Load("ui/deep_again.ui", written);
    ASSERT_NE(again, nullptr) << log.All();
    // Equal depth shows that the writer's own nesting does not push the deepest widget over the
    // limit on the way back.
    EXPECT_EQ(depthOf(again), ui::UIManager::kMaxTreeDepth - 1);
    EXPECT_EQ(SaveAsPanel(*again), written);
}

} // namespace
