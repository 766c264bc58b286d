#include "hom/minigames/itemanim/hom_itemanim_draw.h"

#include "engine/math/colour.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/effects/hom_effect.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

bool ShowItemPicture(ui::UISprite& sprite, HOMItem* item)
{
    bool isName = false;
    const std::string picture = item->GetDisplayImage(false, isName);
    if (picture.empty())
        return false;
    sprite.Create(picture, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    sprite.size = item->size;
    return sprite.HasImage();
}

void DrawFaded(ui::UISprite& sprite, const math::Vec2& point, const math::Vec2& size, float alpha,
               const math::Vec2& offset, float scale)
{
    if (!sprite.HasImage())
        return;
    sprite.SetTransform((point - offset) * scale, size * scale, 0.0f, math::MakeARGB(1.0f, 1.0f, 1.0f, alpha));
    sprite.Render();
}

HOMEffect* PlayMinigameEffect(HOMMinigameBase* minigame, const std::string& suffix, const math::Vec2& position,
                              const math::Vec2& size)
{
    if (!minigame || !minigame->data || !minigame->room)
        return nullptr;
    return HOMEffectManager::Get().CreateByName(minigame->data->Name + suffix, position, size, true, -1, nullptr,
                                                nullptr);
}

void PlayItemEffect(HOMMinigameBase* minigame, const std::string& suffix, HOMItem* item, const math::Vec2& position)
{
    if (!minigame || !minigame->data || !minigame->room || !item)
        return;
    const math::Vec2 own = item->GetPos(true);
    item->SetPosUnsaved(position, true);
    const math::Vec2 extent = item->GetRotatedExtent();
    const math::Vec2 corner = item->GetCenter(true) - extent * 0.5f;
    HOMEffectManager::Get().CreateByName(minigame->data->Name + suffix, corner, extent, true, -1, item, nullptr);
    item->SetPosUnsaved(own, true);
}

} // namespace hom
