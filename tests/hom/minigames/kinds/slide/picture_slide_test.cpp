// The picture slide: the parity test against a search of every board a
// slide can reach, the deal's extensions while much of the picture is
// still home, the hole, and the hint of the fifteen puzzle.
#include <array>
#include <deque>
#include <map>
#include <set>

#include "hom/minigames/kinds/slide/hom_minigame_pictureslide.h"
#include "tests/hom/minigames/kinds/slide/slide_kit.h"

namespace {

using hom::HOMMinigamePictureSlide;
using hom::SliderPiece;

// A picture slide whose deal follows a script of hole moves ("L": the hole
// goes one cell left, the tile on its left slides right) and writes down
// how many tiles were home before each slide.
class ScriptedSlide : public HOMMinigamePictureSlide {
public:
    using HOMMinigamePictureSlide::HOMMinigamePictureSlide;
    // Each call first notes the home count and only then looks for a letter, so homeBefore also
    // gets an entry for the call that finds the script used up. A nullptr means there is no tile
    // to slide: the script has ended, or its letter points off the board.
    SliderPiece* PickNeighbourOfHole(int32_t holeColumn, int32_t holeRow) override
    {
        int32_t home = 0;
        for (const SliderPiece* piece : pieces)
            home += piece->correct ? 1 : 0;
        homeBefore.push_back(home);
        // This call's count is already in homeBefore, so its letter is at size() - 1: the first
        // call sees a size of 1 and reads letter 0.
        if (script().size() <= homeBefore.size() - 1)
            return nullptr;
        const char move = script()[homeBefore.size() - 1];
        // The letter moves the hole, and the tile to slide is the one on the cell the hole goes
        // to. With the hole at column 3, row 3, an 'L' picks the tile at column 2, row 3.
        const int32_t c = holeColumn + (move == 'L' ? -1 : move == 'R' ? 1 : 0);
        const int32_t r = holeRow + (move == 'U' ? -1 : move == 'D' ? 1 : 0);
        for (SliderPiece* piece : pieces)
            if (piece->column == c && piece->row == r)
                return piece;
        return nullptr;
    }
    // The factory's maker takes nothing but a room, so the script can't be handed to one game. It
    // is shared by all instances and has to be set before the game is opened.
    static std::string& script()
    {
        static std::string text;
        return text;
    }
    // Entry n is the number of tiles home after n slides, so entry 0 is the board before the first
    // slide.
    std::vector<int32_t> homeBefore;
};

hom::HOMMinigameBase* MakeScripted(hom::HOMRoom* room) { return new ScriptedSlide(room); }

class PictureSlide : public slidekit::SlideTest {
protected:
    PictureSlide()
    {
        hom::HOMMinigameFactory::Instance().Register("test_scriptslide", &MakeScripted, true);
        // The script is a static that outlives the fixture, so a text left by one test would steer
        // the next one's deal.
        ScriptedSlide::script().clear();
    }
    ~PictureSlide() override { ScriptedSlide::script().clear(); }

