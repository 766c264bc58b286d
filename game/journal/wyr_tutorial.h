#pragma once
// The game's tutorial: the framework's hidden-object tutorial with the
// game's highlight, which keeps its clock while overlays animate and fades
// out five times faster than it fades in.
#include <cstdint>

#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"

class WyrTutorialFX : public hom::HOMTutorialFX {
public:
    using HOMTutorialFX::HOMTutorialFX;
    bool RunsWhileOverlaysAnimate() override { return true; }
    float FadeOutSpeed() override { return 5.0f; }
};

// Accepting the tutorial's offer (a "starter" step) turns tutorials on for
// the profile: the play state then resumes the profile's tutorial step
// whenever it is entered.
class WyrTutorial : public hom::HOMTutorial {
public:
    // The profile's integer variables the tutorial rules read.
    static constexpr int32_t kTutorialStageVar = 2; // 0 none, 1 first tutorial offered
    static constexpr int32_t kTutorialsOnVar = 9;   // above 0: tutorials on

    using HOMTutorial::HOMTutorial;
    hom::HOMTutorialFXBase* CreateFX() override { return new WyrTutorialFX(this); }
    void OnAccepted() override;

    // Tutorials are on and no later tutorial stage has begun.
    static bool ResumesOnEnter();
};
