#include "game/minigames/wyr_minigame_nodeinfect.h"

#include "hom/minigames/hom_minigame_factory.h"

namespace {

hom::HOMMinigameBase* Create(hom::HOMRoom* room) { return new WyrMinigameNodeInfect(room); }

} // namespace

void WyrMinigameNodeInfect::Register() { hom::HOMMinigameFactory::Instance().Register(kKey, &Create, true); }

WyrMinigameNodeInfect::~WyrMinigameNodeInfect() = default;
