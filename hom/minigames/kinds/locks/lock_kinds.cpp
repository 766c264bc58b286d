/*
 * Gathers the registration of the lock minigames in one place by handing the same factory to one
 * register function after another. A lock kind added to the program needs its own call in this
 * list to be registered along with the others.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_flip.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_unique.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_variswitch.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_video.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_xtrig.h"

namespace hom {

// Every lock kind registers its key from its own source.
void RegisterLockKinds(HOMMinigameFactory& factory)
{
    RegisterCombi(factory);
    RegisterCombiRotate(factory);
    RegisterCombiDragRotate(factory);
    RegisterCombiSwitch(factory);
    RegisterCombiVariSwitch(factory);
    RegisterCombiXTrig(factory);
    RegisterCombiUnique(factory);
    RegisterCombiFlip(factory);
    RegisterCombiVideo(factory);
}

} // namespace hom
