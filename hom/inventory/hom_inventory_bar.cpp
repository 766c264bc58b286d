// The inventory bar: which entries are shown, which slot shows which, the
// scrolled window, the container being looked into and the group filter.
#include <algorithm>
#include <cstdio>

#include "engine/num/hash_string.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/keyword_test.h"

namespace hom {

namespace {

// Found once a run: every bar of the base kind has the same slot widgets.
int32_t g_slotWidgetCount = -1;

} // namespace

InventorySlot* HOMInventory::GetSlot(int32_t index) const
{
    return index >= 0 && index < slotCount_ ? &slots_[index] : nullptr;
}

int32_t HOMInventory::ScrollingSlotCount() const
{
    return slotCount_ - static_cast<int32_t>(staticSlots_.size());
}

InventorySlot* HOMInventory::CreateSlotArray(int32_t count)
{
    HOMFactoryPolicy* opt = HOMFactoryPolicy::Get();
    return opt ? opt->CreateInventorySlots(static_cast<uint32_t>(count)) : nullptr;
}

int32_t HOMInventory::CountSlotWidgets(ui::UIWidget* panel)
{
    if (g_slotWidgetCount >= 0)
        return g_slotWidgetCount;
    if (!panel) {
        LOG_MSG(util::MSG_FATAL, "hom_inventory") << "--- PROGRAMMER ASSERT!!! ---";
        return 0;
    }
    HOMInventoryPolicy* opt = HOMInventoryPolicy::Get();
    const std::string pattern = opt ? opt->GetInventorySlotName() : "inv_slot%i";
    int32_t count = 0;
    char name[256];
    for (;;) {
        std::snprintf(name, sizeof name, pattern.c_str(), count + 1);
        if (!panel->FindChild(name))
            break;
        ++count;
    }
    g_slotWidgetCount = count;
    return count;
}

void HOMInventory::BindBarButtons(ui::UIWidget* panel)
{
    groupTabs_.clear();
    HOMInventoryPolicy* opt = HOMInventoryPolicy::Get();
    if (!panel || !opt)
        return;
    leftArrow_ = panel->FindChild(opt->GetInventoryLeftArrowName());
    rightArrow_ = panel->FindChild(opt->GetInventoryRightArrowName());
    backButton_ = panel->FindChild(opt->GetInventoryBackButtonName());
}

void HOMInventory::OnArrowClick(void* self, int32_t, ui::UIWidget* widget)
{
    auto* inventory = static_cast<HOMInventory*>(self);
    if (!inventory || inventory->IsBusy(2))
        return;
    if (widget == inventory->leftArrow_)
        inventory->ScrollLeft();
    else if (widget == inventory->rightArrow_)
        inventory->ScrollRight();
    else if (widget == inventory->backButton_)
        inventory->CloseContainer();
    else
        inventory->OnGroupTabClicked(widget);
}

void HOMInventory::BindClicks()
{
    for (ui::UIWidget* widget : {leftArrow_, rightArrow_, backButton_})
        if (widget)
            widget->SetEventCallback(ui::kEventLmbRelease, this, &OnArrowClick);
    for (const InventoryGroupTab& tab : groupTabs_)
        if (tab.widget)
            tab.widget->SetEventCallback(ui::kEventLmbRelease, this, &OnArrowClick);
}

void HOMInventory::CreateSlots(ui::UIWidget* panel, int32_t count)
{
    FreeSlots();
    groupName_.clear();
    group_ = nullptr;
    staticSlots_.clear();
    // The old panel's buttons are not this bar's any more.
    leftArrow_ = rightArrow_ = backButton_ = nullptr;
    if (!panel)
        return;
    if (count == 0)
        count = CountSlotWidgets(panel);
    if (count <= 0)
        return;
    slots_.reset(CreateSlotArray(count));
    if (!slots_)
        return;
    slotCount_ = count;
    for (int32_t i = 0; i < slotCount_; ++i) {
        slots_[i].owner = this;
        slots_[i].Bind(panel, i);
        if (!slots_[i].fixedItemName.empty())
            staticSlots_.push_back(&slots_[i]);
    }
    BindBarButtons(panel);
    BindClicks();
    SetGroup(GetDefaultGroup(), false, true);
    UpdateSlots(false, true);
}

// --- Which entries, in which slots --------------------------------------------------------------

bool HOMInventory::PassesGroup(const ItemInfo* item) const
{
    if (groupName_.empty())
        return true;
    if (group_)
        return group_->Accepts(&item->groups);
    return std::any_of(item->groups.begin(), item->groups.end(),
                       [&](const std::string& name) { return util::EqualsNoCase(name, groupName_); });
}

bool HOMInventory::IsEntryShown(const InventoryEntry* entry)
{
    if (!entry || !entry->item || entry->count <= 0 || entry->item->hideInventory)
        return false;
    const InventoryEntry* open = GetOpenContainer();
    if (open && entry == open)
        return false;
    return entry->container == open && PassesGroup(entry->item);
}

void HOMInventory::AppendShown(InventoryEntry* entry)
{
    (entry->isStatic ? staticList_ : scrollList_).push_back(entry);
}

void HOMInventory::UpdateSlots(bool notifyShown, bool now)
{
    if (!now) {
        dirty_ = true;
        return;
    }
    dirty_ = false;
    scrollList_.clear();
    staticList_.clear();
    if (InventoryEntry* open = GetOpenContainer())
        AppendShown(open);
    SyncFromParent();
    for (InventoryEntry* entry : entries_)
        if (IsEntryShown(entry))
            AppendShown(entry);
    OnListsBuilt();

    const int32_t scrolling = ScrollingSlotCount();
    const int32_t listed = static_cast<int32_t>(scrollList_.size());
    if (scrolling + scrollPos_ >= listed)
        scrollPos_ = listed - scrolling;
    scrollPos_ = std::max(0, scrollPos_);

    for (size_t k = 0; k < staticSlots_.size(); ++k) {
        InventorySlot* slot = staticSlots_[k];
        InventoryEntry* found = nullptr;
        for (InventoryEntry* entry : staticList_)
            if (AcceptsInSlot(entry->item, slot, static_cast<int32_t>(k)) &&
                util::EqualsNoCase(entry->item->name, slot->fixedItemName)) {
                found = entry;
                break;
            }
        slot->SetEntry(found);
    }
    size_t cursor = static_cast<size_t>(scrollPos_);
    for (int32_t i = 0; i < slotCount_; ++i) {
        InventorySlot& slot = slots_[i];
        if (!slot.fixedItemName.empty())
            continue;
        InventoryEntry* found = nullptr;
        while (!found && cursor < scrollList_.size()) {
            InventoryEntry* entry = scrollList_[cursor++];
            if (AcceptsInSlot(entry->item, &slot, i) && !entry->isStatic && entry->count > 0)
                found = entry;
        }
        slot.SetEntry(found);
    }
    OnSlotsFilled();

    SetArrowVisible(leftArrow_, s_barShown && CanScroll(-1));
    SetArrowVisible(rightArrow_, s_barShown && CanScroll(1));
    if (backButton_)
        backButton_->SetVisible(s_barShown && GetOpenContainer());
    if (notifyShown)
        for (int32_t i = 0; i < slotCount_; ++i)
            if (slots_[i].entry && slots_[i].entry->item)
                shown.Notify(const_cast<ItemInfo*>(slots_[i].entry->item));
    for (HOMInventory* child : children_)
        child->dirty_ = true;
}

void HOMInventory::Tick(float dt)
{
    if (dirty_)
        UpdateSlots(false, true);
    for (HOMInventory* child : children_)
        child->Tick(dt);
}

void HOMInventory::SetArrowVisible(ui::UIWidget* widget, bool visible)
{
    if (widget)
        widget->SetVisible(visible);
}

void HOMInventory::SetBarShown(bool shownNow)
{
    if (shownNow == s_barShown)
        return;
    s_barShown = shownNow;
    GetRoot()->dirty_ = true;
}

void HOMInventory::SetCountShown(bool shownNow)
{
    if (shownNow == s_countShown)
        return;
    s_countShown = shownNow;
    GetRoot()->dirty_ = true;
}

// --- Scrolling ---------------------------------------------------------------------------------

bool HOMInventory::CanScroll(int32_t direction)
{
    if (direction < 0)
        return scrollPos_ > 0;
    if (direction == 0)
        return false;
    return ScrollingSlotCount() + scrollPos_ < static_cast<int32_t>(scrollList_.size());
}

void HOMInventory::ScrollLeft()
{
    if (!CanScroll(-1))
        return;
    --scrollPos_;
    UpdateSlots(true, true);
}

void HOMInventory::ScrollRight()
{
    if (!CanScroll(1))
        return;
    ++scrollPos_;
    UpdateSlots(true, true);
}

void HOMInventory::CloseContainer() { OpenContainer(nullptr, true); }

void HOMInventory::ShowEntry(const std::string& name)
{
    InventoryEntry* entry = FindEntry(name);
    if (!entry)
        return;
    if (entry->container != GetOpenContainer()) {
        if (entry->container)
            OpenContainer(entry->container, true);
        else
            CloseAllContainers(true);
    }
    if (!entry->item || !PassesGroup(entry->item))
        SelectGroupForItem(entry->item, false);
    auto found = std::find(scrollList_.begin(), scrollList_.end(), entry);
    if (found == scrollList_.end())
        return;
    const int32_t index = static_cast<int32_t>(found - scrollList_.begin());
    const int32_t scrolling = ScrollingSlotCount();
    if (scrollPos_ < index - scrolling + 1)
        scrollPos_ = index - scrolling + 1;
    if (index < scrollPos_)
        scrollPos_ = index;
    UpdateSlots(true, true);
}

// --- Groups ------------------------------------------------------------------------------------

void HOMInventory::SetGroupRecord(const std::string& name)
{
    groupName_ = name;
    group_ = name.empty() ? nullptr : InventoryGroupData::Get().Find(name);
}

void HOMInventory::SetGroup(const std::string& name, bool notify, bool fireHook)
{
    const std::string old = groupName_;
    SetGroupRecord(name);
    if (fireHook && (old.empty() != name.empty() || (!old.empty() && !util::EqualsNoCase(old, name))))
        OnGroupChanged();
    if (notify)
        UpdateSlots(false, true);
}

void HOMInventory::OnGroupTabClicked(ui::UIWidget* widget)
{
    if (IsBusy(2))
        return;
    auto tab = std::find_if(groupTabs_.begin(), groupTabs_.end(),
                            [&](const InventoryGroupTab& t) { return t.widget == widget; });
    if (tab == groupTabs_.end())
        return;
    const bool alternate = !tab->alternative.empty() && util::EqualsNoCase(tab->group, groupName_);
    SetGroup(alternate ? tab->alternative : tab->group, true, true);
}

void HOMInventory::SelectGroupForItem(const ItemInfo* item, bool notifyShown)
{
    if (!item)
        return;
    const std::string start = groupName_;
    const InventoryGroupInfo* startRecord = group_;
    std::vector<std::string> candidates;
    for (const InventoryGroupTab& tab : groupTabs_)
        candidates.push_back(tab.group);
    candidates.push_back(GetDefaultGroup());
    for (const std::string& candidate : candidates) {
        if (util::EqualsNoCase(candidate, start))
            continue;
        SetGroupRecord(candidate);
        if (PassesGroup(item)) {
            OnGroupChanged();
            UpdateSlots(notifyShown, true);
            return;
        }
    }
    groupName_ = start;
    group_ = startRecord;
}

// --- Slots asked by position -------------------------------------------------------------------

InventorySlot* HOMInventory::SlotShowing(const std::function<bool(const InventoryEntry*)>& match) const
{
    for (int32_t i = 0; i < slotCount_; ++i)
        if (slots_[i].entry && match(slots_[i].entry))
            return &slots_[i];
    return nullptr;
}

InventoryEntry* HOMInventory::EntryAtPoint(const math::Vec2& point)
{
    for (int32_t i = 0; i < slotCount_; ++i)
        if (slots_[i].HitTestIcon(point, true))
            return slots_[i].entry;
    return nullptr;
}

bool HOMInventory::GetSlotPosForItem(math::Vec2& pos, const ItemInfo* item, bool centre, math::Vec2* size)
{
    if (const InventorySlot* slot = SlotShowing([&](const InventoryEntry* e) { return e->item == item; }))
        return slot->GetIconPos(pos, centre, size);
    for (HOMInventory* child : children_)
        if (child->GetSlotPosForItem(pos, item, centre, size))
            return true;
    return false;
}

bool HOMInventory::GetSlotPosForEntry(math::Vec2& pos, const InventoryEntry* entry, bool centre, math::Vec2* size)
{
    if (const InventorySlot* slot = SlotShowing([&](const InventoryEntry* e) { return e == entry; }))
        return slot->GetIconPos(pos, centre, size);
    for (HOMInventory* child : children_)
        if (child->GetSlotPosForEntry(pos, entry, centre, size))
            return true;
    return false;
}

ui::UIWidget* HOMInventory::GetSlotWidgetForEntry(const InventoryEntry* entry)
{
    if (const InventorySlot* slot = SlotShowing([&](const InventoryEntry* e) { return e == entry; }))
        return slot->mainWidget;
    for (HOMInventory* child : children_)
        if (ui::UIWidget* widget = child->GetSlotWidgetForEntry(entry))
            return widget;
    return nullptr;
}

bool HOMInventory::ShowsItemInfo(const ItemInfo* item)
{
    if (SlotShowing([&](const InventoryEntry* e) { return e->item == item; }))
        return true;
    return std::any_of(children_.begin(), children_.end(),
                       [&](HOMInventory* child) { return child->ShowsItemInfo(item); });
}

bool HOMInventory::ShowsItem(const std::string& name)
{
    const ItemInfo* item = ItemData::Get().Find(name);
    return item && ShowsItemInfo(item);
}

const InteractiveItemVariant* HOMInventory::GetInteractionAt(const InventoryEntry* entry, const math::Vec2& point)
{
    InventorySlot* slot = SlotShowing([&](const InventoryEntry* e) { return e == entry; });
    if (!slot || !entry->item)
        return nullptr;
    HOMInventoryPolicy* opt = HOMInventoryPolicy::Get();
    const bool hit = opt && opt->InteractsThroughIcon() ? slot->HitTestIcon(point, true) : slot->HitTestInteract(point);
    return hit ? InteractiveItemData::Get().GetActiveVariant(entry->item->name, "", GetKeywordTest()) : nullptr;
}

bool HOMInventory::IsBusy(int32_t)
{
    if (slotCount_ <= 0)
        return true;
    const InventoryBusyLinks& links = InventoryBusyLinks::Get();
    for (const auto* ask : {&links.carrying, &links.returning, &links.transitionRunning})
        if (*ask && (*ask)())
            return true;
    for (int32_t i = 0; i < slotCount_; ++i)
        if (slots_[i].IsSlotBusy())
            return true;
    return false;
}

} // namespace hom
