/*
 * Replays a cutscene from the bonus area, remembering on entry which state to go back to.
 */
#include "hom/bonus/hom_ce_cutscene_state.h"

#include "hom/stories/hom_story.h"

namespace hom {

void HOMCECutsceneState::OnEnter()
{
    returnState = ReplayReturnState(this);
    HOMCutsceneState::OnEnter();
}

bool HOMCECutsceneState::GoToRoom(const std::string& name)
{
    HOMStory& story = HOMStory::Get();
    // The story object is shared, so the flag is off only during the base call and set again
    // whether or not the story started.
    story.unlocksOnStart = false;
    const bool started = HOMCutsceneState::GoToRoom(name);
    story.unlocksOnStart = true;
    return started;
}

void HOMCECutsceneState::ReturnToPrevious()
{
    // Asks once more when no return state was found on entry.
    if (returnState.empty())
        returnState = ReplayReturnState(this);
    if (!returnState.empty())
        SetNextState(returnState, -1.0f, false);
}

void HOMCECutsceneState::OnExit()
{
    HOMCutsceneState::OnExit();
    if (ReturnsToBonusMenu())
        ReturnToBonusMenu();
}

} // namespace hom
