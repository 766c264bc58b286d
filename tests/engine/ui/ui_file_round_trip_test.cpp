// Screens written back by the editors: every widget kind the writer knows,
// loaded from a file with its own keys away from their defaults, written,
// loaded again and written again. The second text must equal the first, and
// the first must hold every key the file gave.
#include <gtest/gtest.h>

#include <string>

#include "engine/script/lua_readers.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/vfx/installed_kinds.h"

namespace {

using uitest::LayoutTable;
using uitest::SameValue;

// Fixture whose panels go through the manager's real loading path, so a case exercises the file
// reader, the kind's factory and the writer together. It registers the images the cases may find
// and installs the creators of the kinds that need one, then hands each test a single step that
// turns file text into written text.
class RoundTripTest : public uitest::ManagerTest {
protected:
    RoundTripTest()
    {
        // The cases also name "gone.png" and "lost.png", which are left out of this list on
        // purpose of the test: they stand for images that fail to load, and their names must still
        // be written back. A new case with an image that should load needs its name added here.
        for (const char* image : {"off.png", "over.png", "knob.png", "full.png", "empty.png", "needle.png",
                                  "cell.png", "button.png", "fill.png", "dot.png", "bar.png", "band.png",
                                  "mark.png", "line.png"})
            AddPicture(image, 40, 20);
    }

    // The panel of a file, written as the editors write it.
    std::string LoadAndWrite(const std::string& file, const std::string& text)
    {
        // A file that does not load is reported through EXPECT_NE, because gtest's ASSERT macros
        // cannot be used in a function that returns a value.
        ui::UIWidget* panel = Load(file, text);
        EXPECT_NE(panel, nullptr) << text;
        // The failure is already recorded, so an empty text is returned and the remaining kinds
        // still get their turn.
        if (!panel)
            return "";
        // The text must be taken before the next line destroys the panel.
        const std::string written = uitest::SaveAsPanel(*panel);
        // The cases share the panel name 'Kind', and loading another file whose panel has a name
        // already present gives back the existing panel. Without this removal the second load
        // would return the first widget, and the comparison would prove nothing about reading.
        manager.RemovePanel(panel, true);
        return written;
    }

