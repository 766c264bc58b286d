// The swap-links minigame: node tiles read from a layout file per round,
// their turned connections, the start and stop that never move, locks,
// NoSwap turns, the path from start to stop made by exchanges, the file
// written and read back, damaged files, and the editing operations.
#include <algorithm>

#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

using hom::HOMMinigameSwapLinks;
using swapkit::Piece;

// Start, a straight line and a turn along the top row, the stop below the
// turn; a stray block and cross below the line, which nothing joins.
constexpr const char* kPipes = R"(
Grid = {
  Width = 3, Height = 2, Offset = { 0.1, 0.2 }, Spacing = { 0.0, 0.0 },
  line = "pipe_line", turn = "pipe_turn", tcross = "", cross = "pipe_cross", block = "pipe_block",
  start = "pipe_start", stop = "pipe_stop", custom1 = "", custom2 = "",
  Items = {
    { Node = "start", X = 0, Y = 0, Rot = 3, Layer = 5 },
    { Node = "line", X = 1, Y = 0, Rot = 1, Layer = 5 },
    { Node = "Turn", X = 2, Y = 0, Rot = 2, Layer = 5 },
    { Node = "block", X = 0, Y = 1, Rot = 0, Layer = 5 },
    { Node = "cross", X = 1, Y = 1, Rot = 0, Layer = 5 },
    { Node = "stop", X = 2, Y = 1, Rot = 0, Layer = 5 },
  },
}
)";

// One row: a locked line, a free line, a turn a quarter round and a tile
// of a kind no one knows.
constexpr const char* kRow = R"(
Grid = {
  Width = 4, Height = 1, Offset = { 0.1, 0.1 }, Spacing = { 0.0, 0.0 },
  line = "pipe_line", turn = "pipe_turn", block = "pipe_block",
  Items = {
    { Node = "line", X = 0, Y = 0, Rot = 0, Layer = 2, Locked = 1 },
    { Node = "line", X = 1, Y = 0, Rot = 0, Layer = 2 },
    { Node = "turn", X = 2, Y = 0, Rot = 5, Layer = 2 },
    { Node = "valve", X = 3, Y = 0, Rot = 0, Layer = 2 },
  },
}
)";

// Serves the layouts from memory and opens the game at a chosen round. The tests then act through
// clicks and the game's own methods, and find tiles by type and order since the deal may have
// moved them.
class SwapLinks : public swapkit::SwapTest {
protected:
    SwapLinks()
    {
        // Round 0 reads pipes_001 and round 1 pipes_002. No round asks for row.lua, so tests load
        // it by hand.
        files.Put("layouts/pipes_001.lua", kPipes);
        files.Put("layouts/pipes_002.lua", kRow);
        files.Put("layouts/row.lua", kRow);
    }

