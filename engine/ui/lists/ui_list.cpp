// The list widget's rows, items and columns, its scrolling, its input and
// its tick. Layout and drawing live in ui_list_layout.cpp and
// ui_list_render.cpp, layout files in ui_list_file.cpp.
#include "engine/ui/lists/ui_list.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/bass_audio.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/profiler.h"
#include "engine/util/utf.h"

namespace ui {

namespace {

constexpr int32_t kListKind = 18;
// ResolveBars accepts a named widget as a scroll bar only if its kind matches: this one for the
// horizontal bar, the next for the vertical bar.
constexpr int32_t kSliderKind = 3;
constexpr int32_t kVerSliderKind = 4;
// Gaps between rows and between columns of a new list, in pixels.
constexpr float kGapPixels = 5.0f;

// Rows compare by their texts, as UTF-16 units, case counting.
int32_t CompareTexts(UIListRow* a, UIListRow* b, UIListWidget* /*list*/, void* /*data*/)
{
    // The sign of compare is all that is defined, so the result is reduced to -1, 0 or 1.
    const int result = a->text.compare(b->text);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

} // namespace

// Any type other than kGrid becomes kTable. A new list has one column, and the row object itself
// is that column 0; a row's cells vector holds only columns 1 and up.
UIListWidget::UIListWidget(UIWidget* parent, const std::string& name, int32_t type, uint32_t initialFlags)
    : UIWidget(parent, name), listType(type == kGrid ? kGrid : kTable), columnFont(GetFontName()),
      dataFont(GetFontName()), columns(1), flags(initialFlags)
{
    kind = kListKind;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    columnSpacing = kGapPixels * screen.invWidth;
    rowSpacing = kGapPixels * screen.invHeight;
    compare.function = &CompareTexts;
    barRefs_.Watch(&horzBar);
    barRefs_.Watch(&vertBar);
}

UIListWidget::~UIListWidget() = default;

bool UIListWidget::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    ClearAll();
    UpdateLayout(false);
    return true;
}

// --- Rows and items --------------------------------------------------------------------------

UIListItem UIListWidget::NewCell(bool header) const
{
    UIListItem cell;
    cell.colour = header ? columnColour : dataColour;
    cell.textElement.SetFont(header ? columnFont : dataFont);
    return cell;
}

std::unique_ptr<UIListRow> UIListWidget::NewRow(bool header) const
{
    auto row = std::make_unique<UIListRow>();
    row->header = header;
    row->colour = header ? columnColour : dataColour;
    row->textElement.SetFont(header ? columnFont : dataFont);
    // A list of three columns gives each row two cells, since the row is column 0. parentRow leads
    // from a cell back to its row, which is heap-allocated, so the pointer stays good when the
    // rows vector grows or is reordered.
    for (size_t i = 1; i < columns.size(); ++i) {
        row->cells.push_back(NewCell(header));
        row->cells.back().parentRow = row.get();
    }
    return row;
}

UIListRow* UIListWidget::RowAt(int32_t row, bool withHeader) const
{
    // Without the header, row 0 means the first data row, so the index is shifted by FirstDataRow.
    // The test on row itself matters here: with a header, row -1 would otherwise shift to index 0
    // and return the header as data.
    const int32_t index = row + (withHeader ? 0 : FirstDataRow());
    return row >= 0 && index < static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(index)].get() : nullptr;
}

UIListItem* UIListWidget::GetItem(int32_t row, int32_t column, bool withHeader)
{
    if (listType == kGrid) {
        // A grid stores its items in reading order in the rows vector. With four columns, row 2
        // and column 1 give index 9. A negative column means that row already is the running
        // index.
        const int32_t index = column < 0 ? row : row * columnCount + column;
        return RowAt(index, withHeader);
    }
    UIListRow* found = RowAt(row, withHeader);
    if (!found)
        return nullptr;
    // Column n sits in cells[n - 1]. Column 0, and also a column the row does not have, yields the
    // row itself; null is returned only when the row is missing.
    if (column >= 1 && static_cast<size_t>(column) <= found->cells.size())
        return &found->cells[static_cast<size_t>(column - 1)];
    return found;
}

