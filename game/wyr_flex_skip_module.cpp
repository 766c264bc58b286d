/*
 * Registers the skip module under its key and takes its charge time and its permission to skip
 * from the current difficulty's settings.
 */
#include "game/wyr_flex_skip_module.h"

#include "game/wyr_game_rms.h"
#include "game/wyr_tunables.h"
#include "hom/minigames/flexui/flexui_module_factory.h"

void WyrFlexUISkipModule::Register()
{
    hom::HOMFlexUIModuleFactory::Instance().Register(kKey, &hom::MakeFlexUIModule<WyrFlexUISkipModule>, true);
}

float WyrFlexUISkipModule::GetChargeTime() { return WyrTunables::GetSkipTimer(); }

// Asked afresh at each call, so a changed difficulty counts at once.
bool WyrFlexUISkipModule::CanSkip() { return WyrGameRMS::CurrentDifficulty() < WyrGameRMS::kHardDifficulty; }
