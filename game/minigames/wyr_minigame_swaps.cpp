/*
 * Gathers the registration of the path, potion, scale and trigger swaps in one call, so a caller
 * needs only one header.
 */
#include "game/minigames/wyr_minigame_swaps.h"

#include "game/minigames/wyr_minigame_pathswap.h"
#include "game/minigames/wyr_minigame_potionswap.h"
#include "game/minigames/wyr_minigame_scaleswap.h"
#include "game/minigames/wyr_minigame_triggerswap.h"

void RegisterWyrSwapMinigames()
{
    WyrMinigamePathSwap::Register();
    WyrMinigamePotionSwap::Register();
    WyrMinigameScaleSwap::Register();
    WyrMinigameTriggerSwap::Register();
}
