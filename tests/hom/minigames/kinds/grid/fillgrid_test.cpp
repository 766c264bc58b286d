// The fill grid: the start, runs along arrows up to a block or the edge,
// the timed run and the arrows after it, the dead end's prompt and reset,
// clicks after the start, the win with and without the last round's
// per-cell hook, the hint, the skip and the editing operations.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/hom/minigames/kinds/grid/grid_kit.h"

namespace {

using gridkit::GridTest;
using hom::HOMMinigameFillGrid;

// Plays the fill grid through clicks and frames and compares the board with strings of marks. A
// test opens a game from rows of marks, clicks a start cell, lets the board settle and then clicks
// an arrow to run on. The wait between clicks matters, because the arrows are placed only after a
// run has ended. Where a test opens several games it clears the script state cache before the next
// one, since they all load from the same file name.
class FillGridTest : public GridTest {
protected:
    // Frames until nothing animates and the arrows are placed.
    bool Settle(HOMMinigameFillGrid& game)
    {
        // Both flags are needed: a run can be over while its arrows are still to be placed, and a
        // test reading them then would see none.
        return FramesUntil(game, [&game] { return !game.animating && !game.arrowsPending; });
    }
    // An arrow without an item counts as not shown, which is the case when the grid file names no
    // arrow image.
    static bool Shown(const HOMMinigameFillGrid& game, int32_t direction)
    {
        const hom::HOMItem* arrow = game.arrows[direction].item;
        return arrow && arrow->Visible;
    }
    // Gives one character per direction in the order up, right, down, left, with a dash for an
    // arrow not shown. Right and down together read "-RD-".
    static std::string Offered(const HOMMinigameFillGrid& game)
    {
        std::string out;
        for (int32_t d = 0; d < 4; ++d)
            out += Shown(game, d) ? "URDL"[d] : '-';
        return out;
    }
};

TEST_F(FillGridTest, ARunStopsAtTheBlockAndNoArrowIsOfferedPastIt)
{
    auto game = OpenFill({"..#."});
    ASSERT_TRUE(game);
    ASSERT_EQ(game->cells.size(), 4u);
    // No arrow is offered until a start cell has been chosen.
    EXPECT_EQ(Offered(*game), "----");
    EXPECT_EQ(Click(*game, Fill(*game, 0, 0)->item), 1);
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(Marks(*game, false), "o.#.");
    EXPECT_EQ(Offered(*game), "-R--");
    // The arrow stands on the second cell.
    const math::Vec2 arrowCentre = game->arrows[1].item->GetCenter(true);
    const math::Vec2 cellCentre = Fill(*game, 1, 0)->item->GetCenter(true);
    EXPECT_NEAR(arrowCentre.x, cellCentre.x, 1e-5f);
    EXPECT_NEAR(arrowCentre.y, cellCentre.y, 1e-5f);

    EXPECT_EQ(Click(*game, game->arrows[1].item), 1);
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(Marks(*game, false), "oo#.");
    EXPECT_EQ(game->head, Fill(*game, 1, 0));
    // From the second cell the way right is blocked, the way left is filled, and up and down leave
    // the grid.
    EXPECT_EQ(Offered(*game), "----");
    EXPECT_TRUE(game->promptShown) << "the last free cell cannot be reached";
}

TEST_F(FillGridTest, ATimedRunFillsOneCellAfterAnotherAndTheArrowsComeAfter)
{
    auto game = OpenFill({".....", "....."}, ", Parameters = 'ChangeDelay[0.2]'");
    ASSERT_TRUE(game);
    Click(*game, Fill(*game, 0, 0)->item);
    ASSERT_TRUE(Settle(*game));
    ASSERT_TRUE(Shown(*game, 1));
    Click(*game, game->arrows[1].item);
    EXPECT_EQ(Marks(*game, false), "oo...|.....") << "the first cell at once";
    EXPECT_EQ(Offered(*game), "----");
    // Ten frames of 0.05 s: cells fill at 0.2, 0.4 and 0.6 s.
    std::vector<std::string> seen;
    // Entry i of seen holds the board after i + 1 frames, so seen[2] is 0.15 s. The checks fall
    // halfway between frames that fill a cell and their neighbours, never on 0.2, 0.4 or 0.6 s, so
    // rounding in the summed time cannot change the result.
    for (int i = 1; i <= 14; ++i) {
        Frame(*game, {0.9f, 0.9f}, Keep, 0.05f);
        seen.push_back(Marks(*game, false).substr(0, 5) + " " + Offered(*game));
    }
    EXPECT_EQ(seen[2], "oo... ----") << "0.15 s";
    EXPECT_EQ(seen[4], "ooo.. ----") << "0.25 s";
    EXPECT_EQ(seen[6], "ooo.. ----") << "0.35 s";
    EXPECT_EQ(seen[8], "oooo. ----") << "0.45 s";
    EXPECT_EQ(seen[10], "oooo. ----") << "0.55 s";
    // Only the marks are compared here, because the arrows may or may not have been placed in this
    // frame.
    EXPECT_EQ(seen[12].substr(0, 5), "ooooo") << "0.65 s";
    for (const std::string& frame : seen) {
        // The five marks and a space come first, so the arrows start at index 6.
        if (frame.substr(6) != "----") {
            EXPECT_EQ(frame.substr(0, 5), "ooooo") << "the arrows come after the run";
        }
    }
    EXPECT_EQ(seen[13], "ooooo --D-") << "the cell below is the only free neighbour";
    EXPECT_EQ(game->head, Fill(*game, 4, 0));
}

TEST_F(FillGridTest, AChangeDelayNoRunCouldWaitOutIsRefused)
{
    for (const char* delay : {"-1", "100000"}) {
        SCOPED_TRACE(delay);
        script::StateCache::Instance().Clear(true);
        testkit::LogCapture capture;
        auto game = OpenFill({"..."}, std::string(", Parameters = 'ChangeDelay[") + delay + "]'");
        ASSERT_TRUE(game);
        // The refused value leaves the delay at 0.2 s, and the game still opens.
        EXPECT_EQ(game->changeDelay, 0.2f);
        EXPECT_TRUE(capture.Contains("floor: ChangeDelay", util::MSG_BADDATA)) << capture.All();
    }
}

TEST_F(FillGridTest, ADeadEndOpensThePromptAndItsAnswerResetsTheBoard)
{
    auto game = OpenFill({".#.", "#o."});
    ASSERT_TRUE(game);
    EXPECT_EQ(Marks(*game, false), ".#.|#o.") << "a cell stored filled opens filled";
    // The start cell has a block to its right and another below it, so this one click is already a
    // dead end.
    Click(*game, Fill(*game, 0, 0)->item);
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(Offered(*game), "----");
    EXPECT_TRUE(game->promptShown);
    EXPECT_FALSE(game->done);

    // Calls the prompt's answer handler directly, with the game as its first argument.
    HOMMinigameFillGrid::NoMovesAnswered(game.get(), 0, nullptr);
    EXPECT_FALSE(game->promptShown);
    EXPECT_EQ(Marks(*game, false), ".#.|#..") << "every cell that is not blocked is free";
    EXPECT_EQ(game->head, nullptr);
    // With the head cleared, the next click on a free cell is a start again. From the top right
    // cell only the way down is open.
    EXPECT_EQ(Click(*game, Fill(*game, 2, 0)->item), 1);
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(Offered(*game), "--D-");
}

TEST_F(FillGridTest, ClicksOnOtherCellsAfterTheStartDoNothing)
{
    auto game = OpenFill({"...", "..."});
    ASSERT_TRUE(game);
    Click(*game, Fill(*game, 0, 0)->item);
    ASSERT_TRUE(Settle(*game));
    // The click is answered with 1 although it changes nothing, so the marks, the head and the
    // arrows have to be checked as well.
    EXPECT_EQ(Click(*game, Fill(*game, 2, 1)->item), 1);
    EXPECT_EQ(Click(*game, Fill(*game, 0, 0)->item), 1);
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(Marks(*game, false), "o..|...");
    EXPECT_EQ(game->head, Fill(*game, 0, 0));
    EXPECT_EQ(Offered(*game), "-RD-");
}

TEST_F(FillGridTest, TheWinHookRunsExceptOnTheLastRoundWithNoLastRoundAnim)
{
    struct Case {
        const char* parameters;
        int32_t rounds;
        bool hook;
    };
    for (const Case& c : {Case{"", 1, true}, Case{"NoLastRoundAnim", 1, false}, Case{"NoLastRoundAnim", 2, true}}) {
        SCOPED_TRACE(std::string(c.parameters) + " rounds " + std::to_string(c.rounds));
        script::StateCache::Instance().Clear(true);
        auto game = OpenFill({"..", ".#"}, ", Parameters = '" + std::string(c.parameters) + "', Rounds = " +
                                               std::to_string(c.rounds) + ", ItemAnim = 'test_record'");
        ASSERT_TRUE(game);
        // The holder plays the first round.
        auto* holder = reinterpret_cast<hom::HOMMinigameHolder*>(this);
        // The test's own address stands in for a holder and serves as the key to its round. Round
        // 0 is the last one when Rounds is 1 but not when it is 2, which is why the third case
        // still expects the hook.
        pieceLinks.rounds[holder] = 0;
        game->holder = holder;
        auto* anim = minikit::RecordingItemAnim::Of(*game);
        ASSERT_NE(anim, nullptr);
        // The hook is heard once for each of the four cells, the blocked one included.
        EXPECT_EQ(anim->Heard("show").size(), 4u);
        // The only path that fills the board from here goes up from the bottom left cell and then
        // right, past the block at the bottom right.
        Click(*game, Fill(*game, 0, 1)->item);
        ASSERT_TRUE(Settle(*game));
        Click(*game, game->arrows[0].item);
        ASSERT_TRUE(Settle(*game));
        Click(*game, game->arrows[1].item);
        ASSERT_TRUE(Settle(*game));
        EXPECT_EQ(Marks(*game, false), "oo|o#");
        EXPECT_FALSE(game->IsRoundComplete());
        EXPECT_TRUE(game->solved);
        EXPECT_EQ(anim->Heard("hide").size(), c.hook ? 4u : 0u);
        EXPECT_FALSE(game->promptShown) << "a full board is no dead end";
        // The address is no real holder, so the game must not keep it until its end.
        game->holder = nullptr;
    }
}

TEST_F(FillGridTest, TheHintAndTheSkipFillEveryFreeCell)
{
    {
        auto game = OpenFill({"..#", "..."});
        ASSERT_TRUE(game);
        EXPECT_EQ(game->ShowHint(0), 2);
        EXPECT_EQ(Marks(*game, false), "oo#|ooo");
        EXPECT_TRUE(game->grid->AllCorrect());
    }
    script::StateCache::Instance().Clear(true);
    {
        auto game = OpenFill({"....", "...."}, ", Parameters = 'ChangeDelay[0.5]', Rounds = 3");
        ASSERT_TRUE(game);
        Click(*game, Fill(*game, 0, 0)->item);
        ASSERT_TRUE(Settle(*game));
        Click(*game, game->arrows[1].item);
        // The run may start with the click or only in the next frame. A frame is played just when
        // the click alone did not start it.
        EXPECT_TRUE(game->animating || (Frame(*game, {0.9f, 0.9f}), game->animating));
        // Completing in the middle of a run is put off until the run is over, and then the second
        // row is filled too.
        game->OnComplete();
        EXPECT_TRUE(game->completionPending) << "the run goes on first";
        EXPECT_FALSE(game->IsIdle());
        ASSERT_TRUE(FramesUntil(*game, [&] { return Marks(*game, false) == "oooo|oooo"; }));
    }
    script::StateCache::Instance().Clear(true);
    {
        testkit::LogCapture capture;
        auto game = OpenFill({".."}, ", Parameters = \"HintPartGrid['effects/none.lua']\"");
        ASSERT_TRUE(game);
        EXPECT_TRUE(capture.Contains("Cannot load hint partgrid effects/none.lua", util::MSG_BADDATA))
            << capture.All();
        EXPECT_EQ(game->hintGrid, nullptr);
        // A hint grid that cannot be loaded costs only the effect; the hint still fills the cells.
        EXPECT_EQ(game->ShowHint(0), 2);
        EXPECT_EQ(Marks(*game, false), "oo");
    }
}

TEST_F(FillGridTest, EditingCyclesStatesAndChangesImages)
{
    auto game = OpenFill({".."});
    ASSERT_TRUE(game);
    const math::Vec2 second = Fill(*game, 1, 0)->item->GetCenter(true);
    // The states go round from free to filled to blocked and back to free, so one step shows 'o'
    // and two more return to '.'.
    EXPECT_TRUE(game->CycleCellAt(second));
    EXPECT_EQ(Marks(*game, false), ".o");
    EXPECT_TRUE(game->CycleCellAt(second));
    EXPECT_TRUE(game->CycleCellAt(second));
    EXPECT_EQ(Marks(*game, false), "..");
    EXPECT_FALSE(game->CycleCellAt({0.9f, 0.9f}));

    EXPECT_FALSE(game->SetStateSprite(4, "x"));
    // Index 3 is the arrow image, after free, fill and block at 0 to 2. Setting it also changes
    // the arrows already made.
    EXPECT_TRUE(game->SetStateSprite(3, "arrow_2"));
    EXPECT_EQ(game->arrows[2].item->image, "arrow_2");
    EXPECT_TRUE(game->SetStateSprite(1, "cell_done"));
    // The cell is free again at this point, so one step fills it and shows the new fill image.
    game->CycleCellAt(second);
    EXPECT_EQ(Fill(*game, 1, 0)->item->image, "cell_done");
    EXPECT_FALSE(game->SetStateSprite(0, "missing")) << "the free image sizes the cells";
    EXPECT_EQ(game->GetStateSprite(0), "cell_free");
    EXPECT_EQ(game->GetSpriteListFile(), "collection/sprites.lua");
    EXPECT_EQ(HOMMinigameFillGrid::StateFromName("BLOCK"), 2);
    // Names are matched without regard to case, and an unknown one gives 4, which lies outside the
    // cell states 0 to 2.
    EXPECT_EQ(HOMMinigameFillGrid::StateFromName("wall"), 4);
    EXPECT_EQ(HOMMinigameFillGrid::StateName(7), "invalid");
    EXPECT_TRUE(game->HasEditor());
}

} // namespace
