/*
 * Handles presses of the hint, menu, goals, map, journal and locket buttons, and sets the look of
 * several of them from the profile's variables and the game's data. The press handlers drop a
 * press while the bottom panel slides; those of the map and the locket also wait for the inventory
 * panel. The update methods read the variables as they stand, so a change must be stored before
 * they are called. Updating the map's or the locket's button can arm a tutorial, which
 * TickTutorials later tries to start and a press of that button calls off. Hints given here are
 * counted in variables that the minigame and chapter handlers read back.
 */
#include "game/hud/wyr_game_ui.h"

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/input/keyboard.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "game/data/wyr_map_areas.h"
#include "game/data/wyr_tunables.h"
#include "game/hud/goal_notice.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui_kit.h"
#include "game/hud/wyr_map_link.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/map/hom_map_data.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/rooms/hom_room.h"
#include "hom/stories/hom_story.h"
#include "hom/sys_opt/game_state_services.h"
#include "platform/win32/virtual_keys.h"

using namespace wyr_game_ui_kit;

namespace {

// The sparks about the map's and the locket's buttons as they come and go.
constexpr const char* kButtonZoomSparks = "effects/glow_sparks.p2d";

// Gives states 0, 1 and 2 the same picture, so the button's look does not change with its state. A
// null widget is accepted, which lets callers pass optional buttons unchecked.
void SetThreeImages(ui::UIWidget* widget, const std::string& image)
{
    if (!widget)
        return;
    for (int32_t state = 0; state < 3; ++state)
        widget->SetImage(state, image);
}

} // namespace

// --- Buttons ------------------------------------------------------------------------------

bool WyrGameUI::ButtonPos(const ui::UIWidget* button, bool centre, math::Vec2& pos)
{
    // On false, pos keeps whatever the caller had in it.
    if (!button)
        return false;
    pos = button->GetPos();
    // Half the size is added to the corner: a button at x 100 that is 40 wide gives 120.
    if (centre) {
        pos.x += button->GetSize().x * 0.5f;
        pos.y += button->GetSize().y * 0.5f;
    }
    return true;
}

// Asks the game state for a hint and, only when one is given, counts it, spends the orbs and plays
// the effects. A refused press costs the player nothing. The companion widget is bound to this
// handler too.
void WyrGameUI::OnHintButton()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (!hintsEnabled_ || panels_[kBottomPanel].IsSliding() || !orbs_.IsReady() || !state)
        return;
    // The button clears the line for its answer, but a global hint still
    // within its time keeps its place against the answer that there is
    // nothing to hint.
    if (!(tooltip_.priority == kGlobalHintPriority && tooltip_.Refuses(0)))
        ShowTooltip(u"", 0.0f, 9999);
    // Anything but kHintGiven ends here, before the counters and orbs_.Use().
    if (state->Hint(0) != kHintGiven) {
        ShowTooltipKey(kNoHintsText, WyrTunables::GetGlobalHintTime(), 0);
        if (WyrElsinWidget* elsin = GetElsinWidget())
            elsin->PlayAction(kNoHintAction, false);
        return;
    }
    // The chapter count is read and zeroed by OnChapterStarting; the tracked count decides in
    // OnMinigameCompleted whether the minigame was solved without help.
    AddVar(kChapterHintsVar, 1);
    AddVar(kTotalHintsVar, 1);
    AddVar(kTrackedHintsVar, 1);
    if (Achievements* achievements = GetAchievements()) {
        // The whole stack is marked, not just its top, so a hint taken in a minigame opened over
        // another counts against both. Close-ups are left out, as they are when a completion is
        // judged.
        const std::vector<hom::HOMMinigameBase*>& stack = hom::HOMMinigameEventHub::Get().Stack();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (!IsCloseUp(*it))
                achievements->SetKeyword("hint_" + (*it)->GetName());
    }
    orbs_.Use();
    if (WyrElsinWidget* elsin = GetElsinWidget())
        elsin->SetMood(WyrElsinWidget::kCasting);
    if (ui::UIVideoWidget* fx = AsVideo(hintFx_[1]))
        fx->PlayOnce(true);
}

