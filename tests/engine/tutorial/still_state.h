#pragma once
// A game state that draws nothing and never changes: something for the
// tutorial to stand on while a test looks at what it does.
#include "engine/gameflow/game_state.h"

namespace tutorialtest {

class StillState : public gameflow::GameState {
public:
    bool Render() override { return true; }
    void Prepare() override {}
};

} // namespace tutorialtest
