/*
 * Gives a minigame its own filtered view of the current inventory and binds it to numbered slot
 * widgets. Bind creates the view and its slots, Activate sets the filter and makes the view the
 * root's active child, Deactivate gives that place up, and Unbind destroys the view. The
 * hidden-object variant turns each list report into items added or used, and counts its own
 * additions so that Deactivate takes back no more than those. A report that arrives during item
 * transitions is put off, and Tick asks the minigame for a new one afterwards.
 */
#include "hom/minigames/flexui/flexui_inventory_modules.h"

#include <algorithm>
#include <cstdio>

#include "engine/num/param_set.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/tokenizer.h"
#include "hom/items/ho_list_entry.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

namespace {

// A pattern with a single %i is fine: printf ignores surplus arguments. Names longer than 63
// characters would be cut.
std::string Numbered(const char* pattern, int32_t a, int32_t b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

ui::UIWidget* Find(ui::UIWidget* panel, const std::string& name) { return panel ? panel->FindChild(name) : nullptr; }

} // namespace

// --- Slots and views ---------------------------------------------------------------------------

void FlexUIInventorySlot::BindWidgets(ui::UIWidget* panel, int32_t index, ui::UIWidget* fx[2])
{
    // Indices start at 0 but widget names at 1: index 0 binds "minigame_invslot1" with the effects
    // "minigame_invslot1_fx1" and "minigame_invslot1_fx2".
    const int32_t number = index + 1;
    mainWidget = Find(panel, Numbered("minigame_invslot%i", number));
    quantityWidget = Find(panel, Numbered("minigame_invslot%i_quantity", number));
    iconWidget = Find(panel, Numbered("minigame_invslot%i_icon", number));
    interactWidget = Find(panel, Numbered("minigame_invslot%i_interact", number));
    for (int32_t i = 0; i < 2; ++i)
        fx[i] = Find(panel, Numbered("minigame_invslot%i_fx%i", number, i + 1));
}

HOMFlexUIInventoryObj::HOMFlexUIInventoryObj(HOMInventory* parent, HOMFlexUIInventoryModule* owner)
    : HOMInventory(false, parent), module(owner)
{
}

bool HOMFlexUIInventoryObj::Allows(const ItemInfo* item) const
{
    // An empty list means no restriction. Since SetItemFilter skips unknown names, a list without
    // one known item also leaves everything allowed.
    return allowedItems.empty() || std::find(allowedItems.begin(), allowedItems.end(), item) != allowedItems.end();
}

bool HOMFlexUIInventoryObj::IsEntryShown(const InventoryEntry* entry)
{
    // The base test runs first, so entry->item is read only for an entry the base accepts.
    return HOMInventory::IsEntryShown(entry) && Allows(entry->item);
}

// The array is returned as a pointer to the base type, and indexing through that steps by the
// base's size. Keep FlexUIInventorySlot free of fields of its own.
InventorySlot* HOMFlexUIInventoryObj::CreateSlotArray(int32_t count) { return new FlexUIInventorySlot[count]; }

int32_t HOMFlexUIInventoryObj::CountSlotWidgets(ui::UIWidget* panel)
{
    int32_t count = 0;
    // Counting stops at the first gap: with slots 1, 2 and 4 in the panel the result is 2. A null
    // panel counts as 0.
    while (panel && panel->FindChild(Numbered("minigame_invslot%i", count + 1)))
        ++count;
    return count;
}

void HOMFlexUIInventoryObj::BindBarButtons(ui::UIWidget* panel)
{
    groupTabs_.clear();
    leftArrow_ = Find(panel, "minigame_inv_left");
    rightArrow_ = Find(panel, "minigame_inv_right");
    backButton_ = Find(panel, "minigame_inv_back");
}

// Calls accumulate and nothing is removed here: "a,b" followed by "b;c" leaves a, b and c,
// provided all three are known items. Unknown names are skipped and duplicates are added once.
void HOMFlexUIInventoryObj::SetItemFilter(const std::string& list)
{
    for (const std::string& name : util::Tokenize(list, ",;|")) {
        const ItemInfo* item = ItemData::Get().Find(name);
        if (item && std::find(allowedItems.begin(), allowedItems.end(), item) == allowedItems.end())
            allowedItems.push_back(item);
    }
}

bool HOMFlexUIHOInventoryObj::AddItem(const std::string& name, bool immediate, int32_t count)
{
    // The first addition to an empty, unlocked list turns a view that allowed everything into one
    // that allows just that item; later additions widen it again.
    if (!filterLocked)
        SetItemFilter(name);
    return HOMInventory::AddItem(name, immediate, count);
}

bool HOMFlexUIHOInventoryObj::ReplaceItem(const std::string& oldName, const std::string& newName, int32_t count)
{
    // The new name joins the list, but the old one stays allowed.
    if (!filterLocked)
        SetItemFilter(newName);
    return HOMInventory::ReplaceItem(oldName, newName, count);
}

bool HOMFlexUIHOInventoryObj::CanInteract(InventoryEntry* entry)
{
    // The minigame can refuse an entry only when module, minigame and entry all exist; otherwise
    // interaction is allowed.
    HOMMinigameBase* minigame = module ? module->Minigame() : nullptr;
    return !minigame || !entry || minigame->AcceptsHeldItem(entry->item);
}

// --- Inventory module --------------------------------------------------------------------------

HOMFlexUIInventoryModule::~HOMFlexUIInventoryModule() = default;

// Bind takes ownership of the returned object. Subclasses override this to supply their own kind
// of view.
HOMFlexUIInventoryObj* HOMFlexUIInventoryModule::CreateInventory()
{
    return new HOMFlexUIInventoryObj(&HOMInventory::Current(), this);
}

void HOMFlexUIInventoryModule::Bind(ui::UIWidget* panel)
{
    // Without a panel the current view is left as it is. With one, the new view is built before
    // reset deletes the previous one.
    if (!panel)
        return;
    inventory.reset(CreateInventory());
    if (inventory)
        inventory->CreateSlots(panel, 0);
}

void HOMFlexUIInventoryModule::Activate()
{
    if (!inventory)
        return;
    const num::ParamSet params(argument);
    std::string items;
    std::string group;
    // The two settings fall back separately: if the minigame names only InvItems, InvGroup can
    // still come from the module argument.
    if (HOMMinigameBase* minigame = Minigame()) {
        items = minigame->GetCustomString("InvItems", "");
        group = minigame->GetCustomString("InvGroup", "");
    }
    if (items.empty())
        items = params.GetString("InvItems", "");
    if (group.empty())
        group = params.GetString("InvGroup", "");
    inventory->SetItemFilter(items);
    inventory->SetGroup(group, true, true);
    inventory->GetRoot()->SetActiveChild(inventory.get());
    // Locking comes after the configured filter is in place and stops AddItem and ReplaceItem from
    // widening it. With neither setting given, the list stays open and grows with what is added.
    if (!items.empty() || !group.empty())
        inventory->filterLocked = true;
}

void HOMFlexUIInventoryModule::Deactivate()
{
    // If another view has become active in the meantime, it is left in place.
    if (inventory && inventory->GetActive() == inventory.get())
        inventory->GetRoot()->SetActiveChild(nullptr);
}

// --- Hidden-object inventory module ------------------------------------------------------------

HOMFlexUIInventoryObj* HOMFlexUIHOInventoryModule::CreateInventory()
{
    return new HOMFlexUIHOInventoryObj(&HOMInventory::Current(), this);
}

void HOMFlexUIHOInventoryModule::UpdateItemList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    // One pending refresh is enough: later reports are dropped, because Tick will ask for the
    // current state anyway.
    if (!inventory || deferredRefresh)
        return;
    if (HOMItemTransitionManager::Get().IsBusy()) {
        deferredRefresh = true;
        return;
    }
    for (int32_t i = 0; entries && i < count; ++i) {
        const HOListEntry& entry = entries[i];
        if (entry.kind != HOListEntry::kItem)
            continue;
        // A found entry uses up one unit, whoever supplied it, but only units counted in added are
        // written off. With a count of 2, the first found entry leaves 1 and the second erases the
        // record.
        if (entry.found) {
            if (inventory->HasItem(entry.name, true, false)) {
                inventory->UseItem(entry.name, false, false);
                auto put = added.find(entry.name);
                if (put != added.end() && --put->second <= 0)
                    added.erase(put);
            }
        } else if (inventory->CanAddMore(entry.name) && inventory->AddItem(entry.name, true, 1)) {
            // Only successful additions are counted. The loop doesn't consult added beforehand, so
            // CanAddMore is what stops repeated reports from adding the same item without end.
            ++added[entry.name];
        }
    }
    inventory->UpdateSlots(false, true);
    deferredRefresh = false;
}

