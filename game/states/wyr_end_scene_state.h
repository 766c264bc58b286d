#pragma once
// The end of the game, the named state "endscene": it tells the end story
// in the story panel of "ui/story.ui" and, once the story has ended, leads
// on to the credits. StartEndScene sends the player there from wherever the
// game ends.
#include <string>

#include "hom/game_state/hom_cutscene_state.h"

class WyrEndSceneState : public hom::HOMCutsceneState {
public:
    static constexpr const char* kName = "endscene";
    static constexpr const char* kScreenFile = "ui/story.ui";
    static constexpr const char* kNextState = "credits";
    static constexpr const char* kTransition = "fade";
    // The wait before a hidden-object state switches to the end scene.
    static constexpr float kSwitchDelay = 0.25f;

    explicit WyrEndSceneState(camera::FbCamera* camera);

    std::string GetName() const override { return kName; }
    void Resume() override;
    std::string GetStateTransitionName() override { return kTransition; }
    void OnCutsceneFinished() override;
};

// The end scene tells the named story: a hidden-object state switches to
// it after a short wait, any other state changes to it behind a fade (with
// a warning). Nothing for an empty name or without the state "endscene".
void StartEndScene(const std::string& story);
