#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodeinfect.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodepath.h"

namespace hom {

namespace {

HOMMinigameBase* CreateNodePath(HOMRoom* room) { return new HOMMinigameNodePath(room); }
HOMMinigameBase* CreateConnectTheDots(HOMRoom* room) { return new HOMMinigameConnectTheDots(room); }
HOMMinigameBase* CreateNodeInfect(HOMRoom* room) { return new HOMMinigameNodeInfect(room); }

} // namespace

// The node-path kinds; the game layer may replace "node_infect" with its own.
void RegisterNodeKinds(HOMMinigameFactory& factory)
{
    factory.Register("nodepath", &CreateNodePath, true);
    factory.Register("connect_dots", &CreateConnectTheDots, true);
    factory.Register("node_infect", &CreateNodeInfect, true);
}

} // namespace hom
