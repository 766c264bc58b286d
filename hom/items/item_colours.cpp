/*
 * Packs an item's colour into ARGB, either as it stands or multiplied channel by channel with the
 * tint of its glow.
 */
#include "hom/items/item_colours.h"

#include "engine/math/colour.h"
#include "hom/items/hom_item.h"

namespace hom {

uint32_t ItemColour(const HOMItem& item)
{
    return math::MakeARGB(item.colour.x, item.colour.y, item.colour.z, item.colour.w);
}

uint32_t HighlightColour(const HOMItem& item, bool& additive)
{
    additive = true;
    uint32_t tint = 0xFFFFFFFFu;
    if (item.currentGlow) {
        additive = item.currentGlow->IsAdditive();
        tint = item.currentGlow->GetColour();
    }
    // White stands for no tint, so the item's colour is returned as it is; additive still follows
    // the glow.
    if (tint == 0xFFFFFFFFu)
        return ItemColour(item);
    return math::MakeARGB(item.colour.x * math::GetRed(tint), item.colour.y * math::GetGreen(tint),
                          item.colour.z * math::GetBlue(tint), item.colour.w * math::GetAlpha(tint));
}

} // namespace hom
