/*
 * Starts the waiting tutorials, judges whether minigames and chapters were finished without hints,
 * and runs the companion and the goal notice. Tutorials are armed elsewhere by pending flags and
 * tried here on a timer until the scene is calm. Hint counts raised by the hint button are tied to
 * one tracked minigame, kept as a hash of its name, and checked on completion. Goal callbacks
 * merely raise a flag, and the notice is refreshed on a later tick. The callbacks hold a raw
 * pointer to the display, so they must be released before it goes away.
 */
#include "game/hud/wyr_game_ui.h"

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/num/hash_string.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "game/data/wyr_map_areas.h"
#include "game/hud/goal_notice.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui_kit.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/map/hom_map_data.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/stories/hom_story.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/tables/room_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

using namespace wyr_game_ui_kit;

namespace {

// Two family codes count as hidden-object games; both are to be treated alike.
bool IsHidObjFamily(int32_t family) { return family == WyrGameUI::kHidObjFamily || family == WyrGameUI::kHidObjFamily2; }

// A minigame of a hidden-object family stands below it on the stack.
bool UnderHidObj(const hom::HOMMinigameBase* minigame)
{
    // The minigame itself is not tested, only those beneath it, down to the bottom of the stack.
    const hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
    for (const hom::HOMMinigameBase* below = hub.Below(minigame); below; below = hub.Below(below))
        if (IsHidObjFamily(below->familyCode))
            return true;
    return false;
}

// Profile variables are integers, so a minigame's name is stored as its hash. Starting and
// completing must both use this function for their values to match.
int32_t NameHash(const std::string& name)
{
    return static_cast<int32_t>(num::HashString(name, true));
}

} // namespace

// --- Tutorials --------------------------------------------------------------------------

void WyrGameUI::TickTutorials(float dt)
{
    // At most one tutorial is tried per tick, the locket's before the map's before the help's. A
    // locket tutorial that keeps waiting therefore holds back the other two.
    void (WyrGameUI::*attempt)() = nullptr;
    if (locketTutorialPending)
        attempt = &WyrGameUI::TryStartLocketTutorial;
    else if (mapTutorialPending)
        attempt = &WyrGameUI::TryStartMapTutorial;
    else if (helpTutorialPending)
        attempt = &WyrGameUI::TryStartHelpTutorial;
    if (!attempt)
        return;
    // The timer moves only while something is pending. An attempt that finds the scene busy leaves
    // its flag set and is repeated after another full interval.
    retry_.Advance(dt);
    if (!retry_.IsExpired())
        return;
    retry_.Restart();
    (this->*attempt)();
}

// Tells whether a tutorial may point at the button now: it is visible and at rest, and nothing
// else claims the screen. A true result also guarantees an active game state with a current room,
// which the callers rely on when they use both unchecked.
bool WyrGameUI::SceneIsQuiet(const ui::UIWidget* button, bool wantsMinigame) const
{
    if (!button || !button->IsVisibleInTree() || button->HasActiveMover())
        return false;
    if (hom::HOMItemTransitionManager::Get().IsBusy() || PopupOpen())
        return false;
    hom::GameStateOverlays& overlays = hom::GameStateOverlays::Current();
    // With wantsMinigame an overlay of kind 1 must be open; without it, any open overlay refuses.
    if (wantsMinigame ? !overlays.HasOpenOfKind(1) : overlays.HasOpen())
        return false;
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    // An open minigame holds the game, which the play state counts as busy:
    // the help's tutorial, which waits for one, asks only that no change of
    // room, chapter or screen is on its way.
    const bool busy = wantsMinigame ? state && state->IsBusyChanging(true) : state && state->IsBusy();
    return state && state->currentRoom && !state->tutorial && !busy && !state->IsRoomChangePending() &&
           !state->currentRoom->ActionsBusy();
}

void WyrGameUI::TryStartLocketTutorial()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    // The order matters: SceneIsQuiet has to pass before the state and its room are touched. The
    // tutorial then waits until the player has left the room where it was armed.
    if (!SceneIsQuiet(locketBtn_, false) || util::EqualsNoCase(state->currentRoom->GetName(), locketRoom_))
        return;
    locketTutorialPending = false;
    SetVar(kLocketTutorialVar, 2);
    // Stage 2 is what UpdateMapButton looks for before it arms the map's tutorial.
    SetVar(kTutorialStageVar, 2);
    state->StartTutorial("tutorial_locket");
}

