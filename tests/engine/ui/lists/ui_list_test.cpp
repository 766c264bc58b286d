// The list widget: gaps, the grid's column count, measured cells, inserting,
// sorting, selecting by clicks, columns, the rows that fit and the bars
// that follow them, drawing with its callbacks, and its layout keys.
#include "engine/ui/lists/ui_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/script/lua_readers.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/utf.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

using ui::UIListWidget;

// Rows are 40 pixels (0.08) high and 5 pixels (0.01) apart.
constexpr float kRow = 0.08f;
// Table never sets rowSpacing, so this constant has to equal the widget's own default gap, 5 / 500
// = 0.01. If that default changes, RowPoint aims at the wrong rows.
constexpr float kGap = 0.01f;

// The helpers depend on each other: Table fixes the row height at kRow and starts the list at the
// origin, and RowPoint works out click points from exactly that. A test that moves the list or
// changes its row height can't use RowPoint.
class ListTest : public uitest::UITest {
protected:
    // A table at the top-left corner, 500 x 250 pixels, of fixed row height.
    std::unique_ptr<UIListWidget> Table(uint32_t flags = 0)
    {
        // With the fixed height flag rows take their height from rowHeight and not from their
        // content, which lets the tests know where each row lies.
        auto list = std::make_unique<UIListWidget>(nullptr, "", UIListWidget::kTable,
                                                   flags | UIListWidget::kFixedRowHeight);
        list->Init("List", math::Vec2(), math::Vec2(0.5f, 0.5f));
        list->rowHeight = kRow;
        return list;
    }
    static std::vector<std::string> Texts(UIListWidget& list)
    {
        std::vector<std::string> texts;
        // This walks the stored rows, so a header shows up as well: it is rows[0] and has empty
        // text, which is why some expected lists begin with "".
        for (const auto& row : list.rows)
            texts.push_back(util::WideToUtf8(row->text));
        return texts;
    }
    // The middle of data row `row` when nothing is scrolled.
    static math::Vec2 RowPoint(int32_t row, bool header = false)
    {
        // The point is the middle of the row plus the gaps above it. Row 2 without a header gives
        // 2.5 x 0.08 + 2 x 0.01 = 0.22; row 0 under a header gives 1.5 x 0.08 + 0.01 = 0.13.
        return math::Vec2(0.1f, (static_cast<float>(row + (header ? 1 : 0)) + 0.5f) * kRow +
                                    static_cast<float>(row + (header ? 1 : 0)) * kGap);
    }
};

TEST_F(ListTest, GapsAreFivePixelsEachWay)
{
    UIListWidget list;
    // Sizes are shares of the screen, so the same five pixels give a different number on each
    // axis.
    EXPECT_FLOAT_EQ(list.columnSpacing, 5.0f / uitest::kScreenW);
    EXPECT_FLOAT_EQ(list.rowSpacing, 5.0f / uitest::kScreenH);
}

TEST_F(ListTest, AGridOfFixedCellsFitsTheColumnsWithRoomToSpare)
{
    struct Case {
        float width; // pixels
        int32_t columns;
    };
    // 30-wide cells 5 apart: three fill 100 exactly, which does not count.
    for (const Case& c : {Case{100, 2}, Case{101, 3}, Case{64, 1}, Case{10, 1}}) {
        UIListWidget grid(nullptr, "", UIListWidget::kGrid, UIListWidget::kFixedWidths | UIListWidget::kFixedRowHeight);
        grid.Init("Grid", math::Vec2(), Px(c.width, 200));
        // A grid has one column entry whose width serves for every cell; how many cells stand side
        // by side is worked out from the widget's width.
        grid.columns[0].width = Px(30, 0).x;
        grid.columnSpacing = Px(5, 0).x;
        grid.rowHeight = Px(0, 20).y;
        for (int32_t i = 0; i < 5; ++i)
            grid.AddItem("X", -1);
        // For 64 pixels two cells need 30 + 5 + 30 = 65, so one column is left. At 10 not even one
        // cell fits, yet the count stays at 1, so dividing by it remains possible.
        EXPECT_EQ(grid.GetColumnCount(), c.columns) << c.width;
        // Grid rows are the items divided by the columns, rounded up: 5 items make 3 rows of two,
        // 2 rows of three or 5 rows of one.
        EXPECT_EQ(grid.GetRowCount(), (5 + c.columns - 1) / c.columns) << c.width;
        // Data rows are the added items, not the lines of the grid, so this count doesn't change
        // with the width.
        EXPECT_EQ(grid.GetDataRowCount(), 5);
    }
}

