/*
 * Keeps the player's items as entries owned by the root of a tree of inventories, while synced
 * children hold copies of the pointers. Adding and replacing climb to the root and using works on
 * it directly; the entry hooks and slots are then brought up to date before the inventory's
 * listeners and the process-wide registry hear of it. Containers nest through an entry's container
 * pointer, and a stack records which ones are open. While s_locked is set, adding, replacing,
 * using and moving are refused.
 */
#include "hom/inventory/hom_inventory.h"

#include <algorithm>
#include <climits>

#include "engine/app/game_application.h"
#include "engine/num/hash_string.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/sys_opt/save_level.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/save/save_pace.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/item_data.h"

namespace hom {

bool HOMInventory::s_locked = false;
bool HOMInventory::s_barShown = true;
bool HOMInventory::s_countShown = true;

// --- Entries ---------------------------------------------------------------------------

bool InventoryEntry::IsComplete() const
{
    // A multi item is complete from its first unit, whereas other items need their full quantity:
    // 2 of 3 pieces are not complete.
    return item && count > 0 && (count >= item->maxQuantity || item->isMultiItem);
}

bool InventoryEntry::IsContainer() const { return item && item->containerSize > 0; }

int32_t InventoryEntry::ShownCount() const
{
    int32_t shown = count;
    // The cursor takes one unit of a multi item but the whole of any other. With 3 units, one on
    // the cursor and one reserved, a multi item shows 1.
    if (onCursor)
        shown = item && item->isMultiItem ? shown - 1 : 0;
    if (reserved > 0 && shown > 0)
        shown -= reserved;
    return shown;
}

InventoryBusyLinks& InventoryBusyLinks::Get()
{
    static InventoryBusyLinks links;
    return links;
}

InventoryRegistry& InventoryRegistry::Get()
{
    // Never destroyed: inventories held by other process-wide objects (the
    // profiles' subgames) leave it while the program ends, in any order.
    static InventoryRegistry* registry = new InventoryRegistry;
    return *registry;
}

// --- Lifecycle --------------------------------------------------------------------------

HOMInventory::HOMInventory(bool textForm, HOMInventory* parent) : textForm_(textForm)
{
    // The parent lists the child, but no entries are shared until SyncFromParent runs.
    if (parent)
        parent->AddChild(this);
    InventoryRegistry::Get().inventories.push_back(this);
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().widgetEvents[0].Subscribe(this, &OnWidgetDestroyed, nullptr);
}

HOMInventory::~HOMInventory()
{
    Clear(true);
    // The loop walks a copy, because RemoveChild erases from children_ on the way.
    for (HOMInventory* child : std::vector<HOMInventory*>(children_)) {
        child->Clear(true);
        RemoveChild(child);
    }
    if (parent_)
        parent_->RemoveChild(this);
    std::vector<HOMInventory*>& live = InventoryRegistry::Get().inventories;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // During program exit the UI manager may already be gone, so it is asked first.
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

void HOMInventory::OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* /*user*/)
{
    auto* inventory = static_cast<HOMInventory*>(self);
    // The inventory only borrows these widgets; clearing the pointers keeps later code, such as
    // Clear, from touching a destroyed one.
    for (ui::UIWidget** button : {&inventory->leftArrow_, &inventory->rightArrow_, &inventory->backButton_})
        if (*button == widget)
            *button = nullptr;
    for (InventoryGroupTab& tab : inventory->groupTabs_)
        if (tab.widget == widget)
            tab.widget = nullptr;
}

void HOMInventory::FreeEntries()
{
    // A mirror's entries belong to the root, so deleting them here would free them twice.
    if (!shared_)
        for (InventoryEntry* entry : entries_)
            delete entry;
    entries_.clear();
    scrollList_.clear();
    staticList_.clear();
    // The children may hold copies of the pointers just deleted and have to drop them before
    // anyone reads them.
    for (HOMInventory* child : children_)
        child->ForgetSharedEntries();
}

void HOMInventory::ForgetSharedEntries()
{
    // A mirror only borrows the root's entries: once they go, nothing of
    // the mirror may still point at them until it syncs again.
    entries_.clear();
    scrollList_.clear();
    staticList_.clear();
    containerStack_.clear();
    for (int32_t i = 0; i < slotCount_; ++i)
        slots_[i].ClearEntry();
    dirty_ = true;
    for (HOMInventory* child : children_)
        child->ForgetSharedEntries();
}

void HOMInventory::FreeSlots()
{
    slots_.reset();
    slotCount_ = 0;
}

void HOMInventory::Clear(bool freeSlots)
{
    // The open containers are entries too, so the stack is emptied before FreeEntries deletes what
    // it points at.
    containerStack_.clear();
    groupName_.clear();
    group_ = nullptr;
    FreeEntries();
    if (freeSlots) {
        FreeSlots();
        GameApp* app = GameApp::Get();
        // The tab widgets outlive this list, so their release callbacks are taken off, except
        // during shutdown, when the widgets are left alone.
        if (!app || !app->shuttingDown)
            for (InventoryGroupTab& tab : groupTabs_)
                if (tab.widget)
                    tab.widget->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
        groupTabs_.clear();
    } else {
        for (int32_t i = 0; i < slotCount_; ++i)
            slots_[i].ClearEntry();
    }
    staticSlots_.clear();
}

void HOMInventory::Broadcast(int32_t value, float amount)
{
    for (HOMInventory* child : children_)
        child->Broadcast(value, amount);
}

// --- Parents and children ---------------------------------------------------------------------

void HOMInventory::AddChild(HOMInventory* child)
{
    if (!child || child == this || std::find(children_.begin(), children_.end(), child) != children_.end())
        return;
    // A child has one parent at a time; leaving the old one also makes it drop the entries it
    // borrowed there.
    if (child->parent_)
        child->parent_->RemoveChild(child);
    children_.push_back(child);
    child->parent_ = this;
}

void HOMInventory::RemoveChild(HOMInventory* child)
{
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end())
        return;
    children_.erase(found);
    child->parent_ = nullptr;
    // This has to come before shared_ is cleared. With the flag off and the pointers still listed,
    // the child's next FreeEntries would delete the root's entries.
    if (child->shared_)
        child->ForgetSharedEntries();
    child->shared_ = false;
    if (activeChild_ == child)
        activeChild_ = nullptr;
}