void HOMFlexUIHOInventoryModule::Tick(float /*dt*/)
{
    if (!deferredRefresh || HOMItemTransitionManager::Get().IsBusy())
        return;
    // The flag must be cleared before UpdateProgress, since UpdateItemList returns at once while
    // it is set.
    deferredRefresh = false;
    if (HOMMinigameBase* minigame = Minigame())
        minigame->UpdateProgress();
}

// Only what the module put in goes: consuming one of every allowed item
// would also take items the player held before the minigame.
void HOMFlexUIHOInventoryModule::Deactivate()
{
    HOMFlexUIInventoryModule::Deactivate();
    if (!inventory)
        return;
    // HasItem is asked again before each unit because some may have been used elsewhere. If 3 were
    // put in and only 1 is left, one is used and the loop moves on to the next name.
    for (const auto& [name, units] : added)
        for (int32_t i = 0; i < units && inventory->HasItem(name, true, false); ++i)
            inventory->UseItem(name, false, false);
    // Emptying the record keeps a second Deactivate from consuming anything more.
    added.clear();
}

bool HOMFlexUIHOInventoryModule::ListsItem(const std::string& name) { return inventory && inventory->ShowsItem(name); }

// Serves both the position and the size query; a null output is skipped. On failure (no view,
// unknown item or no slot for it) the outputs stay untouched.
bool HOMFlexUIHOInventoryModule::SlotRect(const std::string& name, math::Vec2* position, math::Vec2* size)
{
    const ItemInfo* item = ItemData::Get().Find(name);
    math::Vec2 corner;
    math::Vec2 extent;
    if (!inventory || !item || !inventory->GetSlotPosForItem(corner, item, false, &extent))
        return false;
    if (position)
        *position = corner;
    if (size)
        *size = extent;
    return true;
}

bool HOMFlexUIHOInventoryModule::GetItemListPosition(const std::string& name, math::Vec2& position)
{
    return SlotRect(name, &position, nullptr);
}

bool HOMFlexUIHOInventoryModule::GetItemListCellSize(const std::string& name, math::Vec2& size)
{
    return SlotRect(name, nullptr, &size);
}

// --- Keys --------------------------------------------------------------------------------------

void RegisterFlexUIInventoryModules(HOMFlexUIModuleFactory& factory)
{
    factory.Register("ho_inv", &MakeFlexUIModule<HOMFlexUIHOInventoryModule>);
    factory.Register("inventory", &MakeFlexUIModule<HOMFlexUIInventoryModule>);
}

} // namespace hom
