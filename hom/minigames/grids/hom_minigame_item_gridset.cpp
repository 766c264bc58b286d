/*
 * Keeps an array of cells, row after row, over the scene and ties room items to them by position.
 * BuildFromItems and FitToItems measure the items to get Offset, extent and pitch, allocate the
 * cells and let AddItems file the items; the editable grid's SetItemAt fills one cell at a time
 * instead. Offset and pitch must be set before a point can be turned into a cell. Calls that take
 * an item look up its cell first, and the rules read that cell's value, properties and correct
 * flag. Changing the offset, cell size or spacing moves the items too, so that positions and cells
 * keep agreeing.
 */
#include "hom/minigames/grids/hom_minigame_item_gridset.h"

#include <algorithm>
#include <cmath>

#include "engine/num/hash_string.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_gridset";
constexpr float kSmallest = 0.00001f;

// The flag is turned round: asking for the start position calls GetPos(false), while GetPos(true)
// is what the rest of this code reads.
math::Vec2 PositionOf(const HOMItem* item, bool start) { return item->GetPos(!start); }

// "name[value]" pieces separated by ',' or '|'; pieces of another form are left out.
std::vector<GridProperty> ParseProperties(const std::string& text)
{
    std::vector<GridProperty> out;
    size_t at = 0;
    // The last piece ends at the text's size, which puts the next start one past it and ends the
    // loop: "a[3],b[5]" has 9 characters, so the starts are 0, 5 and 10.
    while (at <= text.size()) {
        const size_t end = std::min(text.find_first_of(",|", at), text.size());
        const std::string piece = text.substr(at, end - at);
        const size_t open = piece.find('[');
        const size_t close = piece.rfind(']');
        // Needs a name before the bracket and at least one character inside it, so "[3]" and "a[]"
        // are left out.
        if (open != std::string::npos && close != std::string::npos && close > open + 1 && open > 0) {
            char* stop = nullptr;
            const std::string number = piece.substr(open + 1, close - open - 1);
            const long value = std::strtol(number.c_str(), &stop, 10);
            // The number must be used up to its end: "a[3x]" stops at the x and is dropped.
            if (stop && *stop == '\0') {
                const std::string name = piece.substr(0, open);
                out.push_back({name, static_cast<int32_t>(num::HashString(name, true)), static_cast<int32_t>(value)});
            }
        }
        at = end + 1;
    }
    return out;
}

// The cell index of one coordinate, toward zero; false on a pitch of 0.
bool AxisCell(float point, float origin, float step, int32_t& out)
{
    if (step == 0.0f)
        return false;
    const float cell = (point - origin) / step;
    // Casting a float outside the int32_t range is undefined, so this test must come before the
    // cast. 2147483647.0f rounds up to 2147483648, hence the >= at the upper end.
    if (!std::isfinite(cell) || cell <= -2147483648.0f || cell >= 2147483647.0f)
        return false;
    out = static_cast<int32_t>(cell);
    return true;
}

} // namespace

// The coordinates go to 0 as well, so whoever fills the cell again must write its column and row,
// as AddItems and SetItemAt do; GetNeighbour and CellToPoint callers rely on them.
void GridCell::Empty()
{
    item = nullptr;
    value = 0;
    data = nullptr;
    correct = locked = reserved = false;
    column = row = 0;
}

// A direction outside 0 to 3 gives 2, the same answer as for 0.
int32_t OppositeDirection(int32_t direction)
{
    switch (direction) {
    case 0:
        return 2;
    case 1:
        return 3;
    case 2:
        return 0;
    case 3:
        return 1;
    default:
        return 2;
    }
}

// --- Building -------------------------------------------------------------------------------------

void HOMMinigameItemGridset::Allocate() { cells = std::make_unique<GridCell[]>(static_cast<size_t>(Width) * Height); }

// Cells lie row after row: with Width 4, column 1 of row 2 is index 1 + 2 * 4 = 9. Unlike GetCell
// this also returns unoccupied cells, and null only outside the grid or before allocation.
GridCell* HOMMinigameItemGridset::CellAt(int32_t column, int32_t row) const
{
    if (!cells || column < 0 || row < 0 || column >= Width || row >= Height)
        return nullptr;
    return &cells[static_cast<size_t>(column) + static_cast<size_t>(row) * Width];
}

