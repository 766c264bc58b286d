// The scroll list's items, settings and controls, its place in layout
// files, and the widget operations it passes on to its slots.
#include "engine/ui/lists/ui_scroll_list.h"

#include <algorithm>
#include <limits>

#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/layout_numbers.h"
#include "engine/ui/lists/ui_touch_scroll.h"
#include "engine/util/log.h"

namespace ui {

namespace {

// The flags as layouts name them, in the order they are written.
const struct {
    const char* key;
    uint32_t bit;
    // The value a flag takes when the layout does not name it.
    bool byDefault;
} kFlagKeys[] = {
    {"CanScrollVert", UIScrollList::kCanScrollVert, false},
    {"CanScrollHorz", UIScrollList::kCanScrollHorz, false},
    {"CanSort", UIScrollList::kCanSort, true},
    {"UseMaxRowCount", UIScrollList::kUseMaxRowCount, false},
    {"SmoothScroll", UIScrollList::kSmoothScroll, true},
    {"HideControls", UIScrollList::kHideControls, true},
    {"DisableControls", UIScrollList::kDisableControls, true},
    {"AutoVisColC", UIScrollList::kAutoVisColC, false},
    {"AutoVisRowC", UIScrollList::kAutoVisRowC, false},
    {"UseMouseWheel", UIScrollList::kUseMouseWheel, true},
    {"SelectOnMouseDown", UIScrollList::kSelectOnMouseDown, false},
    {"ResizableVert", UIScrollList::kResizableVert, false},
    {"ResizableHorz", UIScrollList::kResizableHorz, false},
    {"CenterItemVert", UIScrollList::kCenterItemVert, false},
    {"CenterItemHorz", UIScrollList::kCenterItemHorz, false},
    {"Cyclic", UIScrollList::kCyclic, false},
};

// Indexed by control number, so the order must follow that numbering. The destructor also needs
// the four buttons to stay next to each other, as it loops from the first to the last.
const char* const kControlKeys[UIScrollList::kControlCount] = {
    "Sample", "HorzScrollBar", "VertScrollBar", "HorzNextBtn", "HorzPrevBtn", "VertNextBtn", "VertPrevBtn", "TouchScroll",
};

// A spacing read from a layout counts as given above this.
constexpr float kNoSpacing = -0.00001f;
// Cells to a line at most, as many as the list makes widgets for.
constexpr int32_t kMaxLineCells = 4096;
// Zero or less: worked out.
constexpr int32_t kWorkedOut = std::numeric_limits<int32_t>::min();

} // namespace

UIScrollList::UIScrollList(UIWidget* parent, const std::string& name, uint32_t initialFlags)
    : UIWidget(parent, name), flags(initialFlags)
{
    kind = kKind;
    autoscroll_.remaining = -1.0f;
    for (UIWidget*& control : controls_)
        controlRefs_.Watch(&control);
}

UIScrollList::~UIScrollList()
{
    // The controls outlive the list; they must not call back into it.
    for (int32_t number = kHorzNextBtn; number <= kVertPrevBtn; ++number)
        AttachButton(number, nullptr);
    // The touch control may have been given other content since, so it is cleared only if it still
    // points here.
    if (auto* touch = dynamic_cast<UITouchScroll*>(controls_[kTouchScroll]); touch && touch->content == this)
        touch->content = nullptr;
    // Runs while the slots still exist, because DeleteItem writes to the slot of each item.
    for (auto& item : items_)
        DeleteItem(item.release(), true);
    items_.clear();
}

bool UIScrollList::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    Clear();
    return true;
}

// --- Items -------------------------------------------------------------------------------

void UIScrollList::DeleteItem(UIScrollItem* item, bool withDeleter)
{
    if (item == selected_)
        selected_ = nullptr;
    if (item == hovered_)
        hovered_ = nullptr;
    if (item->slot && item->slot->item == item)
        item->slot->item = nullptr;
    // Taken out before the deleter runs, so the list no longer counts the value as its own when
    // the deleter disposes of it.
    values_.erase(item->value);
    if (withDeleter && item->deleter)
        item->deleter(item->value);
    delete item;
}

