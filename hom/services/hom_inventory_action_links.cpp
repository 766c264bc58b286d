/*
 * Answers the inventory and cursor actions by starting item transitions, telling the room of a
 * found item and reading or releasing what the drag item carries. Starting a transition reports
 * only whether one came into being.
 */
#include "hom/services/hom_inventory_action_links.h"

#include "hom/drag/hom_drag_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

HOMInventoryActionLinks& HOMInventoryActionLinks::Get()
{
    static HOMInventoryActionLinks links;
    return links;
}

bool HOMInventoryActionLinks::StartRecordTransition(const std::string& transition, const ItemInfo* record,
                                                    HOMRoom* room)
{
    return StartGoInvTransition(room, record, transition, 1) != nullptr;
}

bool HOMInventoryActionLinks::StartItemTransition(HOMRoom* room, HOMItem* item, const std::string& transition)
{
    // The hom:: prefix is needed because the member of the same name hides the free function.
    return hom::StartItemTransition(room, item, transition) != nullptr;
}

void HOMInventoryActionLinks::ItemFound(HOMRoom* room, const std::string& name)
{
    if (room)
        room->OnInventoryItemFound(name);
}

const ItemInfo* HOMInventoryActionLinks::CarriedRecord()
{
    return HOMDragItem::Exists() ? HOMDragItem::Get().GetItem() : nullptr;
}

void HOMInventoryActionLinks::ReleaseCarried(bool putBack)
{
    // Does nothing unless a drag item exists and is carrying.
    if (HOMDragItem::Exists() && HOMDragItem::Get().IsCarrying())
        HOMDragItem::Get().Release(putBack, true);
}

} // namespace hom
