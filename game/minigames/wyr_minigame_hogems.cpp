#include "game/minigames/wyr_minigame_hogems.h"

#include "hom/minigames/hom_minigame_factory.h"

namespace {

hom::HOMMinigameBase* Create(hom::HOMRoom* room) { return new WyrMinigameHOGems(room); }

} // namespace

void WyrMinigameHOGems::Register() { hom::HOMMinigameFactory::Instance().Register(kKey, kSaveKind, &Create, true); }

WyrMinigameHOGems::~WyrMinigameHOGems() = default;