void HOMInventory::SetActiveChild(HOMInventory* child)
{
    // Null or the inventory itself makes the root active again; an inventory that is not a child
    // here leaves the choice unchanged.
    if (!child || child == this)
        activeChild_ = nullptr;
    else if (std::find(children_.begin(), children_.end(), child) != children_.end())
        activeChild_ = child;
}

HOMInventory* HOMInventory::GetRoot()
{
    HOMInventory* root = this;
    while (root->parent_)
        root = root->parent_;
    return root;
}

HOMInventory* HOMInventory::GetActive()
{
    HOMInventory* root = GetRoot();
    // The active child is read from the root alone, so every inventory of the tree gives the same
    // answer.
    return root->activeChild_ ? root->activeChild_ : root;
}

void HOMInventory::SyncFromParent()
{
    shared_ = parent_ != nullptr;
    // This copies the list of pointers, not the entries. Count changes show through at once, but
    // an entry added to the root later appears here only after another sync.
    if (shared_)
        entries_ = GetRoot()->entries_;
}

namespace {

HOMInventory* ProfileInventory()
{
    const ProfileInfo* profile = HOMProfileData::Get().GetCurrent();
    const SubGameInfo* subgame = profile ? profile->currentSubgame : nullptr;
    // A subgame holding another kind of inventory gives null through the cast, just like a missing
    // profile.
    return subgame ? dynamic_cast<HOMInventory*>(subgame->inventory.get()) : nullptr;
}

} // namespace

HOMInventory& HOMInventory::Current()
{
    // Callers get a reference in every case, so without a profile they work on this empty
    // inventory instead of testing for null. HasCurrent tells the two apart.
    static HOMInventory empty(false, nullptr);
    HOMInventory* inventory = ProfileInventory();
    if (!inventory)
        return empty;
    return *inventory->GetActive();
}

bool HOMInventory::HasCurrent() { return ProfileInventory() != nullptr; }

// --- Queries ----------------------------------------------------------------------------------

InventoryEntry* HOMInventory::FindEntry(const std::string& name) const
{
    const uint32_t hash = num::HashString(name, true);
    for (InventoryEntry* entry : entries_)
        if (entry->item && num::HashString(entry->item->name, true) == hash)
            return entry;
    return nullptr;
}

InventoryEntry* HOMInventory::GetEntry(int32_t index) const
{
    return index >= 0 && index < GetEntryCount() ? entries_[index] : nullptr;
}

bool HOMInventory::HasItem(const std::string& name, bool positiveOnly, bool completeOnly)
{
    // The root is asked, so a mirror that has not synced still answers correctly. UseItem leaves a
    // used-up entry in the list with count 0, which is why positiveOnly exists.
    const InventoryEntry* entry = GetRoot()->FindEntry(name);
    if (!entry || (positiveOnly && entry->count <= 0))
        return false;
    return !completeOnly || !entry->item || entry->item->isMultiItem || entry->count >= entry->item->maxQuantity;
}

