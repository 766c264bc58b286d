/*
 * Answers from whichever tutorial is current at the time of the call; the two link objects hold no
 * state of their own. Each is a function-local static, built on first use and kept until the
 * program ends, so a reference to it stays valid.
 */
#include "hom/tutorial/hom_tutorial_links.h"

#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/util/string_utils.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/tutorial/hom_tutorial.h"

namespace hom {

namespace {

bool StepNamed(const tutorial::TutorialEvent* step, const std::string& name)
{
    // The name is compared without regard to case; a step without a record matches nothing.
    return step && step->GetInfo() && util::EqualsNoCase(step->GetInfo()->Name, name);
}

} // namespace

HOMTutorialLogicLinks& HOMTutorialLogicLinks::Get()
{
    static HOMTutorialLogicLinks links;
    return links;
}

bool HOMTutorialLogicLinks::HasTutorial() { return HOMTutorial::Current() != nullptr; }

bool HOMTutorialLogicLinks::IsTutorialStepRunning(const std::string& step)
{
    HOMTutorial* running = HOMTutorial::Current();
    if (!running)
        return false;
    if (StepNamed(running->GetCurrentEvent(), step))
        return true;
    // Interrupt steps are kept apart from the current one, so both places have to be searched.
    for (const tutorial::TutorialEvent* interrupt : running->GetInterruptEvents())
        if (StepNamed(interrupt, step))
            return true;
    return false;
}

HOMTutorialMinigameLinks& HOMTutorialMinigameLinks::Get()
{
    static HOMTutorialMinigameLinks links;
    return links;
}

bool HOMTutorialMinigameLinks::IsBlockedByTutorial()
{
    // A current tutorial has the final say: if it does not block, an open interaction panel is not
    // considered.
    if (HOMTutorial* running = HOMTutorial::Current())
        return running->BlocksNavigation();
    return HOMPopupManager::Get().HasOverlayOfType({HOMOverlay::kInteraction}, nullptr);
}

} // namespace hom
