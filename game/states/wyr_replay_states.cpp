/*
 * Builds the two bonus replay states from the framework's own classes, giving each its class's
 * state name and layout; both functions return a newly allocated object.
 */
#include "game/states/wyr_replay_states.h"

#include "hom/bonus/hom_ce_cutscene_state.h"
#include "hom/bonus/hom_ce_minigame_state.h"

gameflow::GameState* MakeCECutsceneState(camera::FbCamera* frameCamera)
{
    return new hom::HOMCECutsceneState(hom::HOMCECutsceneState::kStateName, frameCamera,
                                       hom::HOMCECutsceneState::kLayout);
}

gameflow::GameState* MakeCEMinigameState(camera::FbCamera* frameCamera)
{
    return new hom::HOMCEMinigameState(hom::HOMCEMinigameState::kStateName, frameCamera,
                                       hom::HOMCEMinigameState::kLayout);
}