    // The row "pipes" made, at the holder's round (from 0), and opened.
    std::unique_ptr<HOMMinigameSwapLinks> OpenPipes(const std::string& parameters, int32_t round = 0,
                                                    const std::string& extra = "")
    {
        // The extra columns are pasted right after "Rounds = 2", so a text that is not empty has
        // to start with its own comma.
        auto game = MakeKind<HOMMinigameSwapLinks>("Minigames = { { Name = 'pipes', Type = 'linkswap', ItemList = "
                                                   "'tiles', Parameters = '" +
                                                       parameters + "', Rounds = 2" + extra + " } }",
                                                   "pipes");
        if (!game)
            return nullptr;
        // The round is looked up by the holder's address and has to be there before Open, which
        // picks the file by it. Round 5 asks for pipes_006 although the row has two rounds.
        pieceLinks.rounds[Holder()] = round;
        game->holder = Holder();
        game->Open();
        return game;
    }
    // Serves as a key and a non-null pointer only; behind it is an int, so nothing may read a
    // holder through it.
    hom::HOMMinigameHolder* Holder() { return reinterpret_cast<hom::HOMMinigameHolder*>(&holderStandIn); }
    // Unchecked: it holds because the pieces passed in come from a swap-links game.
    static hom::SWAPLINKPIECE_INFO* Link(Piece* piece) { return static_cast<hom::SWAPLINKPIECE_INFO*>(piece); }
    // Finds the tile of a type after passing over "skip" others of that type, in the order of
    // game.pieces. The count drops only on a match, since && stops first on other types: with skip
    // = 1 the first line lowers it to 0 and the second is returned. Null when there are too few.
    static hom::SWAPLINKPIECE_INFO* OfType(HOMMinigameSwapLinks& game, int32_t type, int32_t skip = 0)
    {
        for (Piece* piece : game.pieces)
            if (Link(piece)->type == type && skip-- == 0)
                return Link(piece);
        return nullptr;
    }
    // The cell where the tile stands now, which after a deal need not be its home cell.
    static const hom::GridCell* CellOf(HOMMinigameSwapLinks& game, const Piece* piece)
    {
        return game.gridset->FindCellOfItem(piece->item);
    }
    // The player's exchanges: each tile off its home cell with the tile standing there.
    void ExchangeHome(HOMMinigameSwapLinks& game)
    {
        // Each exchange puts one tile home and cannot take another from its home, as the tile
        // standing there was in a foreign cell. The four movable tiles of kPipes need three
        // exchanges at most; the limit of 16 ends the loop if clicks have no effect. Turns are not
        // looked at, so the path joins only when the game runs with NoRotate.
        for (int32_t guard = 0; guard < 16; ++guard) {
            hom::SWAPLINKPIECE_INFO* away = nullptr;
            for (Piece* piece : game.pieces)
                if (!game.IsInHomeCell(Link(piece)))
                    away = Link(piece);
            if (!away)
                return;
            // Read before the clicks, because the exchange changes which item the cell holds.
            hom::HOMItem* there = game.gridset->GetCell(away->homeColumn, away->homeRow)->item;
            // The first click picks the tile up and the second, on the other tile, makes the
            // exchange.
            ASSERT_EQ(Click(game, away->item), 1);
            ASSERT_EQ(Click(game, there), 1);
        }
    }

    testkit::MemoryScriptSource files;
    int holderStandIn = 0;
};

TEST_F(SwapLinks, ATurnedTileConnectsAlongItsTurnedSides)
{
    auto game = OpenPipes("NoSwap,NoRotate");
    ASSERT_NE(game, nullptr);
    // Replaces the round's layout, which Open has already read, by the single row.
    ASSERT_TRUE(game->Load("layouts/row.lua"));
    hom::SWAPLINKPIECE_INFO* turn = OfType(*game, HOMMinigameSwapLinks::kTurn);
    ASSERT_NE(turn, nullptr);
    // Quarter turns are kept modulo four: 5 % 4 = 1.
    EXPECT_EQ(turn->homeRotation, 1) << "Rot 5 is one quarter turn";
    const hom::GridCell* cell = CellOf(*game, turn);
    ASSERT_NE(cell, nullptr);
    // Up and right unturned; a quarter turn on: left uses up, up uses right.
    EXPECT_TRUE(game->gridset->Connects(cell, 3));
    // Sides count 0 up, 1 right, 2 down, 3 left, and a side asks for the unturned side (side +
    // turns) % 4. After one turn side 3 asks for 0 and side 0 for 1, both open in a turn tile;
    // sides 1 and 2 ask for 2 and 3, which are closed.
    EXPECT_TRUE(game->gridset->Connects(cell, 0));
    EXPECT_FALSE(game->gridset->Connects(cell, 1));
    EXPECT_FALSE(game->gridset->Connects(cell, 2));
    // An angle a hair short of a whole quarter counts as it.
    EXPECT_EQ(hom::HOMItemSwapGridset::QuarterTurns(89.999999f), 1);
    // Angles are cut down rather than rounded to the nearest quarter, and the allowance is smaller
    // than a tenth of a degree.
    EXPECT_EQ(hom::HOMItemSwapGridset::QuarterTurns(89.9f), 0);
    // Negative angles wrap round as well: one quarter back is three quarters on.
    EXPECT_EQ(hom::HOMItemSwapGridset::QuarterTurns(-90.0f), 3);
    EXPECT_EQ(hom::HOMItemSwapGridset::QuarterTurns(719.99999f), 0);
    // The unknown kind of tile is a block, which connects nowhere.
    hom::SWAPLINKPIECE_INFO* valve = Link(game->pieces.back());
    EXPECT_EQ(valve->type, HOMMinigameSwapLinks::kBlock);
    // The value holds one bit for each open side; 0 means that no neighbour can join.
    EXPECT_EQ(CellOf(*game, valve)->value, 0);
    EXPECT_EQ(log.Messages(util::MSG_ERROR).size(), 0u) << log.All();
}

