// Each policy interface reaches the one policy object as itself; the
// object's answers and stages are defined in startup/.
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

// The returned HOMSysOpt pointer converts implicitly to the interface asked for, which needs the
// complete class from the include. The conversion adjusts the address where that base requires it
// and keeps null as null, so callers can test the result of each Get for a missing policy object.
HOMFactoryPolicy* HOMFactoryPolicy::Get() { return HOMSysOpt::Get(); }
HOMIconPolicy* HOMIconPolicy::Get() { return HOMSysOpt::Get(); }
HOMInventoryPolicy* HOMInventoryPolicy::Get() { return HOMSysOpt::Get(); }
HOMInputPolicy* HOMInputPolicy::Get() { return HOMSysOpt::Get(); }
HOMScenePolicy* HOMScenePolicy::Get() { return HOMSysOpt::Get(); }
HOMHOListPolicy* HOMHOListPolicy::Get() { return HOMSysOpt::Get(); }
HOMMinigamePolicy* HOMMinigamePolicy::Get() { return HOMSysOpt::Get(); }
HOMHelpPolicy* HOMHelpPolicy::Get() { return HOMSysOpt::Get(); }
HOMDeveloperPolicy* HOMDeveloperPolicy::Get() { return HOMSysOpt::Get(); }
HOMContentPolicy* HOMContentPolicy::Get() { return HOMSysOpt::Get(); }

// The input, inventory, minigame and scene headers declare these destructors protected and
// virtual, so code outside the hierarchy cannot delete the policy object through such an
// interface.
HOMFactoryPolicy::~HOMFactoryPolicy() = default;
HOMIconPolicy::~HOMIconPolicy() = default;
HOMInventoryPolicy::~HOMInventoryPolicy() = default;
HOMInputPolicy::~HOMInputPolicy() = default;
HOMScenePolicy::~HOMScenePolicy() = default;
HOMHOListPolicy::~HOMHOListPolicy() = default;
HOMMinigamePolicy::~HOMMinigamePolicy() = default;
HOMHelpPolicy::~HOMHelpPolicy() = default;
HOMDeveloperPolicy::~HOMDeveloperPolicy() = default;
HOMContentPolicy::~HOMContentPolicy() = default;

} // namespace hom
