// The puzzle object editor by scripted input over puzzles read from memory:
// F4 opens it as the puzzle's own editor, which the puzzle deletes at its
// next update after F4 asks it to close; volume rectangles dragged too
// short select instead; the pivot stays within [0, 1]; the rotation wraps
// and the snap stays within [0, 180]; Shift six times returns to the first
// visual slot; a biped picked with the rotation brush is dropped; a path
// drawn with the path brush joins the puzzle; and the edited puzzle reads
// back equal.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "editor/puzzle_brushes.h"
#include "editor/puzzle_editor.h"
#include "engine/puzzle/puzobj_kinds.h"
#include "engine/puzzle/puzzle_path.h"
#include "engine/puzzle/puzzle_vis.h"
#include "engine/puzzle/puzzle_volume.h"
#include "engine/util/frame_timer.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/engine/puzzle/puzzle_kit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace {

using puzzlekit::kFrame;
using puzzlekit::Piece;
using puzzlekit::PuzzleText;
using puzzlekit::Volume;
using editortest::HeldModifier;

// Gives each test a scratch working folder, a hand-driven clock with a steady frame time and the
// installed puzzle editors. Most tests build a PuzzleEditor directly over a loaded puzzle; the F4
// test lets the puzzle create its own. In both cases the puzzle has to outlive the editor, hence
// the order of the locals.
class PuzzleEditorTest : public puzzlekit::PuzzleTest {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    // Built from the folder's path, so it must stay declared after undoFolder_. It is also
    // destroyed first.
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    PuzzleEditorTest() : scope_(clock_)
    {
        // Frames of a tenth of a second, so that held keys have a frame time.
        for (int i = 0; i < 8; ++i) {
            // The clock moves before the timer reads it. Eight equal frames give the smoothed
            // delta a history of 0.1 second steps.
            clock_.Advance(0.1f);
            util::FrameTimer::Instance().Update();
        }
        puzzle::InstallPuzzleEditors();
    }
    ~PuzzleEditorTest() override { puzzle::RemovePuzzleEditors(); }

    // The length of time that one OnKeyHeld call stands for. The tests do not advance the clock
    // after the constructor, so repeated calls all work with the same step.
    static float FrameTime() { return util::FrameTimer::Instance().SmoothedDelta(); }

    // The pointer at the point and a click of the button there.
    static void Click(puzzle::PuzzleEditor& editor, int32_t button, const math::Vec2& at)
    {
        // Press and release happen at the same point, a drag of no length, which the volume brush
        // takes as a selection.
        editor.OnEditorMove(at);
        editor.OnEditorButton(button, true, at);
        editor.OnEditorButton(button, false, at);
    }

    testkit::TestClock clock_;
    // Initialised from clock_ and therefore declared after it. The process clock is handed back
    // before clock_ is destroyed.
    testkit::ScopedProcessClock scope_;
};

TEST_F(PuzzleEditorTest, F4OpensThePuzzlesOwnEditorWhichGoesAtTheUpdateAfterF4AsksToClose)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pickup", 0.5f, 0.5f, "tile.png"))));
    puzzle.OnKeyDown(puzzle::Puzzle::kEditorKey);
    auto* editor = dynamic_cast<puzzle::PuzzleEditor*>(puzzle.editor);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetHost(), nullptr);
    EXPECT_EQ(editor->GetPuzzle(), &puzzle);
    puzzle.Update(kFrame);
    puzzle.Render({0.0f, 0.0f}, 1.0f);
    puzzle.OnKeyDown('5');
    EXPECT_NE(dynamic_cast<puzzle::PuzSetPivotBrush*>(editor->GetBrush()), nullptr) << "keys reach the editor";
    // The key only sets closeRequested. The deletion happens in the next Update, which also clears
    // puzzle.editor, so the local pointer may be read up to that call and not after it.
    puzzle.OnKeyDown(puzzle::Puzzle::kEditorKey);
    EXPECT_TRUE(editor->closeRequested);
    EXPECT_EQ(puzzle.editor, editor) << "it stays until the next update";
    puzzle.Update(kFrame);
    EXPECT_EQ(puzzle.editor, nullptr);
    puzzle.OnKeyDown(puzzle::Puzzle::kEditorKey);
    EXPECT_NE(puzzle.editor, nullptr) << "F4 opens a new one";
}

