/*
 * Runs a grid set as a room item: SetImage loads it, and updating, drawing and hit testing reach
 * it only while the item is visible and Active.
 */
#include "hom/items/effects/hom_item_graphfx.h"

#include "hom/tables/items/item_data.h"

namespace hom {

void HOMItemGraphFX::SetImage(const std::string& name)
{
    HOMItem::SetImage(name);
    gridSet.Load(name);
}

void HOMItemGraphFX::Tick(float dt)
{
    // The base ticks even while hidden or inactive; only the grids stand still.
    HOMItem::Tick(dt);
    if (IsVisible() && Active)
        gridSet.Update(dt);
}

void HOMItemGraphFX::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (Active && IsVisible())
        gridSet.Render(offset, viewScale);
}

bool HOMItemGraphFX::HitTest(const math::Vec2& point)
{
    if (!Active || !IsVisible() || (info && info->disableInteraction))
        return false;
    for (const auto& grid : gridSet.Grids())
        if (grid->HitTest(point))
            return true;
    return false;
}

} // namespace hom
