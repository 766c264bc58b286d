// The picture grid: clues from the solution, the emptied board, toggles by
// item and by a click that hits no item, fixed cells, lines without clues,
// missing cells inside runs, the hint, the reset, the skip and the editing
// operations.
#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "hom/minigames/grids/hom_item_picross_gridset.h"
#include "tests/hom/minigames/kinds/grid/grid_kit.h"

namespace {

using gridkit::GridTest;
using hom::HOMMinigamePicross;

// A board string holds one row of the solution per element: o is a filled cell, # a fixed one, a
// dot an empty one and a space a missing one. Marks prints the current board with the same signs
// and joins the rows with a bar.
class PicrossTest : public GridTest {
protected:
    // Dereferences the clue set without a check, so a test asserts the game first. The reference
    // looks into the live game, so flags read through it follow later toggles.
    static const hom::HOMItemPicrossGridset& Clues(const HOMMinigamePicross& game) { return *game.Clues(); }
    void Toggle(HOMMinigamePicross& game, int32_t column, int32_t row)
    {
        // Expects the click to be taken, which Click reports as 1. A fixed cell answers 0, so
        // tests on fixed cells call Click directly.
        EXPECT_EQ(Click(game, Pic(game, column, row)->item), 1) << column << ", " << row;
    }
};

TEST_F(PicrossTest, RunsMakeTheCluesAndAFourthFilledCellSpoilsTheRow)
{
    auto game = OpenPicross({"oo.o"});
    ASSERT_TRUE(game);
    ASSERT_EQ(Clues(*game).rowClues.size(), 1u);
    EXPECT_EQ(Clues(*game).rowClues[0].runs, (std::vector<int32_t>{2, 1}));
    ASSERT_EQ(Clues(*game).columnClues.size(), 4u);
    // Column 2 has no filled cell in the solution, and its clue is an empty list rather than a
    // single 0.
    EXPECT_EQ(Clues(*game).columnClues[2].runs, std::vector<int32_t>{});
    EXPECT_EQ(Marks(*game, true), "....") << "the board opens empty";
    EXPECT_FALSE(Clues(*game).rowClues[0].correct);

    Toggle(*game, 0, 0);
    Toggle(*game, 1, 0);
    // The row holds one run of 2 so far and the clue is 2, 1, so a matching beginning is not
    // enough.
    EXPECT_FALSE(Clues(*game).rowClues[0].correct);
    Toggle(*game, 3, 0);
    EXPECT_TRUE(Clues(*game).rowClues[0].correct);
    EXPECT_TRUE(game->grid->AllCorrect());
    // Filling the gap joins the runs 2 and 1 into one run of 4. The board was right before this
    // click and still takes it; IsRoundComplete has not been asked yet at this point.
    Toggle(*game, 2, 0);
    EXPECT_EQ(Clues(*game).RowRuns(0), std::vector<int32_t>{4});
    EXPECT_FALSE(Clues(*game).rowClues[0].correct);
    EXPECT_FALSE(game->grid->AllCorrect());
    Toggle(*game, 2, 0);
    EXPECT_TRUE(game->grid->AllCorrect()) << "a second toggle empties the cell again";
    // A right board sets solved while the round does not count as complete yet, so the two must
    // not be taken for the same thing.
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_TRUE(game->solved);
}

TEST_F(PicrossTest, FixedCellsCountAsFilledAndIgnoreClicks)
{
    auto game = OpenPicross({"#o.", "..."});
    ASSERT_TRUE(game);
    EXPECT_EQ(Clues(*game).rowClues[0].runs, std::vector<int32_t>{2});
    EXPECT_EQ(Clues(*game).columnClues[0].runs, std::vector<int32_t>{1});
    EXPECT_EQ(Marks(*game, true), "#..|...") << "a fixed cell stays";
    EXPECT_EQ(Click(*game, Pic(*game, 0, 0)->item), 0);
    // OnMisclick gets no position and reads the pointer from the shared mouse, so the pointer has
    // to be moved before each new target.
    input::Mouse::Instance().Move(Pic(*game, 0, 0)->item->GetCenter(true));
    game->OnMisclick();
    EXPECT_EQ(Marks(*game, true), "#..|...");
    EXPECT_TRUE(Clues(*game).columnClues[0].correct);

    // A click between the items lands on the cell under the pointer.
    input::Mouse::Instance().Move(Pic(*game, 1, 0)->item->GetCenter(true));
    game->OnMisclick();
    EXPECT_EQ(Marks(*game, true), "#o.|...");
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_TRUE(game->solved);
    // The pointer still rests on column 1, row 0, so a toggle that was taken would empty that cell
    // and give "#..|...".
    game->OnMisclick();
    EXPECT_EQ(Marks(*game, true), "#o.|...") << "a won board takes no more toggles";
}

TEST_F(PicrossTest, LinesWithoutCluesAreNotCheckedAndMissingCellsJoinRuns)
{
    {
        auto game = OpenPicross({"o.", ".."});
        ASSERT_TRUE(game);
        // This cell is wrong in the picture, but it lies only in row 1 and column 1, which have no
        // runs. Row 0 and column 0 each ask for one run of 1, and the next toggle gives them that.
        Toggle(*game, 1, 1);
        Toggle(*game, 0, 0);
        EXPECT_TRUE(game->grid->AllCorrect()) << "row 1 and column 1 must stay empty, but nothing checks them";
    }
    // Drops the cached scripts so that the second board is read anew. The first game is gone by
    // now, because its block has ended.
    script::StateCache::Instance().Clear(true);
    {
        auto game = OpenPicross({"o o", "o.o"});
        ASSERT_TRUE(game);
        // Row 0 is filled, missing, filled and counts as a run of 2, while the empty cell in the
        // middle of row 1 splits it into 1 and 1.
        EXPECT_EQ(Clues(*game).rowClues[0].runs, std::vector<int32_t>{2}) << "the missing cell joins the run";
        EXPECT_EQ(Clues(*game).rowClues[1].runs, (std::vector<int32_t>{1, 1}));
        EXPECT_EQ(Clues(*game).columnClues[1].runs, std::vector<int32_t>{});
        EXPECT_TRUE(log.Contains("layouts/mosaic_1.lua: row 0 holds 2 of 3 cells", util::MSG_WARNING)) << log.All();
    }
}

TEST_F(PicrossTest, AHintFixesOneWrongCellAndNoneOnARightBoard)
{
    auto game = OpenPicross({"o.", "oo"});
    ASSERT_TRUE(game);
    // The solution wants this cell empty and the other three filled, so all four cells are wrong
    // now and the loop below needs exactly four hints.
    Toggle(*game, 1, 0);
    EXPECT_EQ(Marks(*game, true), ".o|..");
    std::vector<std::string> boards;
    for (int i = 0; i < 4; ++i) {
        // ShowHint answers 2 when it repaired a cell and 0 when there was nothing to repair.
        EXPECT_EQ(game->ShowHint(0), 2);
        boards.push_back(Marks(*game, true));
        int32_t wrong = 0;
        for (const auto& kept : game->cells) {
            const auto* cell = static_cast<const HOMMinigamePicross::PicrossCell*>(kept.get());
            wrong += cell->state != cell->solution;
        }
        // Counting the wrong cells, from 3 down to 0, leaves the hint free to choose which cell it
        // repairs next.
        EXPECT_EQ(wrong, 3 - i) << "one cell at a time";
    }
    EXPECT_EQ(boards.back(), "o.|oo");
    EXPECT_EQ(game->ShowHint(0), 0);
    EXPECT_TRUE(game->grid->AllCorrect());
}

TEST_F(PicrossTest, ResetEmptiesTheBoardAndChecksEveryLineAgain)
{
    auto game = OpenPicross({"o.", "o#"});
    ASSERT_TRUE(game);
    Toggle(*game, 0, 0);
    Toggle(*game, 0, 1);
    EXPECT_TRUE(game->grid->AllCorrect());
    game->Reset(nullptr);
    EXPECT_EQ(Marks(*game, true), "..|.#");
    EXPECT_FALSE(Clues(*game).columnClues[0].correct);
    EXPECT_FALSE(Clues(*game).rowClues[0].correct);
    // Row 1 is "o#" with the clue 2. The reset empties column 0 but keeps the fixed cell, so one
    // run of 1 remains.
    EXPECT_FALSE(Clues(*game).rowClues[1].correct) << "the fixed cell alone is one run of 1, not 2";
    EXPECT_TRUE(Clues(*game).columnClues[1].correct) << "the fixed cell is its column's whole run";
}

TEST_F(PicrossTest, TheSkipShowsTheSolution)
{
    auto game = OpenPicross({"o.o", ".o."});
    ASSERT_TRUE(game);
    // Puts a wrong fill on the board first, so the skip has to empty a cell as well as fill the
    // missing ones.
    Toggle(*game, 1, 0);
    game->OnComplete();
    EXPECT_EQ(Marks(*game, true), "o.o|.o.");
    EXPECT_TRUE(game->grid->AllCorrect());
}

TEST_F(PicrossTest, EditingCyclesStateAndSolution)
{
    auto game = OpenPicross({".."});
    ASSERT_TRUE(game);
    const math::Vec2 first = Pic(*game, 0, 0)->item->GetCenter(true);
    // Each cycle moves the state and the solution together, here from empty to kBlock and on the
    // second call to kFill.
    EXPECT_TRUE(game->CycleCellAt(first));
    EXPECT_EQ(Pic(*game, 0, 0)->state, HOMMinigamePicross::kBlock);
    EXPECT_EQ(Pic(*game, 0, 0)->solution, HOMMinigamePicross::kBlock);
    EXPECT_FALSE(game->SetStateSprite(3, "x"));
    // Index 3 is refused and 2 is taken, and the cell, now in kBlock, shows the sprite set for it.
    EXPECT_TRUE(game->SetStateSprite(2, "cell_fixed"));
    EXPECT_EQ(Pic(*game, 0, 0)->item->image, "cell_fixed");
    EXPECT_TRUE(game->CycleCellAt(first));
    EXPECT_EQ(Pic(*game, 0, 0)->solution, HOMMinigamePicross::kFill);
    EXPECT_EQ(Pic(*game, 0, 0)->item->image, "cell_fill");
    EXPECT_EQ(game->GetSpriteListFile(), "picross/sprites.lua");
    EXPECT_EQ(HOMMinigamePicross::StateFromName("Fill"), 0);
    EXPECT_EQ(HOMMinigamePicross::StateName(-1), "invalid");
    EXPECT_TRUE(game->HasEditor());
}

} // namespace
