#pragma once
// The room flow kinds' requests as the program answers them: room actions
// for rooms that are not open go to the action buffer, sequences and
// script functions start in their rooms. The policy object installs it
// with the action kinds. The holder of a room's minigame is the one of
// its open minigame overlay.
#include "hom/actions/kinds/room_flow_action_links.h"

namespace hom {

class HOMRoomFlowLinks : public RoomFlowActionLinks {
public:
    static HOMRoomFlowLinks& Get();

    // Always run deferred, as every buffered set is.
    void BufferRoomAction(const std::string& roomName, const std::string& set, const std::string& itemName,
                          bool deferred) override;
    bool RunsSequenceAction() override;
    void AddSequence(HOMRoom* room, const std::string& name) override;
    void StartFunction(HOMRoom* room, HOMItem* item, const std::string& call, bool isVolatile) override;
    HOMMinigameHolder* OpenMinigameHolder(HOMRoom* room) override;
};

} // namespace hom
