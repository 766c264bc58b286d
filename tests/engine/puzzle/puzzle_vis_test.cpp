// The pieces' visuals through the recording renderer: states 0 and 1 read
// and write the one key "idle"; a sprite piece draws at its position as a
// screen position whatever the view and zoom, while a biped piece moves
// and grows with them; a piece without a visual is logged and cannot be
// taken; states above 5 are ignored.
#include <string>
#include <vector>

#include "engine/puzzle/puzzle_vis.h"
#include "engine/util/log.h"
#include "tests/engine/bones/bones_kit.h"
#include "tests/engine/puzzle/puzzle_kit.h"
#include "tests/support/log_capture.h"

namespace {

using puzzlekit::Piece;
using puzzlekit::PuzzleText;
using puzzlekit::Written;

class PuzzleVisTest : public puzzlekit::PuzzleTest {
protected:
    // The middle and the width, in pixels, of what one Render draws.
    struct Drawn {
        float x = 0.0f, y = 0.0f, width = 0.0f;
    };
    // The recording is cleared first, so only this Render is measured. The result is the box
    // around the vertices of the last draw call, which is the piece itself since the puzzles
    // passed in hold one piece each. Nothing drawn gives all zeros.
    Drawn Draw(puzzle::Puzzle& puzzle, const math::Vec2& view, float zoom)
    {
        graphics_.ClearRecords();
        puzzle.Render(view, zoom);
        Drawn drawn;
        if (graphics_.draws.empty())
            return drawn;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const ScreenVertex& v : graphics_.draws.back().vertices) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        return {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f, maxX - minX};
    }
};

TEST_F(PuzzleVisTest, TheHeldLookAndTheIdleLookShareOneKey)
{
    puzzle::Puzzle puzzle;
    // The extra key "start" gives state 2 a picture of its own, which tells it apart from the
    // shared idle one.
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pickup", 0.5f, 0.5f, "tile.png", "start = \"small.png\","))));
    puzzle::PuzzleVisBase* visual = puzzle.objects[0]->visual;
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->images[0], "tile.png");
    EXPECT_EQ(visual->images[1], "tile.png");
    EXPECT_EQ(visual->state, 0) << "the first image loaded is shown";

    puzzle.objects[0]->Select();
    EXPECT_EQ(visual->state, 1);
    EXPECT_EQ(dynamic_cast<puzzle::PuzzleVisSprite*>(visual)->sprite.name, "tile.png");
    // Select changes the visual alone. The piece's own state is 2 while the visual goes from 0 to
    // 1, so the two numbers must not be taken for each other.
    EXPECT_EQ(puzzle.objects[0]->state, 2) << "the look changes, the piece's state stays";
    // The piece is in state 2 already, yet the call still reaches the visual, so the picture
    // changes and the piece's size with it.
    puzzle.objects[0]->SetState(2);
    EXPECT_EQ(dynamic_cast<puzzle::PuzzleVisSprite*>(visual)->sprite.name, "small.png");
    EXPECT_NEAR(puzzle.objects[0]->size.x, 32.0f / 1366.0f, 1e-6f) << "a new picture gives the piece its size";

    visual->SetStateImage(6, "tile.png");
    EXPECT_EQ(visual->state, 2) << "no state above 5";

    const std::string text = Written(puzzle);
    EXPECT_NE(text.find("idle = \"tile.png\""), std::string::npos) << text;
    // The second search begins just past the first hit, so finding nothing means the key was
    // written once for both states.
    EXPECT_EQ(text.find("idle", text.find("idle") + 1), std::string::npos) << "one idle key:\n" << text;
    EXPECT_NE(text.find("moving = \"tile.png\""), std::string::npos) << "an empty state writes state 0's image";
}

