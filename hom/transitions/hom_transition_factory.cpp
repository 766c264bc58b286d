/*
 * Holds the table from transition keys to the functions that construct each kind. The templates
 * give constructors of different shapes one of two plain function types, so a table entry is just
 * a key and two pointers. The constructor fills the table at the first Get, and later Register
 * calls add to it or change entries in place. The transition manager looks keys up here and falls
 * back to "default".
 */
#include "hom/transitions/hom_transition_factory.h"

#include "hom/transitions/hom_item_transition_kinds.h"

namespace hom {

namespace {

template <typename Kind> HOMItemTransition* FromItem(HOMItem* item, HOMRoom* room) { return new Kind(item, room); }

template <typename Kind> HOMItemTransition* FromRecord(const ItemInfo* record, HOMRoom* room)
{
    return new Kind(record, room);
}

// The flag is a template argument because a plain function pointer cannot carry a value: each flag
// value yields a function of its own.
template <typename Kind, bool Flag> HOMItemTransition* FromItemWith(HOMItem* item, HOMRoom* room)
{
    return new Kind(item, room, Flag);
}

template <typename Kind, bool Flag> HOMItemTransition* FromRecordWith(const ItemInfo* record, HOMRoom* room)
{
    return new Kind(record, room, Flag);
}

} // namespace

HOMTransitionFactory& HOMTransitionFactory::Get()
{
    static HOMTransitionFactory factory;
    return factory;
}

HOMTransitionFactory::HOMTransitionFactory() : NamedSet(true, true, false)
{
    using GoInv = HOMItemTransitionGoInv;
    using GoInvHO = HOMItemTransitionGoInvHO;
    using Drop = HOMItemTransitionFoundDrop;
    // The manager's fallback for unknown keys, so it needs both creators to serve items and
    // records alike.
    Register("default", &FromItemWith<GoInv, true>, &FromRecordWith<GoInv, true>, false);
    Register("go_inv", &FromItemWith<GoInv, true>, &FromRecordWith<GoInv, true>, false);
    // Differs from "go_inv" only in the flag: the flight does not run the item's pickup action.
    Register("go_inv2", &FromItemWith<GoInv, false>, &FromRecordWith<GoInv, false>, false);
    Register("go_inv_ho", &FromItemWith<GoInvHO, true>, &FromRecordWith<GoInvHO, true>, false);
    Register("video", &FromItem<HOMItemTransitionVideo>, &FromRecord<HOMItemTransitionVideo>, false);
    // A null second creator means the manager must find a visible room item when it is given only
    // a record.
    Register("found_item", &FromItem<HOMItemTransitionFound>, nullptr, false);
    Register("found_item_ui", &FromItem<HOMItemTransitionFoundToUI>, &FromRecord<HOMItemTransitionFoundToUI>, false);
    Register("found_ui_shatter", &FromItem<HOMItemTransitionFoundUIShatter>, nullptr, false);
    Register("found_edgefx", &FromItem<HOMItemTransitionFoundEdgeFX>, nullptr, false);
    Register("found_ui_edgefx", &FromItem<HOMItemTransitionFoundEdgeFXUI>, nullptr, false);
    Register("found_shatter", &FromItem<HOMItemTransitionFoundShatter>, nullptr, false);
    Register("found_drop", &FromItemWith<Drop, false>, nullptr, false);
    Register("found_drop_jump", &FromItemWith<Drop, true>, nullptr, false);
    Register("found_effect", &FromItem<HOMItemTransitionFoundEffect>, nullptr, false);
    Register("go_waypoint", &FromItem<HOMItemTransitionWaypoint>, nullptr, false);
}

CreateActionCB* HOMTransitionFactory::Register(const std::string& key, CreateActionCB::FromItem fromItem,
                                               CreateActionCB::FromRecord fromRecord, bool replace)
{
    if (CreateActionCB* entry = Find(key)) {
        // Replacing overwrites both creators, a null one included: passing a null record creator
        // removes the old one. The entry object itself stays, so pointers to it remain valid.
        // Without replace the caller gets the existing entry, whose creators may differ from those
        // passed.
        if (replace) {
            entry->fromItem = fromItem;
            entry->fromRecord = fromRecord;
        }
        return entry;
    }
    auto* entry = new CreateActionCB{key, fromItem, fromRecord};
    Add(key, entry);
    return entry;
}

} // namespace hom
