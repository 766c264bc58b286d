#include "game/states/wyr_video_state.h"

#include "engine/app/game_application.h"

WyrVideoState::WyrVideoState(camera::FbCamera* camera) : HOMVideoState(kStateName, camera, kScreenFile) {}

std::string WyrVideoState::TeaserName()
{
    const GameApp* app = GameApp::Get();
    return app && app->IsCollectorsEdition() ? kCollectorsTeaser : kStandardTeaser;
}

bool WyrVideoState::PlayWithRetry(const std::string& name)
{
    return PlayVideo(name) || PlayVideo(name + kRetryKind);
}

void WyrVideoState::OnEnter()
{
    // A refused teaser leaves no player behind; the base then ends the state
    // at its first frame, which ends the program as the teaser's end would.
    if (!wrapper)
        PlayWithRetry(TeaserName());
    HOMVideoState::OnEnter();
}

void WyrVideoState::GoToNextState()
{
    if (!returnState.empty()) {
        HOMVideoState::GoToNextState();
        return;
    }
    if (GameApp* app = GameApp::Get())
        app->Quit();
}
