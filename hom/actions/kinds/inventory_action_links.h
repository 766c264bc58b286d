#pragma once
// What the inventory and cursor action kinds ask of subsystems that are
// built after them: the item transitions that fly an item into the bar, the
// room's report of an item that reached the inventory, and the drag item on
// the cursor. Each subsystem installs its side when it exists; until then no
// transition starts (so items go into the inventory at once), the room hears
// nothing and nothing is carried.
#include <string>

#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct ItemInfo;

// Its slot: Current() answers the installed one, else the neutral one.
class InventoryActionLinks : public ui::ServiceSlot<InventoryActionLinks> {
public:
    virtual ~InventoryActionLinks() = default;

    // The transition of that text (a name with optional bracketed
    // parameters) flying the record into the inventory from the room; the
    // transition adds the item when it ends. False when none started.
    virtual bool StartRecordTransition(const std::string& /*transition*/, const ItemInfo* /*record*/,
                                       HOMRoom* /*room*/)
    {
        return false;
    }
    // The same for a room item, which flies from where it stands.
    virtual bool StartItemTransition(HOMRoom* /*room*/, HOMItem* /*item*/, const std::string& /*transition*/)
    {
        return false;
    }
    // The room's own step after an item reached the inventory: its found
    // message and the autosave.
    virtual void ItemFound(HOMRoom* /*room*/, const std::string& /*name*/) {}

    // The record of the item on the cursor; null when nothing is carried.
    virtual const ItemInfo* CarriedRecord() { return nullptr; }
    // Empties the cursor: with putBack the item flies back to its slot and
    // is announced as returned, without it is announced as dropped.
    virtual void ReleaseCarried(bool /*putBack*/) {}
};

} // namespace hom
