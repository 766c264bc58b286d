#pragma once
// What the running tutorial shows, as the players' steps read it.
#include <string>

#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"

namespace gametest {

// The running tutorial's current step by name; "-" when none runs.
inline std::string TutorialStep()
{
    const hom::HOMTutorial* running = hom::HOMTutorial::Current();
    const tutorial::TutorialEvent* step = running ? running->GetCurrentEvent() : nullptr;
    return step ? step->GetInfo()->Name : "-";
}

// The running tutorial's highlight, while it has one.
inline const hom::HOMTutorialFX* TutorialHighlight()
{
    const hom::HOMTutorial* running = hom::HOMTutorial::Current();
    return running ? dynamic_cast<const hom::HOMTutorialFX*>(running->GetFX()) : nullptr;
}

// Whether any tutorial message is up.
inline bool AnyMessage() { return HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kTutorial, nullptr) != nullptr; }

} // namespace gametest
