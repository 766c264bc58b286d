// The dominoes: which ends match by side and orientation, placing tiles
// dragged from the tray next to the start tiles, tiles that may not be
// picked up, turning a board tile, dealing the tray from the pool, and the
// reset.
#include <memory>
#include <string>
#include <vector>

#include "hom/minigames/kinds/jigsaw/hom_minigame_dominoes.h"
#include "tests/hom/minigames/kinds/jigsaw/jigsaw_kit.h"

namespace {

// Four tray places down the left edge.
constexpr const char* kTray = R"(
Settings = { OrigWidth = 1366, OrigHeight = 768 }
Waypoints = {
  { UID = 1, Pos = { 0.08, 0.2 } },
  { UID = 2, Pos = { 0.08, 0.35 } },
  { UID = 3, Pos = { 0.08, 0.5 } },
  { UID = 4, Pos = { 0.08, 0.65 } },
}
)";

// CustomData gives a tile's two values as A|B. The start tiles are items already in the room and
// lie on the board; dom_a is not in the room and is dealt from the pool. In gap_match the gap lies
// between a 5 and a 6, which 5|6 fits. In gap_miss the 5 of 5|2 fits but its 2 meets the 6.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "gap_match", Item = "start_l", CustomData = "3|5" },
  { Name = "gap_match", Item = "start_r", CustomData = "6|1" },
  { Name = "gap_match", Item = "dom_a", CustomData = "5|6" },
  { Name = "gap_miss", Item = "start_l", CustomData = "3|5" },
  { Name = "gap_miss", Item = "start_r", CustomData = "6|1" },
  { Name = "gap_miss", Item = "dom_a", CustomData = "5|2" },
  { Name = "chain", Item = "start_l", CustomData = "3|5" },
  { Name = "chain", Item = "dom_a", CustomData = "5|2", Params = "Count[-1]" },
  { Name = "empty", Item = "dom_a", CustomData = "2|4" },
  { Name = "count_default", Item = "dom_a", CustomData = "1|2" },
  { Name = "count_two", Item = "dom_a", CustomData = "1|2", Params = "Count[2]" },
  { Name = "count_all", Item = "dom_a", CustomData = "1|2", Params = "Count[-1]" },
}
)";

// Every tile picture is 80 x 40 pixels, lying.
class TileSprites : public minikit::AnySpriteRegistry {
public:
    // A page that is already loaded is kept, so a repeated call does not replace a picture in use.
    void LoadPage(ui::SpriteInstance& instance) override
    {
        if (!instance.page)
            instance.page = std::make_unique<testkit::PictureImage>(instance.file,
                                                                   testkit::SolidPicture(80, 40, 0xFFE0E0E0u));
    }
};

// A kind of the game layer's sort on the dominoes' base: it keeps the
// base's refilling tray and sends the other tiles of the hand back to the
// tray whenever one is picked up.
class RefillingDominoes : public hom::HOMMinigameDominoesBase {
public:
    using HOMMinigameDominoesBase::HOMMinigameDominoesBase;
    // The round can end only when the hand is empty. With an endless entry the base deals each
    // freed tray place again, so the hand stays full and play goes on.
    bool CanFinishRound() override { return hand.empty(); }
};

