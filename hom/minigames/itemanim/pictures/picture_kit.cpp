/*
 * Hides pieces through their TempInvisible flag and lifts it just for a single body draw.
 */
#include "hom/minigames/itemanim/pictures/picture_kit.h"

#include "hom/items/hom_item.h"

namespace hom {

void SetTempInvisible(HOMItem* item, bool on)
{
    if (!item)
        return;
    item->TempInvisible = on;
    item->RefreshVisibility(false);
}

void DrawHiddenBody(HOMItem* item, const math::Vec2& point, const math::Vec2& offset, float scale)
{
    const bool hidden = item->TempInvisible;
    item->TempInvisible = false;
    item->RenderBody(point, offset, scale);
    // Restores the earlier value, so a piece that was visible stays visible.
    item->TempInvisible = hidden;
}

} // namespace hom
