// The game's chess-like board: the cells a piece's jumps reach, drops that
// land or go back (the board's right and bottom borders included), the
// hint that walks a route of jumps one cell per step, the pieces' rules
// and bad data, the stacking of pieces by row and column, and the skip.
// The board is the top-left quarter of the 1366 x 768 screen, so its
// borders and cells are exact binary fractions.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "game/minigames/wyr_chesslike_pather.h"
#include "game/minigames/wyr_minigame_chesslike.h"
#include "game/minigames/wyr_minigame_maze_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace {

using Cells = std::vector<ChesslikeCell>;

// Cells 170.75 x 96 pixels, 0.125 x 0.125 of the screen.
constexpr float kCell = 0.125f;
// An eighth of the 1366 pixel width is 170.75, so column borders fall between whole pixels, while
// an eighth of 768 is exactly 96 and row borders do not.
constexpr float kCellPixelsX = 170.75f;
constexpr int32_t kCellPixelsY = 96;
// Pieces stand 60 x 20 pixels into their cells.
constexpr int32_t kInsetX = 60;
constexpr int32_t kInsetY = 20;
// With the insets a piece covers pixels 60 to 100 across and 20 to 60 down its cell, so it stays
// inside the 170.75 x 96 cell. Larger insets or sides could move it over a border.
constexpr int32_t kSide = 40;

// The rows mix separators and letter case on purpose: "dest[3;3]", "move[0:1], dest[0,3]" and
// "Board" must read like their plain forms. In "bishop" the order of the knight's two destinations
// matters, because the skip tries (2,0) before (0,1).
constexpr const char* kLists = R"(
ItemList = {
  { Name = "duel", Item = "board", AppData = "Board" },
  { Name = "duel", Item = "knight", AppData = "move[1,2]|dest[3;3]" },
  { Name = "duel", Item = "rook", AppData = "move[0:1], dest[0,3]" },
  { Name = "duel", Item = "wall", AppData = "blocker" },
  { Name = "stuck", Item = "board", AppData = "board" },
  { Name = "stuck", Item = "knight", AppData = "move[1,2]|dest[3,3]" },
  { Name = "stuck", Item = "wall", AppData = "blocker" },
  { Name = "bad", Item = "board", AppData = "board" },
  { Name = "bad", Item = "spare_board", AppData = "board" },
  { Name = "bad", Item = "knight", AppData = "move[1,2,3]|dest[]|move[x,1]|dest[1,1]|jump[1,2]" },
  { Name = "bad", Item = "rook", AppData = "dest[0,3]" },
  { Name = "bishop", Item = "board", AppData = "board" },
  { Name = "bishop", Item = "knight", AppData = "move[1,1]|dest[2,0]|dest[0,1]" },
  { Name = "bishop", Item = "rook", AppData = "move[0,1]|dest[3,3]" },
  { Name = "bishop", Item = "wall", AppData = "blocker" },
}
)";

// Builds a pair, so that one comparison checks column and row together and a failure prints both.
ChesslikeCell Cell(int32_t c, int32_t r) { return {c, r}; }

// Takes its own copy, so a piece's reachable list can be compared without regard to order and
// without changing the list itself.
Cells Sorted(Cells cells)
{
    std::sort(cells.begin(), cells.end());
    return cells;
}

