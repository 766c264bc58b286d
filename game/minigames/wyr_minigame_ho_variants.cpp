/*
 * Calls the four scene classes' own Register functions in turn, so one call puts all their keys in
 * the factory.
 */
#include "game/minigames/wyr_minigame_ho_variants.h"

#include "game/minigames/wyr_minigame_hodecoy.h"
#include "game/minigames/wyr_minigame_hogems.h"
#include "game/minigames/wyr_minigame_hoguess.h"
#include "game/minigames/wyr_minigame_horeverse.h"

void RegisterWyrHOVariants()
{
    WyrMinigameHOGems::Register();
    WyrMinigameHODecoy::Register();
    WyrMinigameHOGuess::Register();
    WyrMinigameHOReverse::Register();
}