// Shows the pause popup directly when the container has it; otherwise passes the game state a
// made-up press of Escape, so the button takes the same path as the key.
void WyrGameUI::OnMenuButton()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (panels_[kBottomPanel].IsSliding() || !state)
        return;
    hom::HOMPopupContainer& popups = hom::HOMPopupContainer::Get();
    if (popups.Find(kPausePopup)) {
        popups.Show(kPausePopup, "", nullptr);
        return;
    }
    input::KeyState escape;
    escape.code = platform::VK_ESCAPE;
    escape.changed = escape.down = true;
    state->OnKeyDown(escape);
}

// Works as a toggle: any state other than hidden, a panel still on its way in included, sends the
// panel away.
void WyrGameUI::OnGoalsButton()
{
    if (panels_[kBottomPanel].IsSliding())
        return;
    if (panels_[kGoalsPanel].state != HudPanel::kHidden) {
        HidePanel(kGoalsPanel);
        return;
    }
    // The goals are updated before the panel is shown, and the panel's counter starts afresh with
    // each opening.
    if (hom::HOMGoalManager* goals = hom::HOMGoalManager::Get())
        goals->Update();
    if (panels_[kGoalsPanel].widget)
        panels_[kGoalsPanel].widget->SetVisible(true);
    goalsCounter_.Restart();
    ShowPanel(kGoalsPanel);
}

void WyrGameUI::OnMapButton()
{
    // A map variable of zero or less means the player has no map yet. MapVar picks the bonus
    // game's own variable there.
    if (panels_[kBottomPanel].IsSliding() || panels_[kInventoryPanel].IsSliding() || MapVar() <= 0)
        return;
    // Pressing the button makes its tutorial needless, so the pending start is dropped and the
    // variable gets the same 2 that TryStartMapTutorial writes.
    mapTutorialPending = false;
    SetVar(kMapTutorialVar, 2);
    // Written at most once per profile, as the variable is then no longer below 1.
    if (!IsInBonusGame() && TutorialsOn() && Var(kFirstMapPressVar) < 1)
        SetVar(kFirstMapPressVar, 1);
    WyrMapLink::Current().OpenMap(true);
}

void WyrGameUI::OnJournalButton()
{
    if (panels_[kBottomPanel].IsSliding())
        return;
    if (hom::HOMJournalUI* journal = hom::HOMJournalUI::Get())
        journal->Open("", -1);
}

// Opens the locket's minigame over the current room, or asks it to close if it is already open.
// Does nothing in the bonus game or before the locket is owned.
void WyrGameUI::OnLocketButton()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (Var(kLocketVar) <= 0 || IsInBonusGame() || panels_[kBottomPanel].IsSliding() ||
        panels_[kInventoryPanel].IsSliding() || !state)
        return;
    locketTutorialPending = false;
    SetVar(kLocketTutorialVar, 2);
    if (hom::HOMMinigameBase* open = hom::HOMMinigameEventHub::Get().FindByName(kLocketGame)) {
        // Closed as its own close button would: only when it may close.
        if (!open->closing && open->RequestClose(true)) {
            // The flag set after OnClose keeps a second press from asking for the same close
            // again.
            if (hom::HOMMinigameUIBase* face = open->GetUI())
                face->OnClose();
            open->closing = true;
        }
        return;
    }
    if (!state->currentRoom || !hom::OpenMinigameOverlay(state->currentRoom, kLocketGame, ""))
        LOG_MSG(util::MSG_WARNING, kLogTag) << "The locket's minigame '" << kLocketGame << "' did not open";
}

// Shows or hides the map's button. With silent set it stops there, with no zoom, no sparks and no
// tutorial.
void WyrGameUI::UpdateMapButton(bool silent)
{
    if (!mapBtn_)
        return;
    const bool shown = MapVar() > 0;
    mapBtn_->SetVisible(shown);
    mapBtn_->SetActive(shown);
    if (silent)
        return;
    ui::UIWidget::StartPartZoom(mapBtn_, 0.0f, 0.5f, shown, kButtonZoomSparks);
    // The locket's tutorial moves the stage from 1 to 2 when it starts, so the map's can be armed
    // only after it. Restarting the timer gives the scene a full interval before the first try.
    if (shown && TutorialsOn() && Var(kTutorialStageVar) == 2) {
        mapTutorialPending = true;
        retry_.Restart();
        SetVar(kMapTutorialVar, 1);
    }
}