TEST_F(PuzzleVisTest, ASpriteIgnoresTheViewAndZoomWhileABipedFollowsThem)
{
    graphics_.pictures["part.png"] = testkit::SolidPicture(32, 64, 0xFFFFFFFFu);
    boneskit::PartSpec part{"body", 64000, "part.png", 0, 0, boneskit::Still(2, 0.0f, 0.0f)};
    // The piece's idle key below refers to the biped by this name, so the biped is made before the
    // puzzle is loaded.
    ASSERT_NE(boneskit::GameBiped("puzzle_vis_idle", boneskit::Record({part})), nullptr);
    puzzle::Puzzle sprites;
    ASSERT_TRUE(Load(sprites, PuzzleText("", "", Piece("pickup", 0.5f, 0.5f, "tile.png")), "sprites"));
    puzzle::Puzzle bipeds;
    const std::string biped = "{ Type = \"pickup\", Pos = { 0.5, 0.5 }, Vis = \"biped\", idle = \"puzzle_vis_idle\" },";
    ASSERT_TRUE(Load(bipeds, PuzzleText("", "", biped), "bipeds"));
    EXPECT_GT(bipeds.objects[0]->size.y, 0.0f) << "a biped piece takes the size of its bounds";

    const math::Vec2 view(0.1f, 0.05f);
    const Drawn spriteAtRest = Draw(sprites, {0.0f, 0.0f}, 1.0f);
    const Drawn spriteScrolled = Draw(sprites, view, 1.0f);
    const Drawn spriteZoomed = Draw(sprites, {0.0f, 0.0f}, 2.0f);
    // The piece's 0.5, 0.5 in pixels on a screen of 1366 by 768.
    EXPECT_NEAR(spriteAtRest.x, 683.0f, 0.5f);
    EXPECT_NEAR(spriteAtRest.y, 384.0f, 0.5f);
    EXPECT_FLOAT_EQ(spriteScrolled.x, spriteAtRest.x);
    EXPECT_FLOAT_EQ(spriteScrolled.y, spriteAtRest.y);
    EXPECT_FLOAT_EQ(spriteZoomed.width, spriteAtRest.width);

    const Drawn bipedAtRest = Draw(bipeds, {0.0f, 0.0f}, 1.0f);
    const Drawn bipedScrolled = Draw(bipeds, view, 1.0f);
    const Drawn bipedZoomed = Draw(bipeds, {0.0f, 0.0f}, 2.0f);
    // Without this, a biped that was not drawn would have width 0 and still pass the doubling
    // check.
    ASSERT_GT(bipedAtRest.width, 0.0f);
    // The view is counted in screens: 0.1 to the right moves the piece 136.6 pixels left, and 0.05
    // down moves it 38.4 pixels up.
    EXPECT_NEAR(bipedScrolled.x, bipedAtRest.x - 0.1f * 1366.0f, 0.5f);
    EXPECT_NEAR(bipedScrolled.y, bipedAtRest.y - 0.05f * 768.0f, 0.5f);
    EXPECT_NEAR(bipedZoomed.width, 2.0f * bipedAtRest.width, 0.5f);
}

TEST_F(PuzzleVisTest, APieceWithoutAVisualIsLoggedAndCannotBeTaken)
{
    // The capture is opened before Load, because the errors are logged while the pieces are being
    // made.
    testkit::LogCapture log;
    puzzle::Puzzle puzzle;
    // The first piece names a visual that does not exist and the second names none. Each gives one
    // error, and both pieces are still kept in the puzzle.
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "",
                                        "{ Type = \"pickup\", Pos = { 0.5, 0.5 }, Vis = \"hologram\" },"
                                        "{ Type = \"pickup\", Pos = { 0.5, 0.5 } },")));
    EXPECT_TRUE(log.Contains("unable to create visual object hologram", util::MSG_ERROR));
    EXPECT_EQ(log.Count("unable to create visual object", util::MSG_ERROR), 2);
    ASSERT_EQ(puzzle.objects.Count(), 2u);
    EXPECT_EQ(puzzle.objects[0]->visual, nullptr);
    EXPECT_EQ(puzzle.ObjectAt({0.5f, 0.5f}, -1), nullptr);
    Press(puzzle, {0.5f, 0.5f});
    EXPECT_EQ(puzzle.held, nullptr);
    // The press is paired with a release even though nothing was taken, since the mouse is one
    // shared instance and would otherwise stay down.
    Release(puzzle);
    EXPECT_EQ(Written(puzzle).find("Vis"), std::string::npos);
}

TEST_F(PuzzleVisTest, WhileThePiecesAreDisabledNoneIsTaken)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText("", "", Piece("pickup", 0.5f, 0.5f, "tile.png"))));
    // Shows that the piece can be hit at this point, so the null further down comes from the flag
    // alone.
    EXPECT_EQ(puzzle.ObjectAt({0.5f, 0.5f}, 1), puzzle.objects[0]);
    puzzle.objects.enabled = false;
    EXPECT_EQ(puzzle.ObjectAt({0.5f, 0.5f}, -1), nullptr);
    Press(puzzle, {0.5f, 0.5f});
    EXPECT_EQ(puzzle.held, nullptr);
    Release(puzzle);
}

} // namespace
