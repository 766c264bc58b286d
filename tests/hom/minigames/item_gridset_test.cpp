// Item grids: building from items, cells under points, growth, swaps,
// uniqueness along rows and columns, axes without pitch, and the rules and
// debug views of the connecting-piece, picross and combination-lock kinds.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/dd/dd_man.h"
#include "engine/util/log.h"
#include "hom/minigames/grids/hom_combi_gridset.h"
#include "hom/minigames/grids/hom_item_picross_gridset.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace {

// Checks grids that hold room items in cells and judge them as a puzzle would. At makes an item in
// the room and places it in screen fractions. A grid gets its items either from BuildFromItems,
// which works out the cells from the positions, or from Resize, SetCellSize and SetItemAt, which
// name the cells directly. Values and properties follow once an item has its cell, since the cell
// stores them. OnItemChanged or SetClues then makes the grid judge its lines or joins, and the
// test reads the verdict from the grid.
class ItemGridTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { itemkit::LoadItemTable(); }
    // The pixel rectangle only gets the item made. Position and size are then overwritten in
    // screen fractions, so an item is 0.1 wide here and not the 0.01 that 10 of 1000 pixels would
    // give.
    hom::HOMItem* At(const std::string& name, float x, float y)
    {
        hom::HOMItem* item = itemkit::AddTestItem(room, name, 0, 0, 10, 10);
        item->pos = {x, y};
        item->size = {0.1f, 0.1f};
        return item;
    }
    // Four corners 0.2 apart both ways, listed row by row: in a 2 x 2 grid index 0 lands in column
    // 0, row 0 and index 3 in column 1, row 1. The swap test relies on that order.
    std::vector<hom::HOMItem*> Square()
    {
        return {At("a", 0.2f, 0.3f), At("b", 0.4f, 0.3f), At("c", 0.2f, 0.5f), At("d", 0.4f, 0.5f)};
    }
    // Members are built in the order they are declared, so the screen size is set before the room
    // exists and is still set while the room is torn down.
    itemkit::ScreenSize screen{1000, 1000};
    hom::HOMRoom room;
};

TEST_F(ItemGridTest, BuildingFromItemsSpacesTheCellsByTheirSpan)
{
    struct Case {
        int32_t columns, rows;
        float pitchX, pitchY;
        std::vector<std::string> rejected;
    };
    // The item origins run from 0.2 to 0.4 across, a span of 0.2. Two columns have one step
    // between them, so the pitch is 0.2 / 1. A single column has no step to divide by and still
    // comes out at the full span of 0.2.
    const Case cases[] = {
        {2, 2, 0.2f, 0.2f, {}},
        {1, 2, 0.2f, 0.2f, {"b", "d"}}, // x = 0.4 lies in column 1, outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        const std::vector<hom::HOMItem*> items = Square();
        hom::HOMMinigameItemGridset grid;
        ASSERT_TRUE(grid.BuildFromItems(items, c.columns, c.rows, false));
        EXPECT_NEAR(grid.pitch.x, c.pitchX, 1e-6f);
        EXPECT_NEAR(grid.pitch.y, c.pitchY, 1e-6f);
        EXPECT_NEAR(grid.Offset.x, 0.2f, 1e-6f);
        EXPECT_NEAR(grid.Offset.y, 0.3f, 1e-6f);
        std::vector<hom::HOMItem*> rejected;
        // Items whose cell falls outside the grid are handed back in the order they were given,
        // not dropped silently. With one column, b and d give (0.4 - 0.2) / 0.2 = 1, which is past
        // the last column, 0.
        grid.AddItems(items, &rejected);
        std::vector<std::string> names;
        for (const hom::HOMItem* item : rejected)
            names.push_back(item->name);
        EXPECT_EQ(names, c.rejected);
        for (hom::HOMItem* item : items) {
            const hom::GridCell* cell = grid.FindCellOfItem(item);
            // An item that was not rejected must be found again through its pointer, so acceptance
            // means it really sits in a cell.
            if (std::find(names.begin(), names.end(), item->name) == names.end()) {
                ASSERT_TRUE(cell) << item->name;
            }
        }
    }
    // Without items there is no span to measure, and a grid of zero columns has no cells. Both
    // calls answer false and leave it to the caller to stop.
    hom::HOMMinigameItemGridset empty;
    EXPECT_FALSE(empty.BuildFromItems({}, 2, 2, false));
    EXPECT_FALSE(empty.Resize(0, 3));
}

