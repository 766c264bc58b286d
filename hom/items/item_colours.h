#pragma once
// The colours picture kinds draw an item with: its own colour, and the
// colour of its highlight pass (the item colour tinted by the current
// highlight object, with the object's blend).
#include <cstdint>

namespace hom {

class HOMItem;

uint32_t ItemColour(const HOMItem& item);
// Without a highlight object: the item colour, additive. A tint of
// 0xFFFFFFFF leaves the item colour; any other multiplies it channel by
// channel. The item's alpha is not applied.
uint32_t HighlightColour(const HOMItem& item, bool& additive);

} // namespace hom
