#include "game/wyr_play_state.h"

WyrPlayState::WyrPlayState(camera::FbCamera* camera) : HOMGameState(kName, camera, "") {}