// The room already holds start_l and start_r when a game opens. Which of them are tiles depends on
// the item list: one without a row in it is just an item in the room.
class Dominoes : public minikit::PieceTest {
protected:
    Dominoes()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        homkit::ReadRows<hom::ItemListData>(kLists);
        files.Put("layouts/tray.lua", kTray);
        // The start tiles lie 80 pixels apart: a lying tile fits between them.
        for (const auto& [name, x] : {std::pair{"start_l", 600}, std::pair{"start_r", 760}}) {
            // Pixel positions: start_l covers 600 to 680 and start_r 760 to 840, both from 300 to
            // 340 down. A tile that fits the gap therefore has its corner at 680, 300.
            auto* item = new itemkit::SpriteItem(&room);
            item->Init(name, name, x, 300, 80, 40, 10, "");
            item->SetActive(true);
            room.AddItem(item);
        }
    }

    // The dealt tiles' pictures belong to the tile sprites, which go first.
    ~Dominoes() override { room.Clear(); }

    std::unique_ptr<hom::HOMMinigameDominoes> OpenList(const std::string& list)
    {
        auto game = MakeKind<hom::HOMMinigameDominoes>(
            "Minigames = { { Name = 'dom', Type = 'dominoes', ItemList = '" + list + "', Layout = 'tray' } }", "dom");
        // A game that could not be made is returned as null without being opened, for the test to
        // assert on.
        if (game)
            game->Open();
        // Opening deals tiles as new items in the room, so the room is sorted again before a test
        // clicks or drags one.
        room.SortItems(true);
        return game;
    }
    hom::HOMItem* Item(const std::string& name) const { return room.FindItem(name, false, nullptr); }
    static hom::DominoTile* TileOfItem(hom::HOMMinigameDominoes& game, const hom::HOMItem* item)
    {
        return game.TileOf(game.PieceOf(item));
    }
    // Positions and sizes of items are fractions of the screen; the tests give pixels and convert
    // them here.
    static math::Vec2 Pixels(float x, float y)
    {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        return {x * screen.invWidth, y * screen.invHeight};
    }
    // Carried so that its top-left corner ends at the pixel, and let settle.
    void DropAt(hom::HOMMinigameDominoesBase& game, hom::HOMItem* item, float x, float y)
    {
        room.SortItems(true);
        // The drag carries the tile by its centre, so half its size is added to the corner. For a
        // corner at 684, 303 the centre of an 80 x 40 tile ends at 724, 323.
        Drag(game, item, Pixels(x, y) + item->size * 0.5f);
        // A drop is judged in later frames, not on release. Until both pending flags of every
        // piece are clear, its correct flag and its place cannot be relied on.
        EXPECT_TRUE(FramesUntil(game, [&] {
            for (const hom::JigsawPiece* piece : game.pieces)
                if (piece->correctDropPending || piece->wrongDropPending)
                    return false;
            return true;
        }));
    }
    static bool Near(const math::Vec2& a, const math::Vec2& b)
    {
        // The tolerance is a fraction of the screen: on a side of 1000 pixels it is a tenth of a
        // pixel, so a tile that missed its snap by one pixel would be noticed.
        return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
    }

    // These members are destroyed before the base class and its room, which is why the destructor
    // empties the room first.
    TileSprites tileSprites;
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(Dominoes, EndsMatchBySideAndOrientation)
{
    // The game only lends its matching rule here; the tiles compared are made by hand and never
    // enter it.
    auto game = OpenList("empty");
    ASSERT_NE(game, nullptr);
    // Sides count 0 above, 1 left, 2 below, 3 right. A tile's A end points to the side with the
    // number of its orientation and B to the opposite one, (orientation + 2) % 4. For a placed 3|5
    // at orientation 1, side 3 shows B, the 5. The candidate answers with its own opposite side:
    // 4|5 at orientation 3 shows B, also 5, on side 1, so they match. Across its length a tile
    // shows a value only when it is a double.
    struct Case {
        int32_t placedA, placedB, placedOrientation, side, candidateA, candidateB, candidateOrientation;
        bool match;
        const char* what;
    };
    const Case cases[] = {
        {3, 5, 0, 0, 1, 3, 0, true, "above an upright tile: its top A meets the candidate's bottom B"},
        {3, 5, 0, 0, 3, 1, 0, false, "the candidate's bottom shows 1"},
        {3, 5, 0, 0, 3, 1, 2, true, "the candidate turned over shows its A at the bottom"},
        {3, 5, 0, 2, 5, 1, 0, true, "below an upright tile: its bottom B meets the candidate's top A"},
        {3, 5, 2, 0, 1, 5, 0, true, "the placed tile turned over shows B on top"},
        {3, 5, 1, 1, 4, 3, 1, true, "left of a lying tile: its left A meets the candidate's right B"},
        {3, 5, 1, 3, 5, 4, 1, true, "right of a lying tile: its right B meets the candidate's left A"},
        {3, 5, 1, 3, 4, 5, 3, true, "the candidate lying the other way shows B on its left"},
        {3, 5, 1, 3, 5, 4, 3, false, "the candidate lying the other way shows 4 on its left"},
        {3, 5, 3, 3, 3, 6, 1, true, "the placed tile lying the other way shows A on its right"},
        {3, 5, 3, 1, 2, 5, 1, true, "the placed tile lying the other way shows B on its left"},
        {4, 4, 1, 0, 2, 4, 0, true, "a lying double touches an upright tile above it crosswise"},
        {4, 4, 1, 2, 4, 2, 0, true, "a lying double touches an upright tile below it crosswise"},
        {3, 5, 1, 0, 2, 3, 0, false, "a lying tile that is no double shows nothing on top"},
        {3, 5, 1, 2, 5, 5, 0, false, "a lying tile that is no double shows nothing below"},
        {3, 5, 0, 1, 3, 3, 1, false, "an upright tile that is no double shows nothing on its side"},
        {6, 6, 0, 1, 2, 6, 1, true, "an upright double shows its value on its side"},
        {3, 5, 0, 4, 1, 3, 0, false, "no such side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bare pieces without items are enough, because the match needs only the values, the turn
        // and the image flag.
        hom::JigsawPiece placedPiece;
        hom::JigsawPiece candidatePiece;
        placedPiece.currentStep = c.placedOrientation;
        candidatePiece.currentStep = c.candidateOrientation;
        hom::DominoTile placed;
        hom::DominoTile candidate;
        placed.piece = &placedPiece;
        candidate.piece = &candidatePiece;
        // An upright image: the orientation is the turn.
        placed.uprightImage = candidate.uprightImage = true;
        placed.valueA = c.placedA;
        placed.valueB = c.placedB;
        candidate.valueA = c.candidateA;
        candidate.valueB = c.candidateB;
        // The candidate comes first, and the side is counted from the placed tile.
        EXPECT_EQ(game->EndsMatch(&candidate, &placed, c.side), c.match);
    }
}

TEST_F(Dominoes, ATileInTheGapBetweenTwoStartTilesMustMatchBoth)
{
    for (const auto& [list, correct] : {std::pair{"gap_match", true}, std::pair{"gap_miss", false}}) {
        SCOPED_TRACE(list);
        auto game = OpenList(list);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->board.size(), 2u) << "the start tiles lie on the board";
        ASSERT_EQ(game->hand.size(), 1u);
        // The single tile dealt from dom_a; its start tiles are on the board and never in the
        // hand.
        hom::DominoTile* tile = game->hand[0];
        hom::HOMItem* item = tile->piece->item;
        EXPECT_EQ(hom::HOMMinigameDominoesBase::Orientation(tile), 1) << "a lying picture lies with A on the left";
        // Dropped 4 pixels right of and 3 below the exact place, so that a correct tile has to
        // snap while still close enough to count.
        DropAt(*game, item, 684.0f, 303.0f);
        EXPECT_EQ(tile->piece->correct, correct);
        // One matching end is not enough: in gap_miss the left ends agree, yet the tile does not
        // join the board.
        EXPECT_EQ(game->board.size(), correct ? 3u : 2u);
        if (correct) {
            EXPECT_TRUE(Near(item->pos, Pixels(680.0f, 300.0f))) << "snapped onto the end";
            // Neighbours are indexed by side, so 1 is the tile to the left and 3 the one to the
            // right. The board keeps the start tiles in row order, start_l first.
            EXPECT_EQ(tile->neighbours[1], game->board[0]);
            EXPECT_EQ(tile->neighbours[3], game->board[1]) << "it holds both start tiles";
            EXPECT_FALSE(game->CanMovePiece(tile->piece));
        }
        game->Close();
        // Dealt items are named after their entry with a number added. The next pass uses the same
        // room, so this one must take its tile along.
        EXPECT_EQ(Item("dom_a_1"), nullptr) << "the dealt tile leaves with the minigame";
    }
}

