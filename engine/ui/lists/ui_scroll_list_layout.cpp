// The scroll list's layout: sorting, the sizes of items of their own
// sizes, counting rows and columns, the slot widgets, and binding items to
// the slots that show them.
#include <algorithm>
#include <numeric>

#include "engine/math/fit_count.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/log.h"

namespace ui {

namespace {

// Turns due flags into placed, filled slot widgets in a fixed order: sort, measure, count cells,
// rebuild slots, bind. Each stage clears its own flag and raises those of the stages that depend
// on it, so a change only has to mark the earliest stage it affects. Lists of one cell size keep a
// fixed window of slots and change the items they show, while lists with items of their own sizes
// place every item and lend slots to those in view. An item and its slot point at each other, and
// every stage that breaks a pairing has to keep both ends consistent.
constexpr float kEps = math::kEpsilon;
// Slot widgets are copies of the sample's whole tree: all slots together
// hold at most this many widgets, however many cells a layout asks to see.
constexpr uint32_t kMaxSlotWidgets = 4096;

// Rounds up, so a partly filled last line still counts: 7 items in lines of 3 give (7 + 2) / 3 = 3
// lines, and no items give 0.
int32_t CeilDiv(int32_t a, int32_t b)
{
    return b > 0 ? (a + b - 1) / b : 0;
}

// The sum of the first n entries.
float SumFirst(const std::vector<float>& values, size_t n)
{
    // An n past the end sums the whole vector, so callers may pass a cell or window count larger
    // than the grid.
    return std::accumulate(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(std::min(n, values.size())),
                           0.0f);
}

// Outside the box 0..extent on an axis, with the tolerance.
bool OutsideAxis(float at, float length, float extent)
{
    // A box that only touches an edge is outside. With extent 1 and length 0.25, places 1.0 and
    // -0.25 are outside, and -0.2 is inside.
    return at >= extent - kEps || at + length <= kEps;
}

} // namespace

// --- Cells -------------------------------------------------------------------------------

bool UIScrollList::CellSizeKnown() const
{
    return cellSize_.x >= kEps && cellSize_.y >= kEps;
}

int32_t UIScrollList::CellIndex(int32_t row, int32_t column) const
{
    // With a fixed row count, items run down the columns: in 3 rows, row 1 of column 2 is 2 * 3 +
    // 1 = 7. Otherwise they run along the rows. CellOf is the inverse and must change together
    // with this.
    if (HasFlag(kUseMaxRowCount))
        return column * static_cast<int32_t>(rows_) + row;
    return row * static_cast<int32_t>(columns_) + column;
}

// The result can still lie past the last item when the last line is only partly filled, so callers
// compare it with the item count.
int32_t UIScrollList::BoundedCellIndex(int32_t row, int32_t column) const
{
    const auto rows = static_cast<int32_t>(rows_);
    const auto columns = static_cast<int32_t>(columns_);
    if (rows == 0 || columns == 0)
        return -1;
    if (HasFlag(kCyclic)) {
        // The remainder of a negative number is negative or zero in C++, hence the added count:
        // with 4 rows, row -1 gives (-1 + 4) % 4 = 3 and row 5 gives 1.
        row = (row % rows + rows) % rows;
        column = (column % columns + columns) % columns;
    } else if (row < 0 || row >= rows || column < 0 || column >= columns) {
        return -1;
    }
    return CellIndex(row, column);
}

UIScrollList::Cell UIScrollList::CellOf(int32_t index) const
{
    // An empty grid has zero rows and columns. The test avoids dividing by zero and answers with
    // the first cell.
    if (HasFlag(kUseMaxRowCount))
        return rows_ > 0 ? Cell{index % static_cast<int32_t>(rows_), index / static_cast<int32_t>(rows_)} : Cell{};
    return columns_ > 0 ? Cell{index / static_cast<int32_t>(columns_), index % static_cast<int32_t>(columns_)}
                        : Cell{};
}

math::Vec2 UIScrollList::ScrollOffset() const
{
    return math::Vec2(range_.x * position_.x, range_.y * position_.y);
}

UIScrollList::Cell UIScrollList::FirstVisibleCell() const
{
    return FirstCellAt(ScrollOffset());
}

UIScrollList::Cell UIScrollList::FirstCellAt(const math::Vec2& offset) const
{
    if (!Resizable())
        return Cell{math::FitCount(offset.y, cellSize_.y + spacing_.y),
                    math::FitCount(offset.x, cellSize_.x + spacing_.x)};
    // Lines of their own sizes: the whole lines the offset passes.
    auto passed = [](const std::vector<float>& lengths, float gap, float length) {
        int32_t count = 0;
        float used = 0.0f;
        for (float line : lengths) {
            // The tolerance keeps rounding from losing a line when the offset ends exactly on its
            // edge. Heights 0.1 and 0.2 with gap 0.02 and offset 0.13: the first line uses 0.12
            // and is passed, the second would need 0.34, so the count is 1.
            if (used + line + gap > length + kEps)
                break;
            used += line + gap;
            ++count;
        }
        return count;
    };
    return Cell{passed(rowHeights_, spacing_.y, offset.y), passed(columnWidths_, spacing_.x, offset.x)};
}

math::Vec2 UIScrollList::CellOffset(const Cell& cell) const
{
    if (Resizable()) {
        // A negative cell is clamped before the cast, since it would otherwise become a huge
        // unsigned count.
        const auto columns = static_cast<size_t>(std::max(cell.column, 0));
        const auto rows = static_cast<size_t>(std::max(cell.row, 0));
        return centring_ + math::Vec2(SumFirst(columnWidths_, columns) + spacing_.x * static_cast<float>(columns),
                                      SumFirst(rowHeights_, rows) + spacing_.y * static_cast<float>(rows));
    }
    const math::Vec2 step = cellSize_ + spacing_;
    return centring_ + math::Vec2(step.x * static_cast<float>(cell.column), step.y * static_cast<float>(cell.row));
}

math::Vec2 UIScrollList::SlotPlace(int32_t windowRow, int32_t windowColumn, const Cell& first) const
{
    // One step serves all cells, so this only suits lists of one cell size. With step 0.11, gap
    // 0.01, offset 0.25 and first column 2, 0.03 is left over, and window column 0 stands at 0.01
    // - 0.03 = -0.02, partly outside the list.
    const math::Vec2 step = cellSize_ + spacing_;
    const math::Vec2 offset = ScrollOffset();
    // The part of the offset that the first visible cell does not account for.
    const math::Vec2 beyond(offset.x - step.x * static_cast<float>(first.column),
                            offset.y - step.y * static_cast<float>(first.row));
    return centring_ + spacing_ +
           math::Vec2(step.x * static_cast<float>(windowColumn), step.y * static_cast<float>(windowRow)) - beyond;
}

// --- Layout ---------------------------------------------------------------------------------

void UIScrollList::PrepareLayout()
{
    // The order matters: sorting and measuring can make the counts due, counting can make the
    // slots due, and rebuilding the slots makes binding due.
    if (sortDue_)
        Sort();
    if (Resizable())
        MeasureItems();
    if (countsDue_ && itemsAdded_)
        CountCells();
    if (slotsDue_)
        RebuildSlots();
}

void UIScrollList::UpdateLayout()
{
    // Binding comes last because it needs the counts and slots. Filling items of their own sizes
    // may raise the size and count flags again, and those wait for the next call.
    PrepareLayout();
    if (bindDue_)
        Bind();
}

void UIScrollList::Sort()
{
    sortDue_ = false;
    if (!compare_ || !HasFlag(kCanSort) || items_.size() < 2)
        return;
    // Stable: items the callback does not order keep their order.
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const std::unique_ptr<UIScrollItem>& a, const std::unique_ptr<UIScrollItem>& b) {
                         // The arguments are swapped because the callback answers whether its
                         // first value comes after its second, while the sort asks whether a comes
                         // before b. The callback must return false for equal values, as the
                         // standard sort requires a strict order.
                         return compare_(b->value, a->value, compareUser_);
                     });
    bindDue_ = true;
    // Column widths and row heights come from the items sharing a line, so a new order changes
    // them.
    if (Resizable())
        countsDue_ = true;
}