// A value can be in the list once, compared by address. A second attempt changes nothing and does
// not call the deleter passed with it. An index below zero or beyond the end appends.
void UIScrollList::AddItem(void* value, int32_t index, UIScrollItem::Deleter deleter)
{
    if (values_.count(value) != 0) {
        LOG_MSG(util::MSG_WARNING, "ui_scroll_list") << "Trying to add an existing item! Ignored.";
        return;
    }
    auto item = std::make_unique<UIScrollItem>();
    item->value = value;
    item->deleter = deleter;
    const int32_t count = ItemCount();
    const int32_t at = index < 0 || index > count ? count : index;
    items_.insert(items_.begin() + at, std::move(item));
    values_.insert(value);
    itemsAdded_ = true;
    bindDue_ = countsDue_ = true;
    sortDue_ = sortDue_ || HasFlag(kCanSort);
    // Comes after the insertion, so that the index already stands for the new item's cell.
    KeepInView(at, 1.0f);
}

// Takes the item out but does not run its deleter, so the value outlives the removal. An index out
// of range is ignored.
void UIScrollList::RemoveItem(int32_t index)
{
    if (index < 0 || index >= ItemCount())
        return;
    // Released before the erase, which would otherwise destroy the item while its slot still has
    // to be dealt with.
    UIScrollItem* item = items_[static_cast<size_t>(index)].release();
    items_.erase(items_.begin() + index);
    if (item->slot && Resizable())
        Unbind(*item->slot);
    bindDue_ = countsDue_ = true;
    sortDue_ = sortDue_ || HasFlag(kCanSort);
    DeleteItem(item, false);
    KeepInView(index, -1.0f);
}

// Holds the visible items still when one is added (sign 1) or removed (sign -1) before them. In a
// single column with cells of 20 and a spacing of 5, scrolled to 100, adding an item above the
// view moves the offset to 125, where the item that was first in view now lies.
void UIScrollList::KeepInView(int32_t index, float sign)
{
    if (!CellSizeKnown() || rows_ == 0 || columns_ == 0)
        return;
    // Shifts made in one frame add up: the last one not yet made is moved on.
    UIScrollAction* pending = actions_.empty() ? nullptr : actions_.back().get();
    // Only an immediate move that has not started and does not count in steps can be changed. Two
    // items added above the view in one frame then move it by two cells; measured separately from
    // the current offset, both would aim for the same place.
    if (pending && (pending->started || !pending->immediate || pending->stepColumns || pending->stepRows))
        pending = nullptr;
    math::Vec2 offset = pending ? pending->targetOffset : ScrollOffset();
    const Cell cell = CellOf(index);
    const Cell first = FirstCellAt(offset);
    // A change at or after the first visible cell does not move what is in view.
    if (cell.column >= first.column && cell.row >= first.row)
        return;
    if (cell.column < first.column)
        offset.x += sign * (cellSize_.x + spacing_.x);
    if (cell.row < first.row)
        offset.y += sign * (cellSize_.y + spacing_.y);
    if (pending)
        pending->targetOffset = offset;
    else
        QueuePlace(offset, math::Vec2(), true);
}

void UIScrollList::Clear()
{
    // Items and slots part first: a resizable list deletes its slots below,
    // before the items that pointed at them.
    for (auto& slot : slots_)
        slot->item = nullptr;
    for (auto& item : items_)
        item->slot = nullptr;
    // Only a resizable list gives up its slots here; other lists keep them to be filled again.
    // pressedSlot_ would otherwise point at a deleted slot.
    if (Resizable()) {
        for (auto* list : {&slots_, &freeSlots_}) {
            for (auto& slot : *list)
                RemoveChild(slot->widget, true);
            list->clear();
        }
        pressedSlot_ = nullptr;
    }
    // The items are moved out before any deleter runs, so a deleter that calls back into the list
    // finds it empty instead of half cleared.
    std::vector<std::unique_ptr<UIScrollItem>> going;
    going.swap(items_);
    for (auto& item : going)
        DeleteItem(item.release(), true);
    position_ = math::Vec2();
    actions_.clear();
    selected_ = hovered_ = nullptr;
    countsDue_ = bindDue_ = true;
}

void* UIScrollList::GetItemData(int32_t index) const
{
    return index >= 0 && index < ItemCount() ? items_[static_cast<size_t>(index)]->value : nullptr;
}

// The set answers for values that are not in the list without a search; for the others the items
// are searched in order.
int32_t UIScrollList::IndexOfValue(const void* value) const
{
    if (values_.count(value) == 0)
        return -1;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->value == value)
            return static_cast<int32_t>(i);
    return -1;
}

