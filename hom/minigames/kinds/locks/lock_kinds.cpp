#include "hom/minigames/kinds/locks/hom_minigame_combi.h"

namespace hom {

// Every lock kind registers its key from its own source.
void RegisterLockKinds(HOMMinigameFactory& factory)
{
    RegisterCombi(factory);
    RegisterCombiRotate(factory);
    RegisterCombiDragRotate(factory);
}

} // namespace hom
