#pragma once
// The item-animation factory: makes an animation from a minigame's ItemAnim
// text, "key" or "key[params]" (the key before the first "[", the
// parameters up to the last "]", inner brackets kept). Keys ignore case;
// each kind's source registers its own keys, and the game layer replaces
// or adds keys through Register with replace.
#include <string>

#include "engine/num/meta_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMMinigameItemAnimFactory : public num::MetaFactory1<HOMMinigameItemAnim, HOMMinigameBase*> {
public:
    static HOMMinigameItemAnimFactory& Instance();

    // A new animation owned by the caller, its params set; null for an
    // unknown key (nothing is logged).
    HOMMinigameItemAnim* Create(const std::string& text, HOMMinigameBase* minigame) const;

private:
    HOMMinigameItemAnimFactory();
};

// The minigame row whose ItemAnim field holds the animation, for the
// bad-data line that reports one of its parameters ("" without a row).
const std::string& ItemAnimRow(const HOMMinigameItemAnim& anim);

// The creation function of a kind constructed from the minigame alone.
template <typename Kind> HOMMinigameItemAnim* MakeItemAnim(HOMMinigameBase* minigame) { return new Kind(minigame); }

// Each kind family's keys, registered by the factory when it is built.
void RegisterActionItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterSpriteItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterSimpleMoveItemAnim(HOMMinigameItemAnimFactory& factory);
void RegisterFlyItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterMoveItemAnim(HOMMinigameItemAnimFactory& factory);
void RegisterIconMoveItemAnim(HOMMinigameItemAnimFactory& factory);
void RegisterComboItemAnim(HOMMinigameItemAnimFactory& factory);
void RegisterPicswapItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterChangeImageItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterPopRotateVideoItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterSplineMatchItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterImageCacheItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterRecipeItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterEffectItemAnims(HOMMinigameItemAnimFactory& factory);
void RegisterLayoutRecipeItemAnim(HOMMinigameItemAnimFactory& factory);
void RegisterIndicatorItemAnim(HOMMinigameItemAnimFactory& factory);
void RegisterActionTableItemAnim(HOMMinigameItemAnimFactory& factory);
void RegisterWidgetItemAnim(HOMMinigameItemAnimFactory& factory);

} // namespace hom
