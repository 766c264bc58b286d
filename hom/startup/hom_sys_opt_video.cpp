/*
 * Finds the video state by name in the flow manager, or gives null when no HOMVideoState is there.
 */
#include "engine/gameflow/game_flow_manager.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/video/hom_video_state.h"

namespace hom {

gameflow::GameState* HOMFactoryPolicy::GetVideoState()
{
    return dynamic_cast<HOMVideoState*>(gameflow::GameFlowManager::Get().Find(HOMVideoState::kStateName));
}

} // namespace hom