bool HOMInventory::CanAddMore(const std::string& name)
{
    if (s_locked)
        return false;
    const InventoryEntry* entry = GetRoot()->FindEntry(name);
    // An item not held yet counts as addable; whether the name exists in the item data is checked
    // by AddItem.
    return !entry || !entry->item || entry->count < entry->item->maxQuantity;
}

int32_t HOMInventory::GetCount(const std::string& name, bool spareOnly) const
{
    const InventoryEntry* entry = FindEntry(name);
    if (!entry)
        return 0;
    if (!spareOnly)
        return entry->count;
    // Spare units leave one of a multi item behind, and one more if anything is reserved: 4 held
    // with a reservation gives 2. Other items have no spare units.
    int32_t spare = entry->item && entry->item->isMultiItem ? entry->count - 1 : 0;
    if (entry->reserved != 0)
        spare -= 1;
    return std::max(0, spare);
}

bool HOMInventory::IsEntryCompleteAt(int32_t index) const
{
    const InventoryEntry* entry = GetEntry(index);
    // Unlike IsComplete, this wants the exact maximum and nothing reserved, with no exception for
    // multi items.
    return entry && entry->item && entry->count == entry->item->maxQuantity && entry->reserved <= 0;
}

int32_t HOMInventory::GetCapacity(const InventoryEntry* entry) const
{
    if (!entry || !entry->item)
        return 0;
    const ItemInfo& item = *entry->item;
    // A container still missing pieces holds nothing: at 2 of 3 the capacity is 0. Otherwise it
    // grows with the count, so size 4 held twice gives 8.
    if (item.maxQuantity > 1 && entry->count < item.maxQuantity && !item.isMultiItem)
        return 0;
    return std::max(0, item.containerSize * entry->count);
}

int32_t HOMInventory::CountContained(const InventoryEntry* entry) const
{
    if (!entry || !entry->IsContainer())
        return -1;
    // Moves never put a container inside its own contents, so this ends.
    const HOMInventory* root = this;
    while (root->parent_)
        root = root->parent_;
    int32_t contained = 0;
    for (const InventoryEntry* other : root->entries_) {
        // Used-up entries take no room.
        if (other == entry || other->count < 1 || other->container != entry)
            continue;
        ++contained;
        // Contents of nested containers count as well: a box with two keys and a pouch of three
        // coin entries holds 6. The test also keeps the -1 given for non-containers out of the
        // sum.
        if (other->IsContainer())
            contained += CountContained(other);
    }
    return contained;
}

// --- Adding -----------------------------------------------------------------------------------

void HOMInventory::ReserveOne(InventoryEntry& entry)
{
    // The unit on the cursor cannot be reserved, so with 3 held and one on the cursor at most 2
    // are.
    if (entry.reserved < entry.count - (entry.onCursor ? 1 : 0))
        ++entry.reserved;
}

void HOMInventory::FinishChange(InventoryEntry* entry, const std::string& name)
{
    OnEntryChanged(entry);
    // The slots are refreshed before the listeners run, so these see the bar in its new state.
    UpdateSlots(false, true);
    auto* item = const_cast<ItemInfo*>(entry->item);
    added.Notify(item);
    InventoryRegistry::Get().added.Notify(this, item);
    ShowEntry(name);
}

bool HOMInventory::AddItem(const std::string& name, bool immediate, int32_t count)
{
    if (s_locked)
        return false;
    // The add climbs to the root, which alone creates entries; a mirror would otherwise own some
    // and borrow others.
    if (parent_)
        return parent_->AddItem(name, immediate, count);
    if (shared_)
        return false;
    InventoryEntry* entry = FindEntry(name);
    if (entry) {
        // Only an entry already full is refused. With a maximum of 5, adding 3 to 4 is accepted
        // and gives 7.
        if (entry->count >= entry->item->maxQuantity) {
            LOG_MSG(util::MSG_ERROR, "hom_inventory") << "Unable to add new Item " << name << ". Already full!";
            return false;
        }
        // One add may pass the maximum, but never past what a count holds.
        entry->count = static_cast<int32_t>(std::clamp<int64_t>(int64_t(entry->count) + count, INT32_MIN, INT32_MAX));
    } else {
        const ItemInfo* item = ItemData::Get().Find(name);
        if (!item) {
            LOG_MSG(util::MSG_ERROR, "hom_inventory") << "Unable to add new Item " << name
                                                      << ". Does not exist in data!";
            return false;
        }
        entry = new InventoryEntry;
        entry->item = item;
        entry->count = count;
        for (const InventorySlot* slot : staticSlots_)
            if (util::EqualsNoCase(slot->fixedItemName, item->name)) {
                entry->isStatic = true;
                break;
            }
        InventoryEntry* open = GetOpenContainer();
        HOMInventoryPolicy* opt = HOMInventoryPolicy::Get();
        const bool nestedRefused = entry->IsContainer() && !(opt && opt->AllowsNestedContainers());
        // A new item lands in the open container if there is room, and otherwise at the top level.
        // A container does so only if the policy allows nesting.
        if (open && !nestedRefused && CountContained(open) < GetCapacity(open))
            entry->container = open;
        entries_.push_back(entry);
    }
    if (!immediate)
        ReserveOne(*entry);
    if (entry->count >= entry->item->maxQuantity)
        InventoryRegistry::Get().filled.Notify(this, const_cast<ItemInfo*>(entry->item));
    FinishChange(entry, name);
    return true;
}