void UIScrollList::MeasureItems()
{
    const Callback& fill = callbacks_[kFill];
    // The fill callback also runs on this extra widget, which belongs to no slot, and for items
    // far out of view. Each item is measured once, until its measure flag is raised again.
    if (measuring_) {
        for (auto& item : items_) {
            if (!item->measure)
                continue;
            item->measure = false;
            if (fill.function)
                fill.function(this, measuring_.get(), item->value, fill.user);
            item->size = measuring_->GetSize();
            sizesDue_ = true;
        }
    }
    // The flag may also come from BindResizable, when a filled slot turned out to have another
    // size than the one measured.
    if (!sizesDue_)
        return;
    sizesDue_ = false;
    UpdateLineLength();
    countsDue_ = true;
}

void UIScrollList::UpdateLineLength()
{
    const bool byColumn = HasFlag(kUseMaxRowCount);
    const int32_t fixed = byColumn ? rowC : colC;
    // A given count wins over fitting, even if the items then overflow the list.
    if (fixed > 0) {
        lineLength_ = fixed;
        return;
    }
    const float extent = byColumn ? GetSize().y : GetSize().x;
    auto along = [byColumn](const UIScrollItem& item) { return byColumn ? item.size.y : item.size.x; };
    int32_t n = 0;
    float used = 0.0f;
    // The number of leading items that fit gives the upper limit: a longer first line would
    // already overflow.
    for (const auto& item : items_) {
        used += along(*item);
        if (used > extent + kEps)
            break;
        ++n;
    }
    n = std::max(n, 1);
    // A line as long as its widest item at each place must fit as well.
    std::vector<float> widest;
    // Extent 1 and widths 0.3, 0.3, 0.3, 0.5, 0.2, 0.2: three leading items fit, but the widest at
    // each place are 0.5 + 0.3 + 0.3 = 1.1. With two they are 0.3 + 0.5 = 0.8, so the line holds
    // 2. A line of one is accepted even when its item is too wide.
    while (n >= 2) {
        widest.assign(static_cast<size_t>(n), 0.0f);
        for (size_t i = 0; i < items_.size(); ++i)
            widest[i % static_cast<size_t>(n)] = std::max(widest[i % static_cast<size_t>(n)], along(*items_[i]));
        if (std::accumulate(widest.begin(), widest.end(), 0.0f) <= extent + kEps)
            break;
        --n;
    }
    lineLength_ = n;
}