class Chesslike : public minikit::PieceTest {
protected:
    Chesslike()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        RegisterWyrMazeAndTimerKinds();
        homkit::ReadRows<hom::ItemListData>(kLists);
        // The side of 50 given to AddPiece is a placeholder. The size set here is half the screen
        // both ways, which makes a 4 x 4 grid have cells of 0.125 and an 8 x 8 grid cells of
        // 0.0625.
        AddPiece("board", 0, 0, 0, 50)->size = {0.5f, 0.5f};
    }

    hom::HOMItem* Item(const std::string& name) const { return room.FindItem(name, false, nullptr); }
    // Columns are rounded to a whole pixel before the inset is added: column 1 is 170.75, so 171 +
    // 60 = 231, and column 3 is 512.25, so 512 + 60 = 572. CellCorner has to use the same
    // rounding, or its points would differ from where AddAt puts pieces.
    static int32_t PixelX(int32_t c) { return static_cast<int32_t>(std::lround(c * kCellPixelsX)) + kInsetX; }
    // A piece of the name standing in the cell.
    hom::HOMItem* AddAt(const std::string& name, int32_t c, int32_t r, int32_t layer = 10)
    {
        return AddPiece(name, PixelX(c), r * kCellPixelsY + kInsetY, kSide, layer);
    }
    // Where a piece's top-left corner goes for it to stand in the cell.
    static math::Vec2 CellCorner(int32_t c, int32_t r)
    {
        return Pixels(static_cast<float>(PixelX(c)), static_cast<float>(r * kCellPixelsY + kInsetY));
    }
    static math::Vec2 Pixels(float x, float y)
    {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        return {x * screen.invWidth, y * screen.invHeight};
    }
    // The parameters (each followed by a comma) before the board's own: the first of a name counts.
    std::unique_ptr<WyrMinigameChesslike> Open(const std::string& list, const std::string& parameters = "")
    {
        // The caller's parameters come first in the text and so win over the defaults:
        // "Width[8],Height[8]," gives an 8 x 8 board although Width[4] and Height[4] follow. A
        // parameter text without its closing comma would run into "Width[4]".
        auto game = MakeKind<WyrMinigameChesslike>(
            "Minigames = { { Name = 'chess', Type = 'wy_chesslike', ItemList = '" + list + "', Parameters = '" +
                parameters + "Width[4],Height[4],GridImage[\"grid\"]' } }",
            "chess");
        // A kind that could not be made is returned as null without being opened, and the tests
        // assert on that before using the board.
        if (game)
            game->Open();
        return game;
    }
    // Looks through the board's own pieces, not the room. An item that stands in the room but was
    // refused as a piece therefore gives null, which the test of the second board relies on.
    static ChesslikePiece* Record(WyrMinigameChesslike& game, const std::string& name)
    {
        for (hom::JigsawPiece* piece : game.pieces)
            if (piece->item && piece->item->name == name)
                return dynamic_cast<ChesslikePiece*>(piece);
        return nullptr;
    }
    // Carried so that its top-left corner ends at the point.
    void DragTo(hom::HOMMinigameBase& game, const hom::HOMItem* piece, const math::Vec2& corner)
    {
        // The drag ends with the piece's centre under the pointer, so half the size is added to
        // turn the wanted corner into the pointer's end point.
        Drag(game, piece, corner + piece->size * 0.5f);
        // Returning before the board is idle would let a test read the piece's position while it
        // is still on its way to its cell.
        FramesUntil(game, [&] { return game.IsIdle(); });
    }
    static bool Near(const math::Vec2& a, const math::Vec2& b)
    {
        // A difference of 0.00001 of the screen is about 0.014 pixels at a width of 1366: enough
        // for float rounding, far too little to hide a missing snap.
        return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
    }

    testkit::LogCapture log;
};

