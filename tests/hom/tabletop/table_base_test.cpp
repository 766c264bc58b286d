// The card table's grid: the cell size, the half-cell placing rule, the
// layers a placement makes, hit tests, the free test, resizing, the tile
// walk, decorations and the editor's forwarded input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hom/tabletop/table_deco.h"
#include "hom/tabletop/table_shuffle.h"
#include "tests/hom/tabletop/table_kit.h"

namespace {

using tabletop::TableTile;
using tablekit::KitTable;
using tablekit::KitTile;

// A tile is one cell wide but is anchored on half-cells, so the last anchor lies one cell before
// the screen's edge: a width of 0.125 makes 2 / 0.125 - 1 = 15 columns, a height of 0.25 makes 2 /
// 0.25 - 1 = 7 rows. A zero or negative side leaves a 10 x 10 grid and a cell size of zero, even
// when the other side is usable. A tiny cell keeps its size, but its grid stops at kMaxGridSide,
// which bounds what the layers have to hold.
TEST(TableGridTest, CellSizeSetsTheAnchorsThatFitTheScreen)
{
    struct Case {
        math::Vec2 size;
        int32_t width, height;
        float cellX;
    };
    for (const Case& c : {Case{{0.125f, 0.25f}, 15, 7, 0.125f}, Case{{0.0f, 0.25f}, 10, 10, 0.0f},
                          Case{{0.125f, 0.0f}, 10, 10, 0.0f}, Case{{-0.1f, 0.2f}, 10, 10, 0.0f},
                          Case{{1e-7f, 1e-7f}, tabletop::TableBase::kMaxGridSide, tabletop::TableBase::kMaxGridSide,
                               1e-7f}}) {
        KitTable table;
        table.SetCellSize(c.size);
        EXPECT_EQ(table.width, c.width) << c.size.x << ", " << c.size.y;
        EXPECT_EQ(table.height, c.height) << c.size.x << ", " << c.size.y;
        EXPECT_FLOAT_EQ(table.cellSize.x, c.cellX);
    }
}

// Two tiles of a layer collide when their columns and their rows both differ by less than 2.
// Against the tile at (5, 5), (6, 4) differs by 1 and 1 and is refused, while (7, 4) differs by 2
// columns and fits although the rows still overlap. Layer 1 takes the very same anchor, because
// layers do not block each other. The grid counts anchors, so (9, 9) is the last place of the 10 x
// 10 grid and column 10 is outside.
TEST(TableGridTest, TilesOfOneLayerKeepAHalfCellApart)
{
    struct Case {
        int32_t layer, column, row;
        bool placed;
    };
    for (const Case& c : {Case{0, 4, 4, false}, Case{0, 6, 4, false}, Case{0, 5, 6, false}, Case{0, 7, 4, true},
                          Case{0, 3, 4, true}, Case{0, 5, 7, true}, Case{1, 5, 5, true}, Case{0, 10, 0, false},
                          Case{0, -1, 0, false}, Case{0, 9, 9, true}}) {
        // Each case gets its own table; otherwise a tile accepted by one case could block the
        // anchor of a later one.
        KitTable table;
        ASSERT_NE(table.Put(0, 5, 5), nullptr);
        KitTile* tile = table.Put(c.layer, c.column, c.row);
        EXPECT_EQ(tile != nullptr, c.placed) << c.layer << ": " << c.column << ", " << c.row;
        if (tile) {
            EXPECT_EQ(tile->layer, table.GetLayer(c.layer));
            // For the case on layer 1 two tiles share the anchor (5, 5), so this also checks that
            // the table's TileAt answers with the upper one.
            EXPECT_EQ(table.TileAt(c.column, c.row), tile);
        }
    }
}

TEST(TableGridTest, PlacingPastTheTopMakesOneLayerOrUsesAnEmptyTop)
{
    {
        KitTable table;
        ASSERT_NE(table.Put(0, 0, 0), nullptr);
        ASSERT_NE(table.Put(1, 0, 0), nullptr);
        // Layer 7 is far above the two that exist. The table adds just one layer on top, index and
        // LayerID 2, and leaves no gap of empty layers up to 7.
        KitTile* tile = table.Put(7, 4, 4);
        ASSERT_NE(tile, nullptr);
        ASSERT_EQ(table.LayerCount(), 3);
        EXPECT_EQ(tile->layer, table.GetLayer(2));
        EXPECT_EQ(tile->layer->LayerID, 2);
    }
    {
        KitTable table;
        ASSERT_NE(table.Put(0, 0, 0), nullptr);
        KitTile* moved = table.Put(1, 0, 0);
        ASSERT_TRUE(table.RemoveTile(moved));
        // RemoveTile hands the tile back to the caller, who has to delete it. The layer it stood
        // in stays behind empty, which is the state this block needs.
        delete moved;
        ASSERT_EQ(table.LayerCount(), 2);
        // The top layer is empty now, so the placement uses it instead of adding a third one.
        KitTile* tile = table.Put(7, 4, 4);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(table.LayerCount(), 2);
        EXPECT_EQ(tile->layer, table.GetLayer(1));
    }
    {
        KitTable table;
        // A negative layer number is raised to the bottom layer, which the table creates here
        // because it has none yet.
        KitTile* tile = table.Put(-3, 2, 2);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->layer, table.GetLayer(0));
    }
}

