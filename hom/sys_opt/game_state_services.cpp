/*
 * Joins the covering and uncovering halves of a game flow transition into one StateTransition.
 * Running picks the current half anew at every call, and the other methods ask that half, so no
 * phase is stored.
 */
#include "hom/sys_opt/game_state_services.h"

#include <memory>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/transitions/game_transition.h"

namespace hom {

namespace {

// The game flow's pair of halves as one transition of the state.
class ScreenTransition : public StateTransition {
public:
    // Takes ownership of both halves; either may be null and then counts as done.
    ScreenTransition(gameflow::GameTransition* outgoing, gameflow::GameTransition* incoming)
        : outgoing_(outgoing), incoming_(incoming)
    {
    }
    void Tick(float dt) override
    {
        // The half is chosen once per tick, so the tick that ends the outgoing half does not
        // advance the incoming one.
        if (gameflow::GameTransition* half = Running())
            half->Tick(dt);
    }
    bool IsFinished() const override { return !Running(); }
    bool LetsRoomRun() const override { return !Running() || Running()->AllowsStateTick(); }
    bool LetsOverlaysRun() const override { return !Running() || Running()->RunsUnderOverlay(); }
    bool HidesWorld() const override { return Running() && !Running()->DrawsStateBehind(); }
    void RenderSecondPass() override
    {
        if (gameflow::GameTransition* half = Running())
            half->Render();
    }

private:
    gameflow::GameTransition* Running() const
    {
        // The outgoing half goes first. Once it is done the incoming one is returned, and null
        // after both, which is what IsFinished tests.
        if (outgoing_ && !outgoing_->IsDone())
            return outgoing_.get();
        return incoming_ && !incoming_->IsDone() ? incoming_.get() : nullptr;
    }
    std::unique_ptr<gameflow::GameTransition> outgoing_;
    std::unique_ptr<gameflow::GameTransition> incoming_;
};

} // namespace

StateTransition* GameStateScene::CreateScreenTransition(const std::string& name, bool& isRoomTransition)
{
    isRoomTransition = true;
    gameflow::GameTransition* outgoing = nullptr;
    gameflow::GameTransition* incoming = nullptr;
    gameflow::GameFlowManager::Get().GetTransitionManager().Create(name, &outgoing, &incoming);
    if (!outgoing && !incoming)
        return nullptr;
    return new ScreenTransition(outgoing, incoming);
}


} // namespace hom