TEST_F(Chesslike, AJumpReachesItsMirrorImagesAndTheSwappedOnesUnlessTheyCoincide)
{
    // An 8 x 8 board of 0.0625 x 0.0625 cells, the piece in its middle or corner.
    struct Case {
        const char* moves;
        int32_t c, r;
        Cells expected;
    };
    // A jump (1,2) has four sign variants and four more with the numbers swapped, eight in all.
    // For (1,1) the swapped ones are the same cells, which leaves four. From the corner (7,7) two
    // moves that mirror each other must still give (6,5) and (5,6) once, and 9 columns from column
    // 4 is off an 8 wide board either way.
    const Case cases[] = {
        {"move[1,2]", 4, 4, {{5, 6}, {5, 2}, {3, 6}, {3, 2}, {6, 5}, {6, 3}, {2, 5}, {2, 3}}},
        {"move[1,1]", 4, 4, {{5, 5}, {5, 3}, {3, 5}, {3, 3}}},
        {"move[2,-2]", 4, 4, {{6, 2}, {6, 6}, {2, 2}, {2, 6}}},
        {"move[0,1]", 4, 4, {{4, 5}, {4, 3}, {5, 4}, {3, 4}}},
        {"move[1,2]", 0, 0, {{1, 2}, {2, 1}}},
        {"move[1,2]|move[2,1]", 7, 7, {{6, 5}, {5, 6}}},
        {"move[9,0]", 4, 4, {}},
    };
    for (const Case& c : cases) {
        const std::string rows = std::string("ItemList = { { Name = 'reach', Item = 'board', AppData = 'board' },"
                                             " { Name = 'reach', Item = 'mover', AppData = '") +
                                 c.moves + "|dest[0,0]' } }";
        homkit::ReadRows<hom::ItemListData>(rows);
        hom::HOMItem* mover = AddPiece("mover", 0, 0, 10);
        // The extra 0.01 keeps the small piece clear of the cell's top and left borders. For
        // column 4 the corner is at 0.26, inside the cell from 0.25 to 0.3125.
        mover->SetPos(math::Vec2(c.c * 0.0625f + 0.01f, c.r * 0.0625f + 0.01f), false);
        auto game = Open("reach", "Width[8],Height[8],");
        ASSERT_NE(game, nullptr);
        ChesslikePiece* piece = Record(*game, "mover");
        ASSERT_NE(piece, nullptr);
        // The starting cell is checked first: a wrong one would make the list of reachable cells
        // wrong for a reason that has nothing to do with the jumps.
        EXPECT_EQ(Cell(piece->column, piece->row), Cell(c.c, c.r)) << c.moves;
        EXPECT_EQ(Sorted(piece->reachable), Sorted(c.expected)) << c.moves << " from " << c.c << "," << c.r;
        game->Close();
        // The next round adds another item called "mover", and the board finds its items by name,
        // so this one has to leave the room first.
        room.RemoveItem(mover, true);
    }
}

TEST_F(Chesslike, ADropLandsOnlyOnAFreeCellOneJumpAwayElseThePieceGoesBackToItsCell)
{
    // From (1,0) the knight's jumps on a 4 x 4 board lead to (2,2), (0,2) and (3,1). The rook thus
    // stands on a cell the knight could otherwise take, which tests occupation apart from reach.
    AddAt("knight", 1, 0);
    AddAt("rook", 2, 2);
    AddAt("wall", 0, 3);
    struct Case {
        const char* what;
        math::Vec2 corner;
        ChesslikeCell expected;
    };
    // The board ends at pixel 683 x 384, so (1000,600) is outside it. (1,1) is free but no
    // knight's jump away. In the last case the corner is at pixel (542,126), 30 left and 10 below
    // the usual inset but still within cell (3,1), which starts at (512.25,96).
    const Case cases[] = {
        {"onto the rook", CellCorner(2, 2), {1, 0}},
        {"off the board", Pixels(1000.0f, 600.0f), {1, 0}},
        {"a cell no jump reaches", CellCorner(1, 1), {1, 0}},
        {"a free cell a jump away, a little off its inset", CellCorner(3, 1) + Pixels(-30.0f, 10.0f), {3, 1}},
    };
    for (const Case& c : cases) {
        // A new board is opened for each case and works out the cells from where the items stand,
        // so a piece has to be back in place before the next round.
        auto game = Open("duel");
        ASSERT_NE(game, nullptr);
        ChesslikePiece* knight = Record(*game, "knight");
        ASSERT_NE(knight, nullptr);
        // The inset is read before the drag, so the later check compares with the offset the piece
        // was set up with and not with one the drop might have changed.
        const math::Vec2 offset = knight->cellOffset;
        DragTo(*game, knight->item, c.corner);
        EXPECT_EQ(Cell(knight->column, knight->row), c.expected) << c.what;
        math::Vec2 origin;
        ASSERT_TRUE(game->GetCellOrigin(c.expected.first, c.expected.second, origin));
        EXPECT_TRUE(Near(knight->item->pos, origin + offset)) << c.what << ": snapped to its cell with its inset";
        EXPECT_TRUE(Near(Item("rook")->pos, CellCorner(2, 2))) << c.what << ": the other pieces stay";
        // Put back for the next case.
        knight->item->SetPos(CellCorner(1, 0), false);
        game->Close();
    }
}

