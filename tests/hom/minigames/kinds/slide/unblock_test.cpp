// Unblock on a 6 x 6 grid of 100-pixel cells: outside exits widen the grid
// behind walls, the cell size from long blocks or from the row's pixels,
// the axis a block keeps for a whole drag, both hints, and the second
// round's blocks, grid and walls.
#include <array>

#include "hom/minigames/kinds/slide/hom_minigame_unblock.h"
#include "hom/effects/hom_effect.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/hom/minigames/kinds/slide/slide_kit.h"

namespace {

using hom::HOMMinigameUnblock;
using hom::SliderPiece;

// A wall as (column, row, width, height).
using Wall = std::array<int32_t, 4>;

// Most tests here follow one path: Yard writes the item list and puts the blocks in the room, a
// game is opened on that list, DragBlock plays the pointer, and the cells of the pieces are read
// back. The room belongs to the fixture and outlives a game, so a test that runs several cases has
// to clear its blocks before the next one.
class Unblock : public slidekit::SlideTest {
protected:
    // Corner blocks a (0, 0) and b (5, 5), 1 x 1, and the car, 2 x 1 at
    // (0, 2), whose entry gives the exit.
    void Yard(const std::string& exit, const std::string& more = "")
    {
        // The exit text lands between single quotes inside the row, and whatever is passed as more
        // follows the car's row, so it has to be made of complete rows for the same table.
        ReadLists("  { Name = 'yard', Item = 'a' }, { Name = 'yard', Item = 'b' },\n"
                  "  { Name = 'yard', Item = 'car', Params = '" + exit + "' },\n" + more);
        Block("a", 0, 0, 1, 1);
        Block("b", 5, 5, 1, 1);
        Block("car", 0, 2, 2, 1);
    }
    // A wall is a piece with neither an item nor a list record behind it. The result keeps the
    // order of game.pieces, and the tests compare whole vectors, so the order in which the game
    // builds its walls matters too.
    static std::vector<Wall> Walls(const HOMMinigameUnblock& game)
    {
        std::vector<Wall> out;
        for (const SliderPiece* piece : game.pieces)
            if (!piece->item && !piece->record)
                out.push_back({piece->column, piece->row, piece->width, piece->height});
        return out;
    }
    // The block dragged by the pointer in steps of 20 pixels along the
    // offsets, one after the other, and released.
    void DragBlock(HOMMinigameUnblock& game, const std::string& name, const std::vector<math::Vec2>& legs)
    {
        // Path points are offsets from the press point, not from the previous point, which is why
        // the end of one leg is carried in "at" as the start of the next.
        std::vector<math::Vec2> path;
        math::Vec2 at(0.0f, 0.0f);
        for (const math::Vec2& leg : legs) {
            // The longer axis sets the number of steps. A leg of (100, 0) gives points at 20, 40,
            // 60, 80 and 100. A leg of 50 would give 20 and 40 and stop short, so legs are best
            // kept to multiples of 20. A zero leg skips the loop, and with it the division by
            // length.
            const float length = std::max(std::fabs(leg.x), std::fabs(leg.y));
            for (float done = 20.0f; done <= length; done += 20.0f)
                path.push_back(at + leg * (done / length));
            at = at + leg;
        }
        PressAndMove(game, PieceNamed(game, name)->item, path);
        Release(game);
    }
};

// Exits are written counting from 1 and cells are counted from 0, so X[7],Y[3] is cell (6, 2), one
// column outside the 6 x 6 grid.
TEST_F(Unblock, AnExitOutsideTheGridWidensItBehindWallsAndOnlyTheExitBlockGetsThrough)
{
    struct Case {
        const char* exit;
        int32_t columns;
        int32_t rows;
        std::vector<Wall> walls;
        float carDrag;
        bool solvedAfter;
    };
    // In the first case the added column 6 is walled in rows 0-1 and 3-5, which leaves row 2 open;
    // 500 pixels take the car to columns 5 and 6, over the exit. In the second, rows 6 and 7 are
    // added with a gap at column 1, and the car, lying across, is not dragged. In the third the
    // exit (2, 2) is inside the grid, so there are no walls, and one cell puts the car on columns
    // 1 and 2.
    const Case cases[] = {
        {"X[7],Y[3]", 7, 6, {{6, 0, 1, 2}, {6, 3, 1, 3}}, 500, true},
        {"X[2],Y[8]", 6, 8, {{0, 6, 1, 2}, {2, 6, 4, 2}}, 0, false},
        {"X[3],Y[3]", 6, 6, {}, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exit);
        Yard(c.exit);
        auto game = Open<HOMMinigameUnblock>("unblock", "yard");
        ASSERT_NE(game, nullptr);
        ASSERT_FALSE(game->initFailed);
        EXPECT_EQ(game->columns, c.columns);
        EXPECT_EQ(game->rows, c.rows);
        EXPECT_EQ(Walls(*game), c.walls);
        EXPECT_EQ(CellOf(PieceNamed(*game, "car")), std::make_pair(0, 2));
        EXPECT_EQ(PieceNamed(*game, "car")->width, 2);
        // Checked before the drag as well, so that a later true can only come from the car's move.
        EXPECT_FALSE(game->CheckSolved());
        if (c.carDrag > 0.0f)
            DragBlock(*game, "car", {{c.carDrag, 0.0f}});
        EXPECT_EQ(game->CheckSolved(), c.solvedAfter);
        // The corner block runs into the walls (or the grid's edge).
        DragBlock(*game, "b", {{200.0f, 0.0f}});
        EXPECT_EQ(CellOf(PieceNamed(*game, "b")), std::make_pair(5, 5));
        // The game goes first because its pieces point at the room's items. The items go next
        // because the following pass calls Yard with the same three names.
        game.reset();
        for (const char* name : {"a", "b", "car"})
            room.RemoveItem(room.FindItem(name, false, nullptr), true);
    }
}

TEST_F(Unblock, CeilDivRoundsUpAllButNearlyWholeQuotients)
{
    // A quotient a hair above a whole number counts as that number: 6.000001 gives 6, while 6.2
    // gives 7. The pair 0.3 and 0.05 has no exact float form, so its quotient may not be exactly 6
    // and needs that tolerance. A divisor of zero or close to it gives 0 instead of a huge count.
    const std::vector<std::pair<std::pair<float, float>, int32_t>> cases = {
        {{6.0f, 1.0f}, 6}, {{6.000001f, 1.0f}, 6}, {{6.2f, 1.0f}, 7}, {{5.9f, 1.0f}, 6},
        {{1.0f, 0.0f}, 0}, {{1.0f, 0.000001f}, 0}, {{0.3f, 0.05f}, 6}};
    for (const auto& [args, expected] : cases)
        EXPECT_EQ(HOMMinigameUnblock::CeilDiv(args.first, args.second), expected) << args.first << "/" << args.second;
}

TEST_F(Unblock, GridSizeInPixelsGivesTheCellOnTheCurrentScreen)
{
    // Set before the blocks are made and the game is opened. Cell sizes are fractions of the
    // screen, so 64 pixels become 64 / 1280 = 0.05 across and 64 / 720 down.
    itemkit::ScreenSize screen{1280, 720};
    Yard("X[7],Y[3]");
    auto game = Open<HOMMinigameUnblock>("unblock", "yard", "GridSizeX[64],GridSizeY[64]");
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->cellSize.x, 0.05f);
    EXPECT_FLOAT_EQ(game->cellSize.y, 64.0f / 720.0f);
}

