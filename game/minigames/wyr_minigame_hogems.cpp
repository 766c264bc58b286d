/*
 * Registers the scene under its own key but with the plain scene's save kind.
 */
#include "game/minigames/wyr_minigame_hogems.h"

#include "hom/minigames/hom_minigame_factory.h"

void WyrMinigameHOGems::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, kSaveKind, &hom::MakeMinigame<WyrMinigameHOGems>, true);
}

WyrMinigameHOGems::~WyrMinigameHOGems() = default;