void UIScrollList::CountCells()
{
    if (!CellSizeKnown())
        return; // stays due until the sample has a size
    countsDue_ = false;
    const uint32_t oldRows = visibleRows_;
    const uint32_t oldColumns = visibleColumns_;
    const auto count = static_cast<int32_t>(items_.size());
    const math::Vec2& extent = GetSize();
    const bool byColumn = HasFlag(kUseMaxRowCount);

    // At least one cell counts as visible, so a cell larger than the list still gets a slot and
    // the line length below is never zero.
    int32_t visColumns = visColC > 0 ? visColC : std::max(1, math::FitCount(extent.x, cellSize_.x));
    int32_t visRows = visRowC > 0 ? visRowC : std::max(1, math::FitCount(extent.y, cellSize_.y));
    int32_t rows = 0;
    int32_t columns = 0;
    if (byColumn) {
        rows = rowC > 0 ? rowC : (Resizable() ? lineLength_ : visRows);
        if (Resizable() && rowC <= 0)
            visRows = lineLength_;
        columns = CeilDiv(count, rows);
        rows = std::min(rows, count);
    } else {
        // Example: no given column count and 4 cells fitting across make 10 items take 3 rows.
        // With 2 items the grid becomes 1 row of 2 columns.
        columns = colC > 0 ? colC : (Resizable() ? lineLength_ : visColumns);
        if (Resizable() && colC <= 0)
            visColumns = lineLength_;
        rows = CeilDiv(count, columns);
        columns = std::min(columns, count);
    }
    // Fewer visible cells make wider gaps. In a list 1.0 wide with cells of 0.2, 5 fit, but 3
    // items leave 3 visible columns and a gap of (1.0 - 0.6) / 4 = 0.1. A given gap leaves the
    // visible count alone here.
    if (HasFlag(kAutoVisColC) && !spacingGivenX_)
        visColumns = std::min(visColumns, columns);
    if (HasFlag(kAutoVisRowC) && !spacingGivenY_)
        visRows = std::min(visRows, rows);
    if (HasFlag(kAutoVisColC) && !byColumn && count < visColumns)
        visColumns = columns = count;
    if (HasFlag(kAutoVisRowC) && byColumn && count < visRows)
        visRows = rows = count;
    rows_ = static_cast<uint32_t>(rows);
    columns_ = static_cast<uint32_t>(columns);
    // Needs rows_ and columns_ stored just above, since it finds each item's cell through them,
    // and must come before the sums below read the widths and heights.
    if (Resizable())
        UpdateSizes();

    // Gaps: spread over the list unless given; given gaps centre a grid
    // narrower than the view.
    const bool ownWidths = HasFlag(kResizableHorz);
    const bool ownHeights = HasFlag(kResizableVert);
    const float usedX = ownWidths ? SumFirst(columnWidths_, static_cast<size_t>(visColumns))
                                  : static_cast<float>(visColumns) * cellSize_.x;
    const float usedY = ownHeights ? SumFirst(rowHeights_, static_cast<size_t>(visRows))
                                   : static_cast<float>(visRows) * cellSize_.y;
    // The whole grid's length, for centring and the content size, whereas usedX and usedY cover
    // the visible cells that the gaps are spread between.
    const float gridX = ownWidths ? SumFirst(columnWidths_, columnWidths_.size())
                                  : static_cast<float>(columns) * cellSize_.x;
    const float gridY = ownHeights ? SumFirst(rowHeights_, rowHeights_.size()) : static_cast<float>(rows) * cellSize_.y;
    // Reset first because only one branch per axis sets it. A worked out gap also stands before
    // the first and after the last cell: 4 columns of 0.2 in 1.0 give 0.2 / 5 = 0.04.
    centring_ = math::Vec2();
    if (!spacingGivenX_)
        spacing_.x = ownWidths && byColumn ? 0.0f : (extent.x - usedX) / static_cast<float>(visColumns + 1);
    else if (HasFlag(kAutoVisColC) && columns < visColumns)
        centring_.x = (extent.x - gridX - spacing_.x * static_cast<float>(columns)) * 0.5f;
    if (!spacingGivenY_)
        spacing_.y = ownHeights && !byColumn ? 0.0f : (extent.y - usedY) / static_cast<float>(visRows + 1);
    else if (HasFlag(kAutoVisRowC) && rows < visRows)
        centring_.y = (extent.y - gridY - spacing_.y * static_cast<float>(rows)) * 0.5f;

    // A cell partly in view at the edge needs a slot of its own.
    if (HasFlag(kSmoothScroll)) {
        // Comes after the gaps are worked out, or the extra cell would shrink them. With 4 of 10
        // columns in view there are 5 slots across; a list whose columns all fit gets no extra
        // one.
        if (HasFlag(kCanScrollHorz) && visColumns < columns)
            ++visColumns;
        if (HasFlag(kCanScrollVert) && visRows < rows)
            ++visRows;
    }
    visibleColumns_ = static_cast<uint32_t>(std::max(visColumns, 0));
    visibleRows_ = static_cast<uint32_t>(std::max(visRows, 0));
    // A sample tree of 10 widgets allows 4096 / 10 = 409 slots. A sample larger than the whole
    // limit still counts as one slot here, though NewSlotWidget then refuses to copy it.
    const uint32_t maxSlots = std::max(kMaxSlotWidgets / SampleWidgets(), 1u);
    // Multiplied in 64 bits, as two large given counts could overflow 32 and slip under the limit.
    if (static_cast<uint64_t>(visibleColumns_) * visibleRows_ > maxSlots) {
        LOG_MSG(util::MSG_ERROR, "ui_scroll_list")
            << "Scroll list " << GetName() << " would show " << visibleColumns_ << " x " << visibleRows_
            << " cells; it shows at most " << maxSlots << "!";
        // Columns are kept before rows: with 409 slots allowed, 30 x 20 becomes 30 x 13.
        visibleColumns_ = std::min(visibleColumns_, maxSlots);
        visibleRows_ = std::max(1u, std::min(visibleRows_, maxSlots / std::max(visibleColumns_, 1u)));
    }

    // Content 2.2 long in a list of 1.0 gives a range of 1.2, so position 0.5 is an offset of 0.6.
    // Content that fits gives range 0, and the position then has no effect.
    contentSize_ = math::Vec2(spacing_.x * static_cast<float>(columns + 1) + gridX,
                              spacing_.y * static_cast<float>(rows + 1) + gridY);
    if (HasFlag(kCyclic))
        range_ = contentSize_;
    else
        range_ = math::Vec2(std::max(0.0f, contentSize_.x - extent.x), std::max(0.0f, contentSize_.y - extent.y));
    // Rebuilding copies the sample tree for every slot, so it is done only when the window's shape
    // changes; otherwise binding the existing slots again is enough.
    if (visibleRows_ != oldRows || visibleColumns_ != oldColumns)
        slotsDue_ = true;
    bindDue_ = true;
}

