/*
 * Binds five hidden-object scene keys to MakeMinigame instances and passes the same factory on to
 * four more registration functions, so that a single call makes the whole set known to it.
 */
#include "hom/minigames/kinds/ho/ho_scene_kinds.h"

#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_extgroups.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_inventory.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_pair.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_reverse.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_slave.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_subset.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_tabbed.h"

namespace hom {

void RegisterHOSceneKinds(HOMMinigameFactory& factory)
{
    // MakeMinigame is instantiated here for each class, so the full class definitions must be
    // included; a forward declaration would not do.
    factory.Register("ho_normal", &MakeMinigame<HOMMinigameHO>, false);
    factory.Register("ho_slave", &MakeMinigame<HOMMinigameHOSlave>, false);
    factory.Register("ho_sequence", &MakeMinigame<HOMMinigameHOSequence>, false);
    factory.Register("ho_reverse", &MakeMinigame<HOMMinigameHOReverse>, false);
    factory.Register("ho_reverse_uiset", &MakeMinigame<HOMMinigameHOReverseUISet>, false);
    RegisterHOExtGroups(factory);
    RegisterHOPair(factory);
    RegisterHOTabbed(factory);
    RegisterHOInventory(factory);
}

} // namespace hom
