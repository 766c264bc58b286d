// What counts as solved and what the solve operations do: an empty puzzle
// is solved; SolveAll stops at the first piece that cannot be solved and
// SolveOne solves one; a spinner is never correct; a pivot compares angles
// the short way round (359.5 is correct for 0, and 0 for 360); a pivot
// never turned turns at the snap speed when solved; swap pieces solved
// trade homes.
#include <string>

#include "engine/puzzle/puzobj_kinds.h"
#include "engine/puzzle/puzzle_volume.h"
#include "tests/engine/puzzle/puzzle_kit.h"

namespace {

using puzzlekit::kFrame;
using puzzlekit::Piece;
using puzzlekit::PuzzleText;
using puzzlekit::Volume;

class PuzzleSolveTest : public puzzlekit::PuzzleTest {};

TEST_F(PuzzleSolveTest, AnEmptyPuzzleIsSolvedAndHasNothingToSolve)
{
    puzzle::Puzzle puzzle;
    EXPECT_TRUE(puzzle.IsSolved());
    // SolveAll tells whether nothing is left unsolved, while SolveOne tells whether it solved a
    // piece, so on an empty puzzle the two answers differ.
    EXPECT_TRUE(puzzle.SolveAll());
    EXPECT_FALSE(puzzle.SolveOne());
}

// Pickups away from their volumes around a slider, which cannot be solved.
class SolveOrderTest : public PuzzleSolveTest {
protected:
    // The slider sits between the two pickups, so a solve that takes the pieces in order meets it
    // after the first pickup and before the last. All three are correct in the same volume.
    void SetUp() override
    {
        const std::string linked = "Volumes = { { ID = 0, Correct = 1 } },";
        ASSERT_TRUE(Load(puzzle_, PuzzleText(Volume(0, 0.4f, 0.4f, 0.6f, 0.6f), "",
                                             Piece("pickup", 0.1f, 0.1f, "small.png", linked) +
                                                 Piece("slider", 0.9f, 0.1f, "small.png", linked) +
                                                 Piece("pickup", 0.1f, 0.9f, "small.png", linked))));
    }
    puzzle::Puzzle puzzle_;
};

TEST_F(SolveOrderTest, SolveAllStopsAtThePieceThatCannotBeSolved)
{
    EXPECT_FALSE(puzzle_.IsSolved());
    EXPECT_FALSE(puzzle_.SolveAll());
    EXPECT_TRUE(puzzle_.objects[0]->IsCorrect());
    EXPECT_FALSE(puzzle_.objects[1]->IsCorrect());
    EXPECT_FLOAT_EQ(puzzle_.objects[2]->pos.x, 0.1f) << "left alone after the slider failed";
}

TEST_F(SolveOrderTest, SolveOneSolvesTheFirstIncorrectPieceOnly)
{
    EXPECT_TRUE(puzzle_.SolveOne());
    EXPECT_TRUE(puzzle_.objects[0]->IsCorrect());
    EXPECT_FALSE(puzzle_.objects[2]->IsCorrect());
    EXPECT_FALSE(puzzle_.SolveOne()) << "the slider is next";
    // Put into the volume by hand, the slider counts as correct, so the next SolveOne passes it
    // and reaches the last pickup.
    puzzle_.objects[1]->SetPos({0.5f, 0.5f});
    EXPECT_TRUE(puzzle_.SolveOne());
    EXPECT_TRUE(puzzle_.IsSolved());
    // False here means nothing was left to do, while above it meant the slider was in the way.
    // IsSolved tells the two apart.
    EXPECT_FALSE(puzzle_.SolveOne());
}

TEST_F(PuzzleSolveTest, APuzzleWithASpinnerIsNeverSolved)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("spin", 0.5f, 0.5f, "small.png"))));
    EXPECT_FALSE(puzzle.IsSolved());
    EXPECT_FALSE(puzzle.SolveAll());
    EXPECT_FALSE(puzzle.SolveOne());
}

