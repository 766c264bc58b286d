#pragma once
// Names read back from a save that stand for a row of a design table: a
// room, an item state. A name that no row has is damage, and its record is
// dropped. Nothing can be told while a table has no rows at all (its file
// is missing or broken): then every name passes, and the player's records
// are not lost to a fault of the data.
#include <string>

namespace hom {

// The name is not empty and the room table, which has rooms, has none of
// that name.
bool NamesNoRoom(const std::string& name);
// Likewise for the item-state table.
bool NamesNoItemState(const std::string& name);

} // namespace hom
