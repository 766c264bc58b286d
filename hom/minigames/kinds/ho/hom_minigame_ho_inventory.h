#pragma once
// The inventory-driven hidden-object scene ("ho_inv"): a listed object
// whose item record names an AddInventory item turns into that item when it
// is found. Each such inventory item has an entry of its own, done until
// its object is found; when the item takes part in a combination it then
// waits (pending) in the player's inventory and its entry is open again
// until it is used in a combination. The scene is complete when every entry
// is found and nothing is pending. The pending items are kept in the
// scene's save record. Main thread only.
#include <string>
#include <vector>

#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

namespace hom {

class HOMInventory;
class HOMMinigameFactory;

class HOMMinigameHOInventory : public HOMMinigameHO {
public:
    using HOMMinigameHO::HOMMinigameHO;
    ~HOMMinigameHOInventory() override;

    void Open() override;
    void Close() override;
    bool AllFound() override;
    void OnComplete() override;
    // Only a pending item can be taken from the scene's inventory bar.
    bool AcceptsHeldItem(const ItemInfo* held) override;
    void BuildItemList(const std::vector<HOMItem*>& chosen) override;
    // An inventory item's entry is done until its object is found.
    bool StartsFound(const HO_ITEM& single) override;
    bool SupportsGroups() override { return false; }
    bool HintsForSlaves() override { return true; }
    void PlayFoundTransition(HOMItem* item, const ItemGroupInfo* group) override;
    // The FoundTransition setting, else the flight into the inventory.
    std::string GetFoundTransitionName() override;
    // The list is brought up to date when the flight lands.
    void OnFoundTransitionStarted(HOMItemTransition* transition) override;
    void CollectHintTargets(HOHintList& list) override;
    void RunCombinationHint(HOMItem* item) override;

    std::vector<const ItemInfo*>* InventoryList() override { return &pendingItems; }

    virtual std::string GetHintEffectName() { return "vfx_hint"; }
    virtual void HintCombination(const ItemInfo* record, HOMItem* item);
    virtual void OnItemCombined(const ItemInfo* record);

    std::vector<const ItemInfo*> pendingItems;
    std::vector<const ItemInfo*> inventoryItems;

private:
    static void Combined(ItemInfo* record, void* self, void* user);
    static void FlightLanded(HOMItemTransition* transition, void* self);
    void Unsubscribe();
    // A pending record that combines with the room item; null when none does.
    const ItemInfo* PendingPartnerOf(const HOMItem* item) const;

    HOMInventory* subscribed = nullptr;
};

void RegisterHOInventory(HOMMinigameFactory& factory);

} // namespace hom