// Brings the layout up to date first, since that may change which item a slot shows. An item
// without a slot gives null.
UIWidget* UIScrollList::GetItemWidget(int32_t index)
{
    UpdateLayout();
    if (index < 0 || index >= ItemCount())
        return nullptr;
    const UIScrollSlot* slot = items_[static_cast<size_t>(index)]->slot;
    // The link must hold both ways: an item's slot pointer counts only while that slot still
    // points back at the item.
    return slot && slot->item == items_[static_cast<size_t>(index)].get() ? slot->widget : nullptr;
}

// For a value whose content has changed while the value itself stayed. The work is left to the
// next update, including a new sort if the list sorts, as the change may affect the order.
void UIScrollList::MarkItemChanged(int32_t index)
{
    if (index < 0 || index >= ItemCount())
        return;
    UIScrollItem& item = *items_[static_cast<size_t>(index)];
    item.refill = true;
    item.measure = true;
    bindDue_ = true;
    sortDue_ = sortDue_ || HasFlag(kCanSort);
}

void UIScrollList::SetItemCallback(int32_t number, ItemCallback function, void* user)
{
    if (number >= 0 && number < kItemCallbackCount)
        callbacks_[number] = Callback{function, user};
}

void UIScrollList::SetCompare(Compare function, void* user)
{
    compare_ = function;
    compareUser_ = user;
    sortDue_ = sortDue_ || HasFlag(kCanSort);
}

int32_t UIScrollList::GetSelectedIndex() const
{
    return selected_ ? IndexOfValue(selected_->value) : -1;
}

// Returns true only if the item's cell is in view. Otherwise pos is that of the nearest visible
// cell, so a caller still gets a place in the right direction. For an unknown value, a resizable
// list or one without slots, pos is the centre of the list whatever centre says.
bool UIScrollList::GetItemScreenPos(const void* value, bool centre, math::Vec2& pos, math::Vec2& size)
{
    UpdateLayout();
    size = cellSize_;
    const int32_t index = IndexOfValue(value);
    if (slots_.empty() || index < 0 || Resizable()) {
        pos = GetPos() + GetSize() * 0.5f;
        return false;
    }
    const Cell first = FirstVisibleCell();
    const Cell cell = CellOf(index);
    // With row 3 first and 4 rows visible, the range is 3 to 6, so an item in row 10 is placed at
    // row 6.
    const Cell shown{std::clamp(cell.row, first.row, first.row + static_cast<int32_t>(visibleRows_) - 1),
                     std::clamp(cell.column, first.column, first.column + static_cast<int32_t>(visibleColumns_) - 1)};
    pos = GetPos() + SlotPlace(shown.row - first.row, shown.column - first.column, first);
    if (centre)
        pos += cellSize_ * 0.5f;
    return shown.row == cell.row && shown.column == cell.column;
}

// Adds to out without emptying it, in the order of the slots. Visible slots without an item add -1
// unless onlyValid is set.
void UIScrollList::GetVisibleIndices(std::vector<int32_t>& out, bool onlyValid)
{
    UpdateLayout();
    for (const auto& slot : slots_) {
        if (!slot->visible)
            continue;
        const int32_t index = slot->item ? IndexOfValue(slot->item->value) : -1;
        if (index >= 0 || !onlyValid)
            out.push_back(index);
    }
}

// Adds to out without emptying it; the result is the number added by this call, not the size of
// out.
int32_t UIScrollList::CollectItemWidgets(std::vector<UIWidget*>& out)
{
    UpdateLayout();
    int32_t count = 0;
    for (const auto& slot : slots_) {
        if (slot->visible && slot->item) {
            out.push_back(slot->widget);
            ++count;
        }
    }
    return count;
}

// --- Settings and controls -------------------------------------------------------------

UIWidget* UIScrollList::GetControl(int32_t number) const
{
    return number >= 0 && number < kControlCount ? controls_[number] : nullptr;
}

// Only notes the name and marks the controls as due; the control in use is not replaced here.
void UIScrollList::SetControlName(int32_t number, const std::string& controlName)
{
    if (number < 0 || number >= kControlCount)
        return;
    controlNames_[number] = controlName;
    controlsDue_ = true;
}