TEST_F(SwapLinks, StartAndStopAreNeverExchanged)
{
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // The deal draws on this generator during Open, so the seed has to be set first. Several
        // seeds keep one lucky deal from passing the test.
        math::CrtSrand(seed);
        auto game = OpenPipes("");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->pieces.size(), 6u);
        hom::SWAPLINKPIECE_INFO* start = OfType(*game, HOMMinigameSwapLinks::kStart);
        hom::SWAPLINKPIECE_INFO* stop = OfType(*game, HOMMinigameSwapLinks::kStop);
        ASSERT_TRUE(start && stop);
        EXPECT_TRUE(game->IsInHomeCell(start)) << "the deal leaves them";
        EXPECT_TRUE(game->IsInHomeCell(stop));
        // The file's Rot = 3. The parameters allow turning here, so the deal must have left this
        // tile's turn alone.
        EXPECT_EQ(start->rotation, 3);
        EXPECT_FALSE(start->item->Active);
        for (Piece* other : game->pieces) {
            // The partner runs over all six tiles, the start itself included. The next check puts
            // the stop in second place, so the refusal must not depend on the order of the
            // arguments.
            EXPECT_FALSE(game->CanSwapPieces(start, other));
            EXPECT_FALSE(game->CanSwapPieces(other, stop));
        }
        game->Close();
        EXPECT_EQ(room.FindItem("pipes_node_1", false, nullptr), nullptr) << "the tiles leave with the game";
    }
}