// FreeMove frees the long blocks' other axis; a drag still keeps the axis it began with.
TEST_F(Unblock, ABlockKeepsTheAxisItsDragBeganWith)
{
    struct Case {
        const char* parameters;
        std::pair<int, int> cell;
    };
    const Case cases[] = {{"", {1, 0}}, {"FreeMove", {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        Yard("X[7],Y[3]");
        auto game = Open<HOMMinigameUnblock>("unblock", "yard", c.parameters);
        ASSERT_NE(game, nullptr);
        // The pointer ends at offset (100, 100), but the drag began sideways, so the second leg
        // adds nothing and the block stops at (1, 0) under both parameter sets.
        DragBlock(*game, "a", {{100.0f, 0.0f}, {0.0f, 100.0f}});
        EXPECT_EQ(CellOf(PieceNamed(*game, "a")), c.cell);
        // The car is long: it only ever slides along its length.
        DragBlock(*game, "car", {{0.0f, 100.0f}});
        // One cell down is across the car's length. With FreeMove it goes from row 2 to row 3;
        // without it the drag has no effect and the car stays in row 2.
        EXPECT_EQ(CellOf(PieceNamed(*game, "car")), std::make_pair(0, c.parameters[0] ? 3 : 2));
        game.reset();
        for (const char* name : {"a", "b", "car"})
            room.RemoveItem(room.FindItem(name, false, nullptr), true);
    }
}

// The blocker is picked at random, so the test doesn't ask which of a and b went first; it looks
// at both after two hints. The return value is 2 while there was something to take away and 0 once
// the car alone is left.
TEST_F(Unblock, TheRemovingHintTakesARandomBlockerAwayButNeverAnExitBlock)
{
    Yard("X[7],Y[3]");
    auto game = Open<HOMMinigameUnblock>("unblock", "yard", "HintRemove");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->ShowHint(0), 0) << "only the exit block is left";
    EXPECT_TRUE(PieceNamed(*game, "a")->item->TempInvisible);
    EXPECT_TRUE(PieceNamed(*game, "b")->item->TempInvisible);
    EXPECT_TRUE(PieceNamed(*game, "car")->item->IsVisible());
    // A block taken away no longer blocks: the car drives through a's row.
    game->Close();
    // Close has to undo the hint, because the hidden flag sits on the room's item and would
    // otherwise last beyond this game.
    EXPECT_FALSE(room.FindItem("a", false, nullptr)->TempInvisible) << "back for the next opening";
}

TEST_F(Unblock, TheEffectHintListsTheHintWaypointsTheLayoutKnows)
{
    Yard("X[7],Y[3]");
    log.Clear();
    // Numbers in HintFX count from 1 and the stored UIDs from 0, so 4 becomes 3, and 1, 3 and 9
    // become 0, 2 and 8. The entries 0 and x name no waypoint and are dropped. Make without Open
    // is enough here, as the list is filled when the game is created.
    for (const auto& [parameters, uids] : std::vector<std::pair<std::string, std::vector<int32_t>>>{
             {"HintFX[4]", {3}}, {"HintFX[\\'1|3|0|x|9\\']", {0, 2, 8}}, {"HintFX[0]", {}}}) {
        auto game = Make<HOMMinigameUnblock>("unblock", "yard", parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->hintWaypoints, uids) << parameters;
    }
    auto game = Open<HOMMinigameUnblock>("unblock", "yard", "HintFX[\\'1|3|9\\']");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->ShowHint(0), 0) << "no layout";
    game->layout = new hom::HOMLayout(&room, false);
    // The game lists UIDs 0, 2 and 8. UID 1 is in the layout but not in the list, and 8 is in the
    // list but not in the layout, so two points remain and are numbered x0 and x1 without a gap.
    const std::vector<std::pair<int32_t, math::Vec2>> waypoints = {
        {0, {0.25f, 0.5f}}, {1, {0.1f, 0.2f}}, {2, {0.75f, 0.125f}}};
    for (const auto& [uid, at] : waypoints)
        game->layout->CreateWaypoint(at, 0, 0.0f, -1, -1)->UID = uid;
    EXPECT_EQ(game->HintEffectParams(), "|x0[0.25000]|y0[0.50000]|x1[0.75000]|y1[0.12500]");
    // Waypoints alone are not enough: until the effect table has a slide_hint row the hint returns
    // 0 and logs the missing name.
    EXPECT_EQ(game->ShowHint(0), 0);
    EXPECT_TRUE(log.Contains("Cannot find effect slide_hint", util::MSG_BADDATA)) << log.All();

    homkit::ReadRows<hom::EffectData>(R"(Effects = { { Name = "slide_hint", Type = "text", DefaultParams = "w[2]" } })");
    hom::HOMEffectManager& effects = hom::HOMEffectManager::Get();
    EXPECT_EQ(game->ShowHint(0), 1);
    const auto hint = std::find_if(effects.Effects().begin(), effects.Effects().end(),
                                   [](const hom::HOMEffect* effect) { return effect->name == "slide_hint"; });
    ASSERT_NE(hint, effects.Effects().end());
    EXPECT_EQ((*hint)->params, "|x0[0.25000]|y0[0.50000]|x1[0.75000]|y1[0.12500]");
    // The effect manager and the effect table are shared beyond this test, so the running effect
    // and its row are both taken out again.
    effects.Clear();
    homkit::ReadRows<hom::EffectData>("Effects = {}");
}