TEST_F(ListTest, TextBesideAnIconMakesTheCellTwiceTheIconWhenNarrower)
{
    AddPicture("icon.png", 40, 40);
    for (int32_t placement : {UIListWidget::kTextRight, UIListWidget::kTextLeft}) {
        UIListWidget list(nullptr, "", UIListWidget::kTable, UIListWidget::kFixedWidths);
        list.Init("Icons", math::Vec2(), math::Vec2(0.5f, 0.5f));
        list.textPlacement = placement;
        list.InsertItem(u"A", "icon.png", math::Vec2(), 0); // text 10 + 2 x 5 pixels wide
        // The text needs only 20 pixels, but its half is widened to match the 40 of the icon,
        // hence 40 + 40 = 80 on either side.
        EXPECT_NEAR(list.GetColumnWidth(0), Px(80, 0).x, 1e-6f) << placement;
        EXPECT_NEAR(list.GetRowHeight(0, false), Px(0, 40).y, 1e-6f);
    }
}

TEST_F(ListTest, InsertingPlacesRowsAtTheIndexTheTopOrInOrder)
{
    auto list = Table(UIListWidget::kColumnHeaders);
    list->UpdateLayout(true); // the header row
    list->AddItem("b", -1);
    list->AddItem("d", -1); // no sorting: at the top, after the header
    // The header stays at rows[0] even though both items ask for the top: "d" pushes "b" down but
    // goes in behind the header.
    EXPECT_EQ(Texts(*list), (std::vector<std::string>{"", "d", "b"}));
    // The returned index counts data rows only. "e" lands in rows[3], behind the header, "d" and
    // "b", and is reported as 2.
    EXPECT_EQ(list->AddItem("e", 99), 2); // past the end: appended
    EXPECT_EQ(list->AddItem("a", 1), 1);
    EXPECT_EQ(Texts(*list), (std::vector<std::string>{"", "d", "a", "b", "e"}));
    // Turning the flag on does not reorder what is already there: the rows stay d, a, b, e. The
    // next insert therefore compares against an unsorted list and stops at "d", the first row that
    // "c" is below.
    list->flags |= UIListWidget::kCanSort;
    // Before the first row it compares below, not where the order would be.
    EXPECT_EQ(list->AddItem("c", -1), 0);
    EXPECT_EQ(Texts(*list), (std::vector<std::string>{"", "c", "d", "a", "b", "e"}));
    // With the third argument true the index counts the header too, so 0 is the header itself;
    // without it 0 is the first data row.
    EXPECT_EQ(list->GetItem(0, 0, true), list->rows.front().get());
    EXPECT_EQ(list->GetItem(0, 0), list->rows[1].get());
    EXPECT_EQ(list->GetItem(9, 0), nullptr);
}

TEST_F(ListTest, SortingIsStableAndKeepsTheHeaderFirst)
{
    auto list = Table(UIListWidget::kColumnHeaders | UIListWidget::kCanSort);
    list->UpdateLayout(true);
    for (const char* text : {"b1", "a1", "b2", "a2", "b3"})
        list->AddItem(text, 99);
    int32_t calls = 0;
    // By the first letter only: rows of one letter compare equal.
    list->compare.function = [](ui::UIListRow* a, ui::UIListRow* b, UIListWidget*, void* data) {
        // The lambda captures nothing, so whatever it needs reaches it through compare.data, here
        // the address of the call counter.
        ++*static_cast<int32_t*>(data);
        // Only the sign matters: 'a' against 'b' gives -1, while "b1" against "b2" gives 0 and
        // leaves their order to the stability of the sort.
        return static_cast<int32_t>(a->text[0]) - static_cast<int32_t>(b->text[0]);
    };
    list->compare.data = &calls;
    list->Sort(true);
    EXPECT_EQ(Texts(*list), (std::vector<std::string>{"", "a1", "a2", "b1", "b2", "b3"}));
    // A count above zero proves that Sort used the function set here and passed its data along.
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(list->rows.front()->header);
}

