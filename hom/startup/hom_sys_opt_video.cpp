#include "engine/gameflow/game_flow_manager.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/video/hom_video_state.h"

namespace hom {

gameflow::GameState* HOMSysOpt::GetVideoState()
{
    return dynamic_cast<HOMVideoState*>(gameflow::GameFlowManager::Get().Find(HOMVideoState::kStateName));
}

} // namespace hom
