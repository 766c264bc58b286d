#pragma once
// What the combination engine asks of the item the player carries on the
// pointer, which is built after the items: its record, carrying a record
// and letting the carried item go. The carried item installs its side (not
// owned) once loading is done and null again before it goes; until then
// nothing is carried, started or released.
#include "engine/ui/service_slot.h"

namespace hom {

struct ItemInfo;

class CarriedItemLinks : public ui::ServiceSlot<CarriedItemLinks> {
public:
    virtual ~CarriedItemLinks() = default;

    // The carried item's record; null when nothing is carried.
    virtual const ItemInfo* Carried() { return nullptr; }
    virtual void Start(const ItemInfo* /*record*/) {}
    virtual void Release(bool /*toInventory*/, bool /*primary*/) {}
};

} // namespace hom
