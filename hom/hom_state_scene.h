#pragma once
// The hidden-object game state's scene services as far as the trigger
// queue and the prerequisite watcher answer them; every other service keeps
// the base answer until its subsystem adds its own here. The policy object
// installs one when its data is loaded.
#include "hom/game_state_services.h"

namespace hom {

class HOMStateScene : public GameStateScene {
public:
    void RunTriggers() override;
    void ClearTriggers() override;
    void AttachWatcher(HOMGameState* state) override;
    void DetachWatcher(HOMGameState* state) override;
    void UpdateWatcher() override;
};

} // namespace hom
