/*
 * Decides whether a tutorial record may start in its game state, starts it and remembers that it
 * did. CanFire and CanBranch look at the scene and the tutorial slot, while Test looks at the
 * record's keywords and parameters. Fire fills an empty slot or adds an interrupt to the running
 * tutorial, then writes a keyword to the profile that WasFired reads back.
 */
#include "hom/tutorial/hom_tutorial_trigger.h"

#include "hom/game_state/hom_game_state.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tutorial/hom_tutorial.h"

namespace hom {

namespace {

// No cutscene bars and no overlay in an animation.
bool SceneSettled() { return !HOMCutsceneBars::Get().IsShown() && !HOMPopupManager::Get().IsAnimating(); }

HOMTutorial* StateTutorialOf(HOMGameState* state)
{
    // Null also when the slot holds a tutorial of another class, so null alone does not mean the
    // slot is empty.
    return state ? dynamic_cast<HOMTutorial*>(state->tutorial.get()) : nullptr;
}

} // namespace

HOMTutorialTrigger::HOMTutorialTrigger(HOMGameState* state) : tutorial::TutorialTrigger(state), state_(state) {}

bool HOMTutorialTrigger::HasTutorial() { return state_ && state_->tutorial; }

bool HOMTutorialTrigger::CanFire() { return !HasTutorial() && SceneSettled(); }

bool HOMTutorialTrigger::CanBranch()
{
    if (!SceneSettled())
        return false;
    HOMTutorial* running = StateTutorialOf(state_);
    // An empty slot allows a branch; a tutorial of another class refuses it, as it cannot be
    // asked.
    return running ? running->AllowsInterrupt() : !HasTutorial();
}

bool HOMTutorialTrigger::Test(tutorial::TutorialInfo* record)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    // A record without trigger keywords never passes, nor does any record while no profile is
    // loaded.
    if (!record || record->TriggerData.empty() || !store)
        return false;
    if (!store->TestKeywords(record->TriggerData, false, nullptr))
        return false;
    if (record->triggerParams.Count() == 0)
        return true;
    const HOMPopupManager& overlays = HOMPopupManager::Get();
    if (record->triggerParams.Find("nopopup") && (overlays.visiblePopups > 0 || overlays.HasEntries()))
        return false;
    if (record->triggerParams.Find("nodialog") &&
        overlays.HasOverlayOfType({HOMOverlay::kDialog, HOMOverlay::kInteraction}, nullptr))
        return false;
    return true;
}

// Does not look at the scene again, so the caller has to ask CanFire or CanBranch first.
bool HOMTutorialTrigger::Fire(tutorial::TutorialInfo* record)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || !record || !state_)
        return false;
    if (!HasTutorial()) {
        state_->StartTutorial(record->Name);
    } else {
        HOMTutorial* running = StateTutorialOf(state_);
        // Leaves before the mark is written, so a refused interrupt does not count as fired.
        if (!record->TriggerBranch || !running || !running->StartInterrupt(record->Name))
            return false;
    }
    // WasFired builds the same key from name and suffix, so the two must change together. Renaming
    // a record loses its mark.
    store->SetKeywords(record->Name + kFiredSuffix, 0u, nullptr);
    return true;
}

bool HOMTutorialTrigger::WasFired(tutorial::TutorialInfo* record)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && record && store->TestKeywords(record->Name + kFiredSuffix, false, nullptr);
}

} // namespace hom
