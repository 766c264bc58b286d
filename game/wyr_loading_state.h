#pragma once
// The game's loading screen: the engine's loading state, with the bar
// measured against the units the last start counted. Once loading is
// complete it fades over to the main menu.
#include "engine/gameflow/loading/loading_state.h"

class WyrLoadingState : public gameflow::LoadingState {
public:
    using gameflow::LoadingState::LoadingState;

    void Tick(float dt) override;
    bool UsesUnitFile() const override { return true; }

private:
    bool handedOver_ = false;
};
