/*
 * Runs two transition halves one after the other behind the single StateTransition interface.
 * Running picks the outgoing half while it exists, and Tick, HidesWorld and RenderSecondPass go
 * through it. Deleting the outgoing half is the step that moves the pair on, since
 * ReadyForRoomChange, LetsRoomRun and IsFinished test whether it is gone.
 */
#include "hom/room_transitions/hom_room_transition_pair.h"

#include "hom/sys_opt/shown_popups.h"
#include "hom/room_transitions/hom_room_transition_factory.h"

namespace hom {

RoomTransitionPair::RoomTransitionPair(std::unique_ptr<HOMRoomTransition> outgoing,
                                       std::unique_ptr<HOMRoomTransition> incoming)
    : outgoing_(std::move(outgoing)), incoming_(std::move(incoming))
{
}

RoomTransitionPair::~RoomTransitionPair()
{
    // The outgoing half must not start the incoming one on its way out.
    incoming_.reset();
}

StateTransition* RoomTransitionPair::Make(const RoomTransitionInfo& row, const std::string& from,
                                          const std::string& to, PlayView* state)
{
    std::unique_ptr<HOMRoomTransition> outgoing, incoming;
    if (!HOMRoomTransitionFactory::Get().Create(row, from, to, state, outgoing, incoming))
        return nullptr;
    return new RoomTransitionPair(std::move(outgoing), std::move(incoming));
}

HOMRoomTransition* RoomTransitionPair::Running() const
{
    return outgoing_ ? outgoing_.get() : incoming_.get();
}

void RoomTransitionPair::Tick(float dt)
{
    HOMRoomTransition* half = Running();
    if (!half)
        return;
    // Under a modal popup the half still gets its tick, but with a time step of 0 unless it says
    // it runs under popups.
    const bool popup = ShownPopups::Current().ModalPopupShown();
    half->Tick(popup && !half->TicksUnderPopup() ? 0.0f : dt);
    // Its destructor starts the incoming half; the room change follows.
    if (half == outgoing_.get() && half->IsFinished())
        outgoing_.reset();
}

// A missing incoming half counts as finished, so the pair does not wait for it.
bool RoomTransitionPair::IsFinished() const { return !outgoing_ && (!incoming_ || incoming_->IsFinished()); }

bool RoomTransitionPair::LetsRoomRun() const
{
    return !outgoing_ && incoming_ && incoming_->AllowsRoomTick();
}

bool RoomTransitionPair::LetsOverlaysRun() const { return true; }

bool RoomTransitionPair::HidesWorld() const
{
    const HOMRoomTransition* half = Running();
    return half && !half->RendersSceneUnder();
}

void RoomTransitionPair::RenderSecondPass()
{
    if (HOMRoomTransition* half = Running())
        half->Render();
}

} // namespace hom