TEST_F(ListTest, AClickTogglesTheRowAndMovesASingleSelection)
{
    auto list = Table();
    for (const char* text : {"one", "two", "three"})
        list->AddItem(text, 99);
    std::vector<std::pair<std::string, bool>> clicks;
    list->onClick.function = [](ui::UIListItem* item, bool on, UIListWidget*, void* data) {
        static_cast<std::vector<std::pair<std::string, bool>>*>(data)->emplace_back(util::WideToUtf8(item->text), on);
    };
    list->onClick.data = &clicks;
    // The table has no header, so rows[i] is data row i. A selectedColumn below zero means that
    // nothing in the row is selected.
    auto selected = [&] {
        std::vector<int32_t> rows;
        for (int32_t i = 0; i < 3; ++i)
            if (list->rows[static_cast<size_t>(i)]->selectedColumn >= 0)
                rows.push_back(i);
        return rows;
    };
    EXPECT_TRUE(list->OnRelease(RowPoint(0), 0));
    EXPECT_EQ(selected(), std::vector<int32_t>{0});
    list->OnRelease(RowPoint(2), 0);
    EXPECT_EQ(selected(), std::vector<int32_t>{2});
    list->OnRelease(RowPoint(2), 0);
    EXPECT_TRUE(selected().empty());
    // Moving the selection from "one" to "three" reports only the new row. There is no {"one",
    // false} entry, so a callback that tracks the selection must drop the old row itself.
    EXPECT_EQ(clicks, (std::vector<std::pair<std::string, bool>>{{"one", true}, {"three", true}, {"three", false}}));

    list->flags |= UIListWidget::kMultiSelect;
    list->OnRelease(RowPoint(0), 0);
    list->OnRelease(RowPoint(1), 0);
    EXPECT_EQ(selected(), (std::vector<int32_t>{0, 1}));
    // A disabled row takes no click; nor does a point below the rows.
    list->rows[2]->enabled = false;
    EXPECT_FALSE(list->OnRelease(RowPoint(2), 0));
    // The three rows end at 3 x 0.08 + 2 x 0.01 = 0.26, so 0.45 is inside the widget but under its
    // last row.
    list->OnRelease(math::Vec2(0.1f, 0.45f), 0);
    EXPECT_EQ(selected(), (std::vector<int32_t>{0, 1}));
    // Three clicks came before the flag and two after it; the disabled row and the empty area
    // added none.
    EXPECT_EQ(clicks.size(), 5u);
}

TEST_F(ListTest, ColumnsAreAddedAndRemovedButNeverTheFirst)
{
    auto list = Table(UIListWidget::kColumnHeaders);
    list->AddColumn("Score");
    list->AddColumn("Time");
    // The row itself is the item of column 0, and its cells vector holds the columns after that.
    // Three columns therefore mean two cells, and column n is cells[n - 1].
    list->AddItem("Ann", -1);
    list->SetItemText("12", 0, 1);
    list->SetItemText("3:00", 0, 2);
    list->UpdateLayout(true);
    list->SetColumnTitle(1, "Score");
    EXPECT_EQ(list->GetColumnCount(), 3);
    EXPECT_EQ(list->GetColumnTitle(1), u"Score");

    // Column 0 is the row's own item and has no entry in cells to erase, so the call is refused,
    // just as it is for index 3 past the end.
    EXPECT_FALSE(list->RemoveColumn(0));
    EXPECT_FALSE(list->RemoveColumn(3));
    EXPECT_EQ(list->GetColumnCount(), 3);
    EXPECT_EQ(list->rows[1]->cells.size(), 2u);
    EXPECT_TRUE(list->RemoveColumn(1));
    EXPECT_EQ(list->GetColumnCount(), 2);
    ASSERT_EQ(list->rows[1]->cells.size(), 1u);
    // The cells behind a removed column move up by one: "3:00" was column 2 and is now column 1,
    // at cells[0].
    EXPECT_EQ(list->rows[1]->cells[0].text, u"3:00");
    EXPECT_TRUE(list->RemoveColumn(-1)); // the last
    EXPECT_EQ(list->GetColumnCount(), 1);
    EXPECT_TRUE(list->rows[1]->cells.empty());
    // A cell out of range is the row's own item, a row out of range nothing.
    EXPECT_EQ(list->GetItem(0, 5), list->rows[1].get());
    EXPECT_EQ(list->GetItemData(4, 0), nullptr);
}

