#pragma once
// Using one thing on another: an inventory item dropped on a room item, a
// room item moved onto another, or two inventory items put together. The
// combination table says which pairs combine and what happens; this engine
// answers whether a pair combines and carries the combination out (result,
// consumed items, effect, journal entry, actions, sounds, messages, events
// and what becomes of the item on the pointer). A query changes nothing.
// Main thread only.
#include <cstdint>

namespace hom {

class HOMItem;
class HOMRoom;
struct ItemInfo;

// Flags of a combination call.
enum CombineFlags : int32_t {
    kCombineQuiet = 1,       // a failed attempt only refreshes the inventory
    kCombineSilent = 2,      // no failure message
    kCombineQuery = 4,       // answer only, with no effects
    kCombineExistsOnly = 8,  // with kCombineQuery: whether a row exists
};

// Two room items (A used on B). False when an argument is missing or
// either item's state forbids combinations.
bool CombineItems(HOMItem* itemA, HOMItem* itemB, HOMRoom* room, int32_t flags);
// An inventory item on a room item.
bool CombineWithItem(const ItemInfo* recordA, HOMItem* itemB, HOMRoom* room, int32_t flags);
// Two inventory items.
bool CombineRecords(const ItemInfo* recordA, const ItemInfo* recordB, HOMRoom* room, int32_t flags);

} // namespace hom