    // Counts distinct cells, so two pieces wrongly put on one cell show up as one empty cell too
    // many. Pieces without an item take no cell.
    static int32_t EmptyCells(const hom::HOMMinigameSliderBase& game)
    {
        std::set<std::pair<int, int>> taken;
        for (const SliderPiece* piece : game.pieces)
            if (piece->item)
                taken.insert({piece->column, piece->row});
        return game.columns * game.rows - static_cast<int32_t>(taken.size());
    }
};

// Every arrangement of the tiles and the hole on the board, and whether
// slides from the solved board reach it.
TEST_F(PictureSlide, TheParityTestAgreesWithASearchOfReachableBoardsOfEvenWidth)
{
    struct Case {
        int32_t columns;
        int32_t rows;
        const char* list;
    };
    // Two cells less one leave 5 tiles on the 2 x 3 board and 7 on the 4 x 2 board, which is small
    // enough to try every arrangement: 720 and 40320.
    const Case cases[] = {{2, 3, "t5"}, {4, 2, "t7"}};
    // The fixture reads t5 but no t7, so the list for the wide board is added here.
    ReadLists(slidekit::TileList("t7", 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const int32_t cells = c.columns * c.rows;
        // The tile left out has the highest number, which puts the hole at the bottom right, where
        // the solved state below has its 0.
        Board(c.columns, c.rows, {cells});
        auto game = Open<HOMMinigamePictureSlide>("pictureslide", c.list);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->columns, c.columns);
        ASSERT_EQ(game->holeHomeRow, c.rows - 1);

        // A board: the tile number on each cell, 0 for the hole.
        using State = std::vector<int32_t>;
        State solved(static_cast<size_t>(cells));
        for (int32_t i = 0; i < cells - 1; ++i)
            solved[static_cast<size_t>(i)] = i + 1;
        // A breadth-first search from the solved board that swaps the hole with each neighbour. It
        // knows nothing of parity, so it can judge IsSolvable independently.
        std::set<State> reachable{solved};
        std::deque<State> open{solved};
        while (!open.empty()) {
            const State state = open.front();
            open.pop_front();
            const int32_t hole = static_cast<int32_t>(std::find(state.begin(), state.end(), 0) - state.begin());
            const int32_t hc = hole % c.columns;
            const int32_t hr = hole / c.columns;
            const std::array<std::pair<int, int>, 4> steps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
            for (const auto& [dc, dr] : steps) {
                // Column and row are checked apart because the flat index would wrap: a step left
                // from column 0 would land at the end of the row above.
                if (hc + dc < 0 || hc + dc >= c.columns || hr + dr < 0 || hr + dr >= c.rows)
                    continue;
                State next = state;
                std::swap(next[static_cast<size_t>(hole)], next[static_cast<size_t>((hr + dr) * c.columns + hc + dc)]);
                // The insert succeeds for a board not met before, so each board is queued once and
                // the search ends.
                if (reachable.insert(next).second)
                    open.push_back(next);
            }
        }

        State state = solved;
        // next_permutation runs through all arrangements only when it starts from the lowest one,
        // so the numbers are sorted first, with the hole in cell 0.
        std::sort(state.begin(), state.end());
        int32_t checked = 0;
        int32_t disagreements = 0;
        do {
            for (int32_t cell = 0; cell < cells; ++cell) {
                const int32_t tile = state[static_cast<size_t>(cell)];
                if (tile == 0)
                    continue;
                // Tiles are found by name, so the order of the game's pieces doesn't matter. Only
                // their column and row are written; the items stay where they are on the screen.
                SliderPiece* piece = PieceNamed(*game, "tile_" + std::to_string(tile));
                piece->column = cell % c.columns;
                piece->row = cell / c.columns;
            }
            // Disagreements are summed and checked once after the loop, as a check per arrangement
            // could print thousands of failures.
            disagreements += game->IsSolvable() != (reachable.count(state) > 0) ? 1 : 0;
            ++checked;
        } while (std::next_permutation(state.begin(), state.end()));
        EXPECT_EQ(disagreements, 0) << "of " << checked;
        // Slides reach exactly half of the arrangements, 360 of 720 and 20160 of 40320. This
        // catches a search that stopped early.
        EXPECT_EQ(reachable.size() * 2, static_cast<size_t>(checked));
        ClearTiles();
    }
}

TEST_F(PictureSlide, TheDealSlidesFiveMoreWhileAQuarterOfTheTilesAreStillHome)
{
    struct Case {
        const char* name;
        std::string script;
        size_t slides;
    };
    // The hole starts at the bottom right. Seven tiles leave home, then one
    // tile goes to and fro: 8 of 15 home after 25 slides.
    const std::string seven = "LLLUUUR" + std::string("LRLRLRLRLRLRLRLRLR");
    // To and fro: at most one tile away from home, ever.
    std::string toAndFro;
    // Eighty letters, more than the 75 slides expected, so the deal has to stop by its own limit
    // and not because the script ran out.
    for (int i = 0; i < 40; ++i)
        toAndFro += "LR";
    // The deal goes on by five slides while enough tiles are home. A quarter of 15 is 3.75, so 8
    // or 7 tiles home prolong it and 3 end it. The first script has five letters beyond the
    // thirtieth, so a deal that ran on would show as more than 30 slides.
    const Case cases[] = {
        {"8 home after 25, 3 after 30", seven + "RRDLL" + "LLLLL", 30},
        {"8 home after 25, 7 after 30, 3 after 35", seven + "LRLRR" + "RDLLL", 35},
        {"every extension", toAndFro, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board(4, 4, {16});
        ScriptedSlide::script() = c.script;
        auto game = Open<ScriptedSlide>("test_scriptslide", "t15");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(static_cast<size_t>(game->slidesMade), c.slides);
        // Guards the read of entry 25 below, which would otherwise run past the end after a short
        // deal.
        ASSERT_GT(game->homeBefore.size(), 25u);
        // The to-and-fro script has 14 tiles home at this point, not 8, so it is left out of this
        // check.
        if (c.slides != 75) {
            EXPECT_EQ(game->homeBefore[25], 8) << "home after 25 slides";
        }
        ClearTiles();
    }
}

TEST_F(PictureSlide, TheHoleIsTheLayoutsEmptyCellOrARandomTileTakenOut)
{
    struct Case {
        const char* list;
        std::vector<int32_t> empty;
        const char* parameters;
        size_t pieces;
        int32_t emptyCells;
        bool holeItem;
        bool warned;
    };
    // RandomHole takes a tile out even when the layout has an empty cell: t8 then keeps 7 pieces
    // and has 2 empty cells. A full board without the parameter has no hole at all, which is the
    // case that warns.
    const Case cases[] = {
        {"t8", {9}, "", 8, 1, false, false},
        {"t8", {9}, "RandomHole", 7, 2, true, false},
        {"t9", {}, "RandomHole", 8, 1, true, false},
        {"t9", {}, "", 9, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.parameters);
        log.Clear();
        Board(3, 3, c.empty);
        auto game = Open<HOMMinigamePictureSlide>("pictureslide", c.list, c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->pieces.size(), c.pieces);
        EXPECT_EQ(EmptyCells(*game), c.emptyCells);
        EXPECT_EQ(game->holeItem != nullptr, c.holeItem);
        if (game->holeItem) {
            EXPECT_FALSE(game->holeItem->Visible);
        }
        EXPECT_EQ(log.Contains("Warning! Could not get a proper hole slot for minigame slide !!!",
                               util::MSG_BADDATA),
                  c.warned);
        // With no empty cell nothing can slide. Otherwise kSlides is a lower bound, since the deal
        // may be prolonged.
        if (c.warned)
            EXPECT_EQ(game->slidesMade, 0) << "the tiles stay in order";
        else
            EXPECT_GE(game->slidesMade, hom::HOMMinigamePictureSlide::kSlides);
        ClearTiles();
    }
}

TEST_F(PictureSlide, OnlyAFourByFourBoardHintsAndRepeatedHintsFinishEveryDeal)
{
    Board(3, 3, {9});
    auto small = Open<HOMMinigamePictureSlide>("pictureslide", "t8");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->ShowHint(0), 0) << "a 3 x 3 board has no hint of its own";
    ClearTiles();
    small.reset();

    // The layout's empty cell, and a random tile taken out as the hole.
    struct Layout {
        const char* list;
        std::vector<int32_t> empty;
        const char* parameters;
    };
    const Layout layouts[] = {{"t15", {16}, ""}, {"t16", {}, "RandomHole"}};
    for (const Layout& layout : layouts)
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(layout.list) + " seed " + std::to_string(seed));
            // A fixed seed for each round, named in the trace, lets a failing deal be repeated.
            math::CrtSrand(static_cast<uint32_t>(seed));
            Board(4, 4, layout.empty);
            auto game = Open<HOMMinigamePictureSlide>("pictureslide", layout.list, layout.parameters);
            ASSERT_NE(game, nullptr);
            ASSERT_EQ(game->pieces.size(), 15u);
            ASSERT_TRUE(game->IsSolvable());
            // Each hint puts one more tile home and takes none away, so the
            // fifteen tiles need fifteen hints at most.
            int32_t hints = 0;
            // The bound on hints ends the loop even if the board is never reported as solved.
            for (; hints <= 15 && !game->CheckSolved(); ++hints) {
                // The tiles themselves are remembered, not their number: a hint that brought two
                // home and pushed one away would still raise the count.
                std::set<const SliderPiece*> home;
                for (const SliderPiece* piece : game->pieces)
                    if (piece->correct)
                        home.insert(piece);
                ASSERT_EQ(game->ShowHint(0), 2) << "hint " << hints;
                EXPECT_TRUE(game->IsSolvable()) << "after hint " << hints;
                size_t stillHome = 0;
                size_t nowHome = 0;
                for (SliderPiece* piece : game->pieces) {
                    // The counts below rest on the stored flag, so it is first compared with a
                    // fresh look at the piece's cell.
                    EXPECT_EQ(piece->correct, game->IsPieceCorrect(piece));
                    nowHome += piece->correct ? 1 : 0;
                    stillHome += piece->correct && home.count(piece) ? 1 : 0;
                }
                ASSERT_EQ(stillHome, home.size()) << "hint " << hints << " moved a tile that was home";
                ASSERT_GT(nowHome, home.size()) << "hint " << hints << " put no tile home";
            }
            EXPECT_TRUE(game->CheckSolved()) << "after " << hints << " hints";
            EXPECT_EQ(game->ShowHint(0), 0) << "a solved board has no hint";
            ClearTiles();
        }
    // The log isn't cleared in this test, so this covers all eighty deals.
    EXPECT_FALSE(log.Contains("Seems like this algorithm is not always correct."));
}

