#pragma once
// What rooms, the room cache and the room graph's active hint ask of the
// hidden-object game state, which is built after them: which state is
// active, the room it shows, whether it is settled in that room or changing
// state, and the view that pans over a room just loaded. Until the game
// state installs its side no state is active, so every room may play its
// ambient sound, none precaches and no view follows a room.
#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMGameState;
class HOMRoom;

class RoomStateLinks : public ui::ServiceSlot<RoomStateLinks> {
public:
    virtual ~RoomStateLinks() = default;

    // The active hidden-object game state; null when none is.
    virtual HOMGameState* ActiveState() { return nullptr; }
    // The room the state shows (not a child room); null without one.
    virtual HOMRoom* CurrentRoom(const HOMGameState* /*state*/) { return nullptr; }
    // The state is past its entry and no change of room is pending.
    virtual bool IsSettled(const HOMGameState* /*state*/) { return true; }
    // A change of state runs or is pending.
    virtual bool IsChangingState(const HOMGameState* /*state*/) { return false; }
    // The state's hint button runs its chain now.
    virtual bool IsHintInProgress() { return false; }
    // A room has loaded with its items between the corners: the touch
    // scroller, when it is on, starts afresh and fits the view to them
    // unless the room is embedded in another.
    virtual void ViewEntersRoom(const math::Vec2& /*itemMin*/, const math::Vec2& /*itemMax*/, bool /*canScroll*/,
                                bool /*embedded*/)
    {
    }
};

} // namespace hom
