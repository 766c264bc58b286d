// The pieces under a scripted pointer, handed over as the puzzle item
// hands it: a press takes the piece on top and raises it; a pickup follows
// the pointer and glides only within its snap distance; swap pieces trade
// homes on release; a pivot turns with the pointer and snaps; a slider
// runs back at its snap speed; a spinner keeps its release speed without
// friction and never turns more than its lead in a frame.
#include <cmath>
#include <string>

#include "engine/math/angles.h"
#include "engine/puzzle/puzobj_kinds.h"
#include "engine/puzzle/puzzle_path.h"
#include "engine/puzzle/puzzle_vis.h"
#include "engine/puzzle/puzzle_volume.h"
#include "tests/engine/puzzle/puzzle_kit.h"

namespace {

using puzzlekit::kFrame;
using puzzlekit::Piece;
using puzzlekit::PuzzleText;
using puzzlekit::Volume;

class PuzzlePointerTest : public puzzlekit::PuzzleTest {};

TEST_F(PuzzlePointerTest, APressTakesThePieceOnTopAndRaisesIt)
{
    puzzle::Puzzle puzzle;
    // The picture is about 0.047 wide, so the pieces at 0.3 and 0.32 overlap between roughly 0.297
    // and 0.323, and the press at 0.31 below hits both. The third piece lies far off and shows how
    // the order changes.
    const std::string pieces = Piece("pickup", 0.3f, 0.3f, "tile.png") + Piece("pickup", 0.32f, 0.3f, "tile.png") +
                               Piece("pickup", 0.7f, 0.7f, "tile.png");
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", pieces)));
    // The pointers are taken before any press, because a press reorders puzzle.objects and an
    // index may then name another piece.
    puzzle::PuzObjBase* below = puzzle.objects[0];
    puzzle::PuzObjBase* above = puzzle.objects[1];
    puzzle::PuzObjBase* last = puzzle.objects[2];
    EXPECT_NEAR(above->size.x, 64.0f / 1366.0f, 1e-6f) << "a sprite piece takes its picture's size";

    Press(puzzle, {0.5f, 0.1f});
    EXPECT_EQ(puzzle.held, nullptr) << "nothing under the pointer";
    Release(puzzle);

    Press(puzzle, {0.31f, 0.3f});
    EXPECT_EQ(puzzle.held, above);
    // The order goes from below, above, last to below, last, above. Later entries lie on top, for
    // the hit test as well as for drawing.
    ASSERT_EQ(puzzle.objects[2], above) << "the held piece is drawn last";
    EXPECT_EQ(puzzle.objects[0], below);
    EXPECT_EQ(puzzle.objects[1], last);
    EXPECT_EQ(above->visual->state, 1);
    EXPECT_EQ(last->visual->state, 0);

    // It follows the pointer from where it was taken (no snap distance in the file).
    MoveTo(puzzle, {0.36f, 0.35f});
    MoveTo(puzzle, {0.41f, 0.4f});
    // The grip is kept instead of centring the piece on the pointer: taken at 0.31 and moved to
    // 0.41, the piece goes from 0.32 to 0.42, and in y from 0.3 to 0.4.
    EXPECT_NEAR(above->pos.x, 0.42f, 1e-5f);
    EXPECT_NEAR(above->pos.y, 0.4f, 1e-5f);
    Release(puzzle);
    EXPECT_EQ(puzzle.held, nullptr);
    Frames(puzzle, 5);
    EXPECT_NEAR(above->pos.x, 0.42f, 1e-5f) << "let go far from any volume, it stays";
}

TEST_F(PuzzlePointerTest, APickupGlidesIntoItsVolumeOnlyWithinItsSnapDistance)
{
    struct Case {
        float snapDistance;
        float away; // from the volume's centre, along x
        bool glides;
    };
    // Within the snap distance the piece glides, beyond it the piece stays, and a snap distance of
    // zero or less turns gliding off.
    const Case cases[] = {
        {0.2f, 0.1f, true}, {0.2f, 0.03f, true}, {0.2f, 0.3f, false}, {0.0f, 0.1f, false}, {-1.0f, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "snap " << c.snapDistance << " at " << c.away);
        puzzle::Puzzle puzzle;
        ASSERT_TRUE(Load(puzzle, PuzzleText(Volume(0, 0.4f, 0.4f, 0.6f, 0.6f), "",
                                            Piece("pickup", 0.5f + c.away, 0.5f, "small.png",
                                                  "SnapDistance = " + std::to_string(c.snapDistance) +
                                                      ", Volumes = { { ID = 0 } },"))));
        puzzle::PuzObjBase* piece = puzzle.objects[0];
        puzzle.Update(kFrame);
        const float step = puzzle::PuzObjPickup::kGlideSpeed * kFrame;
        // Three outcomes after one frame: a piece out of reach stays, one closer than a step lands
        // on the centre instead of overshooting, and one further off comes nearer by exactly one
        // step.
        const float expected = !c.glides ? 0.5f + c.away : c.away < step ? 0.5f : 0.5f + c.away - step;
        EXPECT_NEAR(piece->pos.x, expected, 1e-5f);
        EXPECT_FLOAT_EQ(piece->pos.y, 0.5f);
    }
}

class SwapTest : public PuzzlePointerTest {
protected:
    // Three volumes in a row; the first swap piece at home in the first,
    // two sharing the middle one.
    void SetUp() override
    {
        // Each piece is linked to all three volumes, so whichever home a swap hands out is one of
        // its own.
        const std::string links = "Volumes = { { ID = 0 }, { ID = 1 }, { ID = 2 } },";
        ASSERT_TRUE(Load(puzzle_, PuzzleText(Volume(0, 0.15f, 0.4f, 0.25f, 0.6f) + Volume(1, 0.45f, 0.4f, 0.55f, 0.6f) +
                                                 Volume(2, 0.75f, 0.4f, 0.85f, 0.6f),
                                             "",
                                             Piece("swap", 0.2f, 0.5f, "small.png", links) +
                                                 Piece("swap", 0.5f, 0.5f, "small.png", links) +
                                                 Piece("swap", 0.5f, 0.5f, "small.png", links))));
        // Indices match the order in the file until the first press, so the pieces are looked up
        // once, here.
        mover_ = Swap(0);
        first_ = Swap(1);
        second_ = Swap(2);
        // One frame runs before the homes are read. The asserts then pin the layout the swap tests
        // start from: one piece in the first volume, two in the middle one, none in the third.
        puzzle_.Update(kFrame);
        ASSERT_EQ(mover_->home, puzzle_.volumes[0]);
        ASSERT_EQ(first_->home, puzzle_.volumes[1]);
        ASSERT_EQ(second_->home, puzzle_.volumes[1]);
    }

