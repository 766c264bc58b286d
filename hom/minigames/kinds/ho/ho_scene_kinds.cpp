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

namespace {

template <typename Kind> HOMMinigameBase* Make(HOMRoom* room) { return new Kind(room); }

} // namespace

void RegisterHOSceneKinds(HOMMinigameFactory& factory)
{
    factory.Register("ho_normal", &Make<HOMMinigameHO>, false);
    factory.Register("ho_slave", &Make<HOMMinigameHOSlave>, false);
    factory.Register("ho_sequence", &Make<HOMMinigameHOSequence>, false);
    factory.Register("ho_reverse", &Make<HOMMinigameHOReverse>, false);
    factory.Register("ho_reverse_uiset", &Make<HOMMinigameHOReverseUISet>, false);
    RegisterHOExtGroups(factory);
    RegisterHOPair(factory);
    RegisterHOTabbed(factory);
    RegisterHOInventory(factory);
}

} // namespace hom
