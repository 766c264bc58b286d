#pragma once
// What the room's clicks, hover and prerequisite check ask of the item the
// player carries on the pointer, which is built after the rooms: its record,
// the room's hit tests from its icon's point, and picking an item from the
// inventory, carrying it and letting it go. Until the carried item installs
// its side nothing is carried or picked, and the hit tests are the room's
// own at the pointer, with the queued trigger item first.
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct InventoryEntry;
struct ItemInfo;

class RoomCarriedItem : public ui::ServiceSlot<RoomCarriedItem> {
public:
    virtual ~RoomCarriedItem() = default;

    // The carried item's record; null when nothing is carried.
    virtual const ItemInfo* Carried() { return nullptr; }
    // Whether the hit tests add the carried icon's drawing offset now.
    virtual bool AppliesOffset() { return false; }
    // The room's hit test at the point, the drawing offset added as asked.
    virtual HOMItem* HitTestAt(const math::Vec2& point, HOMRoom* room, bool click, bool applyOffset);
    // The item that most of the points hit, for the moved reference item.
    virtual HOMItem* FindItemInArea(const std::vector<math::Vec2>& points, HOMRoom* room, HOMItem* reference,
                                    bool click);
    // The inventory entry under the point that may be picked up now, and
    // its record; null (the entry untouched) when there is none.
    virtual const ItemInfo* PickableEntryAt(const math::Vec2& /*point*/, InventoryEntry** /*entry*/)
    {
        return nullptr;
    }
    virtual void Start(const ItemInfo* /*record*/) {}
    virtual void Release(bool /*toInventory*/, bool /*primary*/) {}
};

} // namespace hom
