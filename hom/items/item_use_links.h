#pragma once
// What the room's clicks and queries and the combination engine ask of
// subsystems that are built after them: item transitions (the fly-in of a
// picked item, the flight of a combination's result to the bar, whether one
// runs and whether they keep the room busy), room effects, the journal, the
// tutorial's item filter, the minigame stack and the room's action
// sequences. The subsystem that builds the real thing
// installs its side (not owned) and null again before it goes away. Until
// then no transition starts or runs, no effect or journal entry is made,
// no tutorial runs, no minigame opens and no sequence is busy.
#include <string>

#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct ItemInfo;

class ItemUseLinks : public ui::ServiceSlot<ItemUseLinks> {
public:
    virtual ~ItemUseLinks() = default;

    // --- Item transitions -----------------------------------------------------------
    // The named transition for a room item; false when none started.
    virtual bool StartItemTransition(const std::string& /*name*/, HOMItem* /*item*/) { return false; }
    // The go-to-inventory flight of a record for the room; false when none
    // started (the caller then adds the item at once).
    virtual bool StartGoInventory(HOMRoom* /*room*/, const ItemInfo* /*record*/) { return false; }
    // A transition of the record's item runs.
    virtual bool TransitionOfRuns(const ItemInfo* /*record*/) { return false; }
    // Some running transition answers its second busy query.
    virtual bool TransitionHoldsInventory() { return false; }
    // Without strict: any transition runs; with strict: one blocks input.
    virtual bool TransitionsBusy(bool /*strict*/) { return false; }

    // --- Effects, journal, tutorial ------------------------------------------------
    virtual void SpawnEffect(HOMRoom* /*room*/, const std::string& /*effect*/, HOMItem* /*item*/) {}
    virtual void AddJournalEntry(const std::string& /*entry*/) {}
    virtual bool TutorialRuns() { return false; }
    // The running tutorial does not allow the record.
    virtual bool TutorialRefuses(const ItemInfo* /*record*/) { return false; }

    // --- Minigames and sequences --------------------------------------------------
    // An interactive item's minigame text ("name[parameter]") for the room:
    // closes it when open, else opens it over the room.
    virtual void ToggleMinigame(HOMRoom* /*room*/, const std::string& /*text*/) {}
    // Without strict: any sequence exists; with strict: one is not idle.
    virtual bool SequencesBusy(HOMRoom* /*room*/, bool /*strict*/) { return false; }
};

} // namespace hom