TEST_F(PuzzleEditorTest, ShortDragsSelectAVolumeAndLongerOnesAddARectangle)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText(Volume(0, 0.1f, 0.1f, 0.3f, 0.3f) + Volume(1, 0.6f, 0.6f, 0.8f, 0.8f), "", "")));
    puzzle::PuzzleEditor editor(nullptr, &puzzle);
    editor.OnKeyDown('3');
    auto* brush = dynamic_cast<puzzle::PuzzleVolumeBrush*>(editor.GetBrush());
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->volume, nullptr);

    struct Drag {
        math::Vec2 from, to;
        size_t boxes; // of volume 1 afterwards
    };
    Click(editor, 0, {0.7f, 0.7f});
    ASSERT_EQ(brush->volume, puzzle.volumes[1]) << "a click selects";
    // The first two drags measure 0.01 by 0.05 and 0.05 by 0.01 and add nothing, so the count
    // stays at 1. The third measures 0.2 by 0.25 and makes it 2. The counts build on each other,
    // so the order of the drags matters.
    for (const Drag& drag : {Drag{{0.7f, 0.7f}, {0.71f, 0.75f}, 1u}, Drag{{0.7f, 0.7f}, {0.75f, 0.71f}, 1u},
                             Drag{{0.65f, 0.65f}, {0.85f, 0.9f}, 2u}}) {
        editor.OnEditorMove(drag.from);
        editor.OnEditorButton(0, true, drag.from);
        EXPECT_TRUE(brush->dragging);
        editor.OnEditorMove(drag.to);
        editor.OnEditorButton(0, false, drag.to);
        EXPECT_FALSE(brush->dragging);
        EXPECT_EQ(puzzle.volumes[1]->boxes.size(), drag.boxes) << drag.to.x << ", " << drag.to.y;
    }
    // The new box reaches down to 0.9 while the volume ended at 0.8 before.
    EXPECT_NEAR(puzzle.volumes[1]->boundsMax.y, 0.9f, 1e-6f) << "the bounds grow";
    Click(editor, 0, {0.2f, 0.2f});
    EXPECT_EQ(brush->volume, puzzle.volumes[0]) << "a short drag over another volume selects it";
    EXPECT_EQ(puzzle.volumes[0]->boxes.size(), 1u);
}

TEST_F(PuzzleEditorTest, ThePivotStaysWithinZeroAndOneHoweverLongTheKeysAreHeld)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pivot", 0.5f, 0.5f, "tile.png"))));
    // With a frame time of zero the held keys would not move the pivot at all.
    ASSERT_GT(FrameTime(), 0.0f);
    puzzle::PuzzleEditor editor(nullptr, &puzzle);
    editor.OnKeyDown('5');
    Click(editor, 0, {0.5f, 0.5f});
    auto* brush = dynamic_cast<puzzle::PuzSetPivotBrush*>(editor.GetBrush());
    ASSERT_NE(brush, nullptr);
    ASSERT_EQ(brush->object, puzzle.objects[0]);
    // Each row starts where the one before it ended: down gives (0.5, 1), right (1, 1), up (1, 0)
    // and left (0, 0). Reordering the rows changes the expected values.
    const struct {
        int32_t key;
        float x, y;
    } holds[] = {{platform::VK_DOWN, 0.5f, 1.0f}, {platform::VK_RIGHT, 1.0f, 1.0f}, {platform::VK_UP, 1.0f, 0.0f},
                 {platform::VK_LEFT, 0.0f, 0.0f}};
    puzzle.objects[0]->pivot = {0.5f, 0.5f};
    for (const auto& hold : holds) {
        // About 20 seconds of holding, far more than the way from one edge to the other needs, so
        // the limit is what stops the pivot.
        for (int frame = 0; frame < 200; ++frame)
            editor.OnKeyHeld(hold.key);
        EXPECT_FLOAT_EQ(puzzle.objects[0]->pivot.x, hold.x) << hold.key;
        EXPECT_FLOAT_EQ(puzzle.objects[0]->pivot.y, hold.y) << hold.key;
    }
    editor.OnKeyDown(platform::VK_CONTROL);
    EXPECT_FLOAT_EQ(puzzle.objects[0]->pivot.x, 0.5f) << "Ctrl centres the pivot in the object";
    EXPECT_FLOAT_EQ(puzzle.objects[0]->pivot.y, 0.5f);
}