TEST_F(Dominoes, TheFirstTileOnAnEmptyBoardIsCorrectAnywhere)
{
    auto game = OpenList("empty");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->board.empty());
    ASSERT_EQ(game->hand.size(), 1u);
    hom::HOMItem* item = game->hand[0]->piece->item;
    DropAt(*game, item, 900.0f, 150.0f);
    EXPECT_TRUE(game->hand.empty());
    ASSERT_EQ(game->board.size(), 1u);
    EXPECT_TRUE(Near(item->pos, Pixels(900.0f, 150.0f)));
    // Called for its effect: it is this check that sets done.
    game->IsRoundComplete();
    EXPECT_TRUE(game->done) << "every tile is on the board: won";
}

TEST_F(Dominoes, TilesWithTwoNeighboursOrStartTilesStayAndTurningABoardTileTakesItOff)
{
    auto game = OpenList("chain");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->hand.size(), 4u) << "an endless entry fills the tray";
    // Named by their place in the chain, not by their order in the hand.
    hom::DominoTile* first = game->hand[0];
    hom::DominoTile* third = game->hand[1];
    hom::DominoTile* second = game->hand[2];
    // The only start tile in this list. The start_r item still lies at 760 but has no row here, so
    // it is neither on the board nor in the way of the second tile.
    hom::DominoTile* start = game->board[0];

    DropAt(*game, first->piece->item, 683.0f, 296.0f);
    ASSERT_TRUE(first->piece->correct) << "5|2 lying: its 5 meets the start tile's 5";
    // The same spot and the same values as the first tile, so only the end already being taken can
    // make the drop fail.
    DropAt(*game, third->piece->item, 680.0f, 300.0f);
    EXPECT_FALSE(third->piece->correct) << "the start tile's right end is taken";
    EXPECT_EQ(start->neighbours[3], first);
    // Turned half round the second shows its 2 on the left.
    Tap(*game, second->piece->item);
    // Each tap is a quarter turn, so two bring a lying tile from orientation 1 to 3, with its B
    // end, the 2, on the left. That meets the 2 on the first tile's right end.
    Tap(*game, second->piece->item);
    ASSERT_EQ(hom::HOMMinigameDominoesBase::Orientation(second), 3);
    DropAt(*game, second->piece->item, 760.0f, 300.0f);
    ASSERT_TRUE(second->piece->correct);
    EXPECT_EQ(first->neighbours[1], start);
    EXPECT_EQ(first->neighbours[3], second);
    EXPECT_EQ(second->neighbours[1], first);

    // The two are held for different reasons: the first tile has a neighbour on either side, while
    // the start tile has only one and stays because it is a start tile.
    for (hom::DominoTile* stays : {first, start}) {
        SCOPED_TRACE(stays == start ? "the start tile" : "the tile with two neighbours");
        EXPECT_FALSE(game->CanMovePiece(stays->piece));
        const math::Vec2 before = stays->piece->item->pos;
        room.SortItems(true);
        Drag(*game, stays->piece->item, Pixels(300.0f, 600.0f));
        EXPECT_TRUE(Near(stays->piece->item->pos, before));
        EXPECT_TRUE(game->OnBoard(stays));
    }

    // Turning could break the match, so the tile goes back to the hand, and the link is cleared
    // from both sides. The first tile keeps only the start tile as a neighbour.
    game->RotatePiece(second->piece, nullptr, 1);
    EXPECT_TRUE(game->InHand(second));
    EXPECT_FALSE(second->piece->correct);
    EXPECT_EQ(first->neighbours[3], nullptr);
    EXPECT_EQ(second->neighbours[1], nullptr);
    EXPECT_TRUE(game->CanMovePiece(first->piece));
    EXPECT_TRUE(first->piece->item->Active) << "one neighbour left: it may be picked up again";
}

