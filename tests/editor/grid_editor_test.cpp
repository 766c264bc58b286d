// The particle grid editor through its input: lines drawn continuously and
// in pairs, splicing at the front, the delay and travel limits, numpad plus
// and minus, C restarting every grid, a right click that deletes nothing,
// Delete destroying the current grid, and the particle system picked
// through the window's file dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/cutscene/vfx_part_grid_editor.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/frame_timer.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "engine/vfx/particles/vfx_part_grid.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace {

using vfx::VFXPartGridEditor;
using editortest::AnsweringDialog;

class GridEditorTest : public ::testing::Test {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    // Declared before the editor and so destroyed after it: the working folder is the scratch one
    // for as long as the editor lives.
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    // The editor and its set are members and already exist when this body runs; the clock was put
    // in charge before them. The screen size makes 0.002 of the height one pixel, which the splice
    // test relies on.
    GridEditorTest() : scope_(clock_)
    {
        math::SetScreenSize(1000, 500);
        util::FrameTimer::Instance();
        Frame(0.1f);
    }
    ~GridEditorTest() override
    {
        // The dialog a test installs is a local that is already destroyed by now, so the pointer
        // must not stay behind.
        platform::SetFileDialog(nullptr);
        math::SetScreenSize(800, 600);
    }

    // One frame of the timer, so held keys have a frame time.
    void Frame(float seconds)
    {
        // The clock moves before every update, so the timer sees the given time pass eight times
        // in a row: 0.1 advances it by 0.8 seconds in all.
        for (int i = 0; i < 8; ++i) {
            clock_.Advance(seconds);
            util::FrameTimer::Instance().Update();
        }
    }

    // The move comes first, so the editor knows the pointer is at the point when the click
    // arrives.
    void Click(const math::Vec2& point)
    {
        editor.OnMouseMove(point);
        editor.OnLeftClick(point);
    }

    // Looks the grid up on every call, so it follows the current index. A reference kept across a
    // delete would dangle.
    vfx::VFXPartGrid& Current() { return *editor.CurrentGrid(); }

    // Declaration order is construction order here: the clock before the scope that uses it, and
    // the set before the editor that gets its address.
    testkit::TestClock clock_;
    testkit::ScopedProcessClock scope_;
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    vfx::VFXGridSet set;
    VFXPartGridEditor editor{&set};
};

TEST_F(GridEditorTest, ContinuousDrawingChainsClicksAndDiscreteDrawingTakesThemInPairs)
{
    ASSERT_EQ(set.Grids().size(), 1u) << "the editor starts with a grid";
    editor.OnKeyDown(VFXPartGridEditor::kNewGridKey);
    const math::Vec2 a(0.1f, 0.1f), b(0.3f, 0.1f), c(0.3f, 0.4f), d(0.6f, 0.4f);
    Click(a);
    Click(b);
    Click(c);
    // The first click only sets the anchor and each later one draws from the previous point, so
    // three clicks give two lines, A-B and B-C.
    ASSERT_EQ(Current().lines.size(), 2u);
    EXPECT_FLOAT_EQ(Current().lines[0].To.x, b.x);
    EXPECT_FLOAT_EQ(Current().lines[1].From.x, b.x);
    EXPECT_FLOAT_EQ(Current().lines[1].To.y, c.y);

    editor.OnKeyDown('0'); // a new grid; the brush is dropped
    editor.OnKeyDown(VFXPartGridEditor::kNewGridKey);
    // Switches to drawing in pairs. The four clicks then give A-B and C-D, where continuous
    // drawing would give three lines.
    editor.OnKeyDown(platform::VK_CONTROL);
    for (const math::Vec2& p : {a, b, c, d})
        Click(p);
    ASSERT_EQ(Current().lines.size(), 2u);
    EXPECT_FLOAT_EQ(Current().lines[1].From.y, c.y) << "C-D, not B-C";
    EXPECT_FLOAT_EQ(Current().lines[1].To.x, d.x);
}

TEST_F(GridEditorTest, ASegmentEndingNearTheFirstStartIsSplicedInFront)
{
    editor.OnKeyDown(VFXPartGridEditor::kNewGridKey);
    Click({0.5f, 0.5f});
    Click({0.7f, 0.5f});
    // A new chain whose end lands 4 pixels from the first start.
    editor.OnKeyDown(platform::VK_CONTROL);
    // The two switches cancel out for the mode but drop the anchor. Without them the click at
    // (0.2, 0.2) would draw a line from (0.7, 0.5).
    editor.OnKeyDown(platform::VK_CONTROL); // back to continuous, no anchor
    Click({0.2f, 0.2f});
    // At a height of 500, four pixels are 0.008, so the click is at y = 0.508. The line must store
    // 0.5, the start it snapped to.
    Click({0.5f, 0.5f + 4.0f / 500.0f});
    ASSERT_EQ(Current().lines.size(), 2u);
    EXPECT_FLOAT_EQ(Current().lines[0].From.x, 0.2f);
    EXPECT_FLOAT_EQ(Current().lines[0].To.y, 0.5f) << "the end snaps onto the first start";
    // The older line has moved to index 1, so the chain still reads from start to end: 0.2 to 0.5,
    // then 0.5 to 0.7.
    EXPECT_FLOAT_EQ(Current().lines[1].From.x, 0.5f);
}

