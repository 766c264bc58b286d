// The scroll list: items and their deleters, counting cells, the slots
// that show them, binding as the list scrolls, smooth and whole-cell moves,
// wrapping, scrolling by itself, the wheel, selection by taps and presses,
// its controls, and its layout keys.
#include "engine/ui/lists/ui_scroll_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/script/lua_readers.h"
#include "engine/ui/lists/ui_touch_scroll.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "platform/win32/virtual_keys.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/log_capture.h"

namespace {

using ui::UIScrollList;
using ui::UIScrollSlot;

// Counts the live values of its kind.
struct Counted {
    // The counter belongs to the test and must outlive the object, because the destructor writes
    // to it. That destructor runs only if the object is deleted as a Counted and not through a
    // bare void pointer.
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() { --*alive_; }
    int* alive_;
};

class ScrollListTest : public uitest::UITest {
protected:
    ScrollListTest()
    {
        AddPicture("cell.png", 100, 50);
        root.Init("Root", math::Vec2(), math::Vec2(1.0f, 1.0f));
        auto* cell = new ui::UIWidget();
        cell->Init("Cell", math::Vec2(), math::Vec2(0.1f, 0.1f));
        cell->SetImage(ui::UIWidget::kMouseNone, "cell.png");
        root.AddChild(cell);
        // The lists store the addresses of these elements, so the vector gets its full size once
        // and must not grow after items have been added.
        values.resize(10000);
        // Each value equals its own position, so the number in a recorded fill says at once which
        // item was bound.
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<int>(i);
    }

    // A list at (0.1, 0.1) of the size, filled with the first `count`
    // values, sampling the 0.1 x 0.1 cell.
    UIScrollList& MakeList(uint32_t flags, int32_t count, math::Vec2 size = math::Vec2(0.3f, 0.3f))
    {
        auto* list = new UIScrollList(nullptr, "", flags);
        // Some tests put more than one list under the same root, and the counter gives each its
        // own name.
        list->Init("List" + std::to_string(++lists), math::Vec2(0.1f, 0.1f), size);
        root.AddChild(list);
        list->SetLocalPos(math::Vec2(0.1f, 0.1f));
        // Only the name is set here. The sample is looked up during a tick, so a new list has no
        // slots until it has been ticked.
        list->SetControlName(UIScrollList::kSample, "Cell");
        list->SetItemCallback(UIScrollList::kFill, &Fill, this);
        for (int32_t i = 0; i < count; ++i)
            list->AddItem(&values[static_cast<size_t>(i)], -1, nullptr);
        // The root owns the list, so the reference is good until RemoveChild destroys it.
        return *list;
    }
    static void Fill(UIScrollList*, ui::UIWidget* slot, void* value, void* self)
    {
        // Each call is recorded with its slot and value, so the tests can count how often slots
        // were filled as well as see with what.
        static_cast<ScrollListTest*>(self)->fills.emplace_back(slot, *static_cast<int*>(value));
    }
    // An empty slot has no value to read, so null becomes -1, a number that no element of values
    // holds.
    static int ValueOf(void* value) { return value ? *static_cast<int*>(value) : -1; }

    // Ticks until the condition holds, for at most ten simulated seconds;
    // the seconds it took.
    template <typename Done> float TickUntil(UIScrollList& list, Done done, float dt = 0.02f)
    {
        float waited = 0.0f;
        // The condition is checked before the first tick, so one that already holds returns 0. One
        // that never holds returns about 10, which fails the time checks instead of hanging the
        // test.
        while (!done() && waited < 10.0f) {
            list.Tick(dt);
            waited += dt;
        }
        return waited;
    }

    // The indices come row by row from the top left, with -1 for a slot that has no item. The
    // first entry is thus the item in the top left corner of the view.
    std::vector<int32_t> Visible(UIScrollList& list)
    {
        std::vector<int32_t> indices;
        list.GetVisibleIndices(indices, false);
        return indices;
    }

