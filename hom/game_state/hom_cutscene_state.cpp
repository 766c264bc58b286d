/*
 * Plays a story in place of a room. GoToRoom starts it, OnTick advances it and announces the end
 * once, and leaving the state clears it.
 */
#include "hom/game_state/hom_cutscene_state.h"

namespace hom {

HOMCutsceneState::HOMCutsceneState(const std::string& stateName, camera::FbCamera* camera, const std::string& file)
    : HOMGameState(stateName, camera, file)
{
}

void HOMCutsceneState::OnEnter()
{
    // Cleared before the base entry, which may already start a queued story through GoToRoom.
    finished = false;
    HOMGameState::OnEnter();
}

void HOMCutsceneState::OnExit()
{
    GameStateScene::Current().ClearStory();
    HOMGameState::OnExit();
}

bool HOMCutsceneState::RenderBehindUI()
{
    HOMGameState::RenderBehindUI();
    GameStateScene::Current().RenderStory();
    return true;
}

bool HOMCutsceneState::GoToRoom(const std::string& name)
{
    return GameStateScene::Current().StartStory(name, StoryStartFlag());
}

void HOMCutsceneState::OnTick(float dt, bool /*flag*/)
{
    if (finished)
        return;
    GameStateScene& scene = GameStateScene::Current();
    scene.AdvanceStory(dt);
    if (!scene.StoryEnded() || GameStateOverlays::Current().HasPending())
        return;
    // Set before the listeners run, so a further tick caused by them cannot announce the end
    // twice.
    finished = true;
    finishedEvent.Notify(this);
    OnCutsceneFinished();
}

} // namespace hom
