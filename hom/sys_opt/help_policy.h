#pragma once
// The policy object's answers about what helps the player along: how long
// hint messages stay, a minigame's hint message, the hint kinds and the
// guide's use of checkpoints, dialogs, the tutorial and the journal's goals
// tab.
#include <string>

namespace tutorial {
struct TutorialInfo;
}

namespace hom {

class HOMMinigameBase;
class HOMRoom;

class HOMHelpPolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMHelpPolicy* Get();

    virtual float GetLongDelay() { return 4.0f; }
    virtual float GetShortDelay() { return 1.0f; }
    // The minigame's HintID as a message in its room: as message 0 for the
    // short delay when it opens, else for the long delay.
    virtual void ShowMinigameHint(HOMMinigameBase* minigame, bool opening);
    virtual bool UsesAlternateHintSearch(HOMRoom*) { return false; }
    virtual bool UsesCheckpointHint() { return false; }
    virtual bool UsesTeleportHint() { return false; }
    virtual bool TeleportHintCountsAsHint() { return false; }
    virtual bool GuideUsesCheckpoints() { return true; }
    virtual bool DialogClosesDirectly() { return false; }
    // The dialog overlay draws over the user interface instead of under it.
    virtual bool DrawsDialogOverInterface() { return false; }
    virtual std::string GetDefaultDialogName() { return ""; }
    // A dialog stays open while the game state changes; otherwise it runs
    // its end actions and closes at its next step.
    virtual bool KeepsDialogWhileStateChanges() { return true; }
    // The text a tutorial message shows for its record: its Message here.
    virtual std::string GetTutorialMessage(const tutorial::TutorialInfo& record);
    virtual bool UsesTutorialTrigger() { return false; }
    virtual bool HasJournalGoalsTab() { return false; }

protected:
    HOMHelpPolicy() = default;
    virtual ~HOMHelpPolicy();
};

} // namespace hom