bool HOMMinigameItemGridset::BuildFromItems(const std::vector<HOMItem*>& items, int32_t columns, int32_t rows,
                                            bool useStartPositions)
{
    // Clearing comes before the checks, so a refused build leaves an empty grid and not the
    // previous one.
    Clear();
    if (items.empty() || columns < 1 || rows < 1)
        return false;
    Width = columns;
    Height = rows;
    // The bounds start reversed so that the first item replaces both, which holds for positions
    // between 0 and 1.
    math::Vec2 low{1.0f, 1.0f};
    math::Vec2 high{0.0f, 0.0f};
    for (const HOMItem* item : items) {
        if (!item)
            continue;
        const math::Vec2 p = PositionOf(item, useStartPositions);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const math::Vec2 span = high - low;
    // Positions mark cell origins, so n columns have n - 1 steps between them. Items from x 0.2 to
    // 0.8 in 4 columns give a pitch of 0.6 / 3 = 0.2 and, with the last cell's own width added, an
    // extent of 0.8. A single column or row takes the whole span, which avoids dividing by 0.
    pitch = {Width < 2 ? span.x : span.x / static_cast<float>(Width - 1),
             Height < 2 ? span.y : span.y / static_cast<float>(Height - 1)};
    extent = span + pitch;
    Offset = low;
    Allocate();
    // Must come last: AddItems finds cells through Offset, pitch and the counts set above. With no
    // rejected list, items that fall outside are dropped without notice.
    AddItems(items, nullptr);
    return true;
}

// Starts over with default cells and carries nothing across, unlike GrowTo. Offset, pitch and
// extent stay as they were, and a count below 1 leaves the grid untouched.
bool HOMMinigameItemGridset::Resize(int32_t columns, int32_t rows)
{
    if (columns < 1 || rows < 1)
        return false;
    Width = columns;
    Height = rows;
    Allocate();
    return true;
}

bool HOMMinigameItemGridset::FitToItems(const std::vector<HOMItem*>& items, int32_t columns, int32_t rows,
                                        bool useStartPositions)
{
    Clear();
    if (items.empty())
        return false;
    math::Vec2 low{1.0f, 1.0f};
    math::Vec2 high{0.0f, 0.0f};
    math::Vec2 largest{0.0f, 0.0f};
    for (const HOMItem* item : items) {
        if (!item)
            continue;
        const math::Vec2 p = PositionOf(item, useStartPositions);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        // Here the far edge includes the item's size, so the extent covers whole rectangles and is
        // divided by the full count below, not by one less as in BuildFromItems.
        high = {std::max(high.x, p.x + item->size.x), std::max(high.y, p.y + item->size.y)};
        largest = {std::max(largest.x, item->size.x), std::max(largest.y, item->size.y)};
    }
    Offset = low;
    extent = high - low;
    // Written as a negated comparison so that a NaN extent is refused too. The cells are already
    // gone by then, and Offset and extent already hold the new values.
    if (!(extent.x > 0.0f) || !(extent.y > 0.0f))
        return false;
    // Items without size give at least one column and row.
    const auto count = [](float span, float size) {
        // The added one covers the remainder: an extent of 1.0 with a largest item of 0.3 gives
        // floor(3.33) + 1 = 4 columns and so a pitch of 0.25. The limit keeps a tiny size from
        // pushing the cast out of range.
        const float n = size > 0.0f ? std::floor(span / size) : 0.0f;
        return n < 1e6f ? static_cast<int32_t>(n) + 1 : 1000001;
    };
    Width = columns >= 1 ? columns : count(extent.x, largest.x);
    Height = rows >= 1 ? rows : count(extent.y, largest.y);
    pitch = {extent.x / static_cast<float>(Width), extent.y / static_cast<float>(Height)};
    Allocate();
    AddItems(items, nullptr);
    return true;
}

// Counts of 0 make CellAt and PointToCell refuse every index. Offset, pitch, extent and Spacing
// survive.
void HOMMinigameItemGridset::Clear()
{
    cells.reset();
    Width = Height = 0;
}

void HOMMinigameItemGridset::AddItems(const std::vector<HOMItem*>& items, std::vector<HOMItem*>* rejected)
{
    // The items replace the earlier contents; they are not added to them.
    for (int32_t i = 0; cells && i < Width * Height; ++i)
        cells[i].Empty();
    for (HOMItem* item : items) {
        int32_t column = 0;
        int32_t row = 0;
        // A null entry also goes to the rejected list, so its reader must expect nulls there.
        if (!item || !GetItemCell(item, column, row)) {
            if (rejected)
                rejected->push_back(item);
            continue;
        }
        GridCell* cell = CellAt(column, row);
        // The first item in list order keeps the cell. A later one is only logged and does not
        // reach the rejected list.
        if (cell->item) {
            LOG_MSG(util::MSG_ERROR, kLog) << " cannot add " << item->name << ", item " << cell->item->name
                                           << " already exists in (" << column << ", " << row << ")";
            continue;
        }
        cell->item = item;
        cell->column = column;
        cell->row = row;
    }
}

// --- Geometry -------------------------------------------------------------------------------------

bool HOMMinigameItemGridset::PointToCell(const math::Vec2& point, int32_t& column, int32_t& row) const
{
    // Both axes are worked out before the range test, so column and row may be changed, or left
    // unset, when the answer is false. Read them only after true.
    const bool x = AxisCell(point.x, Offset.x, pitch.x, column);
    const bool y = AxisCell(point.y, Offset.y, pitch.y, row);
    return x && y && column >= 0 && column < Width && row >= 0 && row < Height;
}

bool HOMMinigameItemGridset::CellToPoint(math::Vec2& origin, int32_t column, int32_t row) const
{
    // The origin is written even for a cell outside the grid; the result alone tells whether it is
    // inside.
    origin = {Offset.x + pitch.x * static_cast<float>(column), Offset.y + pitch.y * static_cast<float>(row)};
    return column >= 0 && column < Width && row >= 0 && row < Height;
}

bool HOMMinigameItemGridset::GetItemCell(const HOMItem* item, int32_t& column, int32_t& row) const
{
    if (!item)
        return false;
    const math::Vec2 p = item->GetPos(true);
    // Half a cell is added so that an item slightly off its origin still finds its cell. With
    // pitch 0.1 and offset 0, an item at 0.17 gives 0.22 / 0.1, column 2, where its bare position
    // would give column 1.
    return PointToCell({p.x + pitch.x * 0.5f, p.y + pitch.y * 0.5f}, column, row);
}

GridCell* HOMMinigameItemGridset::GetCell(int32_t column, int32_t row) const
{
    // Asking before allocation is logged as fatal, which is why callers such as SetCellProperties
    // and ClearCellAt test cells first.
    if (!cells) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return nullptr;
    }
    GridCell* cell = CellAt(column, row);
    // A reserved cell counts as occupied, so the returned cell's item may be null.
    return cell && cell->Occupied() ? cell : nullptr;
}

