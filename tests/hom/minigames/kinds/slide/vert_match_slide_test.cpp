// The vertical match slide: the cyclic deal, rows dragged as one, a
// matched column taken out on the tick after the release with only the
// tiles to its right closing up, and the win when a row is emptied.
#include "hom/minigames/kinds/slide/hom_minigame_vertmatchslide.h"
#include "tests/hom/minigames/kinds/slide/slide_kit.h"

namespace {

using hom::HOMMinigameVertMatchSlide;
using hom::SliderPiece;

// The tests replace the random deal with a known one through Arrange, then move a row with
// DragRow. The game keeps a tile's place twice, as a column number and as a screen position, and
// both have to agree for a drag to settle on the right cells.
class VertMatchSlide : public slidekit::SlideTest {
protected:
    // Each row's tiles put on the columns in the order given (tile numbers),
    // from the column the row starts at.
    static void Arrange(HOMMinigameVertMatchSlide& game, const std::vector<std::vector<int32_t>>& rows)
    {
        // The game must already hold at least as many row records as there are rows given. The
        // list of pieces is rebuilt from left to right, the order in which the game itself keeps
        // it.
        for (size_t r = 0; r < rows.size(); ++r) {
            HOMMinigameVertMatchSlide::RowRecord& record = game.rowRecords[r];
            record.pieces.clear();
            for (size_t c = 0; c < rows[r].size(); ++c) {
                SliderPiece* piece = PieceNamed(game, "tile_" + std::to_string(rows[r][c]));
                piece->column = static_cast<int32_t>(c);
                // The position is worked out from the column just set and the record's own row, so
                // the tile is drawn where the game believes it is.
                piece->item->SetPos(game.CellPosition(piece->column, record.row), true);
                record.pieces.push_back(piece);
            }
        }
    }
    // The row of the tile dragged sideways by whole cells, 20 pixels a tick.
    void DragRow(HOMMinigameVertMatchSlide& game, int32_t tile, int32_t cells)
    {
        std::vector<math::Vec2> path;
        // Five steps of 20 pixels make one cell of 100. Offsets count from the press point, so
        // cells = -1 gives -20, -40, -60, -80 and -100.
        const float step = cells > 0 ? 20.0f : -20.0f;
        for (int i = 1; i <= std::abs(cells) * 5; ++i)
            path.push_back({step * static_cast<float>(i), 0.0f});
        PressAndMove(game, PieceNamed(game, "tile_" + std::to_string(tile))->item, path);
        Release(game);
    }
};

TEST_F(VertMatchSlide, TheDealMovesEveryTileOfARowOffItsPlaceAndLeavesAOneTileRowAlone)
{
    // Row 0: tiles 1-3; row 1: tile 4 under tile 1.
    Board(3, 2, {5, 6});
    for (const int seed : {3, 11, 29}) {
        SCOPED_TRACE(seed);
        // Seeded before Open because the deal is made while the game opens. Several seeds are
        // tried, as a single one could miss a tile's home by luck.
        math::CrtSrand(static_cast<uint32_t>(seed));
        auto game = Open<HOMMinigameVertMatchSlide>("vertmatchslide", "t4");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->rowRecords.size(), 2u);
        for (const SliderPiece* piece : game->rowRecords[0].pieces) {
            int32_t home = 0;
            int32_t row = 0;
            game->CellOf(piece->item->homePos, true, home, row);
            EXPECT_NE(piece->column, home) << piece->item->name;
            EXPECT_NEAR(piece->item->GetPos(true).x, game->CellPosition(piece->column, 0).x, 1e-5f);
        }
        const std::vector<SliderPiece*>& first = game->rowRecords[0].pieces;
        // The row's list has to be in column order after the deal, not in the order of the tile
        // numbers.
        EXPECT_TRUE(std::is_sorted(first.begin(), first.end(),
                                   [](const SliderPiece* a, const SliderPiece* b) { return a->column < b->column; }));
        const SliderPiece* alone = game->rowRecords[1].pieces.front();
        // Compared exactly, without a tolerance: the tile must not have been moved at all.
        EXPECT_EQ(alone->item->pos.x, alone->item->homePos.x) << "a row of one tile is not shuffled";
        game.reset();
    }
}

