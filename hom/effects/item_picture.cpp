#include "hom/effects/item_picture.h"

#include <string>

#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"

namespace hom {

void FitSpriteToItem(ui::UISprite& sprite, HOMItem* item)
{
    const math::Vec2 natural = sprite.GetScaledSize(1.0f);
    if (!item || natural.x <= 0.0f || natural.y <= 0.0f)
        return;
    sprite.size = item->size;
    // A kind that knows its texture window (a picture stretched over the
    // item, say) is shown as it draws itself.
    if (item->GetUVRect(sprite.uvMin, sprite.uvMax))
        return;
    sprite.uvMin = {0.0f, 0.0f};
    sprite.uvMax = {item->size.x / natural.x, item->size.y / natural.y};
}

bool PutItemImageOnSprite(ui::UISprite& sprite, HOMItem* item)
{
    if (!item)
        return false;
    bool isName = false;
    const std::string picture = item->GetDisplayImage(false, isName);
    sprite.Create(picture, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!sprite.HasImage())
        return false;
    sprite.size = sprite.GetScaledSize(1.0f);
    if (!isName)
        FitSpriteToItem(sprite, item);
    return true;
}

} // namespace hom