GridCell* HOMMinigameItemGridset::FindCellOfItem(const HOMItem* item) const
{
    // Testing the item in the condition keeps a null from matching the first cell without an item.
    for (int32_t i = 0; item && cells && i < Width * Height; ++i)
        if (cells[i].item == item)
            return &cells[i];
    return nullptr;
}

GridCell* HOMMinigameItemGridset::GetNeighbour(const GridCell* cell, int32_t direction) const
{
    if (!cell || !cells)
        return nullptr;
    static constexpr int32_t dx[] = {0, 1, 0, -1};
    static constexpr int32_t dy[] = {-1, 0, 1, 0};
    if (direction < 0 || direction > 3)
        return nullptr;
    // Rows count downwards, so up is row - 1: from (2, 1), direction 0 leads to (2, 0). At the
    // grid's edge GetCell returns null.
    return GetCell(cell->column + dx[direction], cell->row + dy[direction]);
}

GridCell* HOMMinigameItemGridset::GetNeighbourOfItem(const HOMItem* item, int32_t direction) const
{
    return GetNeighbour(FindCellOfItem(item), direction);
}

// Returns the data pointer stored with the cell, not the item. Null can therefore also mean an
// occupied cell whose data was never set.
void* HOMMinigameItemGridset::GetItemAt(const math::Vec2& point) const
{
    int32_t column = 0;
    int32_t row = 0;
    if (!cells || !PointToCell(point, column, row))
        return nullptr;
    GridCell* cell = GetCell(column, row);
    return cell ? cell->data : nullptr;
}

void* HOMMinigameItemGridset::GetNeighbourData(const HOMItem* item, int32_t direction) const
{
    GridCell* cell = GetNeighbourOfItem(item, direction);
    return cell ? cell->data : nullptr;
}

void HOMMinigameItemGridset::PlaceItems() { MoveItemsToCells(); }

void HOMMinigameItemGridset::MoveItemsToCells()
{
    for (int32_t i = 0; cells && i < Width * Height; ++i) {
        GridCell& cell = cells[i];
        math::Vec2 origin;
        // The target comes from the cell's recorded coordinates, so these must be right before
        // items are moved.
        if (cell.item && CellToPoint(origin, cell.column, cell.row))
            cell.item->SetPos(origin, true);
    }
}