    // While this object lives, the banner and coverflow kinds can be made; without it a plain
    // widget stands in for them and their own keys would be lost. As a member it covers the whole
    // of a test.
    vfxtest::InstalledKinds kinds;
};

// Base keys every case shares; the tags are given out of order.
const char* const kBaseKeys = "Name = 'Kind', Pos = { 0.125, 0.25 }, Size = { 0.5, 0.25 }, "
                              "Tags = 'zeta,alpha[1],mid[x],iota[4],kappa,beta,delta[3],gamma[2],omega', ";

// One row of the table. The keys are used twice: pasted into the full file, and parsed alone as
// the list of what the written text must hold.
struct KindCase {
    const char* what;
    // Goes into the file's Type key; the factory matches it without regard to case.
    const char* type;
    // The kind's own keys, each away from its default; flags as 0 or 1.
    const char* keys;
};

// A key given at its default would compare equal even if the reader ignored it, so new rows should
// keep away from defaults. The fractions are sums of powers of two, such as 0.0078125 = 1/128, and
// survive storage in a float without rounding. A row with no keys checks just that the two written
// texts agree.
const KindCase kKinds[] = {
    {"plain widget", "Widget", ""},
    {"panel", "Panel", "IntroAnim = 'fx/in', ExitAnim = 'fx/out', AnimBackgroundWidget = 'Shade'"},
    {"check box", "CheckBox", "IsChecked = 1, CheckedImg = 'over.png', UncheckedImg = 'off.png'"},
    {"progress", "Progress",
     "ProgressEmpty = 'empty.png', ProgressFull = 'full.png', ProgressSpeed = 2.5, Progress = 0.25, "
     "HorizProgress = 0, ProgressType = 'fade_vert', Flipped = 1, FlipFade = 0"},
    {"progress whose images are missing", "Progress", "ProgressEmpty = 'gone.png', ProgressFull = 'lost.png'"},
    {"slider", "Slider",
     "SliderValue = 0.75, MouseWheelSpeed = 0.125, UseMouseWheel = 0, EnableInput = 0, SliderIcon = 'knob.png', "
     "HideDisabled = 1, FollowWhileDown = 0"},
    {"slider whose knob image is missing", "Slider", "SliderIcon = 'gone.png'"},
    {"vertical slider", "VerSlider",
     "SliderValue = 0.5, MouseWheelSpeed = 0.25, UseMouseWheel = 0, SliderIcon = 'knob.png', FollowWhileDown = 0"},
    {"drop-down", "DropDown",
     "DropButton = 'button.png', DropBG = 'cell.png', CoversCompletely = 1, LinkedSize = 0, "
     "Options = { 'ONE', 'TWO' }"},
    {"drop-down whose images are missing", "DropDown", "DropButton = 'gone.png', DropBG = 'lost.png'"},
    {"multi-line text", "MultiLine", ""},
    {"table list", "List",
     "ListType = 'table', TextAlignmentType = 'left', ItemBgOff = 'cell.png', ItemBgSelected = 'over.png', "
     "RowSpacing = 0.03125, ColumnSpacing = 0.0625, DataFont = 'fixed', DataColor = { 1, 0, 0, 1 }, "
     "CanScrollVert = 1, CanSort = 0, AutoRowHeight = 0, AutoColumnWidth = 0, EnableMultiSelect = 1, "
     "HideControls = 1, ColumnC = 2, ColumnFont = 'fixed', ColumnColor = { 0, 1, 0, 1 }, ColumnHeaders = 1, "
     "CanScrollHorz = 1, VariableHeight = 1, AllowReduceWidth = 1, VertScrollBar = 'VBar', "
     "HorzScrollBar = 'HBar', RowHeight = 0.0625, ColumnWidth1 = 0.125, ColumnAlignH1 = 'left', "
     "ColumnAlignV1 = 'top', ColumnWidth2 = 0.25, ColumnAlignH2 = 'right', ColumnAlignV2 = 'bottom', "
     "ColumnTitle1 = 'First', ColumnTitle2 = 'Second'"},
    {"grid list of fixed cells", "List",
     "ListType = 'grid', TextAlignmentType = 'top', CanScrollVert = 0, AutoColumnWidth = 0, DisableText = 1, "
     "ColumnWidth = 0.125, ColumnAlignH = 'right', ColumnAlignV = 'bottom'"},
    {"grid list of automatic cells", "List", "ListType = 'grid', ColumnC = 3, ColumnAlignH = 'left'"},
    {"scroll list", "ScrollList",
     "RowC = 2, ColC = 3, VisRowC = 1, VisColC = 2, ScrollSpeed = 0.25, MouseWheelSpeed = 2, "
     "AutoscrollTime = 1.5, SpacingX = 0.0625, SpacingY = 0.125, Sample = 'Cell', VertScrollBar = 'VBar', "
     "VertNextBtn = 'Down', VertPrevBtn = 'Up', TouchScroll = 'Touch', CanScrollVert = 1, CanSort = 0, "
     "SmoothScroll = 0, HideControls = 0, DisableControls = 0, AutoVisColC = 1, AutoVisRowC = 1, "
     "UseMouseWheel = 0, SelectOnMouseDown = 1, ResizableVert = 1, CenterItemVert = 1, Cyclic = 1"},
    {"touch scroll", "TouchScroll", "StopAtNearestItem = 1, RenderScrollbar = 0"},
    {"calendar", "Calendar",
     "WeeksCount = 3, WeekDayCellImage = 'cell.png', EvenMonthCellImage = 'off.png', "
     "OddMonthCellImage = 'over.png', CurDayHightlightImage = 'mark.png'"},
    {"graph", "Graph",
     "GraphFillImage = 'fill.png', GraphFillColor = { 1, 0, 0, 1 }, GraphFillAdditive = 1, "
     "GraphPointImage = 'dot.png', GraphPointColor = { 0, 0, 1, 1 }, GraphPointAdditive = 1, "
     "GraphPointSize = { 0.0625, 0.125 }, GraphColumnImage = 'bar.png', GraphColumnAdditive = 1, "
     "GraphColumnWidth = 0.03125, GraphColumnEvery = 2, GraphColumnColor = { 0.5, 0.25, 1, 1 }, "
     "GraphLevelImage = 'band.png', GraphLevelHeight = 0.015625, GraphLevelYShift = 0.0078125, "
     "GraphMarkImage = 'mark.png', GraphMarkSize = { 0.03125, 0.0625 }, TLOffset = { 0.0078125, 0.015625 }, "
     "BROffset = { 0.015625, 0.0078125 }, ZeroHeight = 0.03125, RangeAuto = 0, Range = { 5, 50 }, "
     "Nodes = { 10, 20.5, 30 }, HeightSpeed = 2, HeightAxeleration = 0.5"},
    {"polyline", "PolyLine",
     "LineWidth = { 0.0078125, 0.015625 }, SegmentImage = 'line.png', SegmentColor = { 1, 1, 0, 0.5 }, "
     "SegmentAdditive = 1, Points = { { 0.125, 0.25 }, { 0.5, 0.75 } }"},
    {"flex effect", "FlexEffect", ""},
    {"drag handle", "Drag", "StartDragScript = 'Start()', EndDragScript = 'Stop()', DoNotPushToFront = 1"},
    {"roller", "Roller", "Current = 1, Dir = -1, Duration = 0.5, Entries = { 'a', 'b', 'c' }"},
    {"dial", "Dial",
     "AngleOffset = 30, MaxAngle = 270, DialOffset = { 0.0625, 0.125 }, DialAxis = { 0.03125, 0.015625 }, "
     "IsReversed = 1, DialPos = 0.25, DialSpeed = 90, DialImg = 'needle.png'"},
    {"movie", "Movie", ""},
    {"movie whose clip is missing", "Movie", "Clip = 'gone', Looping = 0"},
    {"stream", "Stream", "RandomStream = 1, Streams = { 'a.ogv', 'b.ogv' }"},
    {"auto-arrange", "AutoArrange", "AlignMethod = 'middle', AlignType = 'horz'"},
    {"banner, which writes no keys of its own", "Banner", ""},
    {"coverflow", "Coverflow",
     "StopAtNearestItem = 1, RenderScrollbar = 0, HasPartialMovement = 0, ReflectionOffset = { 0.0625, 0.125 }, "
     "Sample = 'Cell', StepSize = 0.125, Images = { 'off.png', 'over.png' }"},
};

// Two checks complement each other. Equal texts show that writing is stable, but a key dropped on
// the first pass would be missing from both; comparing the first text with the given keys catches
// that.
TEST_F(RoundTripTest, EveryKindWritesWhatItReadsAndReadsBackWhatItWrote)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        // The base keys end in a comma, so Type can follow directly. A row without keys leaves
        // "Type = 'Widget',  }", and Lua accepts the trailing comma.
        const std::string file = std::string("Panel = { ") + kBaseKeys + "Type = '" + c.type + "', " + c.keys + " }";
        const std::string first = LoadAndWrite("ui/first.ui", file);
        const std::string second = LoadAndWrite("ui/second.ui", first);
        EXPECT_EQ(second, first);

