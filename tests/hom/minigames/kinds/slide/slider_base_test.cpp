// The sliding base with a plain kind on a 3 x 3 grid of 100-pixel cells:
// the grid errors, the drag threshold and the snap, the axis chosen on
// each tick, blocking, the correct lock and the cell bookkeeping at the
// grid's edge, all driven by the pointer as the program reads it.
#include "tests/hom/minigames/kinds/slide/slide_kit.h"

namespace {

using slidekit::PlainSlider;

class SliderBase : public slidekit::SlideTest {
protected:
    // The four corner tiles of a 3 x 3 board (list "t9" names the rest,
    // which the room lacks).
    std::unique_ptr<PlainSlider> Corners(const std::string& parameters = "")
    {
        // The order of these rows is the order of game->pieces, which the tests index: 0 is
        // tile_1, 1 is tile_3, 2 is tile_7 and 3 is tile_9.
        ReadLists("  { Name = 'corners', Item = 'tile_1' }, { Name = 'corners', Item = 'tile_3' },\n"
                  "  { Name = 'corners', Item = 'tile_7' }, { Name = 'corners', Item = 'tile_9' },\n");
        Board(3, 3, {2, 4, 5, 6, 8});
        return Open<PlainSlider>("test_slider", "corners", parameters);
    }
    // The item's offset in pixels from its layout position.
    static std::pair<int, int> Moved(const hom::HOMItem* item)
    {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        // Rounding to whole pixels keeps the float error of screen fractions out of the exact
        // comparisons.
        return {static_cast<int>(std::lround((item->pos.x - item->homePos.x) * static_cast<float>(screen.width))),
                static_cast<int>(std::lround((item->pos.y - item->homePos.y) * static_cast<float>(screen.height)))};
    }
};

TEST_F(SliderBase, PiecesThatCannotSpanTwoCellsEachWayFailTheSetUp)
{
    ReadLists("  { Name = 'row', Item = 'r_1' }, { Name = 'row', Item = 'r_2' }, { Name = 'row', Item = 'r_3' },\n"
              "  { Name = 'column', Item = 'c_1' }, { Name = 'column', Item = 'c_2' },\n"
              "  { Name = 'missing', Item = 'nowhere' },\n");
    // The r tiles share one height and the c tiles one left edge, so each list spans several cells
    // one way and a single cell the other way.
    for (int i = 0; i < 3; ++i) {
        AddPiece("r_" + std::to_string(i + 1), 100 + i * 100, 600, 100);
        AddPiece("c_" + std::to_string(i + 1), 1000, 100 + i * 100, 100);
    }
    struct Case {
        const char* list;
        const char* message;
    };
    const Case cases[] = {
        {"row", "Error, some items are larger than the grid for minigame slide !!!"},
        {"column", "Error, some items are larger than the grid for minigame slide !!!"},
        {"missing", "Error setting up grid for minigame slide !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        log.Clear();
        // Made but not opened: the failure has to show from the set-up alone.
        auto game = Make<PlainSlider>("test_slider", c.list);
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->initFailed);
        EXPECT_EQ(game->columns, 0);
        EXPECT_TRUE(log.Contains(c.message, util::MSG_ERROR)) << log.All();
    }
    // The log is cleared at the start of each case, so here it still holds what the last one,
    // "missing", wrote.
    EXPECT_TRUE(log.Contains("Could not find item 'nowhere' in room!!", util::MSG_BADDATA));
}

TEST_F(SliderBase, TheGridComesFromTheLayoutPositions)
{
    auto game = Corners();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->initFailed);
    EXPECT_EQ(game->columns, 3);
    EXPECT_EQ(game->rows, 3);
    EXPECT_EQ(game->familyCode, 10);
    // Four corner tiles are enough to give three columns and rows: tile_3 lies 200 pixels right of
    // tile_1, which is two cells of 100.
    const std::vector<std::pair<int, int>> cells = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(CellOf(game->pieces[i]), cells[i]);
}