bool HOMInventory::ReplaceItem(const std::string& oldName, const std::string& newName, int32_t count)
{
    if (s_locked)
        return false;
    if (parent_)
        return parent_->ReplaceItem(oldName, newName, count);
    if (shared_)
        return false;
    InventoryEntry* entry = FindEntry(oldName);
    const ItemInfo* item = ItemData::Get().Find(newName);
    if (!entry || !entry->item || !item)
        return false;
    // The entry object is kept and only its record changes, so its place in a container and
    // pointers to it stay valid. The count is cut to the new item's maximum.
    entry->item = item;
    entry->count = std::min(count, item->maxQuantity);
    FinishChange(entry, newName);
    return true;
}

// --- Using --------------------------------------------------------------------------------------

bool HOMInventory::UseItem(const std::string& name, bool consumeAll, bool completeUses)
{
    if (s_locked)
        return false;
    HOMInventory* root = GetRoot();
    InventoryEntry* entry = root->FindEntry(name);
    if (!entry || !entry->item)
        return false;
    // The use was already taken by UseItemTemporarily. Dropping the record makes it permanent
    // without charging it a second time.
    if (entry->temporary) {
        entry->temporary.reset();
        return true;
    }
    if (entry->count < 1)
        return true;
    const ItemInfo& item = *entry->item;
    if (item.reuseQuantity > 1) {
        // With a reuse quantity of 3, the first two uses return false and cost nothing; the third
        // resets the counter and takes from the count. completeUses jumps straight to that last
        // use.
        entry->uses = completeUses ? item.reuseQuantity : entry->uses + 1;
        if (entry->uses < item.reuseQuantity)
            return false;
        entry->uses = 0;
    }
    entry->count = consumeAll || !item.isMultiItem ? 0 : entry->count - 1;
    entry->onCursor = false;
    if (GetSaveLevel() >= 4)
        RequestProgressSave();
    // A container used up has no capacity left, so its contents move out one level before the
    // listeners are told.
    if (entry->count < 1)
        root->EjectContents(entry, nullptr, false);
    root->OnEntryUsed(entry);
    root->UpdateSlots(false, false);
    auto* record = const_cast<ItemInfo*>(entry->item);
    root->used.Notify(record);
    InventoryRegistry::Get().used.Notify(root, record);
    // True means none are left: a multi item going from 3 to 2 returns false.
    return entry->count < 1;
}

bool HOMInventory::UseItemTemporarily(const std::string& name, bool consumeAll)
{
    if (s_locked)
        return false;
    InventoryEntry* entry = GetRoot()->FindEntry(name);
    if (!entry || !entry->item)
        return false;
    // An earlier temporary use becomes permanent here. If its record stayed, UseItem would take
    // the early exit and charge nothing.
    entry->temporary.reset();
    const int32_t count = entry->count;
    const int32_t uses = entry->uses;
    const bool answer = UseItem(name, consumeAll, false);
    // The differences are stored, not the old values, so units added in between survive the undo.
    // Going from 1 to 0 stores -1; if 2 are added later, the restore gives 2 + 1 = 3.
    entry->temporary = std::make_unique<std::pair<int32_t, int32_t>>(entry->count - count, entry->uses - uses);
    return answer;
}

void HOMInventory::RestoreTemporaryUses()
{
    HOMInventory* root = GetRoot();
    for (InventoryEntry* entry : root->entries_) {
        if (!entry->temporary)
            continue;
        entry->count = std::max(0, entry->count - entry->temporary->first);
        entry->uses = std::max(0, entry->uses - entry->temporary->second);
        entry->temporary.reset();
    }
    for (HOMInventory* child : root->children_)
        child->dirty_ = true;
}

