#pragma once
// The rooms' questions about the game state as the hidden-object game states
// answer them: installed while any state is alive (the first made installs
// it, the last gone takes it back); the active state is the one
// HOMGameState::GetActive names.
#include "hom/rooms/links/room_state_links.h"

namespace hom {

class HOMStateRoomLinks : public RoomStateLinks {
public:
    static HOMStateRoomLinks& Get();

    HOMGameState* ActiveState() override;
    HOMRoom* CurrentRoom(const HOMGameState* state) override;
    bool IsSettled(const HOMGameState* state) override;
    bool IsChangingState(const HOMGameState* state) override;
    bool IsHintInProgress() override;
    void ViewEntersRoom(const math::Vec2& itemMin, const math::Vec2& itemMax, bool canScroll, bool embedded) override;
};

} // namespace hom