    puzzle::PuzObjSwap* Swap(uint32_t i) { return dynamic_cast<puzzle::PuzObjSwap*>(puzzle_.objects[i]); }

    puzzle::Puzzle puzzle_;
    puzzle::PuzObjSwap* mover_ = nullptr;
    puzzle::PuzObjSwap* first_ = nullptr;
    puzzle::PuzObjSwap* second_ = nullptr;
};

TEST_F(SwapTest, LetGoOverItsOwnHomeItMovesNobodyAndGlidesBack)
{
    // The drop point is off centre but still inside the home volume, which spans 0.15 to 0.25 by
    // 0.4 to 0.6.
    Drag(puzzle_, {0.2f, 0.5f}, {0.22f, 0.52f});
    EXPECT_EQ(mover_->home, puzzle_.volumes[0]);
    EXPECT_EQ(first_->home, puzzle_.volumes[1]);
    EXPECT_EQ(second_->home, puzzle_.volumes[1]);
    EXPECT_EQ(puzzle_.volumes[1]->occupants.size(), 2u);
    Frames(puzzle_, 10);
    EXPECT_FLOAT_EQ(mover_->pos.x, 0.2f);
    EXPECT_FLOAT_EQ(mover_->pos.y, 0.5f);
}

TEST_F(SwapTest, LetGoOverAnotherVolumeEveryPieceThereTakesItsOldHome)
{
    Drag(puzzle_, {0.2f, 0.5f}, {0.49f, 0.5f});
    EXPECT_EQ(mover_->home, puzzle_.volumes[1]);
    // Both occupants get the one home the mover left. Homes can be shared, and the number of
    // pieces in a volume is not kept: one and two become two and one.
    EXPECT_EQ(first_->home, puzzle_.volumes[0]);
    EXPECT_EQ(second_->home, puzzle_.volumes[0]);
    EXPECT_EQ(puzzle_.volumes[0]->occupants.size(), 2u);
    EXPECT_EQ(puzzle_.volumes[1]->occupants, std::vector<puzzle::PuzObjSwap*>{mover_});
    // A swap always glides home, at two screens a second.
    Frames(puzzle_, 10);
    // From 0.5 to 0.2 is 0.3 of a screen, 0.15 seconds at that speed, which the ten frames have to
    // cover.
    EXPECT_FLOAT_EQ(first_->pos.x, 0.2f);
    EXPECT_FLOAT_EQ(second_->pos.x, 0.2f);
    EXPECT_FLOAT_EQ(mover_->pos.x, 0.5f);
}

TEST_F(PuzzlePointerTest, APivotTurnsWithThePointerOnceItMovedAndSnapsWhenLetGo)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "",
                                        Piece("pivot", 0.5f, 0.5f, "tile.png",
                                              "InitialRotation = 0, SnapAngle = 90,"))));
    auto* pivot = dynamic_cast<puzzle::PuzObjPivot*>(puzzle.objects[0]);
    ASSERT_NE(pivot, nullptr);
    const math::Vec2 c(0.5f, 0.5f);
    // Points on a small circle round the pivot, by angle. The radius of 0.02 stays inside the
    // picture, half of which is about 0.023 wide, so a press there takes the piece.
    const auto at = [&](float degrees) {
        const float r = degrees * math::kDegToRad;
        return c + math::Vec2(0.02f * std::cos(r), 0.02f * std::sin(r));
    };
    MoveTo(puzzle, at(0.0f));
    Press(puzzle, at(0.0f));
    MoveTo(puzzle, at(10.0f));
    EXPECT_FALSE(pivot->turning) << "a small move does not start a turn";
    EXPECT_FLOAT_EQ(pivot->rotation.target, 0.0f);

    // Once the pointer is far enough from where it took the piece, the
    // piece turns as the pointer goes round, and the first move is lost.
    MoveTo(puzzle, c + math::Vec2(0.0f, 0.05f));
    // This point lies at 90 degrees and about 0.054 from the grip. Those first 90 degrees do not
    // turn the piece; turning is counted from here.
    EXPECT_TRUE(pivot->turning);
    // The loop begins at the 90 degrees where the pointer already is, so its nine moves add 80
    // degrees, not 90. The radius of 0.05 is outside the picture, and the held piece follows all
    // the same.
    for (int degrees = 90; degrees <= 170; degrees += 10) {
        const float r = static_cast<float>(degrees) * math::kDegToRad;
        MoveTo(puzzle, c + math::Vec2(0.05f * std::cos(r), 0.05f * std::sin(r)));
    }
    EXPECT_FLOAT_EQ(pivot->rotation.speed, puzzle::PuzObjPivot::kTurnSpeed);
    // The rotation ticks before the piece reads the pointer: it catches up a frame later.
    const float last = 170.0f * math::kDegToRad;
    // The pointer stays put here; the extra frame lets the rotation reach the target set by the
    // last move.
    MoveTo(puzzle, c + math::Vec2(0.05f * std::cos(last), 0.05f * std::sin(last)));
    const float turned = math::AngleDifference(0.0f, pivot->rotation.current);
    EXPECT_NEAR(std::fabs(turned), 80.0f, 1.0f);

    // Let go, it snaps to the nearest quarter at the snap speed.
    Release(puzzle);
    // From about 80 degrees the nearest multiple of SnapAngle is 90, so the piece turns on by 10
    // instead of going back to 0.
    EXPECT_FLOAT_EQ(pivot->rotation.speed, puzzle::PuzObjPivot::kSnapSpeed);
    Frames(puzzle, 10);
    EXPECT_NEAR(std::fabs(math::AngleDifference(0.0f, pivot->rotation.current)), 90.0f, 1e-3f);
}

