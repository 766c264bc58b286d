#pragma once
// The game's loading screen: the engine's loading state, with the bar
// measured against the units the last start counted. It stays on the
// finished screen until the game has a main menu to go to.
#include "engine/gameflow/loading_state.h"

class WyrLoadingState : public gameflow::LoadingState {
public:
    using gameflow::LoadingState::LoadingState;

    bool UsesUnitFile() const override { return true; }
};
