/*
 * Turns an animation text into an object by splitting off the key and letting the base factory
 * build the kind registered for it. The single instance fills itself with the built-in kinds on
 * first use, before any Create can run.
 */
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"

#include "engine/util/tokenizer.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

HOMMinigameItemAnimFactory& HOMMinigameItemAnimFactory::Instance()
{
    static HOMMinigameItemAnimFactory factory;
    return factory;
}

HOMMinigameItemAnimFactory::HOMMinigameItemAnimFactory()
{
    // The factory is handed over as *this because calling Instance() from a registration would
    // re-enter the static's own initialisation.
    RegisterActionItemAnims(*this);
    RegisterFlyItemAnims(*this);
    RegisterMoveItemAnim(*this);
    RegisterComboItemAnim(*this);
    RegisterSpriteItemAnims(*this);
    RegisterSimpleMoveItemAnim(*this);
    RegisterIconMoveItemAnim(*this);
    RegisterPicswapItemAnims(*this);
    RegisterChangeImageItemAnims(*this);
    RegisterPopRotateVideoItemAnims(*this);
    RegisterSplineMatchItemAnims(*this);
    RegisterImageCacheItemAnims(*this);
    RegisterRecipeItemAnims(*this);
    RegisterEffectItemAnims(*this);
    RegisterLayoutRecipeItemAnim(*this);
    RegisterIndicatorItemAnim(*this);
    RegisterActionTableItemAnim(*this);
    RegisterWidgetItemAnim(*this);
}

HOMMinigameItemAnim* HOMMinigameItemAnimFactory::Create(const std::string& text, HOMMinigameBase* minigame) const
{
    std::string key;
    std::string params;
    util::SplitBrackets(text, key, params, '[', ']');
    HOMMinigameItemAnim* anim = MetaFactory::Create(key, minigame);
    // The parameters arrive after construction, so a kind's constructor can't read them; Start
    // can.
    if (anim)
        anim->params = params;
    return anim;
}

const std::string& ItemAnimRow(const HOMMinigameItemAnim& anim)
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNoRow;
    const MinigameInfo* row = anim.owner ? anim.owner->data : nullptr;
    return row ? row->Name : kNoRow;
}

} // namespace hom