// --- Settings -------------------------------------------------------------------------------------

bool HOMMinigameItemGridset::ReadSettings(const luaplus::Value& table)
{
    // Refused settings leave an empty grid, though Offset and Spacing have been replaced by then.
    // The pitch is not worked out here; on an editable grid it follows from SetCellSize or
    // SetSpacing.
    Clear();
    const int32_t width = script::ReadInt(table, "Width", 0);
    const int32_t height = script::ReadInt(table, "Height", 0);
    Offset = script::ReadVec2(table, "Offset", {0.0f, 0.0f});
    Spacing = script::ReadVec2(table, "Spacing", {0.0f, 0.0f});
    // A grid of more cells than a puzzle file could mean is refused.
    if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > 1000000)
        return false;
    return Resize(width, height);
}

bool HOMMinigameItemGridset::WriteSettings(script::WriteLua* writer) const
{
    if (!writer)
        return false;
    // Stops at the first write that fails, with the earlier values already written.
    return writer->WriteInt("Width", Width) && writer->WriteInt("Height", Height) &&
           writer->WriteVec2("Offset", Offset) && writer->WriteVec2("Spacing", Spacing);
}

// --- Values and properties -------------------------------------------------------------------------

bool HOMMinigameItemGridset::SetItemValue(int32_t value, const HOMItem* item, bool lock)
{
    GridCell* cell = FindCellOfItem(item);
    // A locked cell refuses only when the grid's kind fixes locked cells and the caller does not
    // lock it again; in the base class LockedCellsFixed is false, so a lock holds nothing back.
    if (!cell || (cell->locked && !lock && LockedCellsFixed()))
        return false;
    cell->value = value;
    cell->locked = lock;
    return true;
}

bool HOMMinigameItemGridset::SetCellProperties(int32_t column, int32_t row, const std::string& text)
{
    GridCell* cell = cells ? GetCell(column, row) : nullptr;
    if (!cell || (cell->locked && LockedCellsFixed()))
        return false;
    cell->properties = ParseProperties(text);
    // Tells IsLineUnique that its collected property keys are out of date; without it a new
    // property name would not be checked.
    keysChanged = true;
    return true;
}

bool HOMMinigameItemGridset::SetItemProperties(const HOMItem* item, const std::string& text)
{
    GridCell* cell = FindCellOfItem(item);
    return cell && SetCellProperties(cell->column, cell->row, text);
}

// --- Uniqueness -----------------------------------------------------------------------------------

bool HOMMinigameItemGridset::IsLineUnique(int32_t index, bool column)
{
    // A column runs through all rows, so its length is Height while its index is bounded by Width.
    const int32_t length = column ? Height : Width;
    if (!cells || index < 0 || index >= (column ? Width : Height))
        return false;
    const auto cellOf = [&](int32_t i) { return column ? CellAt(index, i) : CellAt(i, index); };
    std::vector<int32_t> values;
    for (int32_t i = 0; i < length; ++i) {
        const GridCell* cell = cellOf(i);
        // Unset cells are skipped, so several zeros do not count as a repeat: 3, 0, 0, 5 passes
        // and 3, 0, 5, 3 fails.
        if (!cell->item || cell->value == 0)
            continue;
        if (std::find(values.begin(), values.end(), cell->value) != values.end())
            return false;
        values.push_back(cell->value);
    }
    // A line without any value is not unique by this rule alone; only the existence of property
    // keys can turn that round below.
    bool result = !values.empty();
    // The keys are gathered from the whole grid, one for each distinct hash, and kept until
    // properties are set again, because every line check needs them.
    if (keysChanged) {
        propertyKeys.clear();
        for (int32_t i = 0; i < Width * Height; ++i)
            for (const GridProperty& p : cells[i].properties)
                if (std::none_of(propertyKeys.begin(), propertyKeys.end(),
                                 [&p](const GridProperty& k) { return k.hash == p.hash; }))
                    propertyKeys.push_back(p);
        keysChanged = false;
    }
    // One property anywhere in the grid is enough: a line without values then passes unless a
    // property value repeats in it.
    if (!propertyKeys.empty())
        result = true;
    for (const GridProperty& key : propertyKeys) {
        std::vector<int32_t> seen;
        for (int32_t i = 0; i < length; ++i)
            for (const GridProperty& p : cellOf(i)->properties) {
                if (p.hash != key.hash)
                    continue;
                if (std::find(seen.begin(), seen.end(), p.value) != seen.end())
                    return false;
                seen.push_back(p.value);
                // Only a cell's first property of this key counts, so "a[1],a[2]" takes part as a
                // = 1.
                break;
            }
    }
    return result;
}