    ui::UIWidget root;
    int lists = 0;
    std::vector<int> values;
    std::vector<std::pair<ui::UIWidget*, int>> fills;
};

TEST_F(ScrollListTest, ItemsAreUniqueAndReleasedByTheirOwnDeleter)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert, 0);
    testkit::LogCapture log;
    list.AddItem(&values[1], -1, nullptr);
    // Items are told apart by their address, so adding the same pointer again is a duplicate: it
    // is logged and the list stays as it was.
    list.AddItem(&values[1], -1, nullptr);
    EXPECT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(log.Count("Trying to add an existing item! Ignored.", util::MSG_WARNING), 1);

    int alive = 0;
    list.AddItem(new Counted(&alive), -1, true); // released as a Counted
    Counted* kept = new Counted(&alive);
    list.AddItem(kept, 0, false);
    auto* taken = new Counted(&alive);
    list.AddItem(taken, -1, true);
    EXPECT_EQ(list.IndexOfValue(kept), 0);
    // Removing hands the object back to the caller, even though it was added with release. All
    // three objects are still alive, and the test has to delete this one itself.
    list.RemoveItem(list.IndexOfValue(taken)); // no deleter on removal
    EXPECT_EQ(alive, 3);
    // Clear runs the deleters of the items still in the list. "taken" has already left it and
    // "kept" was added without release, so the count drops from 3 to 2.
    list.Clear();
    EXPECT_EQ(alive, 2); // the one added with release
    EXPECT_EQ(list.ItemCount(), 0);
    delete kept;
    delete taken;
    list.AddItem(new Counted(&alive), -1, true);
    // The list reference is dead after this call; only the counter may still be looked at.
    root.RemoveChild(&list, true); // destroying runs the deleters too
    EXPECT_EQ(alive, 0);
}

// A resizable list deletes its slots when cleared; items bound to them
// go after, and must not reach back into them (a sanitized build sees it).
TEST_F(ScrollListTest, AClearedResizableListBindsItsNextItemsAfresh)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert | UIScrollList::kResizableVert, 4);
    // The tick creates the slots and binds the items to them; without it Clear would have no bound
    // items to part from their slots.
    list.Tick(0.02f);
    ASSERT_FALSE(Visible(list).empty());
    list.Clear();
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_TRUE(Visible(list).empty());
    fills.clear();
    list.AddItem(&values[7], -1, nullptr);
    list.Tick(0.02f);
    // A resizable list has slots only for the items it holds, so one item gives just {0}, with no
    // -1 entries for empty places.
    EXPECT_EQ(Visible(list), std::vector<int32_t>{0});
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back().second, 7);
}

TEST_F(ScrollListTest, SevenItemsInThreeColumnsFillThreeRows)
{
    UIScrollList& rowsFirst = MakeList(UIScrollList::kCanScrollVert, 7);
    rowsFirst.colC = 3;
    rowsFirst.Tick(0.0f);
    EXPECT_EQ(rowsFirst.ColumnCount(), 3u);
    EXPECT_EQ(rowsFirst.RowCount(), 3u);
    // The view is 0.3 each way and a cell 0.1, so 3 x 3 slots exist. Seven items leave the last
    // two without one, hence the two -1 entries below.
    EXPECT_EQ(rowsFirst.Slots().size(), 9u);
    EXPECT_EQ(Visible(rowsFirst), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, -1, -1}));
    ASSERT_NE(rowsFirst.GetItemWidget(3), nullptr);
    EXPECT_NEAR(rowsFirst.GetItemWidget(3)->GetLocalPos().y, 0.1f, 1e-5f); // second row

    // With a fixed row count the items fill each column top to bottom.
    UIScrollList& columnsFirst = MakeList(UIScrollList::kCanScrollVert | UIScrollList::kUseMaxRowCount, 7);
    columnsFirst.rowC = 3;
    columnsFirst.Tick(0.0f);
    EXPECT_EQ(columnsFirst.RowCount(), 3u);
    EXPECT_EQ(columnsFirst.ColumnCount(), 3u);
    const ui::UIWidget* fourth = columnsFirst.GetItemWidget(3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_NEAR(fourth->GetLocalPos().x, 0.1f, 1e-5f); // second column
    EXPECT_NEAR(fourth->GetLocalPos().y, 0.0f, 1e-5f); // first row
    // Slots are still listed row by row while items run down the columns, so a slot shows item
    // column x 3 + row. Column 2 of row 1 would be item 7, which does not exist, so it reads -1.
    EXPECT_EQ(Visible(columnsFirst), (std::vector<int32_t>{0, 3, 6, 1, 4, -1, 2, 5, -1}));
}