int32_t UIListWidget::InsertItem(const std::u16string& itemText, const std::string& imageName,
                                 const math::Vec2& iconSize, int32_t index)
{
    std::unique_ptr<UIListRow> row = NewRow(false);
    // Set before the place is searched, because the default comparison reads the row's text.
    row->text = itemText;
    row->imageName = imageName;
    const auto first = static_cast<size_t>(FirstDataRow());
    size_t at = first;
    // An explicit index wins over sorting and is clamped to the end. With a negative index a
    // sorted list finds the place by comparison, and an unsorted one puts the row before the other
    // data rows.
    if (index >= 0) {
        at = std::min(first + static_cast<size_t>(index), rows.size());
    } else if (compare.function && HasFlag(kCanSort)) {
        at = rows.size();
        for (size_t i = first; i < rows.size(); ++i) {
            // Stops at the first row that the new one compares below, so it lands behind its
            // equals: "b" added to a, b, c gets data index 2. This assumes the rows are already in
            // order.
            if (compare.function(row.get(), rows[i].get(), this, compare.data) < 0) {
                at = i;
                break;
            }
        }
    }
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    const auto dataIndex = static_cast<int32_t>(at - first);
    // In a grid dataIndex is a running index, and column -1 makes GetItem use it unchanged instead
    // of multiplying it by the column count.
    const int32_t column = listType == kGrid ? -1 : 0;
    SetItemTextW(itemText, dataIndex, column);
    if (!imageName.empty())
        SetItemImage(imageName, iconSize, dataIndex, column);
    // The scroll range has changed. A negative last value makes FollowBar set the slider from the
    // list's position on its next call, rather than move the list to the slider's old value.
    lastVertValue = -1.0f;
    dirty = true;
    return dataIndex;
}

int32_t UIListWidget::AddItem(const std::string& utf8, int32_t index)
{
    return InsertItem(util::Utf8ToWide(utf8), "", math::Vec2(), index);
}

int32_t UIListWidget::AddItemW(const std::u16string& itemText, int32_t index)
{
    return InsertItem(itemText, "", math::Vec2(), index);
}

void UIListWidget::SetItemText(const std::string& utf8, int32_t row, int32_t column)
{
    SetItemTextW(util::Utf8ToWide(utf8), row, column);
}

void UIListWidget::SetItemTextW(const std::u16string& itemText, int32_t row, int32_t column)
{
    UIListItem* item = GetItem(row, column);
    if (!item)
        return;
    item->text = itemText;
    item->textElement.owner = this;
    item->textElement.SetScale(text.scale);
    // The width is the one from the last layout; setting dirty below has the next tick lay the
    // list out again with the new text.
    item->textElement.SetRect(math::Vec2(), math::Vec2(item->width, rowHeight));
    item->textElement.SetText(itemText);
    dirty = true;
}