TEST_F(ItemGridTest, PointsMapToCellsTowardZeroAndNeverOnAnAxisWithoutPitch)
{
    hom::HOMMinigameItemGridset grid;
    ASSERT_TRUE(grid.BuildFromItems(Square(), 2, 2, false));
    struct Case {
        math::Vec2 point;
        bool inside;
        int32_t column, row;
    };
    // The column is (x - 0.2) / 0.2 cut toward zero. 0.45 gives 1.25 and so column 1; 0.15 gives
    // -0.25, which is cut to 0 and counts as inside; 0.65 gives 2.25, column 2, one past the edge
    // of a grid two wide.
    const Case cases[] = {
        {{0.25f, 0.35f}, true, 0, 0},
        {{0.45f, 0.55f}, true, 1, 1},
        {{0.15f, 0.35f}, true, 0, 0}, // less than a pitch to the left still rounds to column 0
        {{0.65f, 0.35f}, false, 2, 0},
    };
    for (const Case& c : cases) {
        // The start values of -9 are no possible answer, so the checks below also prove that both
        // outputs are written when the point lies outside.
        int32_t column = -9, row = -9;
        EXPECT_EQ(grid.PointToCell(c.point, column, row), c.inside) << c.point.x;
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
    }

    // Items on one row: the vertical pitch is 0 and no point lies in a cell.
    hom::HOMMinigameItemGridset flat;
    std::vector<hom::HOMItem*> row = {At("e", 0.1f, 0.5f), At("f", 0.3f, 0.5f)};
    // BuildFromItems succeeds on a flat row although its vertical span is 0. It normally puts the
    // items in their cells too, but with a pitch of 0 no position maps to a cell, so the lookup of
    // row[0] below finds nothing.
    ASSERT_TRUE(flat.BuildFromItems(row, 2, 1, false));
    EXPECT_EQ(flat.pitch.y, 0.0f);
    int32_t column = 0, r = 0;
    EXPECT_FALSE(flat.PointToCell({0.1f, 0.5f}, column, r));
    EXPECT_EQ(flat.FindCellOfItem(row[0]), nullptr);

    // Items without size still fit a grid of at least one column and row.
    hom::HOMItem* dot = At("g", 0.1f, 0.1f);
    hom::HOMItem* dot2 = At("h", 0.3f, 0.3f);
    dot->size = dot2->size = {0.0f, 0.0f};
    hom::HOMMinigameItemGridset fitted;
    // Neither the items' sizes nor the counts passed in give a usable number of columns and rows
    // here, so both fall back to 1. A grid that was fitted successfully therefore has at least one
    // cell.
    ASSERT_TRUE(fitted.FitToItems({dot, dot2}, 0, 0, false));
    EXPECT_EQ(fitted.Width, 1);
    EXPECT_EQ(fitted.Height, 1);
}

