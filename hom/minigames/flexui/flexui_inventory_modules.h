#pragma once
// The minigame's own inventory bar in a flex interface: a view of the
// player's items restricted to the minigame's "InvItems" and "InvGroup"
// (or the module argument's), shown in the panel's "minigame_invslot%i"
// slots. The view is a child of the current inventory and the active one
// while the module is: the items stay in the root inventory.
// "inventory" only shows; "ho_inv" keeps the view in step with an
// inventory-driven hidden-object list: each listed item still to place is
// put into the inventory and each found one consumed, and closing consumes
// what the module put in and is not consumed yet (what the player held
// before stays). Group 2. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hom/inventory/hom_inventory.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/minigames/flexui/hom_minigame_flexui.h"

namespace hom {

class HOMFlexUIInventoryModule;

class FlexUIInventorySlot : public InventorySlot {
public:
    // The minigame slot names in place of the scene bar's.
    void BindWidgets(ui::UIWidget* panel, int32_t index, ui::UIWidget* fx[2]) override;
};

class HOMFlexUIInventoryObj : public HOMInventory {
public:
    // Attached as a child of the parent.
    HOMFlexUIInventoryObj(HOMInventory* parent, HOMFlexUIInventoryModule* owner);

    // Only allowed items, when any are named.
    bool IsEntryShown(const InventoryEntry* entry) override;
    InventorySlot* CreateSlotArray(int32_t count) override;
    // Slots 1 to n exist, n + 1 does not; counted anew every time.
    int32_t CountSlotWidgets(ui::UIWidget* panel) override;
    void BindBarButtons(ui::UIWidget* panel) override;

    // Appends the known items of a ",;|" list to the allowed ones.
    void SetItemFilter(const std::string& list);
    bool Allows(const ItemInfo* item) const;

    HOMFlexUIInventoryModule* module;
    std::vector<const ItemInfo*> allowedItems;
    bool filterLocked = false;
};

class HOMFlexUIHOInventoryObj : public HOMFlexUIInventoryObj {
public:
    using HOMFlexUIInventoryObj::HOMFlexUIInventoryObj;
    // Unless the filter is locked, what is added becomes allowed.
    bool AddItem(const std::string& name, bool immediate, int32_t count) override;
    bool ReplaceItem(const std::string& oldName, const std::string& newName, int32_t count) override;
    // Only the minigame's items can be taken from the bar.
    bool CanInteract(InventoryEntry* entry) override;
};

class HOMFlexUIInventoryModule : public HOMFlexUIModule {
public:
    using HOMFlexUIModule::HOMFlexUIModule;
    ~HOMFlexUIInventoryModule() override;

    int32_t GetGroup() override { return 2; }
    void Bind(ui::UIWidget* panel) override;
    void Unbind() override { inventory.reset(); }
    // Applies the filter and the group; the view becomes the active one.
    void Activate() override;
    // The room's inventory is the active one again.
    void Deactivate() override;

    virtual HOMFlexUIInventoryObj* CreateInventory();

    std::unique_ptr<HOMFlexUIInventoryObj> inventory;
};

class HOMFlexUIHOInventoryModule : public HOMFlexUIInventoryModule {
public:
    using HOMFlexUIInventoryModule::HOMFlexUIInventoryModule;

    bool HasItemList() override { return true; }
    void UpdateItemList(HOListEntry* entries, int32_t count, bool flag) override;
    // A slot of the view shows the item.
    bool ListsItem(const std::string& name) override;
    bool GetItemListPosition(const std::string& name, math::Vec2& position) override;
    bool GetItemListCellSize(const std::string& name, math::Vec2& size) override;
    void Tick(float dt) override;
    // Also consumes what the module put in and is not consumed yet.
    void Deactivate() override;
    HOMFlexUIInventoryObj* CreateInventory() override;

    bool deferredRefresh = false;
    // Units the module put into the inventory and has not consumed, by name.
    std::map<std::string, int32_t> added;

private:
    bool SlotRect(const std::string& name, math::Vec2* position, math::Vec2* size);
};

} // namespace hom