// A point at 0.5 divided by the cell size 0.125 gives 4, one past the last index 3. The drop has
// to count such a point to column or row 3 instead of sending the piece back.
TEST_F(Chesslike, ADropOnTheRightOrBottomBorderLandsInTheLastColumnOrRow)
{
    AddAt("knight", 2, 2);
    // The two moves cover the three expected cells from (2,2): (1,0) leads to (3,2) and, swapped,
    // to (2,3), while (1,1) leads to (3,3).
    homkit::ReadRows<hom::ItemListData>(
        "ItemList = { { Name = 'edge', Item = 'board', AppData = 'board' },"
        " { Name = 'edge', Item = 'knight', AppData = 'move[1,1]|move[1,0]|dest[0,0]' } }");
    // A piece's cell is taken from one point of it, halfway across and three quarters down, not
    // from its corner. Both parts are needed to put that point on a border.
    const float half = Item("knight")->size.x * 0.5f;
    const float threeQuarters = Item("knight")->size.y * 0.75f;
    // A corner whose cell point lies exactly on the given line.
    const auto exactly = [](float line, float part) {
        float at = line - part;
        // The subtraction rounds, so adding the part again can miss the line by the smallest float
        // step. The loop moves the corner by such steps towards the line, at most eight times.
        for (int i = 0; i < 8 && at + part != line; ++i)
            at = std::nextafter(at, at + part < line ? 1.0f : -1.0f);
        return at;
    };
    struct Case {
        const char* what;
        math::Vec2 point;
        ChesslikeCell expected;
    };
    const Case cases[] = {
        {"the right border", {0.5f, 2.5f * kCell}, {3, 2}},
        {"the bottom border", {2.5f * kCell, 0.5f}, {2, 3}},
        {"the bottom right corner", {0.5f, 0.5f}, {3, 3}},
    };
    for (const Case& c : cases) {
        auto game = Open("edge");
        ASSERT_NE(game, nullptr);
        ChesslikePiece* knight = Record(*game, "knight");
        ASSERT_NE(knight, nullptr);
        const math::Vec2 corner{exactly(c.point.x, half), exactly(c.point.y, threeQuarters)};
        // Exact equality is meant here: a point a hair inside the border would land in the last
        // cell anyway and the case would prove nothing.
        ASSERT_EQ(corner.x + half, c.point.x);
        ASSERT_EQ(corner.y + threeQuarters, c.point.y);
        knight->item->SetPos(corner, false);
        // The drop is called directly on the placed piece, since a drag through pointer positions
        // could lose the exact border value.
        game->DropPiece(knight, 0);
        EXPECT_EQ(Cell(knight->column, knight->row), c.expected) << c.what;
        // From the border cell every reachable cell and the route back lie on the board.
        for (const ChesslikeCell& cell : knight->reachable)
            EXPECT_TRUE(game->IsOnBoard(cell.first, cell.second)) << c.what;
        // A route back to (2,2) shows that the cell set by the drop is one the route search can
        // start from.
        WyrChesslikePather pather(*game);
        Cells path;
        EXPECT_TRUE(pather.FindPath(knight, 2, 2, path)) << c.what;
        // The expected cells are one jump from (2,2), so the piece returns there before the next
        // board reads its position.
        knight->item->SetPos(CellCorner(2, 2), false);
        game->Close();
    }
}

