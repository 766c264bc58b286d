// The kinds that fly a picked-up item into its inventory slot.
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/save/item_save_data.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition_kinds.h"

namespace hom {

namespace {

constexpr float kPopSeconds = 0.7f;
constexpr float kFlightSeconds = 0.7f;
// Where an item flies that has no slot to go to: the bottom of the screen.
const math::Vec2 kDefaultTarget{0.5f, 0.96f};

bool BlocksInput()
{
    HOMInventoryPolicy* policy = HOMInventoryPolicy::Get();
    return policy && policy->InventoryFlightBlocksInput();
}

} // namespace

HOMItemTransitionGoInv::HOMItemTransitionGoInv(HOMItem* item, HOMRoom* room, bool runPickupAction)
    : HOMItemTransitionGenSprite(item, room), blocksInput(BlocksInput()), runPickupAction(runPickupAction)
{
}

HOMItemTransitionGoInv::HOMItemTransitionGoInv(const ItemInfo* info, HOMRoom* room, bool runPickupAction)
    : HOMItemTransitionGenSprite(info, room), blocksInput(BlocksInput()), runPickupAction(runPickupAction)
{
}

void HOMItemTransitionGoInv::Launch(bool toSlot, const std::string& slotName)
{
    std::string image = params;
    start = ItemCentreOrPointer(item);
    target = kDefaultTarget;
    if (GetRecord()) {
        HOMInventory& inventory = HOMInventory::Current();
        if (InventoryEntry* entry = toSlot ? inventory.FindEntry(slotName) : nullptr) {
            inventory.GetSlotPosForEntry(target, entry, true, nullptr);
            followSlot = true;
        }
        if (item)
            HOMItemSaveData::Current().SetItemFlag(item, HOMItemSaveData::kVisible, false);
        if (params.empty()) {
            bool isIcon = false;
            image = GetIconName(&isIcon);
            sizeToItem = !isIcon;
        }
    }
    Setup(image, start, target, kPopSeconds, kFlightSeconds);
    if (item && runPickupAction) {
        HOMInventoryPolicy* policy = HOMInventoryPolicy::Get();
        item->RunAction(policy ? policy->GetPickupAction() : "HIDE_ITEM");
    }
    HOMItemTransitionGenSprite::OnStart();
}

void HOMItemTransitionGoInv::OnStart()
{
    if (item)
        info = item->info;
    if (const ItemInfo* record = GetRecord()) {
        deliveredName = DeliveredName(*record);
        // The unit counts as held at once, shown only when it lands; a full
        // inventory or an unknown name is logged by the inventory.
        delivering = HOMInventory::HasCurrent() && HOMInventory::Current().AddItem(deliveredName, false, count);
    }
    Launch(delivering, deliveredName);
}

void HOMItemTransitionGoInv::OnComplete()
{
    if (delivering && HOMInventory::HasCurrent())
        DeliverToInventory(room, deliveredName);
    HOMItemTransitionGenSprite::OnComplete();
}

void HOMItemTransitionGoInvHO::OnStart()
{
    if (item) {
        info = item->info;
        // Without an item to become it only pops, showing nothing.
        if (!info || info->addInventory.empty())
            return;
    }
    const ItemInfo* record = GetRecord();
    Launch(record && HOMInventory::HasCurrent(), record ? record->name : std::string());
}

void HOMItemTransitionGoInvHO::OnComplete()
{
    const ItemInfo* record = GetRecord();
    if (record && !record->addInventory.empty() && HOMInventory::HasCurrent() &&
        HOMInventory::Current().ReplaceItem(record->name, record->addInventory, 1))
        DeliverToInventory(room, record->addInventory);
    HOMItemTransitionGenSprite::OnComplete();
}

} // namespace hom