TEST_F(Dominoes, ThePoolDealsOneTileWithoutCountAndFillsTheTrayWithCountMinusOne)
{
    struct Case {
        const char* list;
        size_t dealt;
    };
    // An entry without Count deals one tile, a positive count deals that many, and -1 deals until
    // the four tray places are full.
    for (const Case& c : {Case{"count_default", 1}, Case{"count_two", 2}, Case{"count_all", 4}}) {
        SCOPED_TRACE(c.list);
        auto game = OpenList(c.list);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->hand.size(), c.dealt);
        std::vector<hom::WaypointInfo*> tray;
        game->GetTrayWaypoints(tray);
        ASSERT_EQ(tray.size(), 4u);
        size_t empty = 0;
        // Counts the tray places that hold no item: 4 - 1 = 3 for the default, 2 for Count[2] and
        // 0 for the endless entry.
        for (hom::WaypointInfo* waypoint : tray)
            empty += game->layout->GetWaypointItem(waypoint) == nullptr ? 1 : 0;
        EXPECT_EQ(empty, 4u - c.dealt) << "more places than tiles leave gaps";
        for (const hom::DominoTile* tile : game->hand) {
            EXPECT_EQ(tile->valueA, 1);
            EXPECT_EQ(tile->valueB, 2);
        }
        game->Close();
    }
}

