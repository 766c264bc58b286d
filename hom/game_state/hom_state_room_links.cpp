/*
 * Answers the rooms' questions straight from the state passed in and keeps nothing of its own. A
 * null state has no current room, counts as settled and is not changing state.
 */
#include "hom/game_state/hom_state_room_links.h"

#include "hom/game_state/hom_game_state.h"
#include "hom/game_state/hom_touch_scroll.h"

namespace hom {

HOMStateRoomLinks& HOMStateRoomLinks::Get()
{
    static HOMStateRoomLinks links;
    return links;
}

HOMGameState* HOMStateRoomLinks::ActiveState() { return HOMGameState::GetActive(); }

HOMRoom* HOMStateRoomLinks::CurrentRoom(const HOMGameState* state) { return state ? state->currentRoom : nullptr; }

bool HOMStateRoomLinks::IsSettled(const HOMGameState* state)
{
    // A room name still queued in nextRoomName means unsettled, even while the state is not busy.
    return !state || (!state->IsBusy() && state->nextRoomName.empty());
}

bool HOMStateRoomLinks::IsChangingState(const HOMGameState* state) { return state && state->IsChangingState(true); }

// The hom:: is needed: inside the class the bare name finds this method, which would call itself
// without end.
bool HOMStateRoomLinks::IsHintInProgress() { return hom::IsHintInProgress(); }

void HOMStateRoomLinks::ViewEntersRoom(const math::Vec2& itemMin, const math::Vec2& itemMax, bool canScroll,
                                       bool embedded)
{
    if (HOMTouchScroll* touch = HOMTouchScroll::Active()) {
        touch->Reset();
        if (!embedded)
            touch->FitRoom(itemMin, itemMax, canScroll);
    }
}

} // namespace hom