// With cells of 0.1 the anchors are 0.05 apart: the low tile covers 0 to 0.1 on both axes, the
// high one 0.05 to 0.15. The point (0.07, 0.07) lies in both and goes to the upper layer, (0.02,
// 0.02) lies in the low one alone.
TEST(TableGridTest, HitTestPrefersTheUpperLayer)
{
    KitTable table;
    table.SetCellSize({0.1f, 0.1f});
    KitTile* low = table.Put(0, 0, 0);
    KitTile* high = table.Put(1, 1, 1);
    ASSERT_TRUE(low && high);
    EXPECT_EQ(table.TileAtPoint({0.07f, 0.07f}), high);
    EXPECT_EQ(table.TileAtPoint({0.02f, 0.02f}), low);
    EXPECT_EQ(table.TileAtPoint({0.12f, 0.02f}), nullptr) << "to the right of the low tile, above the high one";
    EXPECT_EQ(table.TileAtPoint({0.5f, 0.5f}), nullptr);
    // SetCellSize is not called here, so the tile exists on the grid but has no extent on the
    // screen, and even its own corner hits nothing.
    KitTable sizeless;
    sizeless.Put(0, 0, 0);
    EXPECT_EQ(sizeless.TileAtPoint({0.0f, 0.0f}), nullptr) << "a table without a cell size has no tile areas";
}

TEST(TableGridTest, ATileIsFreeWhenNothingAboveOverlapsIt)
{
    // The cover stands one half-cell to the left or to the right of the tile and one row down, so
    // each time it overlaps a single quarter of it. That is enough to block the tile.
    for (const int32_t coverColumn : {1, 3}) {
        KitTable table;
        KitTile* tile = table.Put(0, 2, 0);
        // Column 5 is far enough from the tile, which covers half-cells 2 and 3, and still leaves
        // room for the cover: at column 3 the cover is exactly 2 columns from this one, the least
        // distance within a layer.
        KitTile* aside = table.Put(1, 5, 1);
        ASSERT_TRUE(tile && aside);
        EXPECT_TRUE(table.IsTileFree(tile)) << "a tile two half-cells away does not overlap it";
        KitTile* cover = table.Put(1, coverColumn, 1);
        ASSERT_NE(cover, nullptr);
        EXPECT_FALSE(table.IsTileFree(tile)) << coverColumn;
        EXPECT_TRUE(table.IsTileFree(cover));
        // Freedom is not a state that sticks to the tile: once the cover is taken out, the same
        // tile has to be free again.
        ASSERT_TRUE(table.RemoveTile(cover));
        delete cover;
        EXPECT_TRUE(table.IsTileFree(tile)) << coverColumn;
    }
    KitTable table;
    // A null tile is allowed and counts as not free, so a caller can pass on the result of a hit
    // test that found nothing.
    EXPECT_FALSE(table.IsTileFree(nullptr));
}

