#pragma once
// The gem scene ("wy_hogems"): a hidden-object scene whose found items
// leave through the game's "found_gem" transition whatever the row's
// FoundTransition says. Main thread only.
#include <string>

#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

class WyrMinigameHOGems : public hom::HOMMinigameHO {
public:
    static constexpr const char* kKey = "wy_hogems";
    static constexpr const char* kTransition = "found_gem";

    // Saved in the plain scene's record: a scene left half played comes
    // back as it was.
    static constexpr const char* kSaveKind = "ho_normal";

    static void Register();

    using HOMMinigameHO::HOMMinigameHO;
    ~WyrMinigameHOGems() override;

    std::string GetFoundTransitionName() override { return kTransition; }
};
