/*
 * Ties each transition name used by the game to the functions that build it. The factory is given
 * up to two per name: one starts from an item placed in a room, the other from an item record
 * alone, and nullptr stands where a kind has no record form. The templates supply these functions,
 * so a new kind needs just a line in the table.
 */
#include "game/transitions/wyr_item_transitions.h"
#include "hom/transitions/hom_transition_factory.h"

namespace {

template <typename Kind> hom::HOMItemTransition* FromItem(hom::HOMItem* item, hom::HOMRoom* room)
{
    return new Kind(item, room);
}

template <typename Kind> hom::HOMItemTransition* FromRecord(const hom::ItemInfo* record, hom::HOMRoom* room)
{
    return new Kind(record, room);
}

// The flag is a template argument because the factory calls with two arguments; each value thus
// gets a function of its own.
template <bool Hides> hom::HOMItemTransition* JournalFromItem(hom::HOMItem* item, hom::HOMRoom* room)
{
    return new WyrItemTransitionGoToJournal(item, room, Hides);
}

template <bool Hides> hom::HOMItemTransition* JournalFromRecord(const hom::ItemInfo* record, hom::HOMRoom* room)
{
    return new WyrItemTransitionGoToJournal(record, room, Hides);
}

} // namespace

void RegisterGameItemTransitions()
{
    hom::HOMTransitionFactory& factory = hom::HOMTransitionFactory::Get();
    factory.Register("go_map", &FromItem<WyrItemTransitionGoMap>, nullptr, false);
    factory.Register("go_locket", &FromItem<WyrItemTransitionGoLocket>, nullptr, false);
    factory.Register("found_gem", &FromItem<WyrItemTransitionFoundGem>, nullptr, false);
    factory.Register("collectible", &FromItem<WyrItemTransitionCollectible>, nullptr, false);
    factory.Register("found_item_ui", &FromItem<WyrItemTransitionFoundToUI>, nullptr, true);
    factory.Register("go_to_journal", &JournalFromItem<true>, &JournalFromRecord<true>, false);
    factory.Register("add_to_journal", &JournalFromItem<false>, &JournalFromRecord<false>, false);
    factory.Register("go_inv", &FromItem<WyrItemTransitionGoInv>, &FromRecord<WyrItemTransitionGoInv>, true);
    // Builds the same kind as "go_inv", from an item or a record.
    factory.Register("default", &FromItem<WyrItemTransitionGoInv>, &FromRecord<WyrItemTransitionGoInv>, true);
    factory.Register("found_edgefx", &FromItem<WyrItemTransitionFoundEdgeFX>, nullptr, true);
}