TEST_F(SwapLinks, ExchangesJoinTheStartToTheStop)
{
    struct Case {
        const char* parameters;
        bool won;
    };
    // The block and the cross lie off the path, so with LinkAll the same joined path does not win.
    for (const Case& c : {Case{"NoRotate", true}, Case{"NoRotate,LinkAll", false}}) {
        SCOPED_TRACE(c.parameters);
        auto game = OpenPipes(c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_FALSE(game->AllPiecesCorrect()) << "judged first at the player's first change";
        // The path as laid out: the start at Rot 3 opens right, the line at Rot 1 lies left to
        // right, the turn at Rot 2 opens left and down, and the stop opens up. The block and the
        // cross are not part of it.
        EXPECT_EQ(game->hintSet.size(), 4u) << "start, line, turn and stop";
        ExchangeHome(*game);
        // Set once start and stop are joined, in both cases; whether that wins the round is
        // decided separately.
        EXPECT_EQ(game->gridset->connected, true);
        // Called for its effect on "solved", which the next line reads; the answer itself is not
        // needed.
        game->IsRoundComplete();
        EXPECT_EQ(game->solved, c.won);
        // Correct here means joined to the path. The cross stands in its home cell too, but
        // nothing joins it.
        EXPECT_TRUE(game->IsPieceCorrect(OfType(*game, HOMMinigameSwapLinks::kLine), -1));
        EXPECT_FALSE(game->IsPieceCorrect(OfType(*game, HOMMinigameSwapLinks::kCross), -1));
        game->Close();
    }
    EXPECT_EQ(log.Count("swaplink", util::MSG_ERROR) + log.Count("Itemgrid", util::MSG_ERROR), 0) << log.All();
}

TEST_F(SwapLinks, WithNoSwapAClickTurnsAFreeTileAndALockedOneRefuses)
{
    auto game = OpenPipes("NoSwap", 1);
    ASSERT_NE(game, nullptr);
    // In the file's order the locked line comes first and the free one second, so skip 0 and 1
    // tell them apart; the lock is asserted before anything relies on it.
    hom::SWAPLINKPIECE_INFO* locked = OfType(*game, HOMMinigameSwapLinks::kLine, 0);
    hom::SWAPLINKPIECE_INFO* free = OfType(*game, HOMMinigameSwapLinks::kLine, 1);
    ASSERT_TRUE(locked && free);
    ASSERT_TRUE(locked->locked);
    EXPECT_FALSE(locked->item->Active);
    EXPECT_EQ(locked->rotation, 0) << "a locked tile is not dealt";
    // A refused click answers 3, one that was played answers 1.
    EXPECT_EQ(Click(*game, locked->item), 3);
    EXPECT_EQ(locked->rotation, 0);
    // The deal may have turned the free tile already, so the click is measured from its present
    // turn. The modulo covers the step from 3 back to 0.
    const int32_t before = free->rotation;
    EXPECT_EQ(Click(*game, free->item), 1);
    EXPECT_EQ(free->rotation, (before + 1) % 4);
    EXPECT_FALSE(game->CanSwapPieces(free, OfType(*game, HOMMinigameSwapLinks::kTurn)));
}

// With NoSwap, before a tile turns, the row's rules may refuse the click or
// take it, and locked item input or a click on no item turns nothing.
TEST_F(SwapLinks, WithNoSwapAClickFirstPassesTheRulesTheLockAndTheItem)
{
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        // The rules under test go into the row as extra columns, so each check needs a game of its
        // own.
        auto game = OpenPipes("NoSwap", 1, c.RulesColumn());
        ASSERT_NE(game, nullptr);
        hom::SWAPLINKPIECE_INFO* free = OfType(*game, HOMMinigameSwapLinks::kLine, 1);
        ASSERT_NE(free, nullptr);
        const int32_t before = free->rotation;
        // The click is passed as a function and runs when Answer calls it. A null item stands for
        // a click that hit nothing.
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? free->item : nullptr); }), c.answer);
        // One click turns by one quarter of four, so a played click always shows as a different
        // rotation.
        EXPECT_EQ(free->rotation != before, c.Played());
        game->Close();
    }
}

TEST_F(SwapLinks, EachRoundReadsItsOwnFile)
{
    auto game = OpenPipes("", 1);
    ASSERT_NE(game, nullptr);
    // The holder's round counts from 0 and the file's number from 1.
    EXPECT_EQ(game->LayoutPath(), "layouts/pipes_002.lua");
    // One read shows that opening the game does not fetch the layout twice.
    EXPECT_EQ(files.Reads("layouts/pipes_002.lua"), 1);
    EXPECT_EQ(game->pieces.size(), 4u);
    // The path is worked out anew on each call, so taking the holder away shows at once, even in
    // an open game.
    game->holder = nullptr;
    EXPECT_EQ(game->LayoutPath(), "") << "no round without a holder";
}

