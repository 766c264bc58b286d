#pragma once
// The game state that replays a bonus cutscene: entered with the story's
// name as its pending room, it plays that story, then goes back to the
// state it came from (through a fade) and shows the bonus menu, which
// reopens the cutscene list. A replay changes no progress: the story's
// unlock keyword is not set by it (a cheat-mode list offers locked ones).
// The first one constructed is the replay state the cutscene list uses.
// Main thread only.
#include <string>

#include "hom/bonus/bonus_replay.h"
#include "hom/game_state/hom_cutscene_state.h"

namespace hom {

class HOMCECutsceneState : public HOMCutsceneState, public ReplayRegistration<HOMCECutsceneState> {
public:
    static constexpr const char* kStateName = "ce_cutscene";
    static constexpr const char* kLayout = "ui/ce_cutscene.ui";
    static constexpr const char* kTransition = "fade";

    using HOMCutsceneState::HOMCutsceneState;

    std::string GetName() const override { return stateName; }
    void OnEnter() override;
    void OnExit() override;
    std::string GetStateTransitionName() override { return kTransition; }
    // Starts the story as a replay: its unlock keyword is left as it is.
    bool GoToRoom(const std::string& name) override;
    void OnCutsceneFinished() override { ReturnToPrevious(); }

    // Asks for the state the replay came from; nothing when none is known.
    virtual void ReturnToPrevious();
    virtual bool ReturnsToBonusMenu() { return true; }

    std::string returnState;
};

} // namespace hom
