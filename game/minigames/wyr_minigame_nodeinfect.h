#pragma once
// The game's class for the framework's node infection ("node_infect"): it
// plays exactly as the framework's kind and takes its key. Main thread only.
#include "hom/minigames/kinds/nodes/hom_minigame_nodeinfect.h"

class WyrMinigameNodeInfect : public hom::HOMMinigameNodeInfect {
public:
    static constexpr const char* kKey = "node_infect";

    // Puts the key in the minigame factory over the framework's entry.
    static void Register();

    using HOMMinigameNodeInfect::HOMMinigameNodeInfect;
    ~WyrMinigameNodeInfect() override;
};