void UIListWidget::SetItemImage(const std::string& imageName, const math::Vec2& iconSize, int32_t row, int32_t column)
{
    UIListItem* item = GetItem(row, column);
    if (!item)
        return;
    item->imageName = imageName;
    if (imageName.empty()) {
        item->icon.Release();
    } else {
        item->icon.Create(imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
        // The requested size applies only when both sides are positive; otherwise the icon keeps
        // the size that Create gave it.
        if (iconSize.x > 0.0f && iconSize.y > 0.0f)
            item->icon.size = iconSize;
    }
    dirty = true;
}

void UIListWidget::SetItemColor(uint32_t argb, int32_t row, int32_t column, bool withHeader)
{
    if (UIListItem* item = GetItem(row, column, withHeader))
        item->colour = argb;
}

void UIListWidget::SetItemData(void* data, int32_t row, int32_t column)
{
    if (UIListItem* item = GetItem(row, column))
        item->userData = data;
}

void* UIListWidget::GetItemData(int32_t row, int32_t column)
{
    const UIListItem* item = GetItem(row, column);
    return item ? item->userData : nullptr;
}

UISprite* UIListWidget::GetItemIcon(int32_t row, int32_t column)
{
    UIListItem* item = GetItem(row, column);
    return item ? &item->icon : nullptr;
}

void UIListWidget::SetSelected(int32_t row, int32_t column, bool on)
{
    UIListRow* found = RowAt(row, false);
    // A row counts as selected when selectedColumn is 0 or more. If the row is already in the
    // wanted state nothing changes, so selecting a selected row with another column keeps the old
    // column and leaves the other rows' selection alone.
    if (!found || (found->selectedColumn >= 0) == on)
        return;
    if (on && !HasFlag(kMultiSelect))
        ClearSelection();
    // A negative column is stored as 0, since a negative value would mean not selected.
    found->selectedColumn = on ? std::max(column, 0) : -1;
}

void UIListWidget::ClearSelection()
{
    for (auto& row : rows)
        row->selectedColumn = -1;
}

void UIListWidget::SetDataColor(uint32_t argb, bool force)
{
    if (argb == dataColour && !force)
        return;
    // Only items still in the old default colour follow the change, so colours given through
    // SetItemColor survive unless they equal that default. With force they are overwritten too.
    // The header row is left out in both cases.
    const uint32_t old = dataColour;
    dataColour = argb;
    for (auto& row : rows) {
        if (row->header)
            continue;
        if (force || row->colour == old)
            row->colour = argb;
        for (UIListItem& cell : row->cells)
            if (force || cell.colour == old)
                cell.colour = argb;
    }
}

void UIListWidget::SetItemFont(const std::string& fontName)
{
    // Stored as well as applied, because NewRow and NewCell give this font to items created later.
    // The header keeps columnFont.
    dataFont = fontName;
    for (auto& row : rows) {
        if (row->header)
            continue;
        row->textElement.SetFont(fontName);
        row->textElement.Relayout();
        for (UIListItem& cell : row->cells) {
            cell.textElement.SetFont(fontName);
            cell.textElement.Relayout();
        }
    }
    dirty = true;
}

void UIListWidget::Clear()
{
    const bool keepHeader = HasHeaderRow();
    rows.erase(rows.begin() + (keepHeader ? 1 : 0), rows.end());
    // hovered points into the rows and must not outlive the erased ones. Only a header that was
    // kept can remain hovered, and keepHeader is tested first because front() needs a row to be
    // there.
    hovered = keepHeader && hovered == rows.front().get() ? hovered : nullptr;
    lastVertValue = -1.0f;
    dirty = true;
}

void UIListWidget::ClearAll()
{
    rows.clear();
    hovered = nullptr;
    // The one remaining column is column 0, the rows themselves. columns and columnCount are reset
    // together, as both are used to check column indices.
    columns.resize(1);
    columnCount = 1;
    scrollRowCount = 0;
    vertPos = horzPos = 0;
    dirty = true;
}

void UIListWidget::Sort(bool markDirty)
{
    if (!compare.function || !HasFlag(kCanSort) || rows.size() < 2)
        return;
    // Each row goes before the first row placed that it compares below:
    // rows that compare equal keep their order, and a header stays first.
    std::vector<std::unique_ptr<UIListRow>> placed;
    placed.reserve(rows.size());
    size_t first = 0;
    if (rows.front()->header) {
        placed.push_back(std::move(rows.front()));
        first = 1;
    }
    for (size_t i = first; i < rows.size(); ++i) {
        // The search starts behind the header, so a comparison function is not handed the header
        // row. Comparing strictly below puts a row after its equals: b1, a, b2 becomes a, b1, b2.
        auto at = std::find_if(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.end(),
                               [&](const std::unique_ptr<UIListRow>& other) {
                                   return compare.function(rows[i].get(), other.get(), this, compare.data) < 0;
                               });
        placed.insert(at, std::move(rows[i]));
    }
    // Only the owning pointers were moved, not the rows, so hovered and the cells' parentRow stay
    // valid after sorting.
    rows.swap(placed);
    if (markDirty)
        dirty = true;
}

// --- Columns ----------------------------------------------------------------------------

void UIListWidget::AddColumn(const std::string& title)
{
    AddColumnW(util::Utf8ToWide(title));
}

void UIListWidget::AddColumnW(const std::u16string& title)
{
    // A table needs a column entry and one more cell in every row, header included, so that cells
    // stays one shorter than columns. A grid only counts its columns, as its items are separate
    // rows.
    if (listType == kTable) {
        columns.emplace_back();
        for (auto& row : rows) {
            row->cells.push_back(NewCell(row->header));
            row->cells.back().parentRow = row.get();
        }
        // Comes after the cells are added: without the new cell, GetItem would fall back to the
        // row and the title would overwrite that of column 0.
        if (HasHeaderRow() && !title.empty())
            SetColumnTitleW(static_cast<int32_t>(columns.size()) - 1, title);
    }
    ++columnCount;
    // Makes FollowBar set the horizontal slider from the list's position again, now that the
    // number of columns differs.
    lastHorzValue = -1.0f;
    dirty = true;
}

bool UIListWidget::RemoveColumn(int32_t column)
{
    // A negative column means the last one. Column 0 cannot be removed because it is the row
    // object itself. With three columns, -1 becomes 2, which erases columns[2] and cells[1] of
    // each row.
    if (column < 0)
        column = columnCount - 1;
    if (column <= 0 || column >= columnCount)
        return false;
    // A grid keeps a single entry in columns however high columnCount is, so there may be nothing
    // to erase here.
    if (static_cast<size_t>(column) < columns.size())
        columns.erase(columns.begin() + column);
    for (auto& row : rows)
        if (static_cast<size_t>(column) <= row->cells.size())
            row->cells.erase(row->cells.begin() + (column - 1));
    --columnCount;
    dirty = true;
    lastHorzValue = -1.0f;
    return true;
}

void UIListWidget::SetColumnTitle(int32_t column, const std::string& title)
{
    SetColumnTitleW(column, util::Utf8ToWide(title));
}

void UIListWidget::SetColumnTitleW(int32_t column, const std::u16string& title)
{
    if (!HasHeaderRow())
        return;
    UIListItem* item = GetItem(0, column, true);
    if (!item)
        return;
    item->text = title;
    item->textElement.owner = this;
    item->textElement.SetScale(text.scale);
    const float height = rows.front()->height > 0.0f ? rows.front()->height : rowHeight;
    // Before the first layout the header may have no size yet. A unit rectangle then stands in,
    // and dirty asks for a layout that can measure it properly.
    if (item->width > 0.0f && height > 0.0f) {
        item->textElement.SetRect(math::Vec2(), math::Vec2(item->width, height));
    } else {
        item->textElement.SetRect(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
        dirty = true;
    }
    item->textElement.SetText(title);
}

std::u16string UIListWidget::GetColumnTitle(int32_t column)
{
    const UIListItem* item = HasHeaderRow() ? GetItem(0, column, true) : nullptr;
    return item ? item->text : std::u16string();
}

float UIListWidget::GetColumnWidth(int32_t column)
{
    if (column < 0)
        return 0.0f;
    // Widths are results of the layout, so a pending one is done first. With fixed widths the
    // column entry holds the answer; otherwise it is read from the first row, which is the header
    // if there is one.
    if (dirty)
        UpdateLayout(false);
    if (HasFlag(kFixedWidths))
        return static_cast<size_t>(column) < columns.size() ? columns[static_cast<size_t>(column)].width : 0.0f;
    if (rows.empty())
        return 0.0f;
    const UIListItem* item = column == 0 ? rows.front().get()
                             : static_cast<size_t>(column) <= rows.front()->cells.size()
                                 ? &rows.front()->cells[static_cast<size_t>(column - 1)]
                                 : nullptr;
    return item ? item->width : 0.0f;
}

int32_t UIListWidget::GetColumnCount()
{
    if (dirty)
        UpdateLayout(false);
    return columnCount;
}

// --- Scrolling ------------------------------------------------------------------------------

void UIListWidget::SetVertScroll(int32_t amount, bool absolute)
{
    if (!HasFlag(kCanScrollVert))
        return;
    // Only the lower end is held here: position 2 moved by -5 gives 0, while a position past the
    // last row is stored as it is.
    vertPos = std::max(absolute ? amount : vertPos + amount, 0);
}

void UIListWidget::SetHorzScroll(int32_t position)
{
    if (listType == kTable && HasFlag(kCanScrollHorz))
        horzPos = std::max(position, 0);
}

int32_t UIListWidget::ScrollToBottom()
{
    if (dirty)
        UpdateLayout(false);
    const int32_t count = GetRowCount();
    if (!HasFlag(kCanScrollVert) || count == 0)
        return 0;
    const int32_t unit = listType == kGrid ? std::max(columnCount, 1) : 1;
    const int32_t header = listType == kTable && HasHeaderRow() ? 1 : 0;
    int32_t line = count - 1;
    // Walks back from the last row for as long as the rows from the one before it to the end still
    // fit. In a table without a header, with ten rows of equal height of which four fit, it stops
    // at 6 and shows rows 6 to 9.
    while (line > 0 && CountVisibleRows((line - 1) * unit) >= count - line + 1 + header)
        --line;
    vertPos = line * unit;
    return vertPos;
}

void UIListWidget::SetRowHeight(float height)
{
    // Ignored unless the list has fixed row heights and no variable ones.
    if (HasFlag(kFixedRowHeight) && !HasFlag(kVariableHeight)) {
        rowHeight = height;
        dirty = true;
    }
}

void UIListWidget::SetFlags(uint32_t newFlags)
{
    flags = newFlags;
    UpdateLayout(true);
}

// --- Input --------------------------------------------------------------------------------

bool UIListWidget::OnMouseMove(const math::Vec2& oldPos, const math::Vec2& newPos)
{
    const bool taken = UIWidget::OnMouseMove(oldPos, newPos);
    // The cast holds only if HitTest returns a row, not a cell, when its second argument is false.
    // The hovered row is updated whether or not the base took the move, and Tick turns it into the
    // kOver state.
    hovered = static_cast<UIListRow*>(HitTest(newPos, false));
    return taken;
}

bool UIListWidget::OnPress(const math::Vec2& pos, int32_t button)
{
    const bool taken = UIWidget::OnPress(pos, button);
    if (button != kLeftButton)
        return taken;
    // Found again at the press position, since the last mouse move may have been elsewhere. The
    // handler runs even if the base already took the press, and the return value is the base's
    // alone.
    hovered = static_cast<UIListRow*>(HitTest(pos, false));
    if (hovered && onPress.function)
        onPress.function(hovered, pos, 0, this, onPress.data);
    return taken;
}

bool UIListWidget::OnRelease(const math::Vec2& pos, int32_t button)
{
    if (!IsActive() || !IsVisible())
        return false;
    const bool taken = UIWidget::OnRelease(pos, button);
    UIListItem* item = HitTestCell(pos);
    if (!item)
        return taken;
    if (!item->enabled)
        return false;
    // Cells carry a parentRow. An item without one is itself the row, as column 0 is, so the cast
    // is valid.
    UIListRow* row = item->parentRow ? item->parentRow : static_cast<UIListRow*>(item);
    // Read before ClearSelection wipes it. A click on a selected row therefore deselects it, and a
    // click on another row selects that one, clearing the rest unless kMultiSelect is set.
    const bool selectedNow = row->selectedColumn < 0;
    if (!HasFlag(kMultiSelect))
        ClearSelection();
    row->selectedColumn = selectedNow ? 0 : -1;
    if (onClick.function || boundClick.call)
        audio::BassAudio::Get().PlaySound("button_press", 1.0f);
    // Both handlers run after the selection has been updated, so what they read from the list
    // agrees with selectedNow.
    if (onClick.function)
        onClick.function(item, selectedNow, this, onClick.data);
    if (boundClick.call)
        boundClick.call(boundClick.object, item, selectedNow, this);
    return true;
}

// --- Tick --------------------------------------------------------------------------------------

void UIListWidget::ResolveBars()
{
    // Cleared first, so the search through the tree is done once and not on every tick, even when
    // a name is not found. The search begins at the root because a bar need not be a child of the
    // list.
    barsPending = false;
    UIWidget* root = GetRoot();
    if (HasFlag(kCanScrollHorz) && !horzBarName.empty()) {
        UIWidget* bar = root->FindChild(horzBarName);
        // A widget with the right name but another kind is treated as no bar at all.
        horzBar = bar && bar->GetKind() == kSliderKind ? bar : nullptr;
    }
    if (HasFlag(kCanScrollVert) && !vertBarName.empty()) {
        UIWidget* bar = root->FindChild(vertBarName);
        vertBar = bar && bar->GetKind() == kVerSliderKind ? bar : nullptr;
    }
    lastHorzValue = lastVertValue = -1.0f;
}

void UIListWidget::FollowBar(UIWidget* bar, float& lastValue, int32_t range, int32_t& position, int32_t unit)
{
    auto* slider = dynamic_cast<UISliderBase*>(bar);
    if (!slider || slider->value == lastValue)
        return;
    // A negative last value means the list leads: position 5 in a range of 10 sets the slider to
    // 0.5. Otherwise the slider was moved and the list follows, rounded to the nearest step: value
    // 0.37 in a range of 10 gives 4 when unit is 1. A range below 1 sets 0 and avoids dividing by
    // zero.
    if (lastValue < 0.0f)
        slider->SetValue(range >= 1 ? static_cast<float>(position) / static_cast<float>(range) : 0.0f);
    else
        position = std::max(0, static_cast<int32_t>(std::floor(static_cast<float>(range) * slider->value + 0.5f)) * unit);
    // Read back from the slider rather than computed, so the next tick sees no change even if
    // SetValue adjusted the number.
    lastValue = slider->value;
}

bool UIListWidget::Tick(float dt)
{
    util::ProfileSample sample("UIListWidget_Tick");
    if (barsPending)
        ResolveBars();
    if (!UIWidget::Tick(dt))
        return false;
    // Layout comes before the scroll ranges further down, which count the rows and columns that
    // fit.
    if (dirty)
        UpdateLayout(false);
    for (auto& row : rows) {
        // The order sets the priority: a disabled row stays disabled even when selected, and a
        // selected row does not show hovering. Cells take over the state of their row.
        const int32_t state = !row->enabled                ? UIListItem::kDisabled
                              : row->selectedColumn >= 0   ? UIListItem::kSelected
                              : row.get() == hovered       ? UIListItem::kOver
                                                           : UIListItem::kOff;
        row->state = state;
        if (row->icon.HasImage())
            row->icon.Tick(dt);
        for (UIListItem& cell : row->cells) {
            cell.state = state;
            if (cell.icon.HasImage())
                cell.icon.Tick(dt);
        }
    }
    for (UISprite& background : itemBackgrounds)
        if (background.HasImage())
            background.Tick(dt);
    if (HasFlag(kCanScrollVert)) {
        const int32_t total = listType == kGrid ? GetRowCount() : GetDataRowCount();
        // The range is the number of steps the list can scroll. The header uses up one of the
        // visible rows, so it is added back: 20 data rows with 8 rows visible, header included,
        // give 13, and from position 13 the last seven data rows show.
        const int32_t range =
            total - CountVisibleRows(vertPos) + (listType == kTable && HasHeaderRow() ? 1 : 0);
        FollowBar(vertBar, lastVertValue, range, vertPos, listType == kGrid ? std::max(columnCount, 1) : 1);
    }
    if (listType == kTable && HasFlag(kCanScrollHorz))
        FollowBar(horzBar, lastHorzValue, columnCount - CountFittingColumns(horzPos), horzPos, 1);
    return true;
}

} // namespace ui
