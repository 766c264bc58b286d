/*
 * Passes one factory to the registration function of each swap kind listed here, so that a single
 * call makes their keys known.
 */
#include "hom/minigames/kinds/swap/hom_minigame_groupswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_initswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_movescaleswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_multiscaleswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_partswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_pathswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_scaleindicatorswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_spriteswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_triggerswap.h"

namespace hom {

// Every swap kind registers its key from its own source.
void RegisterSwapKinds(HOMMinigameFactory& factory)
{
    RegisterPictureSwap(factory);
    RegisterPartSwap(factory);
    RegisterInitSwap(factory);
    // No include above carries this kind's name; its declaration comes in through one of the
    // others.
    RegisterScaleSwap(factory);
    RegisterScaleIndicatorSwap(factory);
    RegisterMultiScaleSwap(factory);
    RegisterMoveScaleSwap(factory);
    RegisterGroupSwap(factory);
    RegisterSpriteSwap(factory);
    RegisterPathSwap(factory);
    // A further kind needs its include and its call here, or this function leaves its key
    // unregistered.
    RegisterTriggerSwap(factory);
}

} // namespace hom
