/*
 * Binds the derived class to its key; all play is inherited from the framework's kind.
 */
#include "game/minigames/wyr_minigame_nodeinfect.h"

#include "hom/minigames/hom_minigame_factory.h"

void WyrMinigameNodeInfect::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameNodeInfect>, true);
}

WyrMinigameNodeInfect::~WyrMinigameNodeInfect() = default;