TEST_F(PuzzlePointerTest, ASliderFollowsItsPathAndRunsBackAtItsSnapSpeed)
{
    for (const bool snapsBack : {true, false}) {
        SCOPED_TRACE(snapsBack ? "snaps back" : "stays");
        puzzle::Puzzle puzzle;
        // A straight path from x 0.2 to 0.8, so x can be worked out from t as 0.2 + 0.6 * t.
        const std::string path = "{ ID = 0, Spline = { { Pos = { 0.2, 0.5 } }, { Pos = { 0.8, 0.5 } } } },";
        ASSERT_TRUE(Load(puzzle, PuzzleText("", path,
                                            Piece("slider", 0.0f, 0.0f, "small.png",
                                                  std::string("Path = { ID = 0, SnapBackToStart = ") +
                                                      (snapsBack ? "1" : "0") + ", SnapSpeed = 0.5 },"))));
        auto* slider = dynamic_cast<puzzle::PuzObjSlider*>(puzzle.objects[0]);
        ASSERT_NE(slider, nullptr);
        puzzle.Update(kFrame);
        EXPECT_NEAR(slider->pos.x, 0.2f, 1e-4f) << "the first update puts it at the start";

        MoveTo(puzzle, {0.2f, 0.5f});
        Press(puzzle, {0.2f, 0.5f});
        // The pointer is held past the end of the path and off its line. The nearest point is then
        // the end, so targetT is close to 1 while t is still catching up.
        for (int i = 0; i < 10; ++i)
            MoveTo(puzzle, {0.9f, 0.6f});
        // It follows at one path length a second toward the nearest point.
        EXPECT_NEAR(slider->t, 10 * kFrame, 1e-4f);
        EXPECT_GT(slider->targetT, 0.99f);
        EXPECT_NEAR(slider->pos.x, 0.2f + 0.6f * slider->t, 2e-3f);

        // Release runs a frame of its own, and both branches below count it: half a step back with
        // the snap, an eleventh step forward without it.
        Release(puzzle);
        const float afterRelease = slider->t;
        if (snapsBack) {
            EXPECT_NEAR(afterRelease, 10 * kFrame - 0.5f * kFrame, 1e-4f);
            Frames(puzzle, 5);
            EXPECT_NEAR(slider->t, afterRelease - 5 * 0.5f * kFrame, 1e-4f);
            Frames(puzzle, 100);
            EXPECT_FLOAT_EQ(slider->t, 0.0f);
        } else {
            EXPECT_NEAR(afterRelease, 11 * kFrame, 1e-4f) << "it goes on to where the pointer was";
            Frames(puzzle, 100);
            EXPECT_FLOAT_EQ(slider->t, slider->targetT);
        }
    }
}

