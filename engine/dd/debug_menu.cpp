/*
 * Keeps the menu's entries, their order and the selection, and turns keys, clicks and the wheel
 * into selection moves or callbacks. Open fetches the drawing area, sorts the entries and enables
 * both input listeners; Close disables them. Navigation works on indexes into the sorted list,
 * where a category is a run of neighbouring entries. The entries are held by pointer, so sorting
 * or growing the list doesn't move the entries themselves.
 */
#include "engine/dd/debug_menu.h"

#include <algorithm>
#include <cstddef>

#include "engine/input/keyboard.h"
#include "engine/input/modifier_keys.h"
#include "engine/input/mouse.h"
#include "engine/util/string_utils.h"
#include "platform/win32/virtual_keys.h"

namespace dd {

namespace {

// Shared by all menus and read only in Open, so a change shows the next time a menu opens.
const DrawingArea* g_drawingArea = nullptr;

bool SameText(const std::string& a, const std::string& b) { return util::ToLower(a) == util::ToLower(b); }

// By category text byte by byte, then by order. An empty category is a
// category like any other (it sorts first), so the ordering stays a strict
// weak one whatever the mix of entries.
bool SortsBefore(const std::unique_ptr<DebugMenuItem>& a, const std::unique_ptr<DebugMenuItem>& b)
{
    if (a->category != b->category)
        return a->category < b->category;
    return a->order < b->order;
}

} // namespace

bool MenuRect::Contains(const math::Vec2& point) const
{
    // A hidden entry's rectangle is -1 on every side, so no point on the screen hits it.
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

DebugMenu& DebugMenu::Instance()
{
    static DebugMenu menu;
    return menu;
}

void DebugMenu::SetDrawingArea(const DrawingArea* area) { g_drawingArea = area; }

DebugMenu::DebugMenu()
{
    auto exit = std::make_unique<DebugMenuItem>();
    exit->name = kExitName;
    exit->category = kExitCategory;
    exit->order = kExitOrder;
    exit->closeOnSelect = true;
    // Marks the entry that both removal methods spare. It points at the entry itself, not at a
    // slot in the list, so it holds through sorting.
    exitItem_ = exit.get();
    items_.push_back(std::move(exit));
    SetListening(false);
}

DebugMenu::~DebugMenu() = default;

void DebugMenu::AddItem(const std::string& name, const std::string& category, int32_t order, bool closeOnSelect,
                        MenuCallback callback, uintptr_t argument1, uintptr_t argument2,
                        MenuValueCallback valueCallback, uintptr_t valueUser)
{
    DebugMenuItem* item = FindItem(name, category);
    if (!item) {
        items_.push_back(std::make_unique<DebugMenuItem>());
        item = items_.back().get();
    }
    // A replaced entry is rewritten in the same object, so pointers to it and its last drawn
    // rectangles stay as they were.
    item->name = name;
    item->category = category;
    item->order = order;
    item->closeOnSelect = closeOnSelect;
    item->callback = callback;
    item->argument1 = argument1;
    item->argument2 = argument2;
    item->valueCallback = valueCallback;
    item->valueUser = valueUser;
    // A new entry stays at the end of the list until the next Sort.
    dirty_ = true;
}

DebugMenuItem* DebugMenu::FindItem(const std::string& name, const std::string& category)
{
    for (const auto& item : items_)
        if (SameText(item->name, name) && (category.empty() || SameText(item->category, category)))
            return item.get();
    return nullptr;
}

void DebugMenu::RemoveItem(const std::string& name, const std::string& category)
{
    // Runs backwards, so erasing an entry doesn't shift the ones still to be checked.
    for (size_t i = items_.size(); i-- > 0;) {
        const DebugMenuItem* item = items_[i].get();
        if (item == exitItem_ || !SameText(item->name, name))
            continue;
        if (!category.empty() && !SameText(item->category, category))
            continue;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!category.empty())
            break;
    }
    dirty_ = true;
}

void DebugMenu::RemoveCategory(const std::string& category)
{
    std::erase_if(items_, [&](const std::unique_ptr<DebugMenuItem>& item) {
        return item.get() != exitItem_ && SameText(item->category, category);
    });
    dirty_ = true;
}

void DebugMenu::Open()
{
    // Opening an open menu changes nothing, so the selection isn't reset.
    if (open_)
        return;
    open_ = true;
    area_ = g_drawingArea ? g_drawingArea->GetDrawingArea() : MenuRect{0.0f, 0.0f, 1.0f, 1.0f};
    // Sorted before listening starts, so the first key press finds a valid selection.
    Sort();
    SetListening(true);
}

void DebugMenu::Close()
{
    open_ = false;
    SetListening(false);
}

void DebugMenu::SetListening(bool on)
{
    KeyboardListener::enabled = on;
    MouseListener::enabled = on;
}

void DebugMenu::Sort()
{
    selected_ = -1;
    dirty_ = false;
    if (items_.empty())
        return;
    // Stable, so entries with equal category and order keep their relative places.
    std::stable_sort(items_.begin(), items_.end(), SortsBefore);
    selected_ = 0;
}

bool DebugMenu::SameCategory(int32_t a, int32_t b) const
{
    return SameText(items_[static_cast<size_t>(a)]->category, items_[static_cast<size_t>(b)]->category);
}

DebugMenu::Run DebugMenu::GroupAt(int32_t index) const
{
    // The empty run lets the group moves work without a selection: up goes to the last entry, down
    // to the first.
    if (!IsValid(index))
        return {0, -1};
    Run run{index, index};
    // Only neighbours are examined, so a group is whole only when sorting has put its entries
    // together. For categories A A B B B, index 3 gives {2, 4}.
    while (run.first > 0 && SameCategory(run.first - 1, index))
        --run.first;
    while (run.last < LastIndex() && SameCategory(run.last + 1, index))
        ++run.last;
    return run;
}

void DebugMenu::OnKeyDown(const input::KeyState& key)
{
    switch (key.code) {
    case platform::VK_RETURN:
        // Choose doesn't check its index, so the check belongs here.
        if (IsValid(selected_))
            Choose(selected_);
        break;
    case platform::VK_UP:
        MoveUp(input::IsShiftDown());
        break;
    case platform::VK_DOWN:
        MoveDown(input::IsShiftDown());
        break;
    default:
        break;
    }
}

void DebugMenu::MoveUp(bool byGroup)
{
    if (items_.empty())
        return;
    if (byGroup) {
        // To the last entry of the previous group.
        const Run run = GroupAt(selected_);
        // With groups A A B B B, index 3 moves to 1, while 0 or 1 wraps to 4.
        selected_ = run.first != 0 ? run.first - 1 : LastIndex();
    } else {
        selected_ = selected_ > 0 ? selected_ - 1 : LastIndex();
    }
}

void DebugMenu::MoveDown(bool byGroup)
{
    if (items_.empty())
        return;
    // In the same list a group move from 3 gives 5, past the end, and so wraps to 0.
    const int32_t next = byGroup ? GroupAt(selected_).last + 1 : selected_ + 1;
    selected_ = next <= LastIndex() ? next : 0;
}

void DebugMenu::OnPointerWheel(int32_t index, int32_t step, Pointer)
{
    if (index != 0)
        return;
    // A positive step moves up the list; at either end the selection stays put.
    if (step > 0 && selected_ > 0)
        --selected_;
    else if (step < 0 && selected_ < LastIndex())
        ++selected_;
}

void DebugMenu::OnPointerRelease(int32_t index, Button, Pointer pointer)
{
    if (index != 0)
        return;
    for (size_t i = 0; i < items_.size(); ++i) {
        const DebugMenuItem& item = *items_[i];
        const auto hit = static_cast<int32_t>(i);
        // Headers are tested before the entry's own row, and a hit on one only selects, without
        // running the callback.
        if (item.headerRect.Contains(pointer.position)) {
            selected_ = hit;
        } else if (item.itemRect.Contains(pointer.position)) {
            selected_ = hit;
            Choose(hit);
        } else {
            continue;
        }
        MouseListener::mouse->StopPropagation();
        // The callback may have changed the list, so the loop must not go on and `item` must not
        // be used again.
        return;
    }
}

void DebugMenu::Choose(int32_t index)
{
    // Copied first: the callback may add or remove entries.
    const DebugMenuItem item = *items_[static_cast<size_t>(index)];
    // The callback is optional: the exit entry has none and works through closeOnSelect alone.
    if (item.callback)
        item.callback(item.argument1, item.argument2);
    // Closing comes after the callback, so the menu ends closed even if the callback calls Open.
    if (item.closeOnSelect)
        Close();
}

} // namespace dd