void HOMInventory::AdjustReserved(const std::string& name, bool release, bool all)
{
    InventoryEntry* entry = FindEntry(name);
    // A release needs something reserved and a reservation needs nothing reserved yet, so a
    // repeated reservation has no effect.
    if (!entry || (entry->reserved > 0) != release)
        return;
    if (release)
        entry->reserved = all ? 0 : entry->reserved - 1;
    else
        ReserveOne(*entry);
    UpdateSlots(false, true);
}

bool HOMInventory::ClearOnCursor(const std::string& name)
{
    InventoryEntry* entry = FindEntry(name);
    if (!entry)
        return false;
    entry->onCursor = false;
    UpdateSlots(false, true);
    return true;
}

// --- Containers --------------------------------------------------------------------------------

InventoryEntry* HOMInventory::GetOpenContainer() const
{
    return containerStack_.empty() ? nullptr : containerStack_.back();
}

int32_t HOMInventory::OpenContainer(InventoryEntry* entry, bool now)
{
    // The answer is 1 for a container newly opened, -1 for a step back out and 0 when nothing
    // changed.
    int32_t answer = 0;
    bool closedInnermost = false;
    // Null and the innermost container both mean closing the innermost one.
    if (!entry || entry == GetOpenContainer()) {
        if (containerStack_.empty())
            return 0;
        containerStack_.pop_back();
        closedInnermost = true;
        answer = -1;
    } else if (!entry->IsContainer()) {
        return 0;
    } else {
        auto found = std::find(containerStack_.begin(), containerStack_.end(), entry);
        if (found == containerStack_.end()) {
            containerStack_.push_back(entry);
            scrollPos_ = 0;
            answer = 1;
        } else {
            // An outer container that is already open becomes the innermost again: with A, B and C
            // open, choosing A closes B and C.
            containerStack_.erase(found + 1, containerStack_.end());
            answer = -1;
        }
    }
    if (closedInnermost)
        scrollPos_ = 0;
    OnContainerChanged();
    UpdateSlots(true, now);
    return answer;
}

void HOMInventory::CloseAllContainers(bool now)
{
    containerStack_.clear();
    scrollPos_ = 0;
    OnContainerChanged();
    UpdateSlots(true, now);
}

bool HOMInventory::MoveIntoContainer(InventoryEntry* entry, InventoryEntry* container, bool now)
{
    if (s_locked)
        return false;
    HOMInventory* root = GetRoot();
    if (!entry || entry == container)
        return false;
    InventoryEntry* const before = entry->container;
    InventoryEntry* target = container;
    // Naming the container the entry is already in takes it out by one level: a key in a box
    // inside a chest goes to the chest. At the top level there is nothing to leave.
    if (container == before) {
        if (!container)
            return true;
        target = container->container;
    } else {
        HOMInventoryPolicy* opt = HOMInventoryPolicy::Get();
        if (entry->IsContainer() && !(opt && opt->AllowsNestedContainers()))
            return false;
        if (container) {
            // A container moved into its own contents would hold itself.
            for (const InventoryEntry* up = container; up; up = up->container)
                if (up == entry)
                    return false;
            if (!container->IsContainer())
                return false;
            const int32_t held =
                root->CountContained(container) + (entry->IsContainer() ? root->CountContained(entry) + 1 : 0);
            if (held >= root->GetCapacity(container))
                return false;
        }
    }
    // The entry stays where it is in the root's list; belonging to a container is just this
    // pointer, with null for the top level.
    entry->container = target;
    InventoryEntry* open = root->GetOpenContainer();
    // A refresh is needed only if the open container lost or gained the entry.
    if (open && (open == before || open == target))
        root->UpdateSlots(false, now);
    return true;
}

bool HOMInventory::MoveIntoContainerByName(const std::string& name, InventoryEntry* container, bool now)
{
    return MoveIntoContainer(GetRoot()->FindEntry(name), container, now);
}

void HOMInventory::EjectContents(InventoryEntry* container, std::vector<InventoryEntry*>* moved, bool now)
{
    if (s_locked || !container || !container->IsContainer())
        return;
    HOMInventory* root = GetRoot();
    for (InventoryEntry* entry : root->entries_) {
        if (entry == container || entry->container != container)
            continue;
        // Contents move to wherever the container itself lies, which is the top level if its own
        // pointer is null.
        entry->container = container->container;
        if (moved)
            moved->push_back(entry);
    }
    if (root->GetOpenContainer() == container)
        root->UpdateSlots(false, now);
}

} // namespace hom