// The flags take part in working out the counts and slots, so both are marked as due even if no
// bit changes.
void UIScrollList::SetFlag(uint32_t bits)
{
    flags |= bits;
    countsDue_ = slotsDue_ = true;
}

void UIScrollList::ClearFlag(uint32_t bits)
{
    flags &= ~bits;
    countsDue_ = slotsDue_ = true;
}

// A gap below zero means none was given: it acts as 0 and is not saved. A gap of exactly 0 does
// count as given and is saved.
void UIScrollList::SetSpacing(const math::Vec2& gap)
{
    spacingGivenX_ = gap.x > kNoSpacing;
    spacingGivenY_ = gap.y > kNoSpacing;
    spacing_ = math::Vec2(spacingGivenX_ ? gap.x : 0.0f, spacingGivenY_ ? gap.y : 0.0f);
    countsDue_ = true;
}

void UIScrollList::SetAutoscrollTime(float seconds)
{
    autoscrollTime_ = seconds;
    if (seconds > 0.0f)
        autoscroll_.Start(seconds);
}

// How far the content can be scrolled on each axis. Content of 500 in a list of 200 leaves 300,
// and content smaller than the list gives a negative value. A cyclic list comes round to its start
// only after the whole content, so the list's size is not taken off.
math::Vec2 UIScrollList::Overflow() const
{
    if (HasFlag(kCyclic))
        return contentSize_;
    return contentSize_ - GetSize();
}

// --- Layout files -----------------------------------------------------------------------

bool UIScrollList::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    // More cells to a line than a list can show are typing slips, and would
    // overflow the counts worked out from them.
    colC = ReadBoundedInt(table, "ColC", 0, kWorkedOut, kMaxLineCells);
    rowC = ReadBoundedInt(table, "RowC", 0, kWorkedOut, kMaxLineCells);
    visColC = ReadBoundedInt(table, "VisColC", 0, kWorkedOut, kMaxLineCells);
    visRowC = ReadBoundedInt(table, "VisRowC", 0, kWorkedOut, kMaxLineCells);
    scrollSpeed = script::GetFloat(table, "ScrollSpeed", 0.5f);
    wheelStep = script::GetInt(table, "MouseWheelSpeed", 1);
    SetAutoscrollTime(script::GetFloat(table, "AutoscrollTime", -1.0f));
    SetSpacing(math::Vec2(script::GetFloat(table, "SpacingX", -1.0f), script::GetFloat(table, "SpacingY", -1.0f)));
    // The flags passed to the constructor do not survive loading: each flag in the table is read
    // or takes its default, and any other bit ends up clear.
    flags = 0;
    for (const auto& flag : kFlagKeys)
        if (script::GetBool(table, flag.key, flag.byDefault))
            flags |= flag.bit;
    // A list that scrolls one way has its filling direction settled by that, whatever the layout
    // says. Only a list that scrolls both ways or neither keeps the value read.
    if (HasFlag(kCanScrollVert) && !HasFlag(kCanScrollHorz))
        flags &= ~kUseMaxRowCount;
    else if (HasFlag(kCanScrollHorz) && !HasFlag(kCanScrollVert))
        flags |= kUseMaxRowCount;
    auto readName = [&](int32_t number) {
        controlNames_[number] = script::GetString(table, kControlKeys[number], "");
    };
    // Names are read only for the directions that scroll, so this must come after the flags.
    if (HasFlag(kCanScrollVert))
        for (int32_t number : {kVertScrollBar, kVertNextBtn, kVertPrevBtn})
            readName(number);
    if (HasFlag(kCanScrollHorz))
        for (int32_t number : {kHorzScrollBar, kHorzNextBtn, kHorzPrevBtn})
            readName(number);
    readName(kSample);
    readName(kTouchScroll);
    // Partly visible cells are drawn through render targets.
    if (Graphics* graphics = Graphics::Get(); graphics && !graphics->RenderTargetsEnabled())
        flags &= ~kSmoothScroll;
    // Only names have been read so far; finding the controls and building the slots is left to a
    // later update.
    controlsDue_ = countsDue_ = slotsDue_ = true;
    return true;
}