// After Resize(6, 6) the anchors 0 to 5 remain on each axis. The kept tiles include (5, 5), the
// last anchor inside, and the dropped ones include column 6, the first outside. Resize takes the
// dropped tiles out of their layers without deleting them, so whoever shrinks a table must hold
// their pointers to place or delete them.
TEST(TableGridTest, ResizeKeepsTheOverlappingRectangle)
{
    KitTable table;
    KitTile* kept[] = {table.Put(0, 0, 0), table.Put(0, 5, 5), table.Put(1, 4, 0)};
    KitTile* dropped[] = {table.Put(0, 6, 0), table.Put(0, 0, 8), table.Put(1, 9, 9)};
    for (KitTile* t : kept)
        ASSERT_NE(t, nullptr);
    for (KitTile* t : dropped)
        ASSERT_NE(t, nullptr);
    table.Resize(6, 6);
    EXPECT_EQ(table.width, 6);
    EXPECT_EQ(table.height, 6);
    EXPECT_EQ(table.GetLayer(0)->CountTiles() + table.GetLayer(1)->CountTiles(), 3);
    // Only kept[2] was put on layer 1. Each kept tile must still be found under its own column and
    // row, which shows that the resize did not shift the cells.
    for (KitTile* t : kept)
        EXPECT_EQ(table.GetLayer(t == kept[2] ? 1 : 0)->TileAt(t->column, t->row), t);
    EXPECT_EQ(table.GetLayer(0)->TileAt(6, 0), nullptr);
    // The old anchor (6, 0) is gone, so the tile moves to (2, 3), two columns from (0, 0) and
    // three from (5, 5). The layer holds it again from here on, which is why it is not among the
    // tiles deleted below.
    EXPECT_TRUE(table.GetLayer(0)->PlaceTile(dropped[0], 2, 3)) << "a dropped tile goes back into its layer";
    // The other dropped tiles are the caller's now.
    delete dropped[1];
    delete dropped[2];
    EXPECT_NE(table.Put(0, 3, 5), nullptr) << "the new grid takes tiles";
    EXPECT_EQ(table.Put(0, 6, 0), nullptr) << "outside the new grid";
}

struct WalkRecord {
    // One entry per visited tile, in the order of the visits: LayerID, column, row.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> visits;
};

// The callback for ForEachTile. The walk passes the user pointer through untouched, so it must
// point to a WalkRecord. It reads the cell without a null check, which relies on the walk skipping
// empty cells.
void Record(TableTile*& cell, tabletop::TableBase& /*table*/, void* data)
{
    static_cast<WalkRecord*>(data)->visits.emplace_back(cell->layer->LayerID, cell->column, cell->row);
}

// Without flags the walk goes through the layers bottom up, in each layer row by row, and in a row
// from left to right. Flag 1 reverses the layers, 2 the columns and 4 the rows; 8 exchanges the
// loops so that a column is finished before the next begins. The bits combine: 7 reverses all
// three and therefore gives the exact reverse of flag 0.
TEST(TableGridTest, TheTileWalkFollowsItsFlags)
{
    KitTable table;
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{0, 2}})
        ASSERT_NE(table.Put(0, column, row), nullptr);
    ASSERT_NE(table.Put(1, 1, 1), nullptr);
    using V = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
    struct Case {
        int32_t flags;
        V order;
    };
    for (const Case& c : {Case{0, V{{0, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 1, 1}}},
                          Case{1, V{{1, 1, 1}, {0, 0, 0}, {0, 2, 0}, {0, 0, 2}}},
                          Case{2, V{{0, 2, 0}, {0, 0, 0}, {0, 0, 2}, {1, 1, 1}}},
                          Case{4, V{{0, 0, 2}, {0, 0, 0}, {0, 2, 0}, {1, 1, 1}}},
                          Case{8, V{{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {1, 1, 1}}},
                          Case{7, V{{1, 1, 1}, {0, 0, 2}, {0, 2, 0}, {0, 0, 0}}}}) {
        WalkRecord record;
        table.ForEachTile(&Record, &record, c.flags);
        EXPECT_EQ(record.visits, c.order) << "flags " << c.flags;
    }
}

TEST(TableGridTest, TheWalkHandsOutTheCellItself)
{
    KitTable table;
    ASSERT_NE(table.Put(0, 3, 3), nullptr);
    table.ForEachTile(
        [](TableTile*& cell, tabletop::TableBase&, void*) {
            cell->layer = nullptr;
            delete cell;
            // The cell is a reference to the layer's own slot, so this assignment is what empties
            // the grid. Without it the layer would keep a pointer to the deleted tile and go on
            // counting it.
            cell = nullptr;
        },
        nullptr, 0);
    EXPECT_EQ(table.GetLayer(0)->CountTiles(), 0);
}