TEST_F(VertMatchSlide, AMatchedColumnGoesOnTheTickAfterTheReleaseAndOnlyTilesToItsRightCloseUp)
{
    Board(3, 2);
    ReadLists("  { Name = 'six', Item = 'tile_1' }, { Name = 'six', Item = 'tile_2' },\n"
              "  { Name = 'six', Item = 'tile_3' }, { Name = 'six', Item = 'tile_4' },\n"
              "  { Name = 'six', Item = 'tile_5' }, { Name = 'six', Item = 'tile_6' },\n");
    auto game = Open<HOMMinigameVertMatchSlide>("vertmatchslide", "six");
    ASSERT_NE(game, nullptr);
    // Row 0 home; row 1 one cell to the right of home, cycled.
    Arrange(*game, {{1, 2, 3}, {6, 4, 5}});
    const math::Vec2 sixAt = PieceNamed(*game, "tile_6")->item->pos;
    DragRow(*game, 4, -1);
    SliderPiece* one = PieceNamed(*game, "tile_1");
    SliderPiece* four = PieceNamed(*game, "tile_4");
    SliderPiece* six = PieceNamed(*game, "tile_6");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(four, nullptr);
    // The items are kept apart from their pieces because the removal sets the piece's item to
    // null, and their visibility is still to be checked.
    hom::HOMItem* oneItem = one->item;
    hom::HOMItem* fourItem = four->item;
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(CellOf(four), std::make_pair(0, 1)) << "the row settled on whole cells";
    EXPECT_EQ(CellOf(six), std::make_pair(-1, 1));
    EXPECT_EQ(game->matchedColumn, 0);
    EXPECT_TRUE(one->item->Visible) << "still there on the release's tick";
    const math::Vec2 sixBefore = six->item->pos;
    EXPECT_NE(sixBefore.x, sixAt.x);

    // The pointer stays where it is, so whatever changes in this frame comes from the tick and not
    // from a drag.
    Frame(*game, input::Mouse::Instance().GetCursorPos(0));
    EXPECT_FALSE(oneItem->Visible);
    EXPECT_FALSE(fourItem->Visible);
    EXPECT_EQ(one->item, nullptr) << "the piece stays, without its item";
    EXPECT_EQ(six->item->pos.x, sixBefore.x) << "a tile left of the column keeps its place";
    EXPECT_EQ(CellOf(PieceNamed(*game, "tile_2")), std::make_pair(0, 0)) << "tiles to its right close up";
    EXPECT_NEAR(PieceNamed(*game, "tile_2")->item->pos.x, game->CellPosition(0, 0).x, 1e-5f);
    // Tiles 2 and 3 moved to columns 0 and 1, and tile 5 from column 1 to 0, so closing up made a
    // new match without another drag.
    EXPECT_EQ(game->matchedColumn, 0) << "tiles 2 and 5 now match in column 0";
    Frame(*game, input::Mouse::Instance().GetCursorPos(0));
    EXPECT_EQ(PieceNamed(*game, "tile_3")->column, 0);
    EXPECT_EQ(game->rowRecords[0].pieces.size(), 1u);
    // The second tick took tiles 2 and 5, which leaves 3 in the upper row and 6 at column -1 in
    // the lower one. No row is empty, so the puzzle is still open.
    EXPECT_FALSE(game->CheckSolved());
}

TEST_F(VertMatchSlide, EmptyingARowWinsThePuzzle)
{
    Board(2, 2);
    ReadLists("  { Name = 'four', Item = 'tile_1' }, { Name = 'four', Item = 'tile_2' },\n"
              "  { Name = 'four', Item = 'tile_3' }, { Name = 'four', Item = 'tile_4' },\n");
    auto game = Open<HOMMinigameVertMatchSlide>("vertmatchslide", "four");
    ASSERT_NE(game, nullptr);
    // Tile 4 is in column 0 and tile 3 in column 1. One cell to the right brings 4 under 2 in
    // column 1, with 3 beyond it in column 2.
    Arrange(*game, {{1, 2}, {4, 3}});
    DragRow(*game, 4, 1);
    EXPECT_EQ(game->matchedColumn, 1);
    Frame(*game, input::Mouse::Instance().GetCursorPos(0));
    // After the pair is gone tile 3 closes up to column 1 while tile 1 is in column 0, so nothing
    // matches and the column goes back to -1.
    EXPECT_EQ(game->matchedColumn, -1);
    EXPECT_FALSE(game->IsRoundComplete());
    // Tile 3 now needs one cell to the left to stand under tile 1; taking out that last pair
    // empties the row.
    DragRow(*game, 3, -1);
    EXPECT_EQ(game->matchedColumn, 0);
    Frame(*game, input::Mouse::Instance().GetCursorPos(0));
    EXPECT_TRUE(game->rowRecords[0].pieces.empty());
    EXPECT_TRUE(game->CheckSolved());
    // Called for its effect: the check above only reports the win, while this call is followed by
    // solved being set.
    game->IsRoundComplete();
    EXPECT_TRUE(game->solved);
}

} // namespace