TEST_F(Chesslike, TheHintShowsARouteOfJumpsOneCellPerStep)
{
    AddAt("knight", 0, 0);
    AddAt("rook", 0, 2);
    AddAt("wall", 2, 1);
    auto game = Open("duel", "HintTime[2],");
    ASSERT_NE(game, nullptr);
    ChesslikePiece* knight = Record(*game, "knight");
    ChesslikePiece* rook = Record(*game, "rook");
    ASSERT_NE(rook, nullptr);
    // The rook stands one step from its cell: hints for either piece are fine, so the knight
    // is walked on its own.
    rook->destinations.clear();
    // ShowHint answers 2 when a route starts to show, 3 while one is still showing and 0 when
    // there is none.
    EXPECT_EQ(game->ShowHint(0), 2);
    // (0,0) to (3,3) in two knight's jumps; (2,1) is walled, so through (1,2).
    EXPECT_EQ(game->hintPath, (Cells{{1, 2}, {3, 3}})) << "the piece's own cell is not shown";
    EXPECT_EQ(game->ShowHint(0), 3) << "busy while the route shows";
    EXPECT_TRUE(game->IsBusy());
    // The pointer stays where it is during the frames, so time alone can change the route.
    const math::Vec2 rest = input::Mouse::Instance().GetCursorPos(0);
    Frame(*game, rest, Keep, 1.5f);
    EXPECT_EQ(game->hintPath.size(), 2u) << "HintTime 2: the first mark still shows";
    // Now 2.5 seconds have passed, more than the one step of 2, and the first mark is gone. The
    // next 2.1 seconds cover a full further step whether or not the extra half second was carried
    // over.
    Frame(*game, rest, Keep, 1.0f);
    EXPECT_EQ(game->hintPath, (Cells{{3, 3}}));
    Frame(*game, rest, Keep, 2.1f);
    EXPECT_TRUE(game->hintPath.empty());
    EXPECT_EQ(Cell(knight->column, knight->row), Cell(0, 0)) << "a hint shows, it moves nothing";
    EXPECT_EQ(game->ShowHint(0), 2) << "and can be asked again";
    game->Close();
}

TEST_F(Chesslike, AStepOfNoneOrNegativeHintTimeKeepsOneSecond)
{
    AddAt("knight", 0, 0);
    AddAt("wall", 3, 0);
    for (const char* time : {"", "HintTime[0],", "HintTime[-3],"}) {
        auto game = Open("stuck", time);
        ASSERT_NE(game, nullptr);
        // The length of a step must not become zero or negative, or marks would have no time to be
        // seen. The checks below add 0.9 and 0.2 seconds, just under and just over one second.
        EXPECT_FLOAT_EQ(game->hintStep.duration, 1.0f) << time;
        ASSERT_EQ(game->ShowHint(0), 2) << time;
        // The count is read from the board because the knight can go through (1,2) or (2,1), and
        // the test does not care which.
        const size_t shown = game->hintPath.size();
        const math::Vec2 rest = input::Mouse::Instance().GetCursorPos(0);
        Frame(*game, rest, Keep, 0.9f);
        EXPECT_EQ(game->hintPath.size(), shown) << time;
        Frame(*game, rest, Keep, 0.2f);
        EXPECT_EQ(game->hintPath.size(), shown - 1) << time;
        game->Close();
    }
}

