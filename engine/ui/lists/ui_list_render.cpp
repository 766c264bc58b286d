// The list widget's drawing and hit testing: the visible rows from the
// scroll position, each item with its icon, text and state background.
#include <algorithm>

#include "engine/render/fonts/font.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/util/profiler.h"

namespace ui {

namespace {

constexpr float kEps = math::kEpsilon;
// The narrowest text box beside an icon.
constexpr float kMinTextWidth = 0.01f;

} // namespace

// Tables: the header, then the data rows from vertPos; grids: the items
// from vertPos. The visitor answers false to stop.
template <typename Visit> void UIListWidget::WalkRows(Visit&& visit) const
{
    // vertPos does not count the header, which sits at index 0 of rows; the increment below skips
    // it. With a header and vertPos 2, the walk visits rows[0] and then goes on from rows[3].
    size_t from = static_cast<size_t>(std::max(vertPos, 0));
    if (HasHeaderRow()) {
        if (!visit(*rows.front()))
            return;
        ++from;
    }
    for (size_t i = from; i < rows.size(); ++i)
        if (!visit(*rows[i]))
            return;
}

// The plain function runs before the bound call, and either may be unset. The row is passed as
// changeable, so a hook can alter it before it is drawn.
void UIListWidget::RunRowHooks(const Hook<RowFn>& hook, const BoundRow& bound, UIListRow& row, const math::Vec2& a,
                               const math::Vec2& b)
{
    if (hook.function)
        hook.function(&row, a, b, this, hook.data);
    if (bound.call)
        bound.call(bound.object, &row, a, b, this);
}

bool UIListWidget::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    util::ProfileSample sample("UIListWidget_Render");
    if (dirty)
        UpdateLayout(false);
    // The position may have been moved since the last layout. Only tables are limited here: a
    // grid's vertPos counts items while scrollRowCount counts lines, so this limit would hold a
    // grid too near its start.
    if (listType == kTable)
        vertPos = std::clamp(vertPos, 0, std::max(scrollRowCount - 1, 0));
    const math::Vec2 topLeft = GetPos();
    const float right = topLeft.x + GetSize().x;
    const float bottom = topLeft.y + GetSize().y;
    const bool grid = listType == kGrid;
    const bool variable = HasFlag(kVariableHeight);
    math::Vec2 at = topLeft;
    // The first row is drawn even when it is taller than the widget, so that a small list is not
    // left blank.
    bool first = true;
    bool moreBelow = false;
    bool moreRight = false;
    WalkRows([&](UIListRow& row) {
        const float height = variable ? row.height : rowHeight;
        // Every row but the first drawn fits whole.
        if (!first && at.y > bottom - height + kEps) {
            moreBelow = true;
            return false;
        }
        first = false;
        if (grid) {
            const math::Vec2 extent(row.width, height);
            RunRowHooks(rowBefore, boundRowBefore, row, at, extent);
            DrawItem(0, row, at, extent);
            RunRowHooks(rowAfter, boundRowAfter, row, at, at + extent);
            at.x += row.width + columnSpacing;
            if (at.x > right - row.width + kEps) {
                at = math::Vec2(topLeft.x, at.y + height + rowSpacing);
                moreRight = true;
            }
            return true;
        }
        RunRowHooks(rowBefore, boundRowBefore, row, at, math::Vec2(right, at.y + height));
        DrawItem(0, row, at, math::Vec2(row.width, height));
        float x = at.x + row.width;
        for (size_t c = 0; c < row.cells.size(); ++c) {
            UIListItem& cell = row.cells[c];
            const float cellX = x + columnSpacing;
            // Cells are drawn whole or not at all, and the first that does not fit ends the row.
            // The row's own item in column 0 is drawn without this test.
            if (cellX > right - cell.width + kEps) {
                moreRight = true;
                break;
            }
            DrawItem(static_cast<int32_t>(c + 1), cell, math::Vec2(cellX, at.y), math::Vec2(cell.width, height));
            x = cellX + cell.width;
        }
        RunRowHooks(rowAfter, boundRowAfter, row, math::Vec2(topLeft.x, at.y), math::Vec2(right, at.y + height));
        at.y += height + rowSpacing;
        return true;
    });
    if (HasFlag(kHideControls)) {
        if (horzBar)
            horzBar->SetVisible(horzPos > 0 || moreRight);
        if (vertBar)
            vertBar->SetVisible(vertPos > 0 || moreBelow);
    }
    return true;
}