        // Holds the kind's own keys without the base ones. Base keys could not all be compared
        // this way: Tags, for one, is given out of order and written back sorted.
        LayoutTable given(std::string("Panel = { ") + c.keys + " }");
        LayoutTable written(first);
        // The walk goes over the given keys, so extra keys in the written text, such as the base
        // ones, are no failure, while a given key that was not written fails.
        for (const auto& pair : given.table.Pairs()) {
            const std::string key = pair.key.ToString();
            EXPECT_TRUE(SameValue(pair.value, script::GetField(written.table, key))) << key << " in\n" << first;
        }
    }
}

// The nine tags mix bare names with names that carry a value in brackets, including the
// non-numeric "mid[x]", and each value has to stay with its name when the order changes.
TEST_F(RoundTripTest, TagsAreWrittenInTheOrderOfTheirNames)
{
    // Tags live in a hash set: without an order of their own they would be
    // written in the set's order, which is neither the file's nor stable.
    const std::string first = LoadAndWrite("ui/first.ui", std::string("Panel = { ") + kBaseKeys + " }");
    // Parsing the text again checks the value of Tags apart from how the writer lays out its
    // lines.
    LayoutTable written(first);
    EXPECT_EQ(script::GetString(written.table, "Tags", ""),
              "alpha[1],beta,delta[3],gamma[2],iota[4],kappa,mid[x],omega,zeta");
    // Here the input is already sorted, so the reader meets the tags in another order than in the
    // first pass and the text must still come out the same.
    EXPECT_EQ(LoadAndWrite("ui/second.ui", first), first);
}

} // namespace