// The first visible anchor is one before the offset, since a tile anchored there still reaches
// into the screen; the last is 8 anchors on, at the far edge. An offset of 0.5 is 4 anchors, which
// gives 3 to 12. Both ends are held inside the grid: -0.5 would give -5 to 4 and becomes 0 to 4,
// and 5.0 lies past the grid and leaves just anchor 19.
TEST(TableGridTest, LayersWalkOnlyTheAnchorsOnScreen)
{
    struct Case {
        math::Vec2 viewOffset;
        int32_t layerId;
        int32_t firstColumn, lastColumn, firstRow, lastRow;
    };
    // Cells of a quarter screen: anchors 0.125 apart, a 20 x 20 grid.
    for (const Case& c : {Case{{0.0f, 0.0f}, 0, 0, 8, 0, 8}, Case{{0.5f, 0.0f}, 0, 3, 12, 0, 8},
                          Case{{0.5f, 1.0f}, 0, 3, 12, 7, 16}, Case{{-0.5f, 0.0f}, 0, 0, 4, 0, 8},
                          Case{{5.0f, 5.0f}, 0, 19, 19, 19, 19}, Case{{0.0f, 0.0f}, 2, 0, 8, 0, 8}}) {
        KitTable table;
        // The fields are set directly because SetCellSize would derive a 7 x 7 grid from this
        // cell, which fits on the screen and would leave nothing to cut off.
        table.cellSize = {0.25f, 0.25f};
        table.width = table.height = 20;
        table.viewOffset = c.viewOffset;
        KitTile* tile = table.Put(c.layerId, 0, 0);
        ASSERT_NE(tile, nullptr);
        const tabletop::VisibleRange range = tile->layer->GetVisibleRange();
        EXPECT_EQ(range.firstColumn, c.firstColumn) << c.viewOffset.x;
        EXPECT_EQ(range.lastColumn, c.lastColumn) << c.viewOffset.x;
        EXPECT_EQ(range.firstRow, c.firstRow) << c.viewOffset.y;
        EXPECT_EQ(range.lastRow, c.lastRow) << c.viewOffset.y;
    }
}

// The draw goes column by column, and down the rows within a column. With the flag that is (0, 0),
// (0, 4), (4, 0) for the lower layer. Without it column 4 comes first, but column 0 still draws
// (0, 0) before (0, 4), so the flag turns the columns alone. The fourth tile, on (4, 4), has to be
// missing from both sequences.
TEST(TableGridTest, LayersDrawInTheirOrderAndHideFacesUnderAnExactCover)
{
    KitTable table;
    table.SetCellSize({0.25f, 0.25f}); // 7 x 7 anchors, all on screen
    // One log is shared by the tiles of both layers, so the comparison sees the order across
    // layers and not just within one.
    std::vector<const KitTile*> log;
    std::vector<KitTile*> tiles;
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{0, 4}, std::pair{4, 0}, std::pair{4, 4}}) {
        tiles.push_back(table.Put(0, column, row));
        ASSERT_NE(tiles.back(), nullptr);
        tiles.back()->drawLog = &log;
    }
    KitTile* cover = table.Put(1, 4, 4);
    KitTile* offset = table.Put(1, 1, 1);
    ASSERT_TRUE(cover && offset);
    cover->drawLog = offset->drawLog = &log;
    struct Order {
        bool flag;
        std::vector<const KitTile*> sequence;
    };
    // Layers bottom up. The face of (4, 4) is hidden by the tile on the same
    // anchor above; the one above at (1, 1) hides nothing. With the flag
    // columns go left to right, without it (the game's order) right to left.
    for (const Order& o : {Order{true, {tiles[0], tiles[1], tiles[2], offset, cover}},
                           Order{false, {tiles[2], tiles[0], tiles[1], cover, offset}}}) {
        // The tiles append to the log with each draw, so it has to be emptied before the second
        // order is checked.
        log.clear();
        table.Render(o.flag);
        EXPECT_EQ(log, o.sequence) << "flag " << o.flag;
    }
}