void UIScrollList::UpdateSizes()
{
    columnWidths_.assign(columns_, cellSize_.x);
    rowHeights_.assign(rows_, cellSize_.y);
    // Own sizes start from 0 rather than the sample's size, so a column of narrow items can be
    // narrower than the sample.
    if (HasFlag(kResizableHorz))
        std::fill(columnWidths_.begin(), columnWidths_.end(), 0.0f);
    if (HasFlag(kResizableVert))
        std::fill(rowHeights_.begin(), rowHeights_.end(), 0.0f);
    for (size_t i = 0; i < items_.size(); ++i) {
        const Cell cell = CellOf(static_cast<int32_t>(i));
        const auto row = static_cast<size_t>(cell.row);
        const auto column = static_cast<size_t>(cell.column);
        if (HasFlag(kResizableHorz) && column < columnWidths_.size())
            columnWidths_[column] = std::max(columnWidths_[column], items_[i]->size.x);
        if (HasFlag(kResizableVert) && row < rowHeights_.size())
            rowHeights_[row] = std::max(rowHeights_[row], items_[i]->size.y);
    }
}

// --- Slots -----------------------------------------------------------------------------------

uint32_t UIScrollList::SampleWidgets() const
{
    const UIWidget* sample = controls_[kSample];
    if (!sample)
        return 1;
    std::vector<UIWidget*> tree;
    sample->GetChildren(tree, true);
    // The added one is the sample itself. Together with the 1 returned without a sample, this
    // keeps the result usable as a divisor.
    return static_cast<uint32_t>(tree.size()) + 1;
}