TEST_F(ScrollListTest, OnlyTheSlotsInViewExistAndDraw)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert, 1000);
    list.colC = 3;
    list.Tick(0.0f);
    EXPECT_EQ(list.Slots().size(), 9u);
    // Filling follows the slots and not the items: 1000 items cost nine calls.
    EXPECT_EQ(fills.size(), 9u);
    // Draws recorded earlier are dropped, so the count below covers this one render.
    gfx.ClearRecords();
    list.Render(false);
    size_t cellDraws = 0; // each slot draws its own image of the cell
    for (const auto& draw : gfx.draws)
        cellDraws += draw.textures[0] && draw.textures[0]->GetName() == "cell.png" ? 1 : 0;
    EXPECT_EQ(cellDraws, 9u);
    // A whole-cell step refills each slot once with its new item.
    fills.clear();
    // The step is only queued here; the tick after it moves the view and binds the new items.
    list.ScrollNextRow();
    list.Tick(0.0f);
    EXPECT_EQ(Visible(list), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Items 3 to 8 were in view before, but each now sits one row higher in another slot, so all
    // nine slots are filled again and not just the new row.
    EXPECT_EQ(fills.size(), 9u);
    fills.clear();
    list.Tick(0.0f);
    EXPECT_TRUE(fills.empty()); // nothing changed, nothing filled
    // An item whose content changed behind the same pointer looks the same to the list. Marking it
    // refills its slot and no other.
    list.MarkItemChanged(4);
    list.Tick(0.0f);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].second, 4);
}

TEST_F(ScrollListTest, ItemsInViewStayInViewWhenOthersComeOrGoBeforeThem)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert, 20);
    list.colC = 1;
    list.Tick(0.0f);
    list.ScrollTo(9, true);
    list.Tick(0.0f);
    ASSERT_EQ(ValueOf(list.GetItemData(Visible(list).front())), 8);
    // The new item shifts every index by one, so the check compares the value at the top of the
    // view and not its index. The list has to scroll by one row to keep value 8 there.
    list.AddItem(&values[100], 0, nullptr);
    list.Tick(0.0f);
    EXPECT_EQ(ValueOf(list.GetItemData(Visible(list).front())), 8);
    // Index 0 is now the added 100, so the two calls remove the values 0 and 1, and the view has
    // to follow two rows back.
    list.RemoveItem(1);
    list.RemoveItem(1);
    list.Tick(0.0f);
    EXPECT_EQ(ValueOf(list.GetItemData(Visible(list).front())), 8);
    // Items after the view move nothing.
    list.AddItem(&values[101], -1, nullptr);
    EXPECT_EQ(list.QueuedMoves(), 0u);
}

TEST_F(ScrollListTest, TheSpacingSpreadsFewColumnsOverTheWidth)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert | UIScrollList::kAutoVisColC, 2, {0.45f, 0.3f});
    list.Tick(0.0f);
    EXPECT_EQ(list.VisibleColumns(), 2u);
    // Two cells leave 0.45 - 0.2 = 0.25, shared by three gaps: before, between and after the
    // cells, about 0.083 each. The second cell thus starts after two gaps and one cell, near
    // 0.267.
    EXPECT_NEAR(list.Spacing().x, (0.45f - 0.2f) / 3.0f, 1e-6f);
    const ui::UIWidget* second = list.GetItemWidget(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->GetLocalPos().x, 2.0f * list.Spacing().x + 0.1f, 1e-5f);

    // A sample with no width counts nothing and shows nothing.
    root.FindChild("Cell")->SetSize(math::Vec2(0.0f, 0.1f));
    UIScrollList& flat = MakeList(UIScrollList::kCanScrollVert, 5);
    flat.Tick(0.0f);
    // The number of cells that fit comes from the sample's size. With a width of zero the list
    // must give up on the layout, so even the row count is 0 although there are five items.
    EXPECT_EQ(flat.RowCount(), 0u);
    EXPECT_TRUE(flat.Slots().empty());
}