// The list is sorted by layer, and decos of the same layer keep the order in which they were
// added: over and overToo are both on layer 5. Hit tests use the rectangle after rotation.
TEST(TableDecoTest, DecosStayInLayerOrderAndAreFoundByTheirRectangle)
{
    KitTable table;
    auto make = [&table](int32_t layer, math::Vec2 at, math::Vec2 size, int32_t turns) {
        auto* deco = new tabletop::TableDeco();
        deco->layer = layer;
        deco->position = at;
        deco->sprite.size = size;
        deco->SetRotation(turns);
        table.AddDeco(deco);
        return deco;
    };
    tabletop::TableDeco* over = make(5, {0.0f, 0.0f}, {0.2f, 0.1f}, 0);
    tabletop::TableDeco* under = make(4, {0.0f, 0.0f}, {0.2f, 0.1f}, 1);
    tabletop::TableDeco* overToo = make(5, {0.5f, 0.5f}, {0.1f, 0.1f}, 0);
    EXPECT_EQ(table.Decos(), (std::vector<tabletop::TableDeco*>{under, over, overToo}));
    // Turned once, the 0.2 x 0.1 deco covers 0.1 x 0.2. The point's y of 0.15 is below the
    // unturned one, which ends at 0.1, so the deco on the lower layer is found.
    EXPECT_EQ(table.DecoAtPoint({0.05f, 0.15f}), under) << "a quarter turn exchanges width and height";
    EXPECT_EQ(table.DecoAtPoint({0.15f, 0.05f}), over);
    // The point is the far corner of the rectangle, 0.5 + 0.1 on both axes, so the edge still
    // counts as inside.
    EXPECT_EQ(table.DecoAtPoint({0.6f, 0.6f}), overToo);
    EXPECT_EQ(table.DecoAtPoint({0.9f, 0.9f}), nullptr);
    // Writing the layer does not move the deco in the list. Adding it again does, and the list
    // keeps three entries because a deco already present is not entered twice.
    over->layer = 3;
    table.AddDeco(over);
    EXPECT_EQ(table.Decos(), (std::vector<tabletop::TableDeco*>{over, under, overToo})) << "added again, resorted";
    EXPECT_TRUE(table.RemoveDeco(under));
    EXPECT_FALSE(table.RemoveDeco(under));
    // A removed deco is no longer the table's, so the test deletes it.
    delete under;
}

TEST(TableEditorTest, InputGoesToTheAttachedEditorOnly)
{
    KitTable table;
    // Without an editor attached, forwarding and ticking must do nothing rather than go through a
    // null link.
    table.ForwardMouseUp(0.5f, 0.25f);
    table.ForwardKey(65);
    table.Tick(0.1f);
    tablekit::RecordingEditor editor;
    table.AttachEditor(&editor);
    table.ForwardMouseUp(0.5f, 0.25f);
    table.ForwardMouseMove(0.75f, 0.125f);
    table.ForwardWheel(-120, 2);
    table.ForwardKey(65);
    table.Tick(0.1f);
    table.Render(false);
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"up 0.5 0.25", "move 0.75 0.125", "wheel -120 2", "key 65",
                                                      "tick 0.1", "render 0 0 1"}));
    // The count staying at six shows that key 66 no longer reached the editor.
    table.AttachEditor(nullptr);
    table.ForwardKey(66);
    EXPECT_EQ(editor.calls.size(), 6u);
}

TEST(TableShuffleHostTest, TheTableDrawsARunningShuffleInsteadOfItsLayersAndEndsIt)
{
    KitTable table;
    table.SetCellSize({0.1f, 0.1f});
    KitTile* tile = table.Put(0, 2, 2);
    ASSERT_NE(tile, nullptr);
    auto shuffle = std::make_unique<tabletop::TableShuffle>();
    shuffle->AddTile(tile, true);
    shuffle->Start({0.5f, 0.5f}, 1.0f);
    // The table takes over the shuffle here; from now on it is reached through GetShuffle, which
    // returns null once the table has dropped it.
    table.StartShuffle(std::move(shuffle));
    table.Render(false);
    // A second entry would mean that the layer had drawn the tile as well.
    ASSERT_EQ(tile->drawnAt.size(), 1u) << "drawn once, by the shuffle";
    EXPECT_FLOAT_EQ(tile->drawnAt[0].x, 0.5f);
    // The way from (0.5, 0.5) to the tile's place at (0.1, 0.1) is about 0.57, or 6 ticks at 0.1
    // each. The limit of 100 keeps a shuffle that does not end from hanging the test.
    for (int frame = 0; frame < 100 && table.GetShuffle(); ++frame)
        table.Tick(0.1f);
    EXPECT_EQ(table.GetShuffle(), nullptr) << "a finished shuffle is deleted";
    tile->drawnAt.clear();
    table.Render(false);
    EXPECT_TRUE(tile->drawnAt.size() == 1 && tile->drawnAt[0].x == 0.1f) << "the layer draws it at its place";
    table.StartShuffle(std::make_unique<tabletop::TableShuffle>());
    // The argument 0 names nothing to clear, and the shuffle has to go even so.
    table.Clear(0);
    EXPECT_EQ(table.GetShuffle(), nullptr) << "every clear ends the shuffle";
}

} // namespace
