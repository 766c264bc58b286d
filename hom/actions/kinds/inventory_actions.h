#pragma once
// The kinds that move items between the room, the inventory bar and the
// cursor. ADD_INVENTORY is what a click on a findable item runs: it flies
// the item (or the named items) into the inventory with their pick-up
// transition and sound. ADD_INVENTORY_INSTANT adds without a transition,
// REMOVE_INVENTORY and TEMP_REMOVE_INVENTORY take items out for good or for
// the time being, CLEAR_MOUSE drops what the cursor carries. All of them
// finish in Execute.
#include <string>

#include "hom/actions/core/hom_action.h"

namespace hom {

class HOMInventory;

// Var1..Var3: item names to add, in that order; with all three empty the
// action's own item is picked up.
class HOMActionAddInventory : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;

private:
    void AddNamed(const std::string& itemName);
    void PickUpItem();
};

// Var1: the item name.
class HOMActionAddInventoryInstant : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the item name (else the action item's name); Var2 not empty: a
// multi-use item counts all its uses at once; Var3 not empty: the whole
// stack goes.
class HOMActionDelInventory : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;

protected:
    virtual void TakeOut(HOMInventory& inventory, const std::string& itemName);
};

// As REMOVE_INVENTORY, but one use is taken out so that it can be undone.
class HOMActionTempDelInventory : public HOMActionDelInventory {
public:
    using HOMActionDelInventory::HOMActionDelInventory;

protected:
    void TakeOut(HOMInventory& inventory, const std::string& itemName) override;
};

// Var1 a number above 0: the carried item goes back into its inventory
// entry and is dropped; otherwise it flies back to its slot.
class HOMActionClearMouseItem : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Registers ADD_INVENTORY, ADD_INVENTORY_INSTANT, REMOVE_INVENTORY,
// TEMP_REMOVE_INVENTORY and CLEAR_MOUSE with the action factory.
void RegisterInventoryActionKinds();

} // namespace hom