TEST_F(ScrollListTest, AMoveOverTheWholeRangeTakesOneOverTheSpeed)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert | UIScrollList::kSmoothScroll, 30);
    list.colC = 3;
    // The speed is the share of the whole range covered in a second, so going from 0 to 1 at 0.5
    // takes 1 / 0.5 = 2 seconds however long the list is.
    list.scrollSpeed = 0.5f;
    list.Tick(0.0f);
    EXPECT_GT(list.ScrollRange().y, 0.0f);
    EXPECT_EQ(list.VisibleRows(), 4u); // one more for the cell partly in view
    // With false the move is queued and plays out over the ticks; with true, as in other tests
    // here, it has landed after the next tick even at zero seconds.
    list.SetVertPosition(1.0f, false);
    const float took = TickUntil(list, [&] { return list.QueuedMoves() == 0; });
    EXPECT_NEAR(took, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(list.ScrollPosition().y, 1.0f);

    // Without smooth scrolling every move lands in one tick.
    list.ClearFlag(UIScrollList::kSmoothScroll);
    list.SetVertPosition(0.0f, false);
    list.Tick(0.02f);
    // At this speed a smooth move would cover only 0.5 x 0.02 = 0.01 of the range in the tick.
    EXPECT_EQ(list.QueuedMoves(), 0u);
    EXPECT_FLOAT_EQ(list.ScrollPosition().y, 0.0f);
}

TEST_F(ScrollListTest, ASlotHalfOutsideIsClippedToItsVisibleHalf)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert | UIScrollList::kSmoothScroll, 30);
    list.colC = 3;
    // Without gaps one row is exactly 0.1 high, so moving by 0.05 cuts the cells precisely in
    // half.
    list.SetSpacing(math::Vec2(0.0f, 0.0f));
    list.Tick(0.0f);
    // Half a cell down: the top row shows its lower half, the fourth its upper.
    list.SetVertPosition(0.05f / list.ScrollRange().y, true);
    list.Tick(0.0f);
    const UIScrollSlot* top = list.Slots().front().get();
    ASSERT_TRUE(top->visible);
    ui::UIWidget& widget = *top->widget;
    // A cell that sticks out of the list is drawn through a texture, which allows just its visible
    // part to be shown. Cells wholly inside do without this, as the middle slot shows.
    EXPECT_TRUE(widget.renderToTexture);
    // The visible part is given in shares of the slot, not of the screen: 0.5 to 1 is the lower
    // half.
    EXPECT_NEAR(top->visibleMin.y, 0.5f, 1e-4f);
    EXPECT_NEAR(top->visibleMax.y, 1.0f, 1e-4f);
    const float x = widget.GetPos().x + 0.05f;
    // Hit testing follows the clipping. The cell is 0.1 high with its upper 0.05 hidden, so 0.02
    // down misses and 0.08 down hits.
    EXPECT_FALSE(widget.ContainsPoint(math::Vec2(x, widget.GetPos().y + 0.02f)));
    EXPECT_TRUE(widget.ContainsPoint(math::Vec2(x, widget.GetPos().y + 0.08f)));
    // Slots run row by row with three in each, so index 4 is the middle one of the second row.
    const UIScrollSlot* middle = list.Slots()[4].get();
    EXPECT_FALSE(middle->widget->renderToTexture); // wholly inside
    EXPECT_NEAR(list.Slots().back()->visibleMax.y, 0.5f, 1e-4f);
}

