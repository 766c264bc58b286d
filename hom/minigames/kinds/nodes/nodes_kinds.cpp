#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodeinfect.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodepath.h"

namespace hom {

// The node-path kinds; the game layer may replace "node_infect" with its own.
void RegisterNodeKinds(HOMMinigameFactory& factory)
{
    factory.Register("nodepath", &MakeMinigame<HOMMinigameNodePath>, true);
    factory.Register("connect_dots", &MakeMinigame<HOMMinigameConnectTheDots>, true);
    factory.Register("node_infect", &MakeMinigame<HOMMinigameNodeInfect>, true);
}

} // namespace hom