TEST_F(GridEditorTest, HeldKeysKeepTravelAndDelayWithinTheirLimits)
{
    editor.OnKeyDown(VFXPartGridEditor::kNewGridKey);
    // The cases share one grid and build on each other. Down starts from the 20 that Up left, and
    // Left from the delay of 20 that Right left, so their order matters.
    const struct {
        int32_t key;
        float travel, delay;
    } cases[] = {{platform::VK_UP, 20.0f, 0.0f}, {platform::VK_DOWN, 0.5f, 0.0f}, {platform::VK_RIGHT, 0.5f, 20.0f},
                 {platform::VK_LEFT, 0.5f, 0.0f}};
    for (const auto& c : cases) {
        // A held key uses the frame time that the fixture gave the timer. A hundred calls are
        // enough to run into each limit.
        for (int i = 0; i < 100; ++i)
            editor.OnKeyHeld(c.key);
        EXPECT_FLOAT_EQ(Current().travel.duration, c.travel) << c.key;
        EXPECT_FLOAT_EQ(Current().travel.remaining, c.travel) << c.key;
        EXPECT_FLOAT_EQ(Current().delay.duration, c.delay) << c.key;
    }
}

TEST_F(GridEditorTest, NumpadKeysWrapCRestartsDeleteDestroysAndAnEmptyRightClickClearsTheAnchor)
{
    // Each press adds a grid and makes it current, so with the starting one there are three and
    // the index is 2.
    editor.OnKeyDown('0');
    editor.OnKeyDown('0');
    ASSERT_EQ(editor.CurrentIndex(), 2);
    editor.OnKeyDown(platform::VK_ADD);
    EXPECT_EQ(editor.CurrentIndex(), 0) << "plus on the last wraps to the first";
    editor.OnKeyDown(platform::VK_SUBTRACT);
    EXPECT_EQ(editor.CurrentIndex(), 2) << "minus on the first wraps to the last";

    // Runs down the timers of all the grids, not just the current one. The delay gets a length of
    // 0.5 first, so its restart shows.
    for (const auto& grid : set.Grids()) {
        grid->travel.remaining = -1.0f;
        grid->delay.Start(0.5f);
        grid->delay.remaining = -1.0f;
    }
    editor.OnKeyDown('C');
    EXPECT_TRUE(editor.continuousMode);
    for (const auto& grid : set.Grids()) {
        EXPECT_FLOAT_EQ(grid->travel.remaining, grid->travel.duration);
        EXPECT_FLOAT_EQ(grid->delay.remaining, 0.5f);
    }
    editor.Tick(0.1f);
    EXPECT_EQ(set.SpawnContinuousC, 100);

    editor.OnKeyDown(VFXPartGridEditor::kNewGridKey);
    // The cast is unchecked and relies on the key above having put the grid brush in place.
    auto* brush = static_cast<vfx::VFXPartGridBrush*>(editor.GetBrush());
    Click({0.1f, 0.1f});
    EXPECT_FALSE(brush->noAnchor);
    EXPECT_FALSE(editor.OnRightClick({0.9f, 0.9f}));
    EXPECT_TRUE(brush->noAnchor) << "a right click that deletes nothing clears the anchor";

    // Kept only to compare addresses. The grid is destroyed by the key press, so the pointer must
    // not be followed after it.
    const vfx::VFXPartGrid* doomed = editor.CurrentGrid();
    editor.OnKeyDown(platform::VK_DELETE);
    ASSERT_EQ(set.Grids().size(), 2u);
    // The deleted grid was the last, at index 2, so the index has to step back to stay within the
    // two left.
    EXPECT_EQ(editor.CurrentIndex(), 1);
    for (const auto& grid : set.Grids())
        EXPECT_NE(grid.get(), doomed);
    // The first of these presses leaves one grid and the second must do nothing, so CurrentGrid
    // always has one to return.
    editor.OnKeyDown(platform::VK_DELETE);
    editor.OnKeyDown(platform::VK_DELETE);
    EXPECT_EQ(set.Grids().size(), 1u) << "the last grid stays";
}

TEST_F(GridEditorTest, KeyNinePicksTheParticleSystemThroughTheWindowsDialog)
{
    files.Put("effects/sparks.p2d", "Part2D = { { Image = 'spark.png', MaxC = 4, Lifespan = { 1, 1 } } }");
    AnsweringDialog dialog;
    platform::SetFileDialog(&dialog); // as the window installs its own
    // A full path with both kinds of separator. The grid must keep just the part from the effects
    // folder on, with forward slashes, which is the name the file was put under.
    dialog.answer = "/home/someone/game/effects\\sparks.p2d";
    editor.OnKeyDown('9');
    EXPECT_EQ(dialog.Last().title, "Select Particle system");
    EXPECT_EQ(dialog.Last().folder, "effects");
    EXPECT_EQ(dialog.Last().extension, "p2d");
    EXPECT_EQ(Current().particleName, "effects/sparks.p2d");
    dialog.answer = "";
    editor.OnKeyDown('9');
    EXPECT_EQ(Current().particleName, "effects/sparks.p2d") << "a cancel changes nothing";
}

} // namespace