TEST_F(ScrollListTest, ACyclicListWrapsWhereAnotherStops)
{
    const uint32_t sideways = UIScrollList::kCanScrollHorz | UIScrollList::kUseMaxRowCount;
    for (const bool cyclic : {true, false}) {
        SCOPED_TRACE(cyclic ? "cyclic" : "not cyclic");
        UIScrollList& list = MakeList(sideways | (cyclic ? UIScrollList::kCyclic : 0u), 5, {0.3f, 0.1f});
        // One fixed row turns the five items into five columns, of which the 0.3 wide view shows
        // three.
        list.rowC = 1;
        list.Tick(0.0f);
        ASSERT_EQ(list.ColumnCount(), 5u);
        std::vector<int32_t> firsts;
        for (int32_t step = 0; step < 5; ++step) {
            list.ScrollNextColumn();
            list.Tick(0.02f);
            firsts.push_back(Visible(list).front());
        }
        if (cyclic)
            EXPECT_EQ(firsts, (std::vector<int32_t>{1, 2, 3, 4, 0}));
        else
            EXPECT_EQ(firsts, (std::vector<int32_t>{1, 2, 2, 2, 2}));
        if (cyclic) {
            EXPECT_EQ(Visible(list), (std::vector<int32_t>{0, 1, 2}));
        }
        // Each pass removes its list, so the second one runs without the first still in the root.
        root.RemoveChild(&list, true);
    }
}

TEST_F(ScrollListTest, AnIdleListStepsByItselfAndWaitsAgainAfterTheUser)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert, 30);
    list.colC = 3;
    list.SetAutoscrollTime(3.0f);
    list.Tick(0.0f);
    // Three columns make item / 3 the row: a top left item of 6 is row 2.
    auto firstRow = [&] { return Visible(list).front() / 3; };
    const float first = TickUntil(list, [&] { return firstRow() == 1; }, 0.1f);
    EXPECT_NEAR(first, 3.1f, 0.15f); // the step is queued as the wait runs out
    const float second = TickUntil(list, [&] { return firstRow() == 2; }, 0.1f);
    EXPECT_NEAR(second, 3.0f, 0.15f);
    // The user's own step restarts the wait.
    list.Tick(1.5f);
    list.ScrollNextRow();
    // Half of the three seconds had passed before the user's step. Had the wait not restarted, the
    // next step would come about 1.4 seconds later and not after the 3.1 expected below.
    list.Tick(0.1f);
    EXPECT_EQ(firstRow(), 3);
    const float after = TickUntil(list, [&] { return firstRow() == 4; }, 0.1f);
    EXPECT_NEAR(after, 3.1f, 0.15f);
}

TEST_F(ScrollListTest, TheWheelStepsAndControlTurnsItSideways)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert | UIScrollList::kCanScrollHorz |
                                      UIScrollList::kUseMouseWheel,
                                  100);
    // A hundred items in ten columns are larger than the view both ways. One row is an index step
    // of 10 and one column a step of 1, so the top left index tells which way the list moved.
    list.colC = 10;
    list.Tick(0.0f);
    const math::Vec2 inside(0.2f, 0.2f);
    list.OnWheel(-1, inside);
    list.Tick(0.0f);
    EXPECT_EQ(Visible(list).front(), 10); // a row down
    input::Keyboard::Instance().KeyDown(platform::VK_CONTROL);
    list.OnWheel(-1, inside);
    list.Tick(0.0f);
    // The keyboard is one shared object, so the key has to be released here; if it stayed down,
    // the next wheel turn would go sideways too.
    input::Keyboard::Instance().KeyUp(platform::VK_CONTROL);
    EXPECT_EQ(Visible(list).front(), 11); // a column right
    list.OnWheel(1, inside);
    list.Tick(0.0f);
    // The turn up takes 11 - 10 = 1: the row goes back while the column reached with the control
    // key stays.
    EXPECT_EQ(Visible(list).front(), 1); // back up
}