bool HOMMinigameItemGridset::IsColumnUnique(int32_t column) { return IsLineUnique(column, true); }

bool HOMMinigameItemGridset::IsRowUnique(int32_t row) { return IsLineUnique(row, false); }

bool HOMMinigameItemGridset::IsItemUnique(const HOMItem* item)
{
    const GridCell* cell = FindCellOfItem(item);
    return cell && IsCellUnique(cell->column, cell->row);
}

bool HOMMinigameItemGridset::AllLinesUnique()
{
    if (!cells)
        return false;
    for (int32_t c = 0; c < Width; ++c)
        if (!IsColumnUnique(c))
            return false;
    for (int32_t r = 0; r < Height; ++r)
        if (!IsRowUnique(r))
            return false;
    return true;
}

bool HOMMinigameItemGridset::IsItemCorrect(const HOMItem* item) const
{
    const GridCell* cell = FindCellOfItem(item);
    return cell && cell->correct;
}

bool HOMMinigameItemGridset::AllCorrect() const
{
    if (!cells)
        return false;
    // Cells without an item or with value 0 are passed over, so a grid with no values set is
    // correct. The flags are only read here; OnItemChanged has to keep them current.
    for (int32_t i = 0; i < Width * Height; ++i)
        if (cells[i].item && cells[i].value != 0 && !cells[i].correct)
            return false;
    return true;
}

// --- Swapping and growing -------------------------------------------------------------------------

bool HOMMinigameItemGridset::SwapItems(HOMItem* itemA, HOMItem* itemB)
{
    GridCell* a = FindCellOfItem(itemA);
    GridCell* b = FindCellOfItem(itemB);
    if (!a || !b) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Itemgrid cannot swap items: " << (itemA ? itemA->name : "") << " and "
                                       << (itemB ? itemB->name : "");
        return false;
    }
    if (a == b)
        return false;
    // Whole cells are exchanged, so value, properties, data and flags travel with the item; the
    // two swaps after it give each cell its own coordinates back. The correct flags describe the
    // old places until OnItemChanged runs, and the items move on screen only with PlaceItems.
    std::swap(*a, *b);
    std::swap(a->column, b->column);
    std::swap(a->row, b->row);
    return true;
}

void HOMMinigameItemGridset::GrowTo(int32_t columns, int32_t rows)
{
    // Returns only when both counts fit already. Otherwise both are taken as given, so a caller
    // must not pass a smaller count on the other axis; SetItemAt passes the larger of old and new.
    if (Width >= columns && Height >= rows)
        return;
    // The old array and its count must be saved before Width and Height change and Allocate
    // replaces the cells.
    std::unique_ptr<GridCell[]> old = std::move(cells);
    const int32_t oldCount = Width * Height;
    Width = columns;
    Height = rows;
    Allocate();
    for (int32_t i = 0; old && i < oldCount; ++i) {
        GridCell& cell = old[i];
        if (!cell.Occupied())
            continue;
        int32_t column = cell.column;
        int32_t row = cell.row;
        // An item is filed again by where it stands now. One outside the grid, or a reserved cell
        // without an item, keeps its recorded coordinates.
        if (cell.item && GetItemCell(cell.item, column, row)) {
            cell.column = column;
            cell.row = row;
        }
        if (GridCell* target = CellAt(cell.column, cell.row))
            *target = std::move(cell);
    }
}

// --- The editable grid ----------------------------------------------------------------------------

bool HOMMinigameEditableGrid::SetItemAtPoint(HOMItem* item, const math::Vec2& point, void* data)
{
    int32_t column = -1;
    int32_t row = -1;
    // PointToCell would refuse a point past the right or bottom edge, but here it has to get
    // through so that SetItemAt can grow the grid. Negative cells are turned down by CanReach.
    const bool x = AxisCell(point.x, Offset.x, pitch.x, column);
    const bool y = AxisCell(point.y, Offset.y, pitch.y, row);
    return x && y && SetItemAt(item, column, row, data);
}

