#pragma once
// The inventory and cursor actions' links as far as the program answers
// them: the item transitions that fly an item into the bar, the room's
// found step and the drag item on the cursor.
#include "hom/actions/kinds/inventory_action_links.h"

namespace hom {

class HOMInventoryActionLinks : public InventoryActionLinks {
public:
    static HOMInventoryActionLinks& Get();

    bool StartRecordTransition(const std::string& transition, const ItemInfo* record, HOMRoom* room) override;
    bool StartItemTransition(HOMRoom* room, HOMItem* item, const std::string& transition) override;
    void ItemFound(HOMRoom* room, const std::string& name) override;
    const ItemInfo* CarriedRecord() override;
    void ReleaseCarried(bool putBack) override;
};

} // namespace hom
