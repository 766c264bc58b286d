#include "hom/minigames/kinds/drop/hom_minigame_colordropper.h"
#include "hom/minigames/kinds/drop/hom_minigame_colordropper_group.h"
#include "hom/minigames/kinds/drop/hom_minigame_drop_combi.h"

namespace hom {

// Every drop kind registers its key from its own source.
void RegisterDropKinds(HOMMinigameFactory& factory)
{
    RegisterColorDropper(factory);
    RegisterColorDropperGroup(factory);
    RegisterDropCombi(factory);
}

} // namespace hom
