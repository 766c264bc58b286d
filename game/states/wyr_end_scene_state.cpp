#include "game/states/wyr_end_scene_state.h"

#include "engine/gameflow/game_flow_manager.h"
#include "engine/util/log.h"
#include "game/popups/lose_focus_popup.h"
#include "hom/stories/hom_story.h"

WyrEndSceneState::WyrEndSceneState(camera::FbCamera* camera) : HOMCutsceneState(kName, camera, kScreenFile) {}

void WyrEndSceneState::Resume()
{
    HOMCutsceneState::Resume();
    LoseFocusPopup::Show();
}

void WyrEndSceneState::OnCutsceneFinished()
{
    // The story closes now, so that its panel's closing plays while the
    // screen fades to the credits rather than being cut off when the state
    // is left.
    if (hom::HOMStory* story = hom::HOMStory::Find())
        story->Stop();
    SetNextState(kNextState, -1.0f, false);
}

void StartEndScene(const std::string& story)
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    auto* scene = dynamic_cast<WyrEndSceneState*>(flow.Find(WyrEndSceneState::kName));
    if (story.empty() || !scene)
        return;
    if (hom::HOMGameState* active = hom::HOMGameState::GetActive()) {
        active->SetNextState(WyrEndSceneState::kName, WyrEndSceneState::kSwitchDelay, false);
    } else {
        LOG_MSG(util::MSG_WARNING, "wyr_endscene_state") << "Starting endscene from non-HOM-based state!!";
        flow.ChangeState(WyrEndSceneState::kTransition, WyrEndSceneState::kName, "", {});
    }
    scene->SetNextRoom(story, -1.0f, false);
}