TEST_F(ItemGridTest, SettingAnItemPastTheEdgeGrowsTheGridAndKeepsTheCells)
{
    hom::HOMMinigameEditableGrid grid;
    ASSERT_TRUE(grid.Resize(3, 3));
    grid.SetCellSize({0.1f, 0.1f});
    hom::HOMItem* a = At("a", 0.0f, 0.0f);
    hom::HOMItem* b = At("b", 0.0f, 0.0f);
    int tag = 7;
    // The cell keeps the caller's pointer itself, as the comparison with &tag shows further down.
    // Whatever it points to has to live as long as the cell is read.
    ASSERT_TRUE(grid.SetItemAt(a, 1, 2, &tag));
    EXPECT_FALSE(grid.SetItemAt(b, 1, 2, nullptr)) << "a taken cell refuses";
    // A null item is a valid call: it marks the cell as reserved instead of filling it.
    ASSERT_TRUE(grid.SetItemAt(nullptr, 0, 0, nullptr));
    // Column 5 needs six columns, so the width goes from 3 to 6 while the height stays 3. The
    // contents set earlier must keep their column and row through the growth, including the
    // reserved mark.
    ASSERT_TRUE(grid.SetItemAt(b, 5, 0, nullptr));
    EXPECT_EQ(grid.Width, 6);
    EXPECT_EQ(grid.Height, 3);
    ASSERT_TRUE(grid.GetCell(1, 2));
    EXPECT_EQ(grid.GetCell(1, 2)->item, a);
    EXPECT_EQ(grid.GetCell(1, 2)->data, &tag);
    EXPECT_TRUE(grid.GetCell(0, 0) && grid.GetCell(0, 0)->reserved);
    // Setting an item in a cell also moves it on screen: column 5 times a cell width of 0.1 is
    // 0.5.
    EXPECT_NEAR(b->GetPos(true).x, 0.5f, 1e-6f);
    // Growth goes towards higher columns and rows. A negative column is refused, as cells to the
    // left would renumber the existing ones.
    EXPECT_FALSE(grid.SetItemAt(b, -1, 0, nullptr));

    grid.SetSpacing({0.0f, 0.01f});
    EXPECT_EQ(grid.Spacing.y, 0.0f) << "a component below the smallest step is ignored";
}

TEST_F(ItemGridTest, SwappingExchangesContentsButNotCoordinates)
{
    hom::HOMMinigameItemGridset grid;
    const std::vector<hom::HOMItem*> items = Square();
    ASSERT_TRUE(grid.BuildFromItems(items, 2, 2, false));
    // The value 3 and the lock belong to the cell's contents, so after the swap they are read from
    // the cell at column 1, row 1, together with the item. The cell's own column and row stay as
    // they were.
    ASSERT_TRUE(grid.SetItemValue(3, items[0], true));
    ASSERT_TRUE(grid.SwapItems(items[0], items[3]));
    const hom::GridCell* cell = grid.FindCellOfItem(items[0]);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->column, 1);
    EXPECT_EQ(cell->row, 1);
    EXPECT_EQ(cell->value, 3);
    EXPECT_TRUE(cell->locked);
    EXPECT_FALSE(grid.SwapItems(items[1], items[1]));
    testkit::LogCapture log;
    hom::HOMItem* stray = At("stray", 0.9f, 0.9f);
    // The stray item was made after the grid was built and sits in no cell, so the swap is refused
    // and an error naming both items is logged.
    EXPECT_FALSE(grid.SwapItems(items[1], stray));
    EXPECT_TRUE(log.Contains("Itemgrid cannot swap items: b and stray", util::MSG_ERROR));
    EXPECT_TRUE(grid.SetItemValue(6, items[0], false)) << "locked cells are not fixed";
}