UIWidget* UIScrollList::NewSlotWidget()
{
    UIWidget* sample = controls_[kSample];
    // Free slots count too, since their widgets are still children of the list.
    const size_t held = slots_.size() + freeSlots_.size();
    if (!sample || (held + 1) * SampleWidgets() > kMaxSlotWidgets)
        return nullptr;
    UIWidget* widget = sample->CloneTree();
    widget->Hide();
    // A refused copy has no parent to own it, so it is deleted here.
    if (!AddChild(widget)) {
        delete widget;
        return nullptr;
    }
    return widget;
}

void UIScrollList::RebuildSlots()
{
    slotsDue_ = false;
    // The slot objects are about to be destroyed, and this pointer would be left dangling.
    pressedSlot_ = nullptr;
    for (auto* list : {&slots_, &freeSlots_}) {
        for (auto& slot : *list) {
            // Reads the item through the slot, so an item must be unbound before it is freed. The
            // link is cleared only if it points back here, as another slot may show the item by
            // now.
            if (slot->item && slot->item->slot == slot.get())
                slot->item->slot = nullptr;
            RemoveChild(slot->widget, true);
        }
        list->clear();
    }
    bindDue_ = true;
    UIWidget* sample = controls_[kSample];
    if (!sample || Resizable())
        return; // items of their own sizes take slots as they come into view
    sample->Hide();
    const uint32_t count = visibleRows_ * visibleColumns_;
    for (uint32_t i = 0; i < count; ++i) {
        // May stop short of the count when the widget limit is reached; BindFixed copes with fewer
        // slots than cells.
        UIWidget* widget = NewSlotWidget();
        if (!widget)
            break;
        auto slot = std::make_unique<UIScrollSlot>();
        slot->widget = widget;
        slots_.push_back(std::move(slot));
    }
}