TEST_F(PuzzleEditorTest, TheRotationWrapsAndTheSnapStaysWithinZeroAnd180)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pivot", 0.5f, 0.5f, "tile.png", "SnapAngle = 90,"))));
    puzzle::PuzzleEditor editor(nullptr, &puzzle);
    editor.OnKeyDown('6');
    Click(editor, 0, {0.5f, 0.5f});
    auto* brush = dynamic_cast<puzzle::PuzSetRotationBrush*>(editor.GetBrush());
    ASSERT_NE(brush, nullptr);
    ASSERT_EQ(brush->object, puzzle.objects[0]);
    ASSERT_TRUE(brush->isPivotJoint);
    // The cast is unchecked and rests on the isPivotJoint assertion just above.
    auto& joint = static_cast<puzzle::PuzObjPivot&>(*puzzle.objects[0]);
    // The brush turns 10 degrees a second, so a frame of 0.1 seconds is about 1 degree.
    const float turn = FrameTime() * 10.0f; // one held frame of Right
    ASSERT_GT(turn, 0.0f);

    // Starts one step short, so that a single held frame lands on 365.5 and wraps to 5.5. The
    // joint drops the fraction and stores 5.
    brush->rotation = 365.5f - turn;
    editor.OnKeyHeld(platform::VK_RIGHT);
    EXPECT_NEAR(brush->rotation, 5.5f, 1e-3f) << "365.5 wraps to 5.5";
    EXPECT_FLOAT_EQ(joint.initialRotation, 5.0f) << "the joint stores it as a whole number";
    // The step to the left takes turn away again and leaves -5, which wraps to 355.
    brush->rotation = turn - 5.0f;
    editor.OnKeyHeld(platform::VK_LEFT);
    EXPECT_NEAR(brush->rotation, 355.0f, 1e-3f) << "-5 wraps to 355";

    // Ctrl switches the brush from the initial rotation to the target one, so the held frames
    // below must leave the initial one alone.
    editor.OnKeyDown(platform::VK_CONTROL);
    EXPECT_FALSE(brush->editingInitial);
    for (int frame = 0; frame < 20; ++frame)
        editor.OnKeyHeld(platform::VK_RIGHT);
    EXPECT_GT(joint.targetRotation, 0.0f) << "the target rotation is edited now";
    // The limit is 354 and not 355, because a rotation a hair below 355 is stored without its
    // fraction.
    EXPECT_GE(joint.initialRotation, 354.0f) << "the initial one stays as it was last set";

    // The snap starts at 90 from the puzzle text. Holding this long drives it against the upper
    // limit, and the second loop against the lower one.
    for (int frame = 0; frame < 2000; ++frame)
        editor.OnKeyHeld(platform::VK_UP);
    EXPECT_FLOAT_EQ(brush->snap, 180.0f);
    EXPECT_FLOAT_EQ(joint.snapAngle, 180.0f);
    for (int frame = 0; frame < 2000; ++frame)
        editor.OnKeyHeld(platform::VK_DOWN);
    EXPECT_FLOAT_EQ(brush->snap, 0.0f);
}

TEST_F(PuzzleEditorTest, ABipedPickedWithTheRotationBrushIsDropped)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pickup", 0.5f, 0.5f, "tile.png"))));
    puzzle::PuzzleEditor editor(nullptr, &puzzle);
    editor.OnKeyDown('6');
    auto* brush = dynamic_cast<puzzle::PuzSetRotationBrush*>(editor.GetBrush());
    ASSERT_NE(brush, nullptr);
    Click(editor, 0, {0.5f, 0.5f});
    EXPECT_EQ(brush->object, puzzle.objects[0]) << "a sprite object can be turned";
    // Cleared by hand, so that the null after the next click shows that the biped was not taken
    // up, whatever happened to the earlier pick.
    brush->object = nullptr;
    // The biped's own hit test has no skeleton to find; the visual's kind
    // is what the brush looks at.
    puzzle.objects[0]->visual->key = "biped";
    Click(editor, 0, {0.5f, 0.5f});
    EXPECT_EQ(brush->object, nullptr);
    EXPECT_EQ(brush->helpText, "Select an Object using the LMB. Note that bipeds can't be rotated.\n");
}