// Measuring and drawing both ask this, so that room is kept for exactly the text that will be
// shown. Grids can switch their text off; tables ignore that flag.
bool UIListWidget::IsShownItemText(const UIListItem& item) const
{
    return !item.text.empty() && !(listType == kGrid && HasFlag(kDisableText));
}

// Places the icon first, then the text box in relation to it, and draws icon, background and text
// in that order. Positions are worked out in unscaled widget coordinates and converted only when
// handed to the sprites and the text.
void UIListWidget::DrawItem(int32_t column, UIListItem& item, const math::Vec2& at, const math::Vec2& extent)
{
    if (itemBefore.function)
        itemBefore.function(&item, at, extent, this, itemBefore.data);
    UIText& element = item.textElement;
    const bool showsText = IsShownItemText(item) && element.GetFont();
    const float line = showsText ? element.GetFont()->LineHeight() : 0.0f;
    // Each grid item uses the first column's alignment. In a table, cells beyond the last column
    // use that of the last one.
    const UIListColumn& record = columns[listType == kGrid ? 0 : std::min(static_cast<size_t>(column), columns.size() - 1)];
    // A negative alignment on the item means that it has none of its own and takes the column's.
    const int32_t hAlign = item.hAlign >= 0 ? item.hAlign : record.hAlign;
    const int32_t vAlign = item.vAlign >= 0 ? item.vAlign : record.vAlign;
    const bool textRight = showsText && textPlacement == kTextRight;
    const bool textLeft = showsText && textPlacement == kTextLeft;
    const bool textBelow = showsText && textPlacement == kTextBottom;
    const bool textAbove = showsText && textPlacement == kTextTop;
    auto place = [this](const math::Vec2& p) { return (p - renderOffset) * renderScale; };

    const bool hasIcon = item.icon.HasImage();
    math::Vec2 iconAt = at;
    const math::Vec2 icon = hasIcon ? item.icon.size : math::Vec2();
    if (hasIcon) {
        // Half the text's width with its margins. Moving a centred icon by this much centres icon
        // and text as one group: with an extent of 200, an icon of 40 and text of 60 on its right,
        // the icon moves from 80 to 50, the text follows at 90, and the pair spans 50 to 150.
        const float nudge = element.textSize.x * 0.5f + element.margin.x;
        if (hAlign == UIText::kHRight)
            iconAt.x = at.x + extent.x - icon.x;
        else if (hAlign != UIText::kHLeft)
            iconAt.x = (extent.x - icon.x) * 0.5f + at.x + (textLeft ? nudge : 0.0f) - (textRight ? nudge : 0.0f);
        if (vAlign == UIText::kVTop)
            iconAt.y = at.y + (textAbove ? line : 0.0f);
        else if (vAlign == UIText::kVBottom)
            iconAt.y = at.y + extent.y - icon.y - (textBelow ? line : 0.0f);
        else
            iconAt.y = at.y + (textAbove ? line : 0.0f) +
                       (extent.y - ((textBelow || textAbove) ? line : 0.0f) - icon.y) * 0.5f;
        // The scaled size is for this one draw. The layout measures from icon.size, so leaving it
        // scaled would change the item's measured size and compound with each frame.
        const math::Vec2 size = item.icon.size;
        item.icon.pos = place(iconAt);
        item.icon.size = size * renderScale;
        item.icon.Render();
        item.icon.size = size;
    }

    if (element.GetFont()) {
        element.colour = item.colour;
        math::Vec2 boxAt = at;
        math::Vec2 box = extent;
        element.hAlign = hAlign;
        element.vAlign = vAlign;
        if (hasIcon && showsText) {
            if (textRight) {
                boxAt.x = iconAt.x + icon.x;
                // The box is at least one text line high and stays centred on the row: a line of
                // 16 in a row of 10 starts 3 above the row and ends 3 below it.
                box = math::Vec2(std::max(at.x + extent.x - boxAt.x, kMinTextWidth), std::max(line, extent.y));
                boxAt.y = at.y + (extent.y - box.y) * 0.5f;
                element.hAlign = UIText::kHLeft;
                element.vAlign = UIText::kVCentre;
            } else if (textLeft) {
                box = math::Vec2(std::max(iconAt.x - at.x, kMinTextWidth), std::max(line, extent.y));
                boxAt.y = at.y + (extent.y - box.y) * 0.5f;
                element.hAlign = UIText::kHRight;
                element.vAlign = UIText::kVCentre;
            } else if (textBelow) {
                boxAt.y = at.y + icon.y;
                box = math::Vec2(extent.x, line);
                element.vAlign = UIText::kVTop;
            } else {
                // The box runs from the top of the item down to the icon, and bottom alignment
                // sets the text directly on the icon.
                box = math::Vec2(extent.x, std::max(line, iconAt.y - at.y));
                element.hAlign = UIText::kHCentre;
                element.vAlign = UIText::kVBottom;
            }
        }
        // States outside 0 to 3 use the nearest background. It is as wide as the text with its
        // margins, not as wide as the cell.
        UISprite& background = itemBackgrounds[std::clamp(item.state, 0, 3)];
        if (background.HasImage()) {
            background.pos = place(boxAt);
            background.size = math::Vec2(element.textSize.x + 2.0f * element.margin.x, extent.y) * renderScale;
            background.Render();
        }
        if (showsText) {
            element.SetRect(boxAt, box);
            element.Render(renderOffset, renderScale);
        }
    }
    if (itemAfter.function)
        itemAfter.function(&item, at, extent, this, itemAfter.data);
}

