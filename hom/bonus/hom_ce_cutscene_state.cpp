#include "hom/bonus/hom_ce_cutscene_state.h"

#include "hom/bonus/bonus_replay.h"
#include "hom/stories/hom_story.h"

namespace hom {

namespace {

HOMCECutsceneState* g_registered = nullptr;

} // namespace

HOMCECutsceneState* HOMCECutsceneState::Registered() { return g_registered; }

HOMCECutsceneState::HOMCECutsceneState(const std::string& stateName, camera::FbCamera* camera,
                                       const std::string& file)
    : HOMCutsceneState(stateName, camera, file)
{
    if (!g_registered)
        g_registered = this;
}

HOMCECutsceneState::~HOMCECutsceneState()
{
    if (g_registered == this)
        g_registered = nullptr;
}

void HOMCECutsceneState::OnEnter()
{
    returnState = ReplayReturnState(this);
    HOMCutsceneState::OnEnter();
}

bool HOMCECutsceneState::GoToRoom(const std::string& name)
{
    HOMStory& story = HOMStory::Get();
    story.unlocksOnStart = false;
    const bool started = HOMCutsceneState::GoToRoom(name);
    story.unlocksOnStart = true;
    return started;
}

void HOMCECutsceneState::ReturnToPrevious()
{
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