TEST_F(ScrollListTest, ScrollingToAnItemBringsItIntoView)
{
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert | UIScrollList::kSmoothScroll, 30);
    list.colC = 3;
    list.Tick(0.0f);
    list.ScrollTo(20, true); // row 6: the last row wholly in view
    list.Tick(0.0f);
    // The view moves no further than it must: with three rows shown, row 6 at the bottom puts row
    // 4 at the top, and 4 x 3 = 12.
    EXPECT_EQ(Visible(list).front(), 12);
    list.ScrollTo(4, true); // row 1: the first row in view
    list.Tick(0.0f);
    EXPECT_EQ(Visible(list).front(), 3);
    list.ScrollTo(5, true); // in view already
    list.Tick(0.0f);
    EXPECT_EQ(Visible(list).front(), 3);
    math::Vec2 at, size;
    EXPECT_TRUE(list.GetItemScreenPos(&values[5], false, at, size));
    // Item 5 is in row 1, column 2, and row 1 is at the top of the view. Three cells fill the
    // width without gaps, so x is the list's 0.1 plus two cells.
    EXPECT_NEAR(at.x, 0.1f + 0.2f, 1e-5f);
    EXPECT_NEAR(at.y, 0.1f, 1e-5f);
    // Item 29 is in the last row, outside the view, and the call says so by returning false.
    EXPECT_FALSE(list.GetItemScreenPos(&values[29], false, at, size));
}

// Selection records: callback number and value.
struct Selections {
    static void Select(UIScrollList*, ui::UIWidget*, void* value, void* self)
    {
        static_cast<Selections*>(self)->seen.emplace_back(1, *static_cast<int*>(value));
    }
    static void Deselect(UIScrollList*, ui::UIWidget*, void* value, void* self)
    {
        static_cast<Selections*>(self)->seen.emplace_back(2, *static_cast<int*>(value));
    }
    std::vector<std::pair<int, int>> seen;
};

TEST_F(ScrollListTest, TapsSelectAndDragsOfTheTouchScrollDoNot)
{
    auto* touch = new ui::UITouchScroll();
    touch->Init("Touch", math::Vec2(0.1f, 0.1f), math::Vec2(0.3f, 0.3f));
    root.AddChild(touch);
    UIScrollList& list = MakeList(UIScrollList::kCanScrollVert, 30);
    list.colC = 3;
    Selections selections;
    list.SetItemCallback(UIScrollList::kSelect, &Selections::Select, &selections);
    list.SetItemCallback(UIScrollList::kDeselect, &Selections::Deselect, &selections);
    list.Tick(0.0f);
    const math::Vec2 item4(0.25f, 0.25f); // the middle of the second row and column

    // Without a touch scroll any release on the pressed item selects it.
    list.OnPress(item4, 0);
    // The release is 0.04 to the right, at x = 0.29, which is still on the same cell, as that
    // spans 0.2 to 0.3.
    list.OnRelease(item4 + math::Vec2(0.04f, 0.0f), 0);
    EXPECT_EQ(selections.seen, (std::vector<std::pair<int, int>>{{1, 4}}));

    list.SetControlName(UIScrollList::kTouchScroll, "Touch");
    list.Tick(0.0f);
    ASSERT_EQ(list.GetControl(UIScrollList::kTouchScroll), touch);
    // Finding the touch scroll ties the two together: the list keeps it as a control and sets
    // itself as its content.
    EXPECT_EQ(touch->content, &list);
    selections.seen.clear();
    list.OnPress(item4, 0);
    // Moving 0.003 on both axes is about 0.0042 in a straight line, so it stays under the limit
    // however the distance is measured.
    list.OnRelease(item4 + math::Vec2(0.003f, 0.003f), 0); // within 0.005: a tap
    list.OnPress(item4, 0);
    list.OnRelease(item4 + math::Vec2(0.0f, 0.006f), 0); // more: a drag
    EXPECT_EQ(selections.seen, (std::vector<std::pair<int, int>>{{1, 4}}));
    list.SelectItem(5);
    // SelectItem reports the old item's deselection first and the new selection after it, so a
    // handler never sees two items selected here.
    EXPECT_EQ(selections.seen, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {1, 5}}));
    EXPECT_EQ(list.GetSelectedIndex(), 5);

    // Pressing selects at once when asked; the release then deselects.
    selections.seen.clear();
    list.SetFlag(UIScrollList::kSelectOnMouseDown);
    list.Tick(0.0f);
    list.OnPress(item4, 0);
    // The press reports only the new item 4. Unlike SelectItem above, it sends no deselect for
    // item 5, which was selected until now.
    EXPECT_EQ(selections.seen, (std::vector<std::pair<int, int>>{{1, 4}}));
    list.OnRelease(item4, 0);
    EXPECT_EQ(selections.seen, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}}));
    root.RemoveChild(&list, true);
    // The touch scroll outlives the list here, so the list has to take itself out of content when
    // it is destroyed.
    EXPECT_EQ(touch->content, nullptr);
}