bool HOMMinigameEditableGrid::CanReach(int32_t column, int32_t row) const
{
    if (column < 0 || row < 0)
        return false;
    // The size after growth is what counts: a 10 by 10 grid asked for column 199999 would have
    // 200000 * 10 cells and is refused. 64-bit arithmetic keeps the sum and the product from
    // overflowing.
    const int64_t columns = std::max<int64_t>(Width, int64_t{column} + 1);
    const int64_t rows = std::max<int64_t>(Height, int64_t{row} + 1);
    return columns * rows <= 1000000;
}

bool HOMMinigameEditableGrid::SetItemAt(HOMItem* item, int32_t column, int32_t row, void* data)
{
    // Must come before the growth below, as it also ensures that column + 1 and row + 1 fit an
    // int32_t.
    if (!CanReach(column, row))
        return false;
    if (column >= Width || row >= Height) {
        GrowTo(std::max(Width, column + 1), std::max(Height, row + 1));
    } else if (CellAt(column, row)->Occupied()) {
        return false;
    }
    GridCell* cell = CellAt(column, row);
    if (!cell)
        return false;
    cell->Empty();
    cell->item = item;
    cell->column = column;
    cell->row = row;
    cell->data = data;
    math::Vec2 origin;
    // The item is put on its cell's origin so that later lookups by position find this cell.
    // Without an item the cell is reserved, which makes it occupied, and a second SetItemAt is
    // refused.
    if (item && CellToPoint(origin, column, row))
        item->SetPos(origin, true);
    else if (!item)
        cell->reserved = true;
    return true;
}

bool HOMMinigameEditableGrid::ClearCellAt(const math::Vec2& point)
{
    int32_t column = 0;
    int32_t row = 0;
    if (!cells || !PointToCell(point, column, row))
        return false;
    GridCell* cell = GetCell(column, row);
    if (!cell)
        return false;
    // Only the cell lets go of the item; the item itself is neither moved nor deleted.
    cell->Empty();
    return true;
}

bool HOMMinigameEditableGrid::RemoveItem(HOMItem* item)
{
    if (!item)
        return false;
    // The cell is found from the item's position and not by searching for the item, so call this
    // while the item still stands on its cell.
    const math::Vec2 p = item->GetPos(true);
    return ClearCellAt({p.x + pitch.x * 0.5f, p.y + pitch.y * 0.5f});
}

void HOMMinigameEditableGrid::SetOffset(const math::Vec2& offset)
{
    Offset = offset;
    // Items follow the grid; left behind, they would be looked up in other cells.
    MoveItemsToCells();
}

void HOMMinigameEditableGrid::SetCellSize(const math::Vec2& size)
{
    // One component that is too small refuses the whole vector: (0.1, 0) changes neither width nor
    // height.
    if (size.x < kSmallest || size.y < kSmallest)
        return;
    cellSize = size;
    Respace();
}

void HOMMinigameEditableGrid::SetSpacing(const math::Vec2& spacing)
{
    if (spacing.x < kSmallest || spacing.y < kSmallest)
        return;
    Spacing = spacing;
    Respace();
}

void HOMMinigameEditableGrid::Respace()
{
    // The pitch has to be first, since the extent and the item positions come from it. A cell
    // width of 0.1 with spacing 0.02 gives 0.12, and 5 columns an extent of 0.6. This replaces a
    // pitch measured from items.
    pitch = cellSize + Spacing;
    extent = {static_cast<float>(Width) * pitch.x, static_cast<float>(Height) * pitch.y};
    MoveItemsToCells();
}

// --- Kinds ----------------------------------------------------------------------------------------

bool HOMItemFillGridset::AllCorrect() const
{
    // Without cells the answer is true, while the base class answers false.
    for (int32_t i = 0; cells && i < Width * Height; ++i)
        if (cells[i].item && cells[i].value == 0)
            return false;
    return true;
}

void HOMMinigameSwapUniqueGrid::OnItemChanged(HOMItem* item)
{
    const GridCell* changed = FindCellOfItem(item);
    if (!changed)
        return;
    const int32_t column = changed->column;
    const int32_t row = changed->row;
    // Only cells sharing the changed item's column or row can gain or lose a repeat, so only these
    // are judged again, each by its own full row and column. After a swap, both items need a call.
    // A reserved cell has no item and is marked not correct, which AllCorrect ignores.
    for (int32_t r = 0; r < Height; ++r)
        if (GridCell* cell = GetCell(column, r))
            cell->correct = IsItemUnique(cell->item);
    for (int32_t c = 0; c < Width; ++c)
        if (GridCell* cell = GetCell(c, row))
            cell->correct = IsItemUnique(cell->item);
}

} // namespace hom