TEST_F(ItemGridTest, ALineIsUniqueWithoutRepeatedValuesOrProperties)
{
    struct Case {
        const char* what;
        std::vector<int32_t> values; // of the column's three cells
        std::vector<const char*> properties;
        bool unique;
    };
    // A value of 0 counts as no value, so three zeros are not a repeat, yet a line with neither
    // values nor properties is not unique either. Properties are split at the bar and compared
    // without regard to case, which is why SHAPE[1] repeats shape[1].
    const Case cases[] = {
        {"values 1, 2, 3", {1, 2, 3}, {"", "", ""}, true},
        {"values 1, 2, 1", {1, 2, 1}, {"", "", ""}, false},
        {"no values, no properties", {0, 0, 0}, {"", "", ""}, false},
        {"no values, distinct properties", {0, 0, 0}, {"shape[1]", "shape[2]", "colour[1]|shape[3]"}, true},
        {"a property repeated", {1, 2, 3}, {"shape[1]", "shape[2]", "SHAPE[1]"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<hom::HOMItem*> column = {At("a", 0.1f, 0.1f), At("b", 0.1f, 0.2f), At("c", 0.1f, 0.3f)};
        hom::HOMMinigameSwapUniqueGrid grid;
        ASSERT_TRUE(grid.Resize(1, 3));
        grid.SetCellSize({0.1f, 0.1f});
        for (size_t i = 0; i < column.size(); ++i) {
            ASSERT_TRUE(grid.SetItemAt(column[i], 0, static_cast<int32_t>(i), nullptr));
            grid.SetItemValue(c.values[i], column[i], false);
            grid.SetItemProperties(column[i], c.properties[i]);
        }
        EXPECT_EQ(grid.IsColumnUnique(0), c.unique);
        // IsColumnUnique works out its answer when asked, while IsItemCorrect reports the verdict
        // stored by the last OnItemChanged. Each row has a single cell here, so the item's verdict
        // follows its column.
        grid.OnItemChanged(column[0]);
        EXPECT_EQ(grid.IsItemCorrect(column[0]), c.unique);
    }
}

// A row of three pieces joining a left end (right side only), a straight
// piece and a right end (left side only); below the left end a stray piece
// open upwards, which the end does not meet.
TEST_F(ItemGridTest, ConnectingPiecesJoinTheEndsThroughTheirTurnedSides)
{
    struct Case {
        float middleRotation;
        bool allMustBeCorrect;
        bool middleCorrect, connected, allCorrect;
    };
    // The cell value is a set of side bits: 1 is up, 2 right, 8 left. The middle piece has 2 | 8 =
    // 10 and is turned in quarter steps before its sides are compared. -270 degrees is the same
    // quarter turn as 90 and must open it up and down as well.
    const Case cases[] = {
        {0.0f, false, true, true, true},
        {180.0f, false, true, true, true},    // a straight piece turned half round still joins
        {90.0f, false, false, false, false},  // a quarter turn opens it up and down
        {-270.0f, false, false, false, false},
        {0.0f, true, true, true, false},      // the stray piece is wrong
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.middleRotation) + (c.allMustBeCorrect ? " every piece" : ""));
        hom::HOMItemSwapGridset grid;
        ASSERT_TRUE(grid.Resize(3, 2));
        grid.SetCellSize({0.1f, 0.1f});
        // When this is off, a joined path between the ends is enough for AllCorrect, even with the
        // stray piece wrong. When it is on, the stray piece spoils the result although connected
        // is still true.
        grid.allMustBeCorrect = c.allMustBeCorrect;
        const struct {
            const char* name;
            int32_t column, row, value;
        } pieces[] = {{"left", 0, 0, 2}, {"middle", 1, 0, 2 | 8}, {"right", 2, 0, 8}, {"stray", 0, 1, 1}};
        std::vector<hom::HOMItem*> items;
        for (const auto& piece : pieces) {
            items.push_back(At(piece.name, 0.0f, 0.0f));
            ASSERT_TRUE(grid.SetItemAt(items.back(), piece.column, piece.row, nullptr));
            ASSERT_TRUE(grid.SetItemValue(piece.value, items.back(), false));
        }
        items[1]->rotation = c.middleRotation;
        // The rotation is written straight into the item, which tells the grid nothing. Notifying
        // it for each piece, after all are placed and turned, makes the verdicts rest on the final
        // layout.
        for (hom::HOMItem* item : items)
            grid.OnItemChanged(item);
        EXPECT_EQ(grid.IsItemCorrect(items[0]), c.middleCorrect) << "the left end meets the middle piece";
        EXPECT_EQ(grid.IsItemCorrect(items[1]), c.middleCorrect);
        EXPECT_FALSE(grid.IsItemCorrect(items[3]));
        EXPECT_EQ(grid.connected, c.connected);
        EXPECT_EQ(grid.AllCorrect(), c.allCorrect);
    }

    hom::HOMItemSwapGridset grid;
    ASSERT_TRUE(grid.Resize(2, 1));
    grid.SetCellSize({0.2f, 0.1f});
    // The index of a midpoint goes with the side bit 1 << index. Index 1, bit 2, is the right side
    // of a 0.2 x 0.1 cell, at (0.2, 0.05); index 2 lies at half the width.
    EXPECT_NEAR(grid.edgeMidpoints[1].x, 0.2f, 1e-6f);
    EXPECT_NEAR(grid.edgeMidpoints[1].y, 0.05f, 1e-6f);
    EXPECT_NEAR(grid.edgeMidpoints[2].x, 0.1f, 1e-6f);
    hom::HOMItem* lone = At("lone", 0.0f, 0.0f);
    ASSERT_TRUE(grid.SetItemAt(lone, 0, 0, nullptr));
    grid.SetItemValue(2, lone, false);
    EXPECT_TRUE(grid.IsConnected()) << "with fewer than two ends there is nothing to join";
    grid.connectionTestOff = true;
    grid.connected = true;
    grid.OnItemChanged(lone);
    EXPECT_TRUE(grid.connected) << "with the test off the flag stays as the owner set it";
}