TEST_F(Unblock, TheSecondRoundShowsItsBlocksAndRebuildsTheGridAndWalls)
{
    // RoundMin and RoundMax tie three entries to each round: two corner blocks and one block with
    // an exit. Both sets are in the room from the start, so what tells the rounds apart on screen
    // is which items are visible.
    ReadLists("  { Name = 'rounds', Item = 'a', RoundMin = 1, RoundMax = 1 },\n"
              "  { Name = 'rounds', Item = 'b', RoundMin = 1, RoundMax = 1 },\n"
              "  { Name = 'rounds', Item = 'car', Params = 'X[7],Y[3]', RoundMin = 1, RoundMax = 1 },\n"
              "  { Name = 'rounds', Item = 'c', RoundMin = 2, RoundMax = 2 },\n"
              "  { Name = 'rounds', Item = 'd', RoundMin = 2, RoundMax = 2 },\n"
              "  { Name = 'rounds', Item = 'van', Params = 'X[2],Y[6]', RoundMin = 2, RoundMax = 2 },\n");
    Block("a", 0, 0, 1, 1);
    Block("b", 5, 5, 1, 1);
    Block("car", 0, 2, 2, 1);
    Block("c", 0, 0, 1, 1);
    Block("d", 3, 4, 1, 1);
    Block("van", 1, 0, 1, 2);
    homkit::ReadRows<hom::MinigameData>(
        "Minigames = { { Name = 'slide', Type = 'unblock', ItemList = 'rounds', Rounds = 2 } }");
    hom::HOMMinigameHolder* holder = minikit::Holder(1);
    // The round to play is read through the holder's entry in pieceLinks, counted from 0, so it is
    // written before the game is created and again before Restart.
    pieceLinks.rounds[holder] = 0;
    std::unique_ptr<HOMMinigameUnblock> game(dynamic_cast<HOMMinigameUnblock*>(
        hom::HOMMinigameFactory::Instance().Create("unblock", minikit::Row("slide"), &room, holder)));
    ASSERT_NE(game, nullptr);
    game->Open();
    EXPECT_FALSE(room.FindItem("van", false, nullptr)->Visible);
    EXPECT_EQ(game->columns, 7);
    EXPECT_EQ(Walls(*game), (std::vector<Wall>{{6, 0, 1, 2}, {6, 3, 1, 3}}));
    DragBlock(*game, "car", {{500.0f, 0.0f}});
    // A solved round still answers false here, although solved is already set and the round's
    // blocks and walls are gone.
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_TRUE(game->solved);
    EXPECT_FALSE(room.FindItem("car", false, nullptr)->Visible) << "the round's blocks go";
    EXPECT_TRUE(Walls(*game).empty());

    // The end effect is finished by hand and the round number raised before Restart, which builds
    // blocks, grid and walls from the new round.
    game->FinishEndEffect(true);
    pieceLinks.rounds[holder] = 1;
    game->Restart();
    EXPECT_TRUE(room.FindItem("van", false, nullptr)->Visible);
    EXPECT_FALSE(room.FindItem("a", false, nullptr)->Visible);
    // c (0, 0) to d (3, 4): 4 x 5 cells, the van's exit (1, 5) just below.
    EXPECT_EQ(game->columns, 4);
    EXPECT_EQ(game->rows, 6);
    // The exit X[2],Y[6] is cell (1, 5), so the added row 5 is walled at column 0 and at columns
    // 2-3, leaving column 1 free.
    EXPECT_EQ(Walls(*game), (std::vector<Wall>{{0, 5, 1, 1}, {2, 5, 2, 1}}));
    // A single record means the car's exit from the first round was not carried over.
    ASSERT_EQ(game->exitRecords.size(), 1u);
    EXPECT_EQ(game->exitRecords[0].piece, PieceNamed(*game, "van"));
}

} // namespace