TEST_F(SwapLinks, AFileSavedReadsBackToTheSameText)
{
    auto game = OpenPipes("NoSwap,NoRotate");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->Load("layouts/row.lua"));
    testkit::TempDir folder;
    ASSERT_TRUE(game->Save(folder.Join("saved.lua")));
    const std::string saved = folder.ReadFile("saved.lua");
    // The text differs from kRow on purpose: Rot 5 is written as 1, the unknown "valve" as a
    // block, sprites that were never given as empty strings, and Locked only for the tile that has
    // it.
    EXPECT_EQ(saved, R"(Grid =
{
   Width = 4,
   Height = 1,
   Offset = { 0.100000, 0.100000 },
   Spacing = { 0.000000, 0.000000 },
   line = "pipe_line",
   turn = "pipe_turn",
   tcross = "",
   cross = "",
   block = "pipe_block",
   start = "",
   stop = "",
   custom1 = "",
   custom2 = "",
   Items =
   {
      {
         Node = "line",
         X = 0,
         Y = 0,
         Rot = 0,
         Layer = 2,
         Locked = 1,
      },
      {
         Node = "line",
         X = 1,
         Y = 0,
         Rot = 0,
         Layer = 2,
      },
      {
         Node = "turn",
         X = 2,
         Y = 0,
         Rot = 1,
         Layer = 2,
      },
      {
         Node = "block",
         X = 3,
         Y = 0,
         Rot = 0,
         Layer = 2,
      },
   },
}
)");
    // Save writes to disk while Load reads from the memory source, so the text has to be carried
    // over by hand.
    files.Put("layouts/again.lua", saved);
    ASSERT_TRUE(game->Load("layouts/again.lua"));
    ASSERT_TRUE(game->Save(folder.Join("again.lua")));
    // Compared with the first saved text, not with kRow: once written, a layout must come back
    // unchanged.
    EXPECT_EQ(folder.ReadFile("again.lua"), saved);
}

TEST_F(SwapLinks, ADamagedFileIsLoggedAndLeavesNoTiles)
{
    auto game = OpenPipes("");
    ASSERT_NE(game, nullptr);
    struct Case {
        const char* text;
        const char* logged;
    };
    // In order: text that does not parse, a Grid that is no table, a tile at X = -1, a layout
    // naming no sprites, and a width of 500 where 64 is the limit.
    for (const Case& c : {Case{"Grid = {", "Error loading swaplink data layouts/bad.lua"},
                          Case{"Grid = 5", "no table Grid"},
                          Case{"Grid = { block = 'pipe_block', line = 'pipe_line', Items = { { Node = 'line', X = -1, Y = 9 } } }",
                               "finds its cell taken or outside any grid"},
                          Case{"Grid = { Items = { { Node = 'line' } } }", "Cannot load sprite"},
                          Case{"Grid = { Width = 500, Height = 3, block = 'pipe_block' }", "more than 64 x 64"}}) {
        SCOPED_TRACE(c.text);
        // Emptied for each case, so a message from an earlier one cannot satisfy the check.
        log.Clear();
        files.Put("layouts/bad.lua", c.text);
        // The answer is not checked, only the message; some of these faults concern a single tile
        // rather than the whole file.
        game->Load("layouts/bad.lua");
        EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        // A layout with nothing in it must not count as solved just because no tile is wrong. The
        // hint and the tick after it must also cope with what is left.
        EXPECT_FALSE(game->AllPiecesCorrect());
        game->ShowHint(0);
        game->Tick(kFrame);
    }
    // No layout at all for the round. The next game reads the minigame
    // table again, which frees the row this one holds.
    game.reset();
    log.Clear();
    // Round 5 asks for pipes_006, which was never put into the source. The game still opens, only
    // without tiles.
    auto lost = OpenPipes("", 5);
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->pieces.empty());
    EXPECT_TRUE(log.Contains("Error loading swaplink data layouts/pipes_006.lua", util::MSG_ERROR)) << log.All();
}

