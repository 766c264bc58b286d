/*
 * Answers the inventory actions' questions about the room and the carried item, with a neutral
 * result when there is no room or no drag item.
 */
#include "hom/hom_inventory_action_links.h"

#include "hom/hom_drag_item.h"
#include "hom/hom_room.h"

namespace hom {

HOMInventoryActionLinks& HOMInventoryActionLinks::Get()
{
    static HOMInventoryActionLinks links;
    return links;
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
    // The put-back choice is passed on only while something is carried; otherwise the call does
    // nothing.
    if (HOMDragItem::Exists() && HOMDragItem::Get().IsCarrying())
        HOMDragItem::Get().Release(putBack, true);
}

} // namespace hom
