/*
 * Connects the room flow actions with the action buffer, the sequence manager, the script manager
 * and the minigame overlays. Requests go straight to the manager concerned and nothing is
 * remembered here. What is buffered for a room is run by the room services when that room is
 * entered.
 */
#include "hom/services/hom_room_flow_links.h"

#include "hom/actions/hom_action_buffer.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/scripts/hom_action_script_obj.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"

namespace hom {

HOMRoomFlowLinks& HOMRoomFlowLinks::Get()
{
    static HOMRoomFlowLinks links;
    return links;
}

void HOMRoomFlowLinks::BufferRoomAction(const std::string& roomName, const std::string& set,
                                        const std::string& itemName, bool /*deferred*/)
{
    HOMActionBuffer::Get().Add(roomName, set, itemName);
}

bool HOMRoomFlowLinks::RunsSequenceAction() { return HOMActionSequenceManager::Get().IsStepRunning(); }

void HOMRoomFlowLinks::AddSequence(HOMRoom* room, const std::string& name)
{
    HOMActionSequenceManager::Get().StartInRoom(room, name);
}

void HOMRoomFlowLinks::StartFunction(HOMRoom* room, HOMItem* item, const std::string& call, bool isVolatile)
{
    // RunFunction may give no script, so the flag is set only on one that came back, after the
    // call has been made.
    HOMActionScriptObj* script = HOMActionScriptManager::Get().RunFunction(room, call, item);
    if (script && isVolatile)
        script->SetRootFlags(ActionScriptFuncSet::kVolatile);
}

// Null without a room and also while the room has no minigame overlay, so callers must check the
// result.
HOMMinigameHolder* HOMRoomFlowLinks::OpenMinigameHolder(HOMRoom* room)
{
    HOMMinigameOverlay* overlay = room ? FindMinigameOverlay(room) : nullptr;
    return overlay ? overlay->holder : nullptr;
}

} // namespace hom