TEST_F(Chesslike, TheHintSkipsAPieceWhoseCellsAreTakenAndAnswersNoneWithoutARoute)
{
    // The knight's only cell (3,3) holds the wall; the rook can go home.
    AddAt("knight", 0, 0);
    AddAt("rook", 0, 1);
    AddAt("wall", 3, 3);
    auto game = Open("duel");
    ASSERT_NE(game, nullptr);
    for (int seed = 1; seed <= 6; ++seed) {
        // Different seeds vary the random draws, so a hint that picked the knight for some draws
        // would be caught.
        math::CrtSrand(static_cast<unsigned>(seed));
        // Emptying the route ends the showing by hand. Without it the next ShowHint would answer 3
        // for busy instead of 2.
        game->hintPath.clear();
        ASSERT_EQ(game->ShowHint(0), 2) << seed;
        EXPECT_EQ(game->hintPath.back(), Cell(0, 3)) << "always the rook's route, seed " << seed;
    }
    game->hintPath.clear();
    game->Close();
    // Gone before the next table read frees the row it points at.
    game.reset();

    // Only the knight, and its cell taken.
    auto stuck = Open("stuck");
    ASSERT_NE(stuck, nullptr);
    // The rook still stands in the room, but the "stuck" list does not name it, so it is no piece
    // of this board and offers no route.
    EXPECT_EQ(stuck->ShowHint(0), 0);
    EXPECT_TRUE(stuck->hintPath.empty());
    stuck->Close();
}

TEST_F(Chesslike, BadTokensAreLoggedAndSkippedAndTheRestOfTheBoardLoads)
{
    // (1,1) is the knight's one readable destination, so it opens already solved even though none
    // of its moves could be read.
    AddAt("knight", 1, 1);
    AddAt("rook", 0, 0);
    AddPiece("spare_board", 700, 400, 100, 30);
    auto game = Open("bad");
    ASSERT_NE(game, nullptr);
    // Three numbers, no number and a letter in place of a number are each refused as a whole
    // token. The count of one also makes sure that a bad token is not reported again later in the
    // loading.
    for (const char* line :
         {"Invalid parameter: move[1,2,3]", "Invalid parameter: dest[]", "Invalid parameter: move[x,1]",
          "spare_board: Another board already exists: board !!", "rook: has no moves!!", "knight: has no moves!!"})
        EXPECT_EQ(log.Count(line, util::MSG_BADDATA), 1) << line << "\n" << log.All();
    EXPECT_FALSE(log.Contains("has no correct moves")) << "each keeps its one good destination";
    EXPECT_EQ(game->board, Item("board"));
    EXPECT_EQ(Record(*game, "spare_board"), nullptr) << "a second board is neither board nor piece";
    ChesslikePiece* knight = Record(*game, "knight");
    ChesslikePiece* rook = Record(*game, "rook");
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(rook, nullptr);
    EXPECT_TRUE(knight->moves.empty());
    EXPECT_EQ(knight->destinations, (Cells{{1, 1}}));
    EXPECT_TRUE(knight->correct) << "set on its cell by the designer";
    EXPECT_FALSE(game->CanMovePiece(rook)) << "a piece without moves cannot be picked";
    EXPECT_FALSE(game->CanMovePiece(knight));
    game->Close();
}

