#pragma once
// The game states of the bonus area's replays, for the game's table of
// states: "ce_cutscene" plays a cutscene of the bonus list as a story,
// "ce_minigame" replays a minigame of the bonus list on the play screen.
namespace camera {
class FbCamera;
}
namespace gameflow {
class GameState;
}

gameflow::GameState* MakeCECutsceneState(camera::FbCamera* frameCamera);
gameflow::GameState* MakeCEMinigameState(camera::FbCamera* frameCamera);