TEST_F(SliderBase, APressThatMovesUnderFourPixelsMovesNothingAndSnapsOnRelease)
{
    struct Case {
        math::Vec2 wobble; // pixels from the press
        bool moves;
    };
    // The second case tells distance from a sum of the axes: 2 and 2.5 pixels add up to 4.5, but
    // the straight distance is about 3.2, still under four.
    const Case cases[] = {{{3.0f, 0.0f}, false}, {{2.0f, 2.5f}, false}, {{0.0f, 3.5f}, false},
                          {{6.0f, 0.0f}, true},  {{0.0f, 5.0f}, true}};
    auto game = Corners();
    ASSERT_NE(game, nullptr);
    hom::SliderPiece* piece = game->pieces[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wobble.x * 10 + c.wobble.y);
        // Two pixels off its cell before the press.
        piece->item->SetPos(piece->item->homePos + Px(2.0f, 0.0f), true);
        // The offset and the cleared flag give the release something to repair. From a piece
        // already in place, a missing snap would go unnoticed.
        piece->correct = false;
        PressAndMove(*game, piece->item, {c.wobble});
        // The press alone takes hold of the piece; the threshold holds back the movement, not the
        // grab.
        ASSERT_EQ(game->dragged, piece);
        // Unmoved means still at the (2, 0) offset set above, not at (0, 0).
        EXPECT_EQ(Moved(piece->item).first != 2 || Moved(piece->item).second != 0, c.moves);
        Release(*game);
        EXPECT_EQ(game->dragged, nullptr);
        EXPECT_EQ(Moved(piece->item), std::make_pair(0, 0)) << "snapped onto its cell";
        EXPECT_TRUE(piece->correct);
    }
}

TEST_F(SliderBase, EachTickChoosesItsAxisSoADiagonalDragClimbsAStaircase)
{
    auto game = Corners();
    ASSERT_NE(game, nullptr);
    hom::HOMItem* item = game->pieces[0]->item;
    // Each tick changes one axis by 10 pixels, and the axis alternates. Were the axis fixed by the
    // first tick, the piece would end at (30, 0).
    const std::vector<math::Vec2> path = {{10, 0}, {10, 10}, {20, 10}, {20, 20}, {30, 20}, {30, 30}};
    const std::vector<std::pair<int, int>> expected = {{10, 0}, {10, 10}, {20, 10}, {20, 20}, {30, 20}, {30, 30}};
    const math::Vec2 from = CentreOf(item);
    Frame(*game, from, Up);
    Frame(*game, from, Down);
    for (size_t i = 0; i < path.size(); ++i) {
        Frame(*game, from + Px(path[i].x, path[i].y));
        EXPECT_EQ(Moved(item), expected[i]) << "step " << i;
    }
    Release(*game);
    // Thirty pixels each way is less than half a cell, so the nearest cell is still the one it
    // left.
    EXPECT_EQ(Moved(item), std::make_pair(0, 0)) << "back on the nearest cell";
}

