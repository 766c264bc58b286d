/*
 * Answers the rooms' and the combinations' questions about the carried item by forwarding each to
 * the one HOMDragItem. The adapter has no state of its own, so both interfaces see the same
 * carried item. Carried looks first whether a drag item exists and answers null without one; the
 * other calls go straight through HOMDragItem::Get.
 */
#include "hom/services/hom_room_carried_item.h"

#include "hom/drag/hom_drag_item.h"

namespace hom {

HOMRoomCarriedItem& HOMRoomCarriedItem::Get()
{
    static HOMRoomCarriedItem carried;
    return carried;
}

// Asking what is carried makes no drag item.
const ItemInfo* HOMRoomCarriedItem::Carried() { return HOMDragItem::Exists() ? HOMDragItem::Get().GetItem() : nullptr; }

bool HOMRoomCarriedItem::AppliesOffset() { return HOMDragItem::Get().applyDragOffset; }

// The drag item's hit is returned unchanged, so the rules for click and applyOffset are the drag
// item's.
HOMItem* HOMRoomCarriedItem::HitTestAt(const math::Vec2& point, HOMRoom* room, bool click, bool applyOffset)
{
    return HOMDragItem::Get().HitTestAt(point, room, click, applyOffset);
}

HOMItem* HOMRoomCarriedItem::FindItemInArea(const std::vector<math::Vec2>& points, HOMRoom* room, HOMItem* reference,
                                            bool click)
{
    return HOMDragItem::Get().FindItemInArea(points, room, reference, click);
}

const ItemInfo* HOMRoomCarriedItem::PickableEntryAt(const math::Vec2& point, InventoryEntry** entry)
{
    return HOMDragItem::Get().PickableEntryAt(point, entry);
}

void HOMRoomCarriedItem::Start(const ItemInfo* record) { HOMDragItem::Get().Start(record); }

void HOMRoomCarriedItem::Release(bool toInventory, bool primary) { HOMDragItem::Get().Release(toInventory, primary); }

} // namespace hom