class SpinTest : public PuzzlePointerTest {
protected:
    // The spinner taken and swung round by `step` degrees a frame for ten
    // frames, let go while still moving.
    puzzle::PuzObjSpin* Flick(puzzle::Puzzle& puzzle, const std::string& friction, float step)
    {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns a pointer. The callers check the result for null
        // instead.
        EXPECT_TRUE(Load(puzzle, PuzzleText("", "", Piece("spin", 0.5f, 0.5f, "tile.png", friction))));
        auto* spin = dynamic_cast<puzzle::PuzObjSpin*>(puzzle.objects[0]);
        const math::Vec2 c(0.5f, 0.5f);
        const auto at = [&](float degrees) {
            const float r = degrees * math::kDegToRad;
            return c + math::Vec2(0.02f * std::cos(r), 0.02f * std::sin(r));
        };
        Press(puzzle, at(0.0f));
        for (int i = 1; i <= 10; ++i)
            MoveTo(puzzle, at(step * static_cast<float>(i)));
        // Done by hand so that the last move and the button going up fall in the same frame. The
        // mouse is brought up to date before the puzzle is told, and a single Update then handles
        // both.
        input::Mouse::Instance().Move(at(step * 11.0f));
        input::Mouse::Instance().ButtonUp(0);
        puzzle.OnMouseUp(0, at(step * 11.0f));
        puzzle.Update(kFrame);
        return spin;
    }
};

TEST_F(SpinTest, WithoutFrictionASpinnerKeepsItsReleaseSpeed)
{
    puzzle::Puzzle puzzle;
    puzzle::PuzObjSpin* spin = Flick(puzzle, "Friction = 0,", 1.0f);
    ASSERT_NE(spin, nullptr);
    const float speed = spin->rotation.speed;
    EXPECT_GT(speed, 1.0f);
    EXPECT_NE(spin->direction, 0.0f);
    const float before = spin->rotation.current;
    Frames(puzzle, 20);
    EXPECT_FLOAT_EQ(spin->rotation.speed, speed);
    EXPECT_NE(spin->rotation.current, before) << "it spins on";
    EXPECT_FALSE(puzzle.IsSolved()) << "a spinner is never correct";
}

TEST_F(SpinTest, FrictionSlowsItUntilItStops)
{
    puzzle::Puzzle puzzle;
    puzzle::PuzObjSpin* spin = Flick(puzzle, "Friction = 0.5,", 1.0f);
    ASSERT_NE(spin, nullptr);
    const float speed = spin->rotation.speed;
    puzzle.Update(kFrame);
    // Friction takes a share of the current speed, 0.5 a second here, so one frame multiplies it
    // by 1 - 0.5 * kFrame. The tolerance grows with the speed.
    EXPECT_NEAR(spin->rotation.speed, speed * (1.0f - 0.5f * kFrame), speed * 1e-5f);
    Frames(puzzle, 2000);
    // Losing a share each frame only brings the speed close to zero, so this also asks for a full
    // stop, with no turn left over between target and current.
    EXPECT_FLOAT_EQ(spin->rotation.speed, 0.0f);
    EXPECT_FLOAT_EQ(spin->rotation.target, spin->rotation.current);
}

TEST_F(SpinTest, AFastFlickTurnsTheLeadInAFrameAndNoMore)
{
    puzzle::Puzzle puzzle;
    puzzle::PuzObjSpin* spin = Flick(puzzle, "Friction = 0,", 60.0f);
    ASSERT_NE(spin, nullptr);
    // Guards the setup: unless the speed asks for more than the lead in one frame, the loop below
    // would not reach the limit.
    ASSERT_GT(spin->rotation.speed * kFrame, puzzle::PuzObjSpin::kLead);
    for (int i = 0; i < 5; ++i) {
        const float before = spin->rotation.current;
        puzzle.Update(kFrame);
        EXPECT_NEAR(std::fabs(math::AngleDifference(before, spin->rotation.current)), puzzle::PuzObjSpin::kLead, 1e-3f);
    }
}

} // namespace