TEST_F(ItemGridTest, PicrossLinesMatchTheirCluesRunByRun)
{
    // One row of five cells; the value 1 marks a cell left blank, a cell
    // with nothing in it does not break a run.
    struct Case {
        const char* what;
        std::vector<int32_t> values; // -1: no item in the cell
        std::vector<int32_t> clue;
        bool correct;
    };
    // Reading the first case from the left: two filled cells, a blank, one filled, a blank, so the
    // runs are 2 and 1. In the third, the cell without an item is skipped, and the filled cells on
    // both sides of it join into one run of 2.
    const Case cases[] = {
        {"2, 1", {0, 0, 1, 0, 1}, {2, 1}, true},
        {"one run of 3 and one of 1", {0, 0, 0, 1, 0}, {2, 1}, false},
        {"an empty cell inside a run", {0, -1, 0, 1, 0}, {2, 1}, true},
        {"runs out of order", {0, 1, 0, 0, 1}, {2, 1}, false},
        {"no filled cell, no clue", {1, 1, 1, 1, 1}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hom::HOMItemPicrossGridset grid;
        ASSERT_TRUE(grid.Resize(5, 1));
        grid.SetCellSize({0.1f, 0.1f});
        std::vector<hom::HOMItem*> items;
        for (size_t i = 0; i < c.values.size(); ++i) {
            if (c.values[i] < 0)
                continue;
            items.push_back(At("cell" + std::to_string(i), 0.0f, 0.0f));
            ASSERT_TRUE(grid.SetItemAt(items.back(), static_cast<int32_t>(i), 0, nullptr));
            grid.SetItemValue(c.values[i], items.back(), false);
        }
        // The first argument holds the column clues, the second the row clues. The lines are
        // judged during this call, so no change has to be announced before the flags are read, and
        // columns without clues do not hold back AllCorrect.
        grid.SetClues({}, {c.clue});
        EXPECT_EQ(grid.rowClues[0].correct, c.correct);
        EXPECT_EQ(grid.AllCorrect(), c.correct);
    }

    // A change re-judges the item's row and column.
    hom::HOMItemPicrossGridset grid;
    ASSERT_TRUE(grid.Resize(2, 2));
    grid.SetCellSize({0.1f, 0.1f});
    hom::HOMItem* corner = At("corner", 0.0f, 0.0f);
    ASSERT_TRUE(grid.SetItemAt(corner, 1, 1, nullptr));
    grid.SetItemValue(1, corner, false);
    // Column 1 and row 1 each ask for one filled cell, and the corner is the cell they share. Its
    // value 1 marks it blank, so both fail until it becomes 0. The empty first column and row
    // match their empty clues.
    grid.SetClues({{}, {1}}, {{}, {1}});
    EXPECT_FALSE(grid.AllCorrect());
    grid.SetItemValue(0, corner, false);
    grid.OnItemChanged(corner);
    EXPECT_TRUE(grid.AllCorrect());
    grid.Clear();
    EXPECT_FALSE(grid.cluesSet);
    EXPECT_TRUE(grid.rowClues.empty() && grid.columnClues.empty());
    EXPECT_EQ(grid.FindCellOfItem(corner)->item, corner) << "clearing a picross grid keeps its cells";
}

TEST_F(ItemGridTest, DebugViewsQueueTheirShapesAndNoKindAnswersQueries)
{
    dd::DdMan& dd = dd::DdMan::Instance();
    // Counts only what one draw call adds, by taking the queue lengths before and after it. Shapes
    // left queued by the earlier calls therefore do not disturb the later ones.
    const auto queued = [&dd](auto draw) {
        const int32_t lines = dd.QueuedCount(dd::DdMan::kLine);
        const int32_t boxes = dd.QueuedCount(dd::DdMan::kBox);
        const int32_t circles = dd.QueuedCount(dd::DdMan::kCircle);
        draw();
        return std::to_string(dd.QueuedCount(dd::DdMan::kLine) - lines) + " lines, " +
               std::to_string(dd.QueuedCount(dd::DdMan::kBox) - boxes) + " boxes, " +
               std::to_string(dd.QueuedCount(dd::DdMan::kCircle) - circles) + " circles";
    };
    const std::vector<hom::HOMItem*> items = Square();
    hom::HOMMinigameItemGridset plain;
    ASSERT_TRUE(plain.BuildFromItems(items, 2, 2, false));
    EXPECT_EQ(queued([&] { plain.RenderDebug({0.0f, 0.0f}, 1.0f); }), "6 lines, 1 boxes, 0 circles");

    hom::HOMCombiGridset combi;
    ASSERT_TRUE(combi.BuildFromItems(items, 2, 2, false));
    EXPECT_EQ(queued([&] { combi.RenderDebug({0.0f, 0.0f}, 1.0f); }), "0 lines, 4 boxes, 0 circles");

    // A straight piece between two ends: four connecting sides and three centres.
    hom::HOMItemSwapGridset pieces;
    ASSERT_TRUE(pieces.Resize(3, 1));
    pieces.SetCellSize({0.1f, 0.1f});
    const int32_t values[] = {2, 10, 8};
    for (int32_t i = 0; i < 3; ++i) {
        hom::HOMItem* item = At("piece" + std::to_string(i), 0.0f, 0.0f);
        ASSERT_TRUE(pieces.SetItemAt(item, i, 0, nullptr));
        pieces.SetItemValue(values[i], item, false);
    }
    EXPECT_EQ(queued([&] { pieces.RenderDebug({0.0f, 0.0f}, 1.0f); }), "0 lines, 0 boxes, 7 circles");
    dd.Render2D(); // empties the queues

    hom::HOMItemFillGridset fill;
    hom::HOMItemPicrossGridset picross;
    hom::HOMMinigameSwapUniqueGrid unique;
    // plain and combi do hold items[0] in a cell, the others do not, and the answer is false
    // either way.
    for (const hom::HOMMinigameItemGridset* grid :
         std::initializer_list<const hom::HOMMinigameItemGridset*>{&plain, &combi, &pieces, &fill, &picross, &unique})
        EXPECT_FALSE(grid->QueryItem(items[0]));
}

} // namespace