void UIScrollList::Unbind(UIScrollSlot& slot)
{
    if (slot.item && slot.item->slot == &slot)
        slot.item->slot = nullptr;
    slot.item = nullptr;
    slot.visible = false;
    slot.widget->Hide();
    if (!Resizable())
        return;
    // Only the owning pointer moves between the lists, so the slot's address stays valid. Since
    // slots_ shrinks here, this must not be called from a loop over slots_.
    const auto it = std::find_if(slots_.begin(), slots_.end(), [&](const auto& held) { return held.get() == &slot; });
    if (it == slots_.end())
        return;
    freeSlots_.push_back(std::move(*it));
    slots_.erase(it);
}

void UIScrollList::Fill(UIScrollSlot& slot, UIScrollItem& item)
{
    // Cleared before the callback, so a refill requested from inside it stays due. The callback
    // must not remove the item, because BindResizable still reads it and the slot afterwards.
    item.refill = false;
    const Callback& fill = callbacks_[kFill];
    if (fill.function)
        fill.function(this, slot.widget, item.value, fill.user);
}

void UIScrollList::CallItem(int32_t number, UIScrollItem* item)
{
    // The number is not range checked. An item scrolled out of view has no slot, so its callback
    // is silently skipped, even for a deselect.
    const Callback& callback = callbacks_[number];
    if (callback.function && item && item->slot && item->slot->widget)
        callback.function(this, item->slot->widget, item->value, callback.user);
}

// --- Binding ------------------------------------------------------------------------------

void UIScrollList::Bind()
{
    // Cleared first, so a binding requested by a fill callback is done in a later pass. The cache
    // rectangles come last because they read the places and visibility set by binding.
    bindDue_ = false;
    if (Resizable())
        BindResizable();
    else
        BindFixed();
    RefreshCacheRects();
}

void UIScrollList::BindFixed()
{
    if (slots_.empty())
        return;
    const Cell first = FirstVisibleCell();
    const math::Vec2& extent = GetSize();
    const auto count = static_cast<int32_t>(items_.size());
    for (uint32_t r = 0; r < visibleRows_; ++r) {
        for (uint32_t c = 0; c < visibleColumns_; ++c) {
            const size_t index = r * visibleColumns_ + c;
            // There can be fewer slots than window cells; the remaining cells are simply not
            // shown.
            if (index >= slots_.size())
                return;
            UIScrollSlot& slot = *slots_[index];
            const math::Vec2 place = SlotPlace(static_cast<int32_t>(r), static_cast<int32_t>(c), first);
            slot.visible = !OutsideAxis(place.x, cellSize_.x, extent.x) && !OutsideAxis(place.y, cellSize_.y, extent.y);
            UIScrollItem* item = nullptr;
            if (slot.visible) {
                const int32_t cell =
                    BoundedCellIndex(first.row + static_cast<int32_t>(r), first.column + static_cast<int32_t>(c));
                if (cell >= 0 && cell < count)
                    item = items_[static_cast<size_t>(cell)].get();
            }
            // An earlier slot in this pass may have taken the item already. After scrolling down a
            // row, the slot of row 0 takes the item of row 1, and the slot of row 1 must not clear
            // that new link.
            if (slot.item != item && slot.item && slot.item->slot == &slot)
                slot.item->slot = nullptr;
            slot.widget->SetVisible(item != nullptr);
            slot.widget->SetLocalPos(place);
            if (!item) {
                slot.item = nullptr;
                continue;
            }
            // Slots keep their window cell, so moving within a cell only changes places, while
            // passing into the next cell gives the slots other items and fills them again.
            const bool changed = slot.item != item;
            slot.item = item;
            item->slot = &slot;
            if (changed || item->refill)
                Fill(slot, *item);
        }
    }
}

