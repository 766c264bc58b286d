// What the puzzle offers its editor: the volume and path operations (a
// volume whose last box goes dies and its pieces forget it, a dead path is
// forgotten by its sliders), free ids, the piece kinds, and the editor
// itself: F4 opens it through the maker the developer tools install, and
// while it is open the puzzle ignores the pointer and the pieces keep still.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/puzzle/puzobj_kinds.h"
#include "engine/puzzle/puzzle_editor.h"
#include "engine/puzzle/puzzle_path.h"
#include "engine/puzzle/puzzle_volume.h"
#include "engine/util/log.h"
#include "tests/engine/puzzle/puzzle_kit.h"
#include "tests/support/log_capture.h"

namespace {

using puzzlekit::kFrame;
using puzzlekit::Piece;
using puzzlekit::PuzzleText;
using puzzlekit::Volume;

class PuzzleEditTest : public puzzlekit::PuzzleTest {};

TEST_F(PuzzleEditTest, VolumesAreEditedBoxByBoxAndDieWithTheirLastBox)
{
    puzzle::Puzzle puzzle;
    // The ids leave a gap at 1 for the free id check below. The piece stands at 0.5, 0.5, inside
    // volume 0, which therefore becomes its home at the first update.
    const std::string links = "Volumes = { { ID = 0 }, { ID = 2 } },";
    ASSERT_TRUE(Load(puzzle, PuzzleText(Volume(0, 0.4f, 0.4f, 0.6f, 0.6f) + Volume(2, 0.1f, 0.1f, 0.2f, 0.2f), "",
                                        Piece("swap", 0.5f, 0.5f, "small.png", links))));
    puzzle::PuzzleVolume* volume = puzzle.volumes[0];
    auto* swap = dynamic_cast<puzzle::PuzObjSwap*>(puzzle.objects[0]);
    puzzle.Update(kFrame);
    ASSERT_EQ(swap->home, volume);

    volume->AddBox({0.8f, 0.7f}, {0.6f, 0.5f});
    ASSERT_EQ(volume->boxes.size(), 2u);
    EXPECT_FLOAT_EQ(volume->boxes[1].Min.x, 0.6f) << "the corners are put in order";
    EXPECT_FLOAT_EQ(volume->boundsMax.x, 0.8f);
    EXPECT_EQ(volume->BoxAt({0.7f, 0.6f}), &volume->boxes[1]);
    // The point lies within the common bounds, 0.4 to 0.8 by 0.4 to 0.7, but in neither box, so
    // the bounds alone must not decide.
    EXPECT_FALSE(volume->Contains({0.5f, 0.65f}));

    volume->Translate({0.1f, 0.0f});
    EXPECT_FLOAT_EQ(volume->boundsMin.x, 0.5f);
    // The amount is split over both sides. The first box, now 0.5 to 0.7 in x, gets the edges 0.8
    // and 0.4, which are swapped to 0.4 and 0.8; in y, 0.4 moves out by 0.05 to 0.35.
    volume->Grow({-0.6f, 0.1f});
    EXPECT_NEAR(volume->boxes[0].Min.x, 0.4f, 1e-6f) << "shrunk past itself, the box turns round";
    EXPECT_NEAR(volume->boxes[0].Max.x, 0.8f, 1e-6f);
    EXPECT_NEAR(volume->boxes[0].Min.y, 0.35f, 1e-6f);
    EXPECT_NEAR(volume->boundsMax.x, 1.0f, 1e-6f) << "every box grows";

    puzzle.volumes[1]->AssignFreeId();
    EXPECT_EQ(puzzle.volumes[1]->id, 1) << "the smallest id no volume carries";

    // The later box goes first, and each address is taken afresh, since removing an element from a
    // vector can move the others.
    volume->RemoveBox(&volume->boxes[1]);
    EXPECT_FALSE(volume->IsDead());
    volume->RemoveBox(&volume->boxes[0]);
    EXPECT_TRUE(volume->IsDead());
    ASSERT_EQ(swap->volumes.size(), 1u) << "its pieces forget it at once";
    // The dead volume stays in the puzzle's list until the update, so the survivor is still at
    // index 1 here and moves to 0 afterwards.
    EXPECT_EQ(swap->volumes[0].volume, puzzle.volumes[1]);
    EXPECT_EQ(swap->home, nullptr);
    puzzle.Update(kFrame);
    EXPECT_EQ(puzzle.volumes.Count(), 1u) << "deleted at the next update";
    // The one volume still linked becomes the home, although the piece was placed outside its box.
    EXPECT_EQ(swap->home, puzzle.volumes[0]);
}

TEST_F(PuzzleEditTest, PathsAreHitNearTheirSegmentsAndDeadOnesAreLetGo)
{
    puzzle::Puzzle puzzle;
    const std::string path = "{ ID = 0, Spline = { { Pos = { 0.2, 0.5 } }, { Pos = { 0.8, 0.5 } } } },";
    ASSERT_TRUE(Load(puzzle, PuzzleText("", path, Piece("slider", 0.0f, 0.0f, "small.png", "Path = { ID = 0 },"))));
    puzzle::PuzzlePath* line = puzzle.paths[0];
    // The reach lies between 10 and 20 pixels on a screen 768 high.
    EXPECT_TRUE(line->HitTest({0.5f, 0.5f + 10.0f / 768.0f}));
    EXPECT_FALSE(line->HitTest({0.5f, 0.5f + 20.0f / 768.0f}));
    // The point is on the line's extension, 0.1 before its first node, so the distance is measured
    // to the segment and not to an endless line.
    EXPECT_FALSE(line->HitTest({0.1f, 0.5f})) << "beside the segment only";

    auto* slider = dynamic_cast<puzzle::PuzObjSlider*>(puzzle.objects[0]);
    // Handed over to the puzzle's list below, which deletes it at the update after it dies; the
    // pointer is not used from then on.
    auto* copy = new puzzle::PuzzlePath(&puzzle);
    copy->CopySpline(line->spline);
    copy->AssignFreeId();
    puzzle.paths.Add(copy);
    EXPECT_EQ(copy->id, 1);
    EXPECT_EQ(copy->spline.GetNodeCount(), 2);
    // The point is nearest to the path's end at 0.8, 0.5, so the slider moves there and its t
    // comes close to 1.
    slider->SetPath(copy, {0.8f, 0.6f});
    EXPECT_GT(slider->t, 0.99f);
    EXPECT_NEAR(slider->pos.x, 0.8f, 2e-3f);

    copy->SetDead(true);
    // Checked before the update, because the slider must let go while the path still exists.
    EXPECT_EQ(slider->path, nullptr);
    puzzle.Update(kFrame);
    EXPECT_EQ(puzzle.paths.Count(), 1u);

    std::vector<std::string> kinds;
    puzzle::PuzzleObjFactory::Get().ListPieceKinds(kinds);
    // Sorted so that the check does not depend on the order in which the factory lists its kinds.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"pickup", "pivot", "slider", "spin", "swap"}));
}

// An editor that counts what the puzzle hands it.
class CountingEditor : public puzzle::PuzzleEditorLink {
public:
    void Update(float) override { ++updates; }
    void Render(const math::Vec2&, float) override { ++renders; }
    int updates = 0;
    int renders = 0;
};

class EditorMaker : public puzzle::PuzzleEditorMaker {
public:
    // The maker is installed just as long as this object lives; the destructor takes it out again,
    // so no later test reaches a destroyed maker.
    EditorMaker() { Install(this); }
    ~EditorMaker() override { Install(nullptr); }
    std::unique_ptr<puzzle::PuzzleEditorLink> Create(puzzle::Puzzle&) override
    {
        auto made = std::make_unique<CountingEditor>();
        // Noted before ownership passes to the puzzle, so the test can read the counters. The
        // pointer is good only while the puzzle keeps the editor.
        editor = made.get();
        return made;
    }
    CountingEditor* editor = nullptr; // the puzzle's

};

TEST_F(PuzzleEditTest, F4OpensTheEditorWhichHoldsThePiecesStill)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pickup", 0.5f, 0.5f, "tile.png"))));
    {
        testkit::LogCapture log;
        puzzle.OnKeyDown(puzzle::Puzzle::kEditorKey);
        EXPECT_EQ(puzzle.editor, nullptr) << "none opens until the tools install their maker";
        EXPECT_TRUE(log.Contains("No puzzle editor in this program", util::MSG_WARNING)) << log.All();
    }
    EditorMaker maker;
    // A piece is taken first so that opening the editor has something to let go.
    Press(puzzle, {0.5f, 0.5f});
    ASSERT_NE(puzzle.held, nullptr);
    puzzle.OnKeyDown('S');
    EXPECT_EQ(puzzle.editor, nullptr) << "only F4";
    puzzle.OnKeyDown(puzzle::Puzzle::kEditorKey);
    ASSERT_EQ(puzzle.editor, maker.editor);
    EXPECT_EQ(puzzle.held, nullptr) << "the piece is let go";

    // The pointer goes to the editor: no piece is taken or moved.
    MoveTo(puzzle, {0.6f, 0.6f});
    Release(puzzle);
    Press(puzzle, {0.5f, 0.5f});
    EXPECT_EQ(puzzle.held, nullptr);
    Release(puzzle);
    EXPECT_FLOAT_EQ(puzzle.objects[0]->pos.x, 0.5f);
    puzzle.Render({0.0f, 0.0f}, 1.0f);
    // One update each for the move, the release, the press and the second release; opening the
    // editor adds none.
    EXPECT_EQ(maker.editor->updates, 4);
    EXPECT_EQ(maker.editor->renders, 1);

    // The counters were read before this, as the editor may be gone once it is closed. The press
    // that follows takes the piece again.
    puzzle.EditorClosed();
    Press(puzzle, {0.5f, 0.5f});
    EXPECT_EQ(puzzle.held, puzzle.objects[0]);
    Release(puzzle);
}

} // namespace
