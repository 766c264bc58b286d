/*
 * Draws the open debug menu as a list of categories, with item rows only under the header of the
 * selected item's category. The loop walks from group to group, prints the text, outlines whatever
 * the pointer is over and moves into a further column when the current one is full. On the way it
 * stores the header and row rectangles in the items, and the hover tests read them back. A group
 * is treated as one run of neighbouring indices, so a dirty list is sorted before the walk.
 */
#include "engine/dd/debug_menu.h"

#include <string>

#include "engine/dd/dd_man.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"

namespace dd {

namespace {

void Outline(const MenuRect& rect, uint32_t colour)
{
    DdMan::Instance().AddBox2D(math::Vec2(rect.left, rect.top), math::Vec2(rect.right, rect.bottom), colour);
}

} // namespace

void DebugMenu::Render()
{
    if (!open_ || items_.empty())
        return;
    if (dirty_)
        Sort();
    FontManager& fonts = FontManager::Get();
    Font* font = fonts.Find(kFontName);
    if (!font)
        return;
    const float h = font->LineHeight();
    const float unit = kUnitPixels * math::GetScreenMetrics().invWidth;
    const math::Vec2 pointer = input::Mouse::Instance().GetCursorPos(0);
    const float areaWidth = area_.right - area_.left;
    const float top = area_.top + (area_.bottom - area_.top) * kMarginY;
    float x = area_.left + areaWidth * kMarginX;
    float y = top;
    const Run expanded = GroupAt(selected_);

    for (int32_t first = 0; first <= LastIndex();) {
        const Run group = GroupAt(first);
        DebugMenuItem& head = *items_[static_cast<size_t>(first)];
        head.headerRect = MenuRect{x, y, x + kRowWidth, y + h};
        fonts.PrintfWithFont(font, math::Vec2(x, y), "%s", head.category.c_str());
        if (head.headerRect.Contains(pointer))
            Outline(head.headerRect, kHeaderHoverColour);
        y += h;

        const bool isExpanded = group.first == expanded.first && group.last == expanded.last;
        for (int32_t i = group.first; i <= group.last; ++i) {
            DebugMenuItem& item = *items_[static_cast<size_t>(i)];
            // The group's first item carries the header rectangle; the others get an empty one, so
            // that none keeps a rectangle from an earlier layout.
            if (i != group.first)
                item.headerRect = MenuRect{};
            if (!isExpanded) {
                // Rows of a collapsed group are not drawn. Without this an item would keep the
                // place it had while its group was expanded.
                item.itemRect = MenuRect{};
                continue;
            }
            std::string label = i == selected_ ? "(" + item.name + ")" : item.name;
            if (item.valueCallback)
                label += " :";
            fonts.PrintfWithFont(font, math::Vec2(x + kIndent * unit, y), "%s", label.c_str());
            if (item.valueCallback) {
                const std::string value = item.valueCallback(item, item.valueUser);
                fonts.PrintfWithFont(font, math::Vec2(x + kValueColumn * unit, y), "%s", value.c_str());
            }
            item.itemRect = MenuRect{x, y, x + kRowWidth, y + h};
            if (i == selected_)
                Outline(item.itemRect, kSelectedColour);
            if (item.itemRect.Contains(pointer))
                Outline(item.itemRect, kHoverColour);
            y += h;
            // y is already the top of the next row here. With a bottom of 1.0 and a row height of
            // 0.05, a y of 0.96 exceeds 0.95, so that row would not fit and wraps.
            if (y > area_.bottom - h) {
                // The next row starts a new column.
                x += areaWidth * 0.5f;
                y = top;
            }
        }
        first = group.last + 1;
    }
}

} // namespace dd