TEST_F(PictureSlide, ATileDraggedIntoTheHoleSlidesThereAndASkipPutsEveryTileHome)
{
    Board(3, 3, {9});
    auto game = Open<HOMMinigamePictureSlide>("pictureslide", "t8");
    ASSERT_NE(game, nullptr);
    // The tile left of the hole or above it slides in.
    int32_t hc = 0;
    int32_t hr = 0;
    std::set<std::pair<int, int>> taken;
    for (const SliderPiece* piece : game->pieces)
        taken.insert(CellOf(piece));
    // The deal is random, so the hole is found as the one cell no piece claims.
    for (int32_t i = 0; i < 9; ++i)
        if (!taken.count({i % 3, i / 3})) {
            hc = i % 3;
            hr = i / 3;
        }
    SliderPiece* mover = nullptr;
    math::Vec2 step;
    // One empty cell in a row of three leaves a tile beside it wherever the hole is, so a sideways
    // neighbour exists after any deal. The step points from that tile towards the hole.
    for (SliderPiece* piece : game->pieces) {
        if (piece->column == hc - 1 && piece->row == hr)
            mover = piece, step = {20, 0};
        else if (piece->column == hc + 1 && piece->row == hr)
            mover = piece, step = {-20, 0};
    }
    ASSERT_NE(mover, nullptr);
    // Offsets count from the press point, so the last one, 5 x 20 = 100 pixels, is one whole cell.
    PressAndMove(*game, mover->item, {step, step * 2, step * 3, step * 4, step * 5});
    Release(*game);
    EXPECT_EQ(CellOf(mover), std::make_pair(hc, hr));
    EXPECT_NEAR(mover->item->GetPos(true).x, game->CellPosition(hc, hr).x, 1e-5f);

    game->Complete();
    for (const SliderPiece* piece : game->pieces) {
        EXPECT_TRUE(piece->correct);
        EXPECT_NEAR(piece->item->pos.x, piece->item->homePos.x, 1e-5f);
    }
    game->IsRoundComplete();
    EXPECT_TRUE(game->solved);
}

} // namespace