void WyrGameUI::TryStartMapTutorial()
{
    if (!SceneIsQuiet(mapBtn_, false))
        return;
    // The flag and variables are set before the tutorial starts, so the next tick does not try
    // again.
    mapTutorialPending = false;
    SetVar(kMapTutorialVar, 2);
    SetVar(kTutorialStageVar, 3);
    hom::HOMGameState::GetActive()->StartTutorial("tutorial_map");
}

void WyrGameUI::TryStartHelpTutorial()
{
    // Unlike the other two, the help's tutorial needs an open minigame, hence the true.
    if (!SceneIsQuiet(instructionsBtn_, true))
        return;
    helpTutorialPending = false;
    helpTutorialActive = true;
    SetVar(kHelpTutorialVar, 1);
    hom::HOMGameState::GetActive()->StartTutorial("tutorial_help");
}

// --- Minigame events ----------------------------------------------------------------------

void WyrGameUI::OnMinigameStarted(hom::HOMMinigameBase* minigame)
{
    // Close-ups and minigames opened above a hidden-object game do not take over the tracking.
    // Hints given in them still raise the tracked count, and so go against the game beneath.
    if (!minigame || !minigame->data || IsCloseUp(minigame) || UnderHidObj(minigame))
        return;
    const int32_t hash = NameHash(minigame->GetName());
    // Reopening the tracked minigame keeps its count, so leaving and coming back does not wipe out
    // a hint already used.
    if (hash != Var(kTrackedMinigameVar)) {
        SetVar(kTrackedMinigameVar, hash);
        SetVar(kTrackedHintsVar, 0);
    }
}

// Counts a solved minigame as done without hints when both the tracked count and the lasting
// keyword agree. The filters match those of OnMinigameStarted, so anything not tracked there is
// passed over here.
void WyrGameUI::OnMinigameCompleted(hom::HOMMinigameBase* minigame)
{
    if (!minigame || !minigame->solved || !minigame->done || !minigame->data || IsCloseUp(minigame) ||
        UnderHidObj(minigame))
        return;
    const std::string name = minigame->GetName();
    if (NameHash(name) != Var(kTrackedMinigameVar))
        return;
    // Cleared before the hint checks, so tracking ends whether or not the completion earns
    // anything.
    SetVar(kTrackedMinigameVar, 0);
    if (Var(kTrackedHintsVar) != 0)
        return;
    Achievements* achievements = GetAchievements();
    if (!achievements) {
        LOG_MSG(util::MSG_ERROR, kLogTag) << "No achievements class to set minigame completion triggers!!";
        return;
    }
    // The count alone can miss a hint: take one in A, start B, return to A, and the count is 0
    // again because each change of minigame reset it. The keyword set by the hint button still
    // remembers A.
    if (achievements->TestKeyword("hint_" + name))
        return;
    achievements->IncCounter("complete_without_hint");
    if (IsHidObjFamily(minigame->familyCode)) {
        achievements->SetKeyword("ho_without_hint_" + name);
        achievements->IncCounter("ho_without_hint");
    }
}

// --- Stories ------------------------------------------------------------------------------

void WyrGameUI::OnStoryStarted()
{
    HidePanel(kTopPanel);
    HidePanel(kBottomPanel);
}

void WyrGameUI::OnStoryClosed()
{
    ShowPanel(kTopPanel);
    ShowPanel(kBottomPanel);
}

void WyrGameUI::OnStorySkipped() { AddVar(kSkippedStoriesVar, 1); }

// --- Chapters and the teleport hint ---------------------------------------------------------

void WyrGameUI::OnChapterStarting(const hom::ChapterInfo& chapter)
{
    const std::vector<hom::ChapterInfo*>& chapters = hom::ChapterData::Get().Chapters();
    // A chapter's start judges the one before it, so the first chapter has nothing to judge. The
    // test compares addresses: the argument must be the table's own entry, not a copy. The bonus
    // game leaves the count untouched.
    if (chapters.empty() || chapters.front() == &chapter || IsInBonusGame())
        return;
    // Read before it is zeroed for the new chapter. After 3 hints no keyword is set; after 0 it
    // is.
    const int32_t hints = Var(kChapterHintsVar);
    SetVar(kChapterHintsVar, 0);
    if (hints < 1)
        if (Achievements* achievements = GetAchievements())
            achievements->SetKeyword(kNoHintChapter);
}