TEST_F(SwapLinks, TheEditorsOperationsChangeTheTileUnderAPoint)
{
    auto game = OpenPipes("NoRotate");
    ASSERT_NE(game, nullptr);
    // A copy, good for the whole test because no block sprite is set here; that would change the
    // size of the cells.
    const math::Vec2 pitch = game->gridset->pitch;
    const auto at = [&](int32_t column, int32_t row) {
        return game->gridset->Offset + math::Vec2(pitch.x * (static_cast<float>(column) + 0.5f),
                                                  pitch.y * (static_cast<float>(row) + 0.5f));
    };
    EXPECT_FALSE(game->AddNodeAt(at(1, 1))) << "a tile is there";
    ASSERT_TRUE(game->AddNodeAt(at(0, 2))) << "the grid grows below";
    // The file has rows 0 and 1, so adding at row 2 takes the height from 2 to 3.
    EXPECT_EQ(game->gridset->Height, 3);
    ASSERT_EQ(game->pieces.size(), 7u);
    hom::SWAPLINKPIECE_INFO* added = Link(game->pieces.back());
    EXPECT_EQ(added->type, HOMMinigameSwapLinks::kBlock);
    ASSERT_TRUE(game->CycleNodeTypeAt(at(0, 2)));
    EXPECT_EQ(added->type, HOMMinigameSwapLinks::kStart) << "the next type with a sprite";
    // The start opens upwards only, which is bit 0, so the cell's value has to change along with
    // the type.
    EXPECT_EQ(CellOf(*game, added)->value, 1);
    ASSERT_TRUE(game->ToggleLockAt(at(0, 2)));
    EXPECT_TRUE(added->locked);
    EXPECT_FALSE(added->item->Active);
    EXPECT_TRUE(game->SetNodeSprite(HOMMinigameSwapLinks::kStart, "pipe_source"));
    // A new sprite for a type also reaches the tiles already placed, even this locked one.
    EXPECT_EQ(added->item->image, "pipe_source");
    EXPECT_FALSE(game->SetNodeSprite(9, "pipe_source"));
    // The lock does not protect a tile from being removed. After this the pointer "added" must not
    // be used.
    ASSERT_TRUE(game->RemoveNodeAt(at(0, 2)));
    EXPECT_EQ(game->pieces.size(), 6u);
    EXPECT_FALSE(game->RemoveNodeAt(at(0, 2)));
    // Changing the type on an empty cell is refused; unlike AddNodeAt it does not put a tile
    // there.
    EXPECT_FALSE(game->CycleNodeTypeAt(at(0, 2)));
}

} // namespace

namespace {

TEST_F(SwapLinks, AHintMovesATileOfThePathHomeAndTheSkipSolvesTheRound)
{
    auto game = OpenPipes("");
    ASSERT_NE(game, nullptr);
    // Counts a tile only when both its cell and its turn are right, which is stricter than
    // IsInHomeCell alone.
    const auto homeCount = [&] {
        int count = 0;
        for (Piece* piece : game->pieces)
            count += game->IsInHomeCell(Link(piece)) && Link(piece)->rotation == Link(piece)->homeRotation;
        return count;
    };
    // No seed is set here, so the deal might leave the whole path at home. This notes whether the
    // hint has anything to do.
    bool pathOff = false;
    for (Piece* piece : game->pieces)
        pathOff = pathOff || (std::find(game->hintSet.begin(), game->hintSet.end(), piece->item) != game->hintSet.end() &&
                              (!game->IsInHomeCell(Link(piece)) || Link(piece)->rotation != Link(piece)->homeRotation));
    const int before = homeCount();
    EXPECT_EQ(game->ShowHint(0), 0) << "the holder may hint as well";
    // Greater rather than exactly one more, because an exchange can send both of its tiles home.
    if (pathOff)
        EXPECT_GT(homeCount(), before) << "a tile of the path went home";
    game->Complete();
    bool complete = false;
    // The skip takes several frames, so the game is ticked until the round reports itself
    // complete. Once true, "complete" stays true and IsRoundComplete is not asked again.
    EXPECT_TRUE(FramesUntil(*game, [&] { return complete = complete || game->IsRoundComplete(); }));
    // All six, so the skip also brings home the block and the cross, which the path does not need.
    EXPECT_EQ(homeCount(), 6) << "every tile home and at its home turn";
    EXPECT_TRUE(game->gridset->connected);
    EXPECT_FALSE(game->solving);
}

} // namespace