// Takes the slots out of the children while the base saves, then puts them back without deleting
// them.
void UIScrollList::Save(script::WriteLua& writer)
{
    // The slots are the list's own making, not part of the layout.
    std::vector<UIWidget*> slotWidgets;
    for (auto* list : {&slots_, &freeSlots_})
        for (auto& slot : *list)
            if (RemoveChild(slot->widget, false))
                slotWidgets.push_back(slot->widget);
    UIWidget::Save(writer);
    for (UIWidget* widget : slotWidgets)
        AddChild(widget);
}

bool UIScrollList::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    writer.WriteInt("RowC", rowC);
    writer.WriteInt("ColC", colC);
    writer.WriteInt("VisRowC", visRowC);
    writer.WriteInt("VisColC", visColC);
    writer.WriteFloat("ScrollSpeed", scrollSpeed);
    writer.WriteInt("MouseWheelSpeed", wheelStep);
    // Left out when autoscrolling is off, which loading takes as -1. The spacings below follow the
    // same pattern.
    if (autoscrollTime_ > 0.0f)
        writer.WriteFloat("AutoscrollTime", autoscrollTime_);
    if (spacingGivenX_)
        writer.WriteFloat("SpacingX", spacing_.x);
    if (spacingGivenY_)
        writer.WriteFloat("SpacingY", spacing_.y);
    auto writeName = [&](int32_t number) {
        const UIWidget* control = controls_[number];
        // A control that has been found gives its present name; otherwise the name that was set is
        // written, so a reference not yet found is not lost.
        writer.WriteString(kControlKeys[number], control ? control->GetName() : controlNames_[number]);
    };
    writeName(kSample);
    if (HasFlag(kCanScrollVert))
        for (int32_t number : {kVertScrollBar, kVertNextBtn, kVertPrevBtn})
            writeName(number);
    if (HasFlag(kCanScrollHorz))
        for (int32_t number : {kHorzScrollBar, kHorzNextBtn, kHorzPrevBtn})
            writeName(number);
    writeName(kTouchScroll);
    // Each flag is written, even when off, because several default to on and a missing key would
    // switch them back on at the next load.
    for (const auto& flag : kFlagKeys)
        writer.WriteInt(flag.key, HasFlag(flag.bit) ? 1 : 0);
    return true;
}

UIWidget* UIScrollList::Clone()
{
    auto* clone = new UIScrollList(nullptr, NextCloneName(), flags);
    CopyState(*clone);
    clone->spacing_ = spacing_;
    clone->centring_ = centring_;
    clone->rowC = rowC;
    clone->colC = colC;
    clone->visRowC = visRowC;
    clone->visColC = visColC;
    clone->scrollSpeed = scrollSpeed;
    for (int32_t i = 0; i < kControlCount; ++i) {
        clone->controlNames_[i] = controlNames_[i];
        clone->controls_[i] = controls_[i];
    }
    return clone;
}

// --- Widget operations passed on -----------------------------------------------------------
// The slots are children and follow the base; the measuring copy is not.

void UIScrollList::ReleaseImages()
{
    if (measuring_)
        measuring_->ReleaseImages();
    UIWidget::ReleaseImages();
}

void UIScrollList::CollectAssets(AssetCatalog& catalog, bool hidden)
{
    // Passed as hidden whatever the caller says, as the copy serves for measuring and not for
    // display.
    if (measuring_)
        measuring_->CollectAssets(catalog, true);
    UIWidget::CollectAssets(catalog, hidden);
}

void UIScrollList::ReloadLocalizedImages()
{
    if (measuring_)
        measuring_->ReloadLocalizedImages();
    UIWidget::ReloadLocalizedImages();
}

void UIScrollList::ApplyFont()
{
    if (measuring_)
        measuring_->ApplyFont();
    UIWidget::ApplyFont();
}

// The slots are asked before the list itself, so a clickable widget inside an item wins over the
// list. The first match in slot order is taken.
UIWidget* UIScrollList::FindHoveredClickable()
{
    for (const auto& slot : slots_)
        if (slot->visible && slot->widget->IsVisible())
            if (UIWidget* found = slot->widget->FindHoveredClickable())
                return found;
    return UIWidget::FindHoveredClickable();
}

// Setting one of these three callbacks is enough to make the list clickable, even when the base
// widget would not be.
bool UIScrollList::IsClickable() const
{
    return UIWidget::IsClickable() || callbacks_[kSelect].function || callbacks_[kUnusedCallback].function ||
           callbacks_[kPressCancelled].function;
}

} // namespace ui