void WyrGameUI::OnTeleportHint(const hom::TeleportHintInfo& hint)
{
    if (!hint.room)
        return;
    // A room that belongs to no map area changes nothing.
    if (const hom::MapAreaInfo* area = hom::HOMMapAreaData::Get().FindAreaByRoom(hint.room->name))
        WyrMapAreas::MarkAreaVisited(area->Name, true);
}

// --- The companion and the goal notice ---------------------------------------------------

WyrElsinWidget* WyrGameUI::GetElsinWidget() { return WyrElsinWidget::Get(); }

void WyrGameUI::ClearGoalNotice()
{
    if (goalNotice_)
        goalNotice_->Reset();
}

// Only raises the flag; TickCompanionAndGoals does the refresh. Several changes before that tick
// cost a single refresh.
void WyrGameUI::OnGoalChanged(void* self) { static_cast<WyrGameUI*>(self)->goalsRefresh_ = true; }

// The companion widget once per screen, standing on the whole of its
// holder; the goal notice with the goals button.
void WyrGameUI::BindCompanionAndGoals()
{
    // The old notice goes first, even when there is no screen, so none is left bound to an earlier
    // one.
    goalNotice_.reset();
    goalsRefresh_ = false;
    if (!screen_)
        return;
    ui::UIWidget* holder = screen_->FindChild(kElsinHolder);
    if (!holder)
        holder = hintBtn_;
    // Both possible holders are searched, since the companion may stand on the hint button from an
    // earlier call. This keeps a repeated call from adding a second one.
    if (holder && !holder->FindChild(WyrElsinWidget::kWidgetName) &&
        !(hintBtn_ && hintBtn_->FindChild(WyrElsinWidget::kWidgetName))) {
        auto* widget = new WyrElsinWidget();
        widget->Init(WyrElsinWidget::kWidgetName, math::Vec2(0.0f, 0.0f), holder->GetSize());
        holder->AddChild(widget);
        // Made at the screen's corner: it stands on its holder from there on.
        widget->SetLocalPos(math::Vec2(0.0f, 0.0f));
        // Clicking the companion asks for a hint, just as the hint button does.
        Bind<&WyrGameUI::OnHintButton>(widget, this);
    }
    if (goalsBtn_)
        goalNotice_ = std::make_unique<GoalNotice>(screen_);
    if (hom::HOMGoalManager* goals = hom::HOMGoalManager::Get()) {
        auto changed = [](hom::GoalInfo*, void* self) { OnGoalChanged(self); };
        // Each slot holds one callback, so binding here replaces whatever was set before.
        goals->goalStarted = {changed, this};
        goals->goalDone = {changed, this};
    }
}

void WyrGameUI::ReleaseGoalCallbacks()
{
    hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
    if (!goals)
        return;
    // Only slots that still carry this display are emptied. If another has bound itself in the
    // meantime, its callbacks stay in place.
    for (auto* callback : {&goals->goalStarted, &goals->goalDone})
        if (callback->user == this)
            *callback = {};
}

// The profile's companion, and its goals read afresh: the active goal is
// new to this entry.
void WyrGameUI::EnterCompanionAndGoals()
{
    if (WyrElsinWidget* elsin = GetElsinWidget())
        elsin->LoadFromSave(hintsEnabled_);
    // A change still waiting is dropped because the refresh below reads the goals anyway.
    goalsRefresh_ = false;
    if (goalNotice_) {
        goalNotice_->ForgetCurrentGoal();
        goalNotice_->Refresh();
    }
}

// On hard the notice is never ticked, so no banner shows.
void WyrGameUI::TickCompanionAndGoals(float hudDt, bool cinematic)
{
    // The companion stands still whenever the display's time does, such as at a step of 0.
    if (WyrElsinWidget* elsin = GetElsinWidget())
        elsin->frozen = hudDt <= 0.0f;
    if (!goalNotice_)
        return;
    // A change that arrives while the bottom panel slides keeps its flag and is taken up once the
    // panel rests. This comes before the hints test, so the notice stays current even when it is
    // not ticked.
    if (goalsRefresh_ && !panels_[kBottomPanel].IsSliding()) {
        goalNotice_->Refresh();
        goalsRefresh_ = false;
    }
    if (!hintsEnabled_)
        return;
    // A cinematic or a popup that hides the display blocks the notice outright; any other open
    // popup only withholds the permission passed as the second argument.
    const bool blocked = cinematic || !HOMPopupManager::Get().AllShowHUD();
    goalNotice_->Tick(hudDt, !blocked && !PopupOpen(), blocked);
}
