#pragma once
// The kinds that open what sits over a room: minigames (START_MINIGAME,
// CLOSE_MINIGAME, MINIGAME_SIGNAL), dialogs (START_DIALOG,
// START_DIALOG_HIDE, END_DIALOG), story panels (START_STORY,
// START_STORY_FADE, START_STORY_FADEOUT), the journal (ADD_JOURNAL,
// SHOW_JOURNAL), cutscene items (START_CUTSCENE), videos in their own game
// state (PLAY_VIDEO) or over the room (START_VIDEO_OVERLAY), and interaction
// panels (START_INTERACT). They reach those through the overlay links and
// finish in Execute, but for a story that waits while another is on screen.
#include <cstdint>

#include "hom/actions/core/hom_action.h"

namespace hom {

// Var1: the minigame; Var2: its start animation; Var3: the close
// animation of the minigame already open, which is asked to close.
class HOMActionStartMinigame : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the minigame overlay (empty: the room's minigame); Var2 read as an
// integer other than 0: close even when the minigame would refuse.
class HOMActionCloseMinigame : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the signal; Var2: its argument; Var3: the minigame (empty: the
// room's). The action's item goes with the signal.
class HOMActionMinigameSignal : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the dialog; Var2: the dialog scene; Var3: the backdrop. variant
// (the HIDE key): the action's item is hidden while the dialog runs.
class HOMActionStartDialog : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Var1: the dialog that closes.
class HOMActionEndDialog : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the story; Var2 and Var3 go to it. While another story is on
// screen the request waits, as long as that one takes, and opens the story
// in the first frame without one.
class HOMActionStartStory : public HOMAction {
public:
    HOMActionStartStory(HOMItem* item, ActionInfo* row, HOMRoom* room, uint8_t fadeIn, uint8_t fadeOut)
        : HOMAction(item, row, room), fadeIn(fadeIn), fadeOut(fadeOut)
    {
    }
    void Execute() override;
    void Tick(float dt) override;
    // A waiting request does not end with the action's duration.
    bool IsFinished() const override { return done; }

    uint8_t fadeIn;
    uint8_t fadeOut;

private:
    // Opens the story unless one is on screen; true when it opened.
    bool TryOpen();
};

// Var1: the journal page; Var2: the entry; ItemID and Var3 go to the
// room's journal effect. SHOW_JOURNAL also opens the journal on a page with
// news, and with no page just opens it; variant: SHOW_JOURNAL.
class HOMActionAddJournal : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Var1: the cutscene, played over the action's item (its rectangle, just
// behind its layer) or, with Var2 yes or no item, over the whole screen.
class HOMActionStartCutscene : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the video, played in the video state; Var2: the action set run in
// the room once the player is back, or at once when the video cannot play.
class HOMActionPlayVideo : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the video overlay; Var2: its panel (empty: "video").
class HOMActionStartVideoOverlay : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the interaction.
class HOMActionStartInteract : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Registers the keys above with the action factory.
void RegisterOverlayActionKinds();

} // namespace hom