TEST_F(ListTest, RowsThatFitAndTheBarsThatFollowThem)
{
    auto list = Table(UIListWidget::kCanScrollVert | UIListWidget::kHideControls);
    auto bar = std::make_unique<ui::UIVerSlider>();
    bar->Init("Bar", math::Vec2(0.5f, 0.0f), math::Vec2(0.02f, 0.5f));
    // The list only borrows the bar; the unique_ptr in this test owns it.
    list->vertBar = bar.get();
    for (int32_t i = 0; i < 10; ++i)
        list->AddItem("row", 99);
    // 0.5 high, 0.09 a row: 5 rows fit (5.55).
    EXPECT_EQ(list->CountVisibleRows(0), 5);
    // The tick is where the bar and the list meet: it reads the bar's value, from 0 to 1, and
    // turns it into a first row between 0 and 10 - 5 = 5.
    list->Tick(0.0f);
    EXPECT_FLOAT_EQ(bar->value, 0.0f);
    bar->SetValue(1.0f);
    list->Tick(0.0f);
    EXPECT_EQ(list->vertPos, 5);
    bar->SetValue(0.5f);
    list->Tick(0.0f);
    EXPECT_EQ(list->vertPos, 3); // floor(5 x 0.5 + 0.5)
    EXPECT_EQ(list->ScrollToBottom(), 5);

    // Hidden when all fit unscrolled, shown when rows are left below.
    list->Render(false);
    // At position 5 no row is left below, but five are hidden above, so the bar has to stay for
    // the way back.
    EXPECT_TRUE(bar->IsVisible());
    list->Clear();
    list->AddItem("only", 0);
    // The bar hides only if the list is also unscrolled, so the position is put at 0 before
    // drawing.
    list->vertPos = 0;
    list->Render(false);
    EXPECT_FALSE(bar->IsVisible());
}

