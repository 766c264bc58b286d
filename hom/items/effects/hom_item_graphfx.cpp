#include "hom/items/effects/hom_item_graphfx.h"

#include "hom/items/effects/effect_item_names.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/tables/items/item_data.h"

namespace hom {

void HOMItemGraphFX::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                          int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    if (!RoomTestLoadsNoAssets)
        SetImage(EffectFileName(itemParam, itemImage, itemName));
}

void HOMItemGraphFX::SetImage(const std::string& name)
{
    HOMItem::SetImage(name);
    gridSet.Load(name);
}

void HOMItemGraphFX::Tick(float dt)
{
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