TEST_F(PuzzleSolveTest, APivotIsCorrectWithinADegreeTheShortWayRound)
{
    struct Case {
        float current;
        float target;
        bool correct;
    };
    // The difference is taken the short way and has to be less than 1: 0.9 passes, exactly 1.0
    // does not. 359.5 for 0 is 0.5 off, 90 for -270 is a full turn and counts as 0, and 45 for
    // 405.5 is again 0.5 off.
    const Case cases[] = {
        {0.0f, 0.0f, true},      {0.9f, 0.0f, true},     {1.0f, 0.0f, false},  {359.5f, 0.0f, true},
        {0.0f, 360.0f, true},    {359.5f, 360.0f, true}, {180.0f, 0.0f, false}, {90.0f, -270.0f, true},
        {45.0f, 405.5f, true},   {10.0f, 0.0f, false},
    };
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pivot", 0.5f, 0.5f, "small.png"))));
    auto* pivot = dynamic_cast<puzzle::PuzObjPivot*>(puzzle.objects[0]);
    ASSERT_NE(pivot, nullptr);
    for (const Case& c : cases) {
        // One loaded pivot serves all the rows, because each row overwrites both angles and no
        // frame runs in between.
        pivot->rotation.Snap(c.current);
        pivot->targetRotation = c.target;
        EXPECT_EQ(pivot->IsCorrect(), c.correct) << c.current << " for " << c.target;
        EXPECT_EQ(puzzle.IsSolved(), c.correct);
    }
}

TEST_F(PuzzleSolveTest, APivotNeverTurnedTurnsAtTheSnapSpeedWhenSolved)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "",
                                        Piece("pivot", 0.5f, 0.5f, "small.png", "TargetRotation = 90,"))));
    auto* pivot = dynamic_cast<puzzle::PuzObjPivot*>(puzzle.objects[0]);
    ASSERT_NE(pivot, nullptr);
    ASSERT_FLOAT_EQ(pivot->snapAngle, -1.0f) << "no snap angle in the file";
    // At a speed of 0 the pivot could not reach its target, so solving it has to set a speed too.
    ASSERT_FLOAT_EQ(pivot->rotation.speed, 0.0f);
    EXPECT_TRUE(puzzle.SolveAll());
    puzzle.Update(0.1f);
    // 20 degrees in 0.1 seconds is 200 a second. The other 70 degrees need 0.35 seconds more,
    // which the 30 frames have to cover.
    EXPECT_NEAR(pivot->rotation.current, 20.0f, 1e-3f);
    Frames(puzzle, 30);
    EXPECT_TRUE(puzzle.IsSolved());
}

TEST_F(PuzzleSolveTest, ASolvedSwapPieceTakesItsVolumeAndItsOccupantsTakeItsHome)
{
    const std::string volumes = Volume(0, 0.1f, 0.4f, 0.3f, 0.6f) + Volume(1, 0.4f, 0.4f, 0.6f, 0.6f);
    puzzle::Puzzle puzzle;
    // Each piece starts in the volume that is correct for the other, so one solve sets both right:
    // the first takes volume 1, and the occupant there gets the home left behind, volume 0.
    ASSERT_TRUE(Load(puzzle, PuzzleText(volumes, "",
                                        Piece("swap", 0.2f, 0.5f, "small.png",
                                              "Volumes = { { ID = 0 }, { ID = 1, Correct = 1 } },") +
                                            Piece("swap", 0.5f, 0.5f, "small.png",
                                                  "Volumes = { { ID = 0, Correct = 1 }, { ID = 1 } },"))));
    puzzle.Update(kFrame);
    EXPECT_FALSE(puzzle.IsSolved());
    EXPECT_TRUE(puzzle.SolveOne());
    auto* first = dynamic_cast<puzzle::PuzObjSwap*>(puzzle.objects[0]);
    auto* second = dynamic_cast<puzzle::PuzObjSwap*>(puzzle.objects[1]);
    EXPECT_EQ(first->home, puzzle.volumes[1]);
    EXPECT_EQ(second->home, puzzle.volumes[0]);
    // The homes change at once, but the pieces still need frames to glide the 0.3 between the two
    // centres.
    Frames(puzzle, 20);
    EXPECT_TRUE(puzzle.IsSolved());
}

} // namespace