TEST_F(PuzzleEditorTest, ShiftSixTimesReturnsToTheFirstVisualSlot)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pickup", 0.5f, 0.5f, "tile.png"))));
    puzzle::PuzzleEditor editor(nullptr, &puzzle);
    editor.OnKeyDown('7');
    Click(editor, 0, {0.5f, 0.5f});
    auto* brush = dynamic_cast<puzzle::PuzSetImageBrush*>(editor.GetBrush());
    ASSERT_NE(brush, nullptr);
    ASSERT_EQ(brush->object, puzzle.objects[0]);
    // The slot is shared state that outlives the brush and the test. It is set to 0 here for a
    // known start and again at the end for whoever comes next.
    puzzle::CurrentVisualSlot() = 0;
    // From slot 0 the presses lead through 1 to 5 and back to 0. Slots 1 and 0 both read "idle",
    // so the name alone cannot prove the return and the number is checked after the loop.
    const char* const names[] = {"idle", "start", "moving", "correct", "action", "idle"};
    for (const char* name : names) {
        editor.OnKeyDown(platform::VK_SHIFT);
        EXPECT_NE(brush->helpText.find(std::string("currently setting: ") + name), std::string::npos) << brush->helpText;
    }
    EXPECT_EQ(puzzle::CurrentVisualSlot(), 0);
    // A seventh press moves from slot 0 to slot 1, which is why the chosen image is expected at
    // images[1].
    editor.OnKeyDown(platform::VK_SHIFT);
    brush->OnEntrySelected("small.png");
    EXPECT_EQ(puzzle.objects[0]->visual->images[1], "small.png") << "the current slot takes the choice";
    puzzle::CurrentVisualSlot() = 0;
}

TEST_F(PuzzleEditorTest, TheEditedPuzzleReadsBackEqual)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText(Volume(0, 0.1f, 0.1f, 0.3f, 0.3f), "",
                                        Piece("pickup", 0.5f, 0.5f, "tile.png") + Piece("slider", 0.8f, 0.8f, "small.png"))));
    puzzle::PuzzleEditor editor(nullptr, &puzzle);

    // A target volume, a new volume and a path, drawn with the brushes.
    editor.OnKeyDown('4');
    Click(editor, 0, {0.5f, 0.5f});
    {
        // The plain click before picked the object. With Ctrl held, the click on the volume adds
        // it to that object as a correct target.
        HeldModifier ctrl(KMOD_LCTRL);
        Click(editor, 0, {0.2f, 0.2f});
    }
    ASSERT_EQ(puzzle.objects[0]->volumes.size(), 1u);
    EXPECT_TRUE(puzzle.objects[0]->volumes[0].correct);
    editor.OnKeyDown('3');
    editor.OnEditorMove({0.6f, 0.1f});
    {
        // Ctrl at the press starts a new volume instead of selecting one or adding a box. It is
        // needed only for the press: the drag ends after it has been let go.
        HeldModifier ctrl(KMOD_LCTRL);
        editor.OnEditorButton(0, true, {0.6f, 0.1f});
    }
    editor.OnEditorMove({0.7f, 0.3f});
    editor.OnEditorButton(0, false, {0.7f, 0.3f});
    ASSERT_EQ(puzzle.volumes.Count(), 2u);
    EXPECT_EQ(puzzle.volumes[1]->id, 1);
    editor.OnKeyDown('2');
    Click(editor, 0, {0.2f, 0.6f});
    Click(editor, 0, {0.8f, 0.6f});
    // Space ends the brush, and only then does the spline of two clicks join the puzzle as a path.
    editor.OnKeyDown(platform::VK_SPACE);
    ASSERT_EQ(puzzle.paths.Count(), 1u) << "the finished spline is a path";
    EXPECT_EQ(puzzle.paths[0]->spline.GetNodeCount(), 2);

    const std::string written = puzzlekit::Written(puzzle);
    puzzle::Puzzle back;
    ASSERT_TRUE(Load(back, written, "back"));
    // Equality is judged on the written text, so a value that is lost or altered between writing
    // and reading shows up here as long as it is written.
    EXPECT_EQ(puzzlekit::Written(back), written);
    EXPECT_EQ(back.volumes.Count(), 2u);
    EXPECT_EQ(back.paths.Count(), 1u);

    // A right click with no brush marks the object there for removal.
    EXPECT_TRUE(editor.OnRightClick({0.5f, 0.5f}));
    // The right click only marks the object; this Update removes it and leaves one of the two. It
    // comes last, because the text compared above needs both objects.
    puzzle.Update(kFrame);
    EXPECT_EQ(puzzle.objects.Count(), 1u);
}

} // namespace
