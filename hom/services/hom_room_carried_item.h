#pragma once
// The rooms' and the combinations' carried item as the program answers it:
// the one drag item, made on first use by the policy object. Installed with
// the drag item's other links.
#include "hom/items/carried_item_links.h"
#include "hom/rooms/links/room_carried_item.h"

namespace hom {

class HOMRoomCarriedItem : public RoomCarriedItem, public CarriedItemLinks {
public:
    static HOMRoomCarriedItem& Get();

    const ItemInfo* Carried() override;
    bool AppliesOffset() override;
    HOMItem* HitTestAt(const math::Vec2& point, HOMRoom* room, bool click, bool applyOffset) override;
    HOMItem* FindItemInArea(const std::vector<math::Vec2>& points, HOMRoom* room, HOMItem* reference,
                            bool click) override;
    const ItemInfo* PickableEntryAt(const math::Vec2& point, InventoryEntry** entry) override;
    void Start(const ItemInfo* record) override;
    void Release(bool toInventory, bool primary) override;
};

} // namespace hom