TEST_F(ListTest, DrawingRunsTheCallbacksForTheRowsThatFit)
{
    auto list = Table(UIListWidget::kCanScrollVert);
    for (int32_t i = 0; i < 8; ++i)
        list->AddItem(std::to_string(i), 99);
    list->vertPos = 2;
    struct Seen {
        std::vector<std::string> rows;
        std::vector<float> tops;
        int32_t items = 0;
    } seen;
    list->rowBefore.function = [](ui::UIListRow* row, const math::Vec2& at, const math::Vec2&, UIListWidget*,
                                  void* data) {
        static_cast<Seen*>(data)->rows.push_back(util::WideToUtf8(row->text));
        static_cast<Seen*>(data)->tops.push_back(at.y);
    };
    list->rowBefore.data = &seen;
    list->itemAfter.function = [](ui::UIListItem*, const math::Vec2&, const math::Vec2&, UIListWidget*, void* data) {
        ++static_cast<Seen*>(data)->items;
    };
    list->itemAfter.data = &seen;
    list->Render(false);
    // Drawing starts at vertPos and stops after the five rows that fit, so "0", "1" and "7" get no
    // callback.
    EXPECT_EQ(seen.rows, (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    ASSERT_EQ(seen.tops.size(), 5u);
    // The list begins at y = 0, so the second row drawn starts one row and one gap down, at 0.09,
    // whatever the scroll position.
    EXPECT_NEAR(seen.tops[1], kRow + kGap, 1e-6f);
    // A table of one column has one item in each row, so the item callback runs as often as the
    // row callback.
    EXPECT_EQ(seen.items, 5);
    // What a click finds follows the scroll position.
    auto* hit = static_cast<ui::UIListRow*>(list->HitTest(RowPoint(1), false));
    ASSERT_NE(hit, nullptr);
    // The point is in the second row on screen, which is data row 2 + 1 = 3 while vertPos is 2.
    EXPECT_EQ(hit->text, u"3");
}

class ListFileTest : public uitest::ManagerTest {};

TEST_F(ListFileTest, LayoutsGiveGapsColumnsAndTitlesAndGetThemBack)
{
    // Column keys count from 1 and the C++ calls from 0, so ColumnTitle3 is read back as column 2
    // and ColumnWidth2 as column 1.
    ui::UIWidget* panel = Load("ui/lists.ui", R"lua(Panel = { Name = "Lists", Children = {
        { Name = "Scores", Type = "List", Size = { 0.5, 0.5 }, ColumnC = 3, ColumnHeaders = 1,
          ColumnTitle1 = "Name", ColumnTitle3 = "Time", ColumnAlignH2 = "right", AutoColumnWidth = 0,
          ColumnWidth2 = 0.1, VertScrollBar = "Bar", CanSort = 0 },
        { Name = "Cards", Type = "List", ListType = "GRID", Size = { 0.5, 0.5 }, RowSpacing = 0.02,
          ColumnSpacing = 0.03, DisableText = 1, TextAlignmentType = "sideways" },
        { Name = "Bar", Type = "VerSlider", Size = { 0.02, 0.5 } },
    } })lua");
    ASSERT_NE(panel, nullptr);
    auto* scores = dynamic_cast<UIListWidget*>(panel->FindChild("Scores"));
    auto* cards = dynamic_cast<UIListWidget*>(panel->FindChild("Cards"));
    ASSERT_NE(scores, nullptr);
    ASSERT_NE(cards, nullptr);
    // Without keys: 5 pixels of the height between rows, of the width between columns.
    EXPECT_FLOAT_EQ(scores->rowSpacing, 5.0f / 500.0f);
    EXPECT_FLOAT_EQ(scores->columnSpacing, 5.0f / 1000.0f);
    EXPECT_FLOAT_EQ(cards->rowSpacing, 0.02f);
    EXPECT_FLOAT_EQ(cards->columnSpacing, 0.03f);
    EXPECT_EQ(cards->listType, UIListWidget::kGrid);
    // "sideways" is no placement the list knows, and the text then goes below the icon.
    EXPECT_EQ(cards->textPlacement, UIListWidget::kTextBottom);
    EXPECT_TRUE(cards->HasFlag(UIListWidget::kDisableText | UIListWidget::kCanScrollVert));
    EXPECT_EQ(scores->GetColumnCount(), 3);
    EXPECT_EQ(scores->GetColumnTitle(0), u"Name");
    EXPECT_EQ(scores->GetColumnTitle(2), u"Time");
    EXPECT_EQ(scores->columns[1].hAlign, ui::UIText::kHRight);
    EXPECT_FLOAT_EQ(scores->GetColumnWidth(1), 0.1f);
    EXPECT_FALSE(scores->HasFlag(UIListWidget::kCanSort));

    // The bar is found on the first tick, and forgotten once it goes.
    panel->Tick(0.0f);
    ASSERT_NE(scores->vertBar, nullptr);
    panel->RemoveChild(panel->FindChild("Bar"), true);
    EXPECT_EQ(scores->vertBar, nullptr);
    // The bar is gone but its name is still set, so this tick must cope with a lookup that finds
    // nothing.
    panel->Tick(0.0f);

    uitest::LayoutTable back(uitest::SaveAsPanel(*scores));
    // The fallback passed to each getter differs from the expected value, so a key that was not
    // written fails the check.
    EXPECT_EQ(script::GetInt(back.table, "ColumnC", 0), 3);
    EXPECT_EQ(script::GetString(back.table, "ColumnTitle3", ""), "Time");
    EXPECT_EQ(script::GetString(back.table, "ColumnAlignH2", ""), "right");
    EXPECT_EQ(script::GetString(back.table, "VertScrollBar", "?"), "Bar"); // the name is kept
    EXPECT_EQ(script::GetInt(back.table, "AutoColumnWidth", 1), 0);
    EXPECT_NEAR(script::GetFloat(back.table, "RowSpacing", 0.0f), 0.01f, 1e-6f);
    uitest::LayoutTable cardsBack(uitest::SaveAsPanel(*cards));
    EXPECT_EQ(script::GetString(cardsBack.table, "ListType", ""), "grid");
    EXPECT_EQ(script::GetInt(cardsBack.table, "ColumnC", 0), 1); // a grid of automatic cells keeps its count
    EXPECT_EQ(script::GetInt(cardsBack.table, "DisableText", 0), 1);

    std::unique_ptr<ui::UIWidget> clone(scores->Clone());
    auto* copy = dynamic_cast<UIListWidget*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetColumnCount(), 3);
    EXPECT_EQ(copy->GetColumnTitle(2), u"Time");
}

} // namespace