TEST_F(Dominoes, ResetTakesThePlayedTilesBackToTheTrayAndKeepsTheStartTiles)
{
    auto game = OpenList("chain");
    ASSERT_NE(game, nullptr);
    hom::DominoTile* start = game->board[0];
    const math::Vec2 startPos = start->piece->item->pos;
    hom::DominoTile* played = game->hand[0];
    DropAt(*game, played->piece->item, 680.0f, 300.0f);
    ASSERT_TRUE(game->OnBoard(played));
    EXPECT_EQ(played->trayWaypoint, nullptr) << "its tray place was freed";

    ASSERT_TRUE(game->SupportsReset());
    game->Reset(nullptr);
    EXPECT_EQ(game->board, std::vector<hom::DominoTile*>{start});
    EXPECT_TRUE(Near(start->piece->item->pos, startPos));
    EXPECT_EQ(game->hand.size(), 4u);
    for (const hom::DominoTile* tile : game->hand) {
        // Tile and tray place must agree both ways: the tile knows its waypoint, and the layout
        // names the tile's item as the one standing there, centred on it.
        ASSERT_NE(tile->trayWaypoint, nullptr);
        EXPECT_EQ(game->layout->GetWaypointItem(tile->trayWaypoint), tile->piece->item);
        EXPECT_TRUE(Near(tile->piece->item->GetCenter(true), tile->trayWaypoint->GetPos()));
        EXPECT_FALSE(tile->piece->correct);
    }
    // The start tile's right end is free again, so a tile can be laid there after the reset.
    EXPECT_FALSE(start->neighbours[3]);
}

TEST_F(Dominoes, TheBaseRefillsTheTrayTakesTheHandBackOnAPickAndResetsWhatNoPlaceIsLeftForIntoThePool)
{
    homkit::ReadRows<hom::MinigameData>(
        "Minigames = { { Name = 'refill', Type = 'dominoes', ItemList = 'chain', Layout = 'tray' } }");
    // Built directly, since this class is defined only for the test; the data row has to be set
    // before the game is opened.
    auto game = std::make_unique<RefillingDominoes>(&room);
    game->SetData(minikit::Row("refill"));
    game->Open();
    room.SortItems(true);
    ASSERT_EQ(game->hand.size(), 4u);
    EXPECT_EQ(game->rotateAngles, 4) << "tiles turn in quarter steps";

    hom::DominoTile* laid = game->hand[0];
    DropAt(*game, laid->piece->item, 680.0f, 300.0f);
    ASSERT_TRUE(game->OnBoard(laid));
    // Unlike a plain move from hand to board, laying a tile here leaves the hand at four, so there
    // are now five dealt tiles besides the start tile.
    EXPECT_EQ(game->hand.size(), 4u) << "the freed tray place is dealt again";

    hom::DominoTile* astray = game->hand[0];
    // Noted before the drop, as the place the tile must return to.
    hom::WaypointInfo* home = astray->trayWaypoint;
    ASSERT_NE(home, nullptr);
    // The board is not empty, so a tile dropped away from every open end is wrong.
    DropAt(*game, astray->piece->item, 900.0f, 120.0f);
    ASSERT_FALSE(astray->piece->correct);
    EXPECT_TRUE(Near(astray->piece->item->pos, Pixels(900.0f, 120.0f))) << "a wrong drop stays where it fell";
    // Picking up another tile of the hand sends the stray one back to its place.
    hom::HOMItem* picked = game->hand[1]->piece->item;
    room.SortItems(true);
    // A frame with the button up comes first, so that the next one is a fresh press on the tile
    // and not a held button.
    Frame(*game, CentreOf(picked), Up);
    Frame(*game, CentreOf(picked), Down);
    ASSERT_TRUE(game->AnySlotHolding());
    // The stray tile is sent home at the moment of the pick, while the other tile is still held.
    EXPECT_TRUE(Near(astray->piece->item->GetCenter(true), home->GetPos()));
    Frame(*game, CentreOf(picked), Up);
    Frame(*game, CentreOf(picked));

    // Four places for five tiles: the laid tile, last in the hand, goes back into the pool.
    const std::string laidName = laid->piece->item->name;
    // The name is copied above because the item is gone after this call; the laid tile must not be
    // used from here on.
    game->Reset(nullptr);
    EXPECT_EQ(game->board.size(), 1u);
    EXPECT_EQ(game->hand.size(), 4u);
    EXPECT_EQ(Item(laidName), nullptr) << "its item leaves the room";
    // The returned tile goes back into its own entry and does not add a second one.
    EXPECT_EQ(game->pool.size(), 1u);
    // Giving a tile back must not be counted here: adding one to -1 would make 0 and end the
    // supply.
    EXPECT_EQ(game->pool[0].count, -1) << "an endless entry stays endless";
    EXPECT_FALSE(game->poolEmpty);
    for (const hom::DominoTile* tile : game->hand)
        EXPECT_EQ(game->layout->GetWaypointItem(tile->trayWaypoint), tile->piece->item);
}

} // namespace
