#pragma once
// The tutorial's answers to the links that lower folders own: the test
// actions and logic functions ask whether a tutorial exists and which step
// runs; a minigame stays open while the running tutorial blocks navigation
// (or, without a tutorial, while the interaction panel is shown). The
// policy object installs them when its data is loaded.
#include "hom/actions/logic_links.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"

namespace hom {

class HOMTutorialLogicLinks : public LogicLinks {
public:
    static HOMTutorialLogicLinks& Get();

    bool HasTutorial() override;
    // The current or an interrupt step has a record of that name.
    bool IsTutorialStepRunning(const std::string& step) override;
};

class HOMTutorialMinigameLinks : public HOMMinigameHolderLinks {
public:
    static HOMTutorialMinigameLinks& Get();

    bool IsBlockedByTutorial() override;
};

} // namespace hom