void UIScrollList::BindResizable()
{
    const math::Vec2 offset = ScrollOffset();
    const math::Vec2& extent = GetSize();
    for (size_t i = 0; i < items_.size(); ++i) {
        UIScrollItem& item = *items_[i];
        const Cell cell = CellOf(static_cast<int32_t>(i));
        const auto column = static_cast<size_t>(cell.column);
        const auto row = static_cast<size_t>(cell.row);
        // Falls back to the sample's size while the widths and heights have not been worked out
        // for this cell.
        const float columnWidth = column < columnWidths_.size() ? columnWidths_[column] : cellSize_.x;
        const float rowHeight = row < rowHeights_.size() ? rowHeights_[row] : cellSize_.y;
        math::Vec2 at = CellOffset(cell) + spacing_ - offset;
        if (HasFlag(kCenterItemHorz))
            at.x += (columnWidth - item.size.x) * 0.5f;
        if (HasFlag(kCenterItemVert))
            at.y += (rowHeight - item.size.y) * 0.5f;
        const bool inView = !OutsideAxis(at.x, item.size.x, extent.x) && !OutsideAxis(at.y, item.size.y, extent.y);
        item.onScreen = inView;
        if (!inView) {
            // The freed slot can be reused by later items in this same pass.
            if (item.slot)
                Unbind(*item.slot);
            continue;
        }
        bool fresh = false;
        if (!item.slot) {
            std::unique_ptr<UIScrollSlot> slot;
            if (!freeSlots_.empty()) {
                slot = std::move(freeSlots_.back());
                freeSlots_.pop_back();
            } else if (UIWidget* widget = NewSlotWidget()) {
                slot = std::make_unique<UIScrollSlot>();
                slot->widget = widget;
            } else {
                // Out of widgets: the item stays hidden and is tried again at the next binding.
                continue;
            }
            slot->item = &item;
            item.slot = slot.get();
            slots_.push_back(std::move(slot));
            // A reused slot still shows its former item, so it is filled even when this item needs
            // no refill.
            fresh = true;
        }
        UIScrollSlot& slot = *item.slot;
        slot.visible = true;
        slot.widget->Show();
        slot.widget->SetLocalPos(at);
        if (!fresh && !item.refill)
            continue;
        Fill(slot, item);
        // The fill may size the widget anew: the layout follows it.
        const math::Vec2 filled = slot.widget->GetSize();
        const bool wider = !math::NearlyEqual(filled.x, item.size.x);
        const bool higher = !math::NearlyEqual(filled.y, item.size.y);
        // The items already placed keep their places until the next layout. The item's measure
        // flag is not raised, so the size found here is kept rather than measured again.
        if (wider || higher) {
            item.size = filled;
            sizesDue_ = true;
            if (wider || !HasFlag(kUseMaxRowCount))
                countsDue_ = true;
        }
    }
}

void UIScrollList::RefreshCacheRects()
{
    const math::Vec2& extent = GetSize();
    for (auto& held : slots_) {
        UIScrollSlot& slot = *held;
        UIWidget& widget = *slot.widget;
        const math::Vec2 at = widget.GetLocalPos();
        const math::Vec2& size = widget.GetSize();
        slot.visibleMin = math::Vec2(0.0f, 0.0f);
        slot.visibleMax = math::Vec2(1.0f, 1.0f);
        // Lists that move by whole cells are never clipped here, and the size test guards the
        // divisions below.
        if (!HasFlag(kSmoothScroll) || !slot.visible || size.x < kEps || size.y < kEps) {
            widget.SetRenderToTexture(false);
            continue;
        }
        // The part inside the list, as fractions of the slot.
        const math::Vec2 low(std::clamp(-at.x / size.x, 0.0f, 1.0f), std::clamp(-at.y / size.y, 0.0f, 1.0f));
        // In a list 1.0 wide, a slot 0.2 wide at -0.05 shows from 0.25 to 1, and one at 0.9 shows
        // from 0 to 0.5.
        const math::Vec2 high(std::clamp((extent.x - at.x) / size.x, 0.0f, 1.0f),
                              std::clamp((extent.y - at.y) / size.y, 0.0f, 1.0f));
        const bool whole = low.x <= kEps && low.y <= kEps && high.x >= 1.0f - kEps && high.y >= 1.0f - kEps;
        widget.SetRenderToTexture(!whole);
        if (whole)
            continue;
        widget.SetCacheRect(low, high);
        // Read back from the widget, so the slot holds the rectangle the widget actually uses.
        slot.visibleMin = widget.cacheMin;
        slot.visibleMax = widget.cacheMax;
    }
}

} // namespace ui