TEST_F(SliderBase, APieceDraggedIntoAnotherStopsWhereItWasOnTheTickBefore)
{
    struct Case {
        const char* name;
        math::Vec2 step; // pixels a tick
        std::pair<int, int> stop;
        std::pair<int, int> cell;
    };
    // The gap to the next tile is 100 pixels. Steps of 20 are taken up to 80, and the tick that
    // would bring the tiles edge to edge is refused whole, not shortened.
    const Case cases[] = {
        {"into tile_3", {20, 0}, {80, 0}, {1, 0}},
        {"into tile_7", {0, 20}, {0, 80}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Corners();
        ASSERT_NE(game, nullptr);
        hom::SliderPiece* piece = game->pieces[0];
        std::vector<math::Vec2> path;
        for (int i = 1; i <= 12; ++i)
            path.push_back(c.step * static_cast<float>(i));
        // Taken before the drag, since the item's centre moves with it and the later frame needs
        // the same press point.
        const math::Vec2 from = CentreOf(piece->item);
        PressAndMove(*game, piece->item, path);
        EXPECT_EQ(Moved(piece->item), c.stop) << "the pointer ran ahead";
        // Back by one step: the piece follows the pointer's motion again.
        Frame(*game, from + Px(c.step.x * 11, c.step.y * 11));
        EXPECT_EQ(Moved(piece->item), std::make_pair(c.stop.first - static_cast<int>(c.step.x),
                                                     c.stop.second - static_cast<int>(c.step.y)));
        Release(*game);
        EXPECT_EQ(CellOf(piece), c.cell);
        // The room outlives the game, and the next call of Corners lays out tiles with the same
        // names.
        ClearTiles();
    }
}

TEST_F(SliderBase, LockCorrectKeepsAPieceThatCameHomeWhereItIs)
{
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        auto game = Corners(locked ? "LockCorrect" : "");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->lockCorrect, locked);
        hom::SliderPiece* piece = game->pieces[0];
        // The first drag has to work with the lock as well: a piece that has been on its home cell
        // since the layout can still be moved. It is locked once it has left and been dropped at
        // home again.
        PressAndMove(*game, piece->item, {{20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}});
        Release(*game);
        EXPECT_FALSE(piece->correct);
        PressAndMove(*game, piece->item, {{-20, 0}, {-40, 0}, {-60, 0}, {-80, 0}, {-100, 0}});
        Release(*game);
        EXPECT_TRUE(piece->correct);
        // A frame without a press, as the lock has to keep the piece from being hovered too, not
        // just from being dragged.
        Frame(*game, CentreOf(piece->item));
        EXPECT_EQ(game->hovered == piece, !locked);
        PressAndMove(*game, piece->item, {{20, 0}, {40, 0}});
        EXPECT_EQ(game->dragged == piece, !locked);
        EXPECT_EQ(Moved(piece->item).first, locked ? 0 : 40);
        Release(*game);
        ClearTiles();
    }
}

TEST_F(SliderBase, AfterEveryMoveThePieceKeepsTheNearestCellAlsoWhenClampedAtTheEdge)
{
    struct Case {
        const char* name;
        size_t piece;
        math::Vec2 step;
        std::pair<int, int> clamped; // pixels moved at the end
    };
    // The first two push a corner tile out of the grid, so it stays at 0. The third goes 6 x 15 =
    // 90 pixels, short of the 100 at which it would meet tile_9.
    const Case cases[] = {
        {"tile_1 left and up", 0, {-15, -15}, {0, 0}},
        {"tile_9 right and down", 3, {15, 15}, {0, 0}},
        {"tile_3 down to the middle", 1, {0, 15}, {0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Corners();
        ASSERT_NE(game, nullptr);
        hom::SliderPiece* piece = game->pieces[c.piece];
        const math::Vec2 from = CentreOf(piece->item);
        Frame(*game, from, Up);
        Frame(*game, from, Down);
        for (int i = 1; i <= 6; ++i) {
            // A staircase: one axis, then the other.
            Frame(*game, from + Px(c.step.x * static_cast<float>(i), c.step.y * static_cast<float>(i - 1)));
            Frame(*game, from + Px(c.step.x * static_cast<float>(i), c.step.y * static_cast<float>(i)));
            int32_t column = 0;
            int32_t row = 0;
            // The cell is worked out anew from the item's position and compared during the drag,
            // before any snap. For tile_3 the row changes at the fourth step, when 60 pixels pass
            // the half cell of 50.
            game->CellOf(piece->item->GetPos(true), true, column, row);
            EXPECT_EQ(CellOf(piece), std::make_pair(column, row)) << "tick " << i;
        }
        // Read before the release, which would snap the 90 pixels to a full cell of 100.
        EXPECT_EQ(Moved(piece->item), c.clamped);
        Release(*game);
        ClearTiles();
    }
}

} // namespace
