#pragma once
// What several item-animation kinds share: a sprite showing a piece's
// picture, a sprite drawn at a minigame point with an alpha, and the
// minigame's named effects ("<row name><suffix>") played at a place.
#include <string>

#include "engine/math/vector.h"

namespace ui {
class UISprite;
}

namespace hom {

class HOMEffect;
class HOMItem;
class HOMMinigameBase;

// The sprite shows what the item shows now, at the item's size; false when
// there is no such picture.
bool ShowItemPicture(ui::UISprite& sprite, HOMItem* item);
// White with the alpha, at (point - offset) * scale with size * scale,
// axis-aligned.
void DrawFaded(ui::UISprite& sprite, const math::Vec2& point, const math::Vec2& size, float alpha,
               const math::Vec2& offset, float scale);
// The minigame's effect of that suffix over the rectangle, started and
// listed by the effect manager; null without a row, a room or such an
// effect.
HOMEffect* PlayMinigameEffect(HOMMinigameBase* minigame, const std::string& suffix, const math::Vec2& position,
                              const math::Vec2& size);
// The effect over the item's rotated extent as it stands at the position,
// attached to the item; the item keeps its own position.
void PlayItemEffect(HOMMinigameBase* minigame, const std::string& suffix, HOMItem* item, const math::Vec2& position);

} // namespace hom
