// The list widget's layout: the header row, the measured sizes of rows and
// columns, and the counts of rows and columns that fit.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/math/fit_count.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/lists/ui_list.h"

namespace ui {

namespace {

constexpr float kEps = math::kEpsilon;

} // namespace

// Works in a fixed order, each step using what the one before left: the header row, the natural
// sizes, the column widths fitted to the widget, the widths copied to the items, and last the
// counts and scroll positions. At least one column must exist, as columns[0] is read without a
// check.
void UIListWidget::UpdateLayout(bool force)
{
    if (!force && !dirty)
        return;
    // Cleared before the work, so that a getter called meanwhile does not start a second pass, and
    // a change marked meanwhile stays marked for the next call.
    dirty = false;
    const bool grid = listType == kGrid;

    const bool wantHeader = !grid && HasFlag(kColumnHeaders);
    if (wantHeader && !HasHeaderRow()) {
        rows.insert(rows.begin(), NewRow(true));
    } else if (!wantHeader && HasHeaderRow()) {
        // The erase destroys the header row, so the hover must let go of it first.
        if (hovered == rows.front().get())
            hovered = nullptr;
        rows.erase(rows.begin());
    }

    // Automatic sizes are measured afresh.
    if (!HasFlag(kFixedRowHeight))
        rowHeight = 0.0f;
    if (!HasFlag(kFixedWidths))
        for (UIListColumn& column : columns)
            column.width = 0.0f;
    const bool variable = HasFlag(kVariableHeight);
    for (auto& row : rows) {
        if (variable)
            row->height = 0.0f;
        // With variable heights each row grows its own height; otherwise all rows grow the one
        // shared height, which ends as that of the tallest item.
        float& height = variable ? row->height : rowHeight;
        MeasureItem(*row, columns[0].width, height);
        // The row itself is the item of column 0, so cell c belongs to column c + 1. Cells beyond
        // the last column are not measured.
        for (size_t c = 0; c < row->cells.size() && c + 1 < columns.size(); ++c)
            MeasureItem(row->cells[c], columns[c + 1].width, height);
    }

    const float width = GetSize().x;
    if (!HasFlag(kFixedWidths)) {
        if (grid) {
            const int32_t n = std::max(columnCount, 1);
            // The cells share what the gaps leave: a width of 320 with 3 columns and a spacing of
            // 10 gives (320 - 20) / 3 = 100 each.
            columns[0].width = (width - static_cast<float>(n - 1) * columnSpacing) / static_cast<float>(n);
        } else {
            const float total = std::accumulate(columns.begin(), columns.end(), 0.0f,
                                                [](float sum, const UIListColumn& c) { return sum + c.width; });
            // A total of zero cannot be scaled. With columns of 60 and 40, a spacing of 10 and a
            // width of 210, the factor is (210 - 10) / 100 = 2, and the columns become 120 and 80.
            if (total > 0.0f && (HasFlag(kAllowReduceWidth) || total < width)) {
                const float fit =
                    (width - static_cast<float>(columns.size() - 1) * columnSpacing) / total;
                for (UIListColumn& column : columns)
                    column.width *= fit;
            }
        }
    }
    // Drawing and hit testing take widths from the items, so the final column widths must be
    // copied to them.
    for (auto& row : rows) {
        row->width = columns[0].width;
        for (size_t c = 0; c < row->cells.size() && c + 1 < columns.size(); ++c)
            row->cells[c].width = columns[c + 1].width;
    }

    const int32_t dataRows = static_cast<int32_t>(rows.size()) - FirstDataRow();
    if (grid) {
        if (HasFlag(kFixedWidths)) {
            // As many cells as fit with room to spare: a line that fills
            // the width exactly is one too many.
            const float cell = columns[0].width;
            auto fits = [&](int32_t n) {
                return static_cast<float>(n) * cell + static_cast<float>(n - 1) * columnSpacing < width - kEps;
            };
            // The quotient is only a first guess, which the loop below trims. One cell stays even
            // if it is wider than the widget.
            int32_t fit = std::max(math::FitCount(width + columnSpacing, cell + columnSpacing), 1);
            while (fit > 1 && !fits(fit))
                --fit;
            columnCount = fit;
        }
        const int32_t perLine = std::max(columnCount, 1);
        // Rounds up, so that a part-filled last line counts: 10 items at 4 to a line make (10 + 3)
        // / 4 = 3 lines. In a grid vertPos counts items, not lines, so its limit here is 2 * 4 =
        // 8.
        scrollRowCount = (dataRows + perLine - 1) / perLine;
        vertPos = std::clamp(vertPos, 0, std::max(scrollRowCount - 1, 0) * perLine);
    } else {
        scrollRowCount = dataRows;
        vertPos = std::clamp(vertPos, 0, std::max(scrollRowCount - 1, 0));
    }
    horzPos = std::clamp(horzPos, 0, std::max(columnCount - 1, 0));
}

// Raises width and height to what the item needs and never lowers them, so calling it for item
// after item leaves the largest need in each.
void UIListWidget::MeasureItem(UIListItem& item, float& width, float& height)
{
    // A fixed size counts as fixed only once it is above zero. A fixed width still at zero is
    // taken from the first item that needs any, and later items leave it alone.
    const bool widthFixed = width > 0.0f && HasFlag(kFixedWidths);
    const bool heightFixed = height > 0.0f && HasFlag(kFixedRowHeight);
    if (widthFixed && heightFixed)
        return;
    const math::Vec2 icon = item.icon.HasImage() ? item.icon.size : math::Vec2();
    math::Vec2 need = icon;
    if (IsShownItemText(item)) {
        UIText& element = item.textElement;
        const float line = element.GetFont() ? element.GetFont()->LineHeight() : 0.0f;
        element.SetScale(text.scale);
        // The text is laid out in the fixed size where there is one and in the widget's whole size
        // otherwise; textSize is read after that.
        element.SetRect(math::Vec2(), math::Vec2(widthFixed ? width : GetSize().x, heightFixed ? height : GetSize().y));
        element.Relayout();
        const float textW = element.textSize.x + 2.0f * element.margin.x;
        const float textH = element.textSize.y + 2.0f * element.margin.y;
        if (textPlacement == kTextRight || textPlacement == kTextLeft) {
            need.x = icon.x + std::max(textW, icon.x);
            need.y = std::max({icon.y, textH, line});
        } else {
            need.x = std::max(icon.x, textW);
            need.y = icon.y + std::max(textH, line);
        }
    }
    if (!widthFixed)
        width = std::max(width, need.x);
    if (!heightFixed)
        height = std::max(height, need.y);
}

float UIListWidget::GetRowHeight(int32_t row, bool withHeader)
{
    if (dirty)
        UpdateLayout(false);
    if (!HasFlag(kVariableHeight))
        return rowHeight;
    const UIListRow* found = RowAt(row, withHeader);
    return found ? found->height : 0.0f;
}

int32_t UIListWidget::GetRowCount()
{
    if (dirty)
        UpdateLayout(false);
    return scrollRowCount;
}

int32_t UIListWidget::GetDataRowCount()
{
    if (dirty)
        UpdateLayout(false);
    return static_cast<int32_t>(rows.size()) - FirstDataRow();
}

// Does not refresh the layout, so callers do that first. Without a measured height, as in a list
// with no rows, the line height of the data font stands in; zero means that no step is known.
float UIListWidget::RowStep() const
{
    if (rowHeight > 0.0f)
        return rowHeight + rowSpacing;
    Font* font = dataFont.empty() ? nullptr : FontManager::Get().Find(dataFont);
    return font ? font->LineHeight() + rowSpacing : 0.0f;
}

int32_t UIListWidget::CountVisibleRows(int32_t first)
{
    if (dirty)
        UpdateLayout(false);
    const float height = GetSize().y;
    if (!HasFlag(kVariableHeight))
        return math::FitCount(height, RowStep());
    float used = 0.0f;
    float largest = 0.0f;
    int32_t count = 0;
    // Takes a row only if it fits together with the spacing below it, and answers false at the
    // first that does not, which ends the count.
    auto add = [&](const UIListRow& row) {
        const float step = row.height + rowSpacing;
        if (used + step > height + kEps)
            return false;
        used += step;
        largest = std::max(largest, step);
        ++count;
        return true;
    };
    // The header uses up height before any data row does, and it is counted too.
    bool room = !HasHeaderRow() || add(*rows.front());
    for (size_t i = static_cast<size_t>(FirstDataRow() + std::max(first, 0)); room && i < rows.size(); ++i)
        room = add(*rows[i]);
    // Below the last row, room for more rows as high as the highest.
    if (largest > kEps && used < height)
        count += math::FitCount(height - used, largest);
    return count;
}

// Counts from the given column, a negative one meaning the first. Each column is charged its width
// and one gap: 100 and 80 with a spacing of 5 come to 105 and then 190, so a width of 190 holds
// both.
int32_t UIListWidget::CountFittingColumns(int32_t first)
{
    if (dirty)
        UpdateLayout(false);
    const float width = GetSize().x;
    float used = 0.0f;
    int32_t count = 0;
    for (size_t c = static_cast<size_t>(std::max(first, 0)); c < columns.size(); ++c) {
        used += columns[c].width + columnSpacing;
        if (used > width)
            break;
        ++count;
    }
    return count;
}

} // namespace ui
