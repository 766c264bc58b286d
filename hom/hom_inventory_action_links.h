#pragma once
// The inventory and cursor actions' links as far as the program answers
// them: the room's found step and the drag item on the cursor. The item
// transitions that fly an item into the bar keep the base answers (none
// starts) until they are built.
#include "hom/actions/kinds/inventory_action_links.h"

namespace hom {

class HOMInventoryActionLinks : public InventoryActionLinks {
public:
    static HOMInventoryActionLinks& Get();

    void ItemFound(HOMRoom* room, const std::string& name) override;
    const ItemInfo* CarriedRecord() override;
    void ReleaseCarried(bool putBack) override;
};

} // namespace hom