void WyrGameUI::UpdateLocketButton(bool silent)
{
    if (!locketBtn_)
        return;
    // Read before SetVisible, or the comparison below would never see a change and the zoom would
    // not play.
    const bool wasShown = locketBtn_->IsVisible();
    const bool shown = Var(kLocketVar) > 0 && !IsInBonusGame();
    locketBtn_->SetVisible(shown);
    const int32_t look = Var(kLocketLookVar);
    // Look 2 gives ui_locket2_btn.png; zero or less gives the plain ui_locket_btn.png.
    SetThreeImages(locketBtn_, look > 0 ? util::Format("ui/ui_locket%d_btn.png", look) : std::string("ui/ui_locket_btn.png"));
    if (silent)
        return;
    if (shown != wasShown)
        ui::UIWidget::StartPartZoom(locketBtn_, 0.0f, 0.5f, shown, kButtonZoomSparks);
    if (shown && TutorialsOn() && Var(kTutorialStageVar) == 1) {
        locketTutorialPending = true;
        retry_.Restart();
        SetVar(kLocketTutorialVar, 1);
        hom::HOMGameState* state = hom::HOMGameState::GetActive();
        // The room is remembered because TryStartLocketTutorial holds back until the player stands
        // in a different one.
        locketRoom_ = state && state->currentRoom ? state->currentRoom->GetName() : std::string();
    }
}

// Lights the journal's button while there are new entries. When not quiet it also plays the
// opening video, or falls back to the steady glow if the screen has no such video.
void WyrGameUI::UpdateJournalButton(bool quiet)
{
    hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
    if (!journalBtn_ || !journal)
        return;
    journalBtn_->SetActive(true);
    if (!journalImage_)
        return;
    if (journal->HasNewEntries(false)) {
        SetThreeImages(journalImage_, "ui/ui_journal_on.png");
        if (quiet || !journalOpen_) {
            SetVideoShown(journalFx_, !quiet);
        } else {
            SetVideoShown(journalOpen_, true);
            // Marks the opening video as running, the glow not being started on this path.
            journalOpening_ = true;
        }
        return;
    }
    SetThreeImages(journalImage_, "ui/ui_journal_off.png");
    SetVideoShown(journalFx_, false);
    SetVideoShown(journalOpen_, false);
}

// One new area is enough to light the button; with none, the picture and the video both go back to
// their unlit state.
void WyrGameUI::UpdateMapButtonGlow()
{
    if (!mapBtn_)
        return;
    bool glows = false;
    for (const hom::MapAreaInfo* area : hom::HOMMapAreaData::Get().Areas())
        glows = glows || WyrMapAreas::IsAreaNew(area->Name);
    SetThreeImages(mapBtn_, glows ? "ui/ui_map_on.png" : "ui/ui_map_off.png");
    SetVideoShown(mapFx_, glows);
}

void WyrGameUI::UpdateHintButtonLook()
{
    // The variable counts from 0 and the picture names from 1: a stored 0 picks
    // hint_btn_off_1.png.
    const int32_t look = Var(kHintLookVar) + 1;
    if (hintBg_) {
        hintBg_->SetVisible(true);
        hintBg_->SetImage(0, util::Format("ui/hint_btn_off_%i.png", look));
        hintBg_->SetImage(1, util::Format("ui/hint_btn_on_%i.png", look));
        hintBg_->SetImage(2, util::Format("ui/hint_btn_on_%i.png", look));
    }
    // The kind is checked first because the sprite indices below belong to the progress widget.
    if (hintProgress_ && hintProgress_->GetKind() == ui::UIProgress::kKind) {
        hintProgress_->SetStateImageAt(ui::UIProgress::kEmptySprite, util::Format("ui/hint_progress_empty_%i.png", look));
        hintProgress_->SetStateImageAt(ui::UIProgress::kFullSprite, util::Format("ui/hint_progress_full_%i.png", look));
    }
}

void WyrGameUI::UpdateHintCatFx()
{
    const WyrElsinWidget* elsin = GetElsinWidget();
    // Shown only while the companion exists and has a pet, so it must be called again when either
    // changes.
    if (hintFx_[2])
        hintFx_[2]->SetVisible(elsin && elsin->GetPet());
}