// Repeats the walk that draws the rows, testing each against the point. The result is a row, even
// where the point lies over one of its cells; HitTestCell narrows it down. Points in the spacing
// between rows hit nothing.
UIListItem* UIListWidget::HitTest(const math::Vec2& point, bool withHeader)
{
    if (dirty)
        UpdateLayout(false);
    const math::Vec2 topLeft = GetPos();
    const math::Vec2 bottomRight = topLeft + GetSize();
    if (point.x < topLeft.x || point.y < topLeft.y || point.x > bottomRight.x || point.y > bottomRight.y)
        return nullptr;
    UIListItem* found = nullptr;
    if (listType == kGrid) {
        const int32_t perLine = std::max(columnCount, 1);
        int32_t k = 0;
        WalkRows([&](UIListRow& row) {
            const math::Vec2 cell(topLeft.x + (columnSpacing + row.width) * static_cast<float>(k % perLine),
                                  topLeft.y + (rowHeight + rowSpacing) * static_cast<float>(k / perLine));
            ++k;
            if (cell.y + rowHeight > bottomRight.y + kEps)
                return false;
            if (point.x >= cell.x && point.x <= cell.x + row.width && point.y >= cell.y &&
                point.y <= cell.y + rowHeight) {
                found = &row;
                return false;
            }
            return true;
        });
        return found;
    }
    const bool variable = HasFlag(kVariableHeight);
    float y = topLeft.y;
    WalkRows([&](UIListRow& row) {
        const float height = variable ? row.height : rowHeight;
        if (y + height > bottomRight.y + kEps)
            return false;
        // Both edges count, so where rows touch without spacing the upper one gets the shared
        // edge.
        if (point.y >= y && point.y <= y + height) {
            // A hit on an unwanted header still ends the walk and gives null; no data row can lie
            // under the same point.
            if (!row.header || withHeader)
                found = &row;
            return false;
        }
        y += height + rowSpacing;
        return true;
    });
    return found;
}

UIListItem* UIListWidget::HitTestCell(const math::Vec2& point)
{
    // The cast holds because HitTest returns nothing but rows or null.
    auto* row = static_cast<UIListRow*>(HitTest(point, false));
    if (!row || listType == kGrid)
        return row;
    float x = GetPos().x + row->width;
    if (point.x < x || row->cells.empty())
        return row;
    for (UIListItem& cell : row->cells) {
        // x becomes the right edge of each cell in turn, so the gap before a cell belongs to that
        // cell. With a row item of 50, a spacing of 5 and cells of 30 and 40, the edges are 85 and
        // 130: a point at 52 gives the first cell, and one beyond 130 the last.
        x += columnSpacing + cell.width;
        if (x > point.x)
            return &cell;
    }
    return &row->cells.back();
}

} // namespace ui
