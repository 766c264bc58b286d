#pragma once
// A pair of room transition halves as the one transition the game state
// owns: the outgoing half runs first and is deleted when it ends (which
// starts the incoming half); the state changes the room once only the
// incoming half is left.
#include <memory>

#include "hom/sys_opt/game_state_services.h"
#include "hom/room_transitions/hom_room_transition.h"

namespace hom {

class RoomTransitionPair : public StateTransition {
public:
    RoomTransitionPair(std::unique_ptr<HOMRoomTransition> outgoing, std::unique_ptr<HOMRoomTransition> incoming);
    ~RoomTransitionPair() override;

    void Tick(float dt) override;
    bool IsFinished() const override;
    bool ReadyForRoomChange() const override { return !outgoing_; }
    bool LetsRoomRun() const override;
    bool LetsOverlaysRun() const override;
    bool HidesWorld() const override;
    void RenderSecondPass() override;

    HOMRoomTransition* Running() const;

    // Made from the row by the factory; null when the factory makes no pair.
    static StateTransition* Make(const RoomTransitionInfo& row, const std::string& from, const std::string& to,
                                 PlayView* state);

private:
    std::unique_ptr<HOMRoomTransition> outgoing_;
    std::unique_ptr<HOMRoomTransition> incoming_;
};

} // namespace hom