TEST_F(Chesslike, TheGridIsBoundedAndAGridOfOneCellHasNoCells)
{
    AddAt("knight", 0, 0);
    AddAt("wall", 3, 0);
    auto tiny = Open("stuck", "Width[1],");
    ASSERT_NE(tiny, nullptr);
    // A width of 1 is refused even though the height is still 4. The board opens all the same, and
    // the piece is left with column -1, which the move check and the hint have to cope with.
    EXPECT_TRUE(log.Contains("Unable to initialize game board, invalid grid size!!", util::MSG_BADDATA));
    ChesslikePiece* knight = Record(*tiny, "knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->column, -1) << "no cell exists";
    EXPECT_FALSE(tiny->CanMovePiece(knight));
    EXPECT_EQ(tiny->ShowHint(0), 0);
    tiny->Close();
    tiny.reset();

    // The first board's messages are dropped, so the count below belongs to the second board.
    log.Clear();
    auto huge = Open("stuck", "Width[100000],");
    ASSERT_NE(huge, nullptr);
    // A width that is too large is cut to the limit and logged, unlike one that is too small,
    // which leaves the board without cells.
    EXPECT_EQ(huge->width, WyrMinigameChesslike::kMaxCells);
    EXPECT_EQ(log.Count("minigame chess: Width 100000 kept to 64", util::MSG_BADDATA), 1) << log.All();
    huge->Close();
}

TEST_F(Chesslike, BlockersNeverMoveAndPiecesStackByRowThenColumnBelowTheBoard)
{
    AddAt("wall", 3, 0);
    AddAt("rook", 0, 1);
    AddAt("knight", 1, 0);
    auto game = Open("duel");
    ASSERT_NE(game, nullptr);
    ChesslikePiece* wall = Record(*game, "wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->blocker);
    EXPECT_TRUE(wall->decoy);
    EXPECT_FALSE(game->CanMovePiece(wall));
    EXPECT_FALSE(wall->item->Active);
    // The pieces were added on layer 10 and the board is on 50, so opening must have set these
    // layers anew. With top at 49 the three pieces get 48, 47 and 46, and a smaller number is
    // nearer the front.
    const int32_t top = Item("board")->layer - 1;
    EXPECT_EQ(Item("knight")->layer, top - 1) << "(1,0) first";
    EXPECT_EQ(Item("wall")->layer, top - 2) << "(3,0)";
    EXPECT_EQ(Item("rook")->layer, top - 3) << "(0,1), a row lower, in front";
    EXPECT_EQ(game->lowestLayer, top - 3);

    // The knight jumps to (2,2): now the last one, in front of the rook.
    DragTo(*game, Item("knight"), CellCorner(2, 2));
    ASSERT_EQ(Cell(Record(*game, "knight")->column, Record(*game, "knight")->row), Cell(2, 2));
    // The order is now (3,0), (0,1), (2,2). The wall and the rook each move back one layer
    // although neither was touched, since a landing restacks the whole board.
    EXPECT_EQ(Item("wall")->layer, top - 1);
    EXPECT_EQ(Item("rook")->layer, top - 2);
    EXPECT_EQ(Item("knight")->layer, top - 3);
    game->Close();
}

TEST_F(Chesslike, TheSkipPutsEveryPieceOnItsFirstFreeCellEvenWithoutARoute)
{
    // The knight jumps diagonally: (0,1) is of the other colour, no route
    // leads there; its first cell (2,0) holds the wall.
    AddAt("knight", 0, 0);
    AddAt("rook", 1, 2);
    AddAt("wall", 2, 0);
    auto game = Open("bishop");
    ASSERT_NE(game, nullptr);
    // The skip is called straight after opening, so the result comes from the destinations alone.
    // A diagonal jump keeps column plus row even from (0,0), and (0,1) is odd, so a skip that
    // followed routes would leave the knight behind.
    game->OnComplete();
    ChesslikePiece* knight = Record(*game, "knight");
    ChesslikePiece* rook = Record(*game, "rook");
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(rook, nullptr);
    EXPECT_EQ(Cell(knight->column, knight->row), Cell(0, 1));
    EXPECT_EQ(Cell(rook->column, rook->row), Cell(3, 3));
    math::Vec2 origin;
    ASSERT_TRUE(game->GetCellOrigin(3, 3, origin));
    EXPECT_TRUE(Near(rook->item->pos, origin + rook->cellOffset)) << "on its cell with its inset";
    EXPECT_TRUE(Near(Item("wall")->pos, CellCorner(2, 0))) << "the blocker stays";
    EXPECT_TRUE(knight->correct && rook->correct);
    // The list is compared unsorted, so its order counts as well: the variant with both signs
    // positive comes before the one with the row negative. It also shows that the skip works out
    // the jumps again.
    EXPECT_EQ(knight->reachable, (Cells{{1, 2}, {1, 0}})) << "its jumps from its new cell";
    game->Close();
}

} // namespace