class ScrollListFileTest : public uitest::ManagerTest {
protected:
    ScrollListFileTest() { AddPicture("cell.png", 100, 50); }
};

TEST_F(ScrollListFileTest, LayoutsNameTheControlsAndGetTheKeysBack)
{
    ui::UIWidget* panel = Load("ui/album.ui", R"lua(Panel = { Name = "Album", Size = { 1, 1 }, Children = {
        { Name = "Photo", Size = { 0.1, 0.1 }, MouseOff = "cell.png" },
        { Name = "Photos", Type = "ScrollList", Pos = { 0.1, 0.1 }, Size = { 0.3, 0.3 }, CanScrollVert = 1,
          UseMaxRowCount = 1, ColC = 3, AutoscrollTime = 4, SpacingY = 0.02, Sample = "Photo",
          VertScrollBar = "Bar", VertNextBtn = "Down", VertPrevBtn = "Up", HorzScrollBar = "Bar",
          TouchScroll = "Drag" },
        { Name = "Bar", Type = "VerSlider", Pos = { 0.45, 0.1 }, Size = { 0.02, 0.3 } },
        { Name = "Down", Pos = { 0.5, 0.1 }, Size = { 0.05, 0.05 } },
        { Name = "Up", Pos = { 0.5, 0.2 }, Size = { 0.05, 0.05 } },
        { Name = "Drag", Type = "Widget", Pos = { 0.1, 0.1 }, Size = { 0.3, 0.3 } },
    } })lua");
    ASSERT_NE(panel, nullptr);
    auto* list = dynamic_cast<UIScrollList*>(panel->FindChild("Photos"));
    ASSERT_NE(list, nullptr);
    // Scrolling only down: items fill rows; the speed and flags take the layout's defaults.
    EXPECT_FALSE(list->HasFlag(UIScrollList::kUseMaxRowCount));
    EXPECT_TRUE(list->HasFlag(UIScrollList::kSmoothScroll | UIScrollList::kHideControls | UIScrollList::kCanSort));
    EXPECT_FLOAT_EQ(list->scrollSpeed, 0.5f);
    EXPECT_FLOAT_EQ(list->AutoscrollTime(), 4.0f);
    // The vector has its full size before any address is taken. All twelve values are zero, but
    // their addresses differ, so none counts as a duplicate, and in three columns they make four
    // rows, one more than fits.
    std::vector<int> values(12);
    for (int& value : values)
        list->AddItem(&value, -1, nullptr);
    panel->Tick(0.0f);
    EXPECT_EQ(list->GetControl(UIScrollList::kSample), panel->FindChild("Photo"));
    EXPECT_EQ(list->GetControl(UIScrollList::kVertScrollBar), panel->FindChild("Bar"));
    EXPECT_EQ(list->GetControl(UIScrollList::kHorzScrollBar), nullptr); // it does not scroll sideways
    EXPECT_EQ(list->GetControl(UIScrollList::kTouchScroll), nullptr);   // not a touch scroll
    // The sample only serves as the pattern for the slots, so the list hides the original once it
    // has found it.
    EXPECT_FALSE(panel->FindChild("Photo")->IsVisible());
    EXPECT_NEAR(list->Spacing().y, 0.02f, 1e-6f);

    // The step buttons step; the bar follows.
    ui::UIWidget* down = panel->FindChild("Down");
    ui::UIWidget* up = panel->FindChild("Up");
    EXPECT_TRUE(up->IsVisible() == false && down->IsVisible()); // nothing above yet
    // The point lies inside the Down button, which covers 0.5 to 0.55 across and 0.1 to 0.15 down.
    Click(0.52f, 0.12f);
    float waited = 0.0f;
    // Smooth scrolling is on by default in a layout, so the step takes several ticks. The time
    // limit keeps a move that never ends from hanging the test.
    while (list->QueuedMoves() > 0 && waited < 10.0f) {
        panel->Tick(0.05f);
        waited += 0.05f;
    }
    EXPECT_GT(list->ScrollPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<ui::UISliderBase*>(panel->FindChild("Bar"))->value, list->ScrollPosition().y);
    EXPECT_TRUE(up->IsVisible());

    // Written back: the keys, without the slots.
    const std::string written = uitest::SaveAsPanel(*list);
    uitest::LayoutTable back(written);
    EXPECT_EQ(script::GetString(back.table, "Sample", ""), "Photo");
    EXPECT_EQ(script::GetString(back.table, "VertNextBtn", ""), "Down");
    // The layout did name a horizontal bar, but this list does not scroll sideways, so the name
    // was dropped and is not written back.
    EXPECT_TRUE(script::GetField(back.table, "HorzScrollBar").IsNil());
    EXPECT_FLOAT_EQ(script::GetFloat(back.table, "AutoscrollTime", 0.0f), 4.0f);
    // Only SpacingY was set in the layout; an axis without a set gap is left out when saving.
    EXPECT_TRUE(script::GetField(back.table, "SpacingX").IsNil());
    // The slots are widgets the list makes for itself, and saving them would add them as children
    // on the next load.
    EXPECT_TRUE(script::GetField(back.table, "Children").IsNil());
    const std::vector<std::string> keys = uitest::WrittenKeys(written);
    const auto type = std::find(keys.begin(), keys.end(), "Type");
    ASSERT_NE(type, keys.end());
    // The order of the keys in the file is checked as well: these seven must come straight after
    // Type.
    EXPECT_EQ(std::vector<std::string>(type + 1, type + 8),
              (std::vector<std::string>{"RowC", "ColC", "VisRowC", "VisColC", "ScrollSpeed", "MouseWheelSpeed",
                                        "AutoscrollTime"}));
    EXPECT_EQ(keys.back(), "Cyclic");

    // A control that goes is forgotten.
    panel->RemoveChild(panel->FindChild("Bar"), true);
    EXPECT_EQ(list->GetControl(UIScrollList::kVertScrollBar), nullptr);
    // Ticking once more shows that the list carries on with its bar destroyed.
    panel->Tick(0.05f);
}

TEST_F(ScrollListFileTest, TheFactoryMakesTheListKindsByTypeName)
{
    // The kind numbers are written out here and not taken from the classes, so renumbering a kind
    // fails this test.
    const struct {
        const char* type;
        int32_t kind;
    } kinds[] = {
        {"Progress", 2}, {"slider", 3}, {"VerSlider", 4}, {"DROPDOWN", 5},
        {"List", 18},    {"ScrollList", 22}, {"TouchScroll", 23},
    };
    for (const auto& k : kinds) {
        std::unique_ptr<ui::UIWidget> widget(manager.CreateByType(nullptr, k.type));
        EXPECT_EQ(widget->GetKind(), k.kind) << k.type;
        // Type names are matched without regard to case, as "slider" and "DROPDOWN" show, so the
        // way back from number to name is compared in the same manner.
        EXPECT_STRCASEEQ(ui::UIManager::KindName(k.kind), k.type);
    }
}

} // namespace
