#pragma once
// The loading screen's preload of the animation sets: the biped set, then
// the vertex animation set, built on the preload's worker thread before
// the game states use them. The program installs it at start-up.
#include "engine/gameflow/loading/preload_services.h"

namespace bones {

class AnimationPreload : public gameflow::PreloadServices {
public:
    static AnimationPreload& Get();

    void LoadBipedPack() override;
};

} // namespace bones
