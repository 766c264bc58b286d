#pragma once
// The game's tutorial: the framework's hidden-object tutorial with the
// game's highlight, which keeps its clock while overlays animate and fades
// out five times faster than it fades in.
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"

class WyrTutorialFX : public hom::HOMTutorialFX {
public:
    using HOMTutorialFX::HOMTutorialFX;
    bool RunsWhileOverlaysAnimate() override { return true; }
    float FadeOutSpeed() override { return 5.0f; }
};

class WyrTutorial : public hom::HOMTutorial {
public:
    using HOMTutorial::HOMTutorial;
    hom::HOMTutorialFXBase* CreateFX() override { return new WyrTutorialFX(this); }
};
