/*
 * Drives the achievement screen's hover panel and decides when a notification or the achievement
 * tutorial may appear. Tick runs the base first, then looks up the entry under the pointer and
 * rewrites the panel only when that entry changes, and last moves the tutorial's countdown on.
 * ShowPopup arms that countdown, and a variable in the save store keeps it from being armed again
 * once the tutorial has started. The game state is looked up at each use, not kept between
 * updates.
 */
#include "game/data/wyr_achievements.h"

#include <algorithm>
#include <vector>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_progress.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace {

void SetText(ui::UIWidget* widget, const std::string& text)
{
    if (widget)
        widget->SetText(text);
}

bool Contains(ui::UIWidget* widget, const math::Vec2& point)
{
    return widget && widget->IsVisibleInTree() && widget->ContainsPoint(point);
}

// Without a store a variable reads as 0, so ShowPopup then takes the tutorials as switched off and
// arms nothing.
int32_t Variable(int32_t index)
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetIntVar(index) : 0;
}

} // namespace

// Null also when the current state is of another kind, which callers use as their test for being
// outside a hidden-object state.
hom::HOMGameState* WyrAchievements::ActiveGameState()
{
    return dynamic_cast<hom::HOMGameState*>(gameflow::GameFlowManager::Get().GetCurrentState());
}

bool WyrAchievements::CanShowNotification() const
{
    hom::HOMGameState* state = ActiveGameState();
    if (!state)
        return true;
    // Changing rooms counts as being left: the room entered may open with a story.
    if (state->phase == hom::HOMGameState::kPhaseExiting || state->roomTransition || state->IsRoomChangePending() ||
        gameflow::GameFlowManager::Get().IsChanging() || gameflow::UIPopupManager::Get().CountOpen() > 0)
        return false;
    for (const int32_t kind : {hom::HOMOverlay::kDialog, hom::HOMOverlay::kStory, hom::HOMOverlay::kTutorial,
                               hom::HOMOverlay::kChapter, hom::HOMOverlay::kInteraction})
        if (HOMPopupManager::Get().FindOverlay("", kind, nullptr))
            return false;
    // A room that is still running its actions, the lists of its entry
    // among them, may be on its way to a story or a dialog.
    const hom::HOMRoom* room = state->currentRoom;
    return !room || (room->runningActions.Empty() && room->delayedActions.empty());
}

void WyrAchievements::Tick(float seconds)
{
    Achievements::Tick(seconds);
    // While suspended, the hover panel keeps its content and the tutorial's countdown stands
    // still.
    if (suspended)
        return;
    UpdateHover();
    UpdateTutorial();
}

void WyrAchievements::BindPanel()
{
    panel = screen ? screen->root : nullptr;
    if (!panel)
        return;
    titleText = panel->FindChild(kTitleText);
    descText = panel->FindChild(kDescText);
    progressText = panel->FindChild(kProgressText);
    progressBar = dynamic_cast<ui::UIProgress*>(panel->FindChild(kProgressBar));
    // Cleared together with the panel's content: if the old entry were kept and still lay under
    // the pointer, UpdateHover would see no change and leave the new panel on its prompt.
    hovered = nullptr;
    ShowEntry(nullptr);
}

void WyrAchievements::ShowEntry(const AchievementInfo* achievement)
{
    if (!achievement) {
        SetText(titleText, "");
        SetText(descText, kSelectText);
        SetText(progressText, "");
        if (progressBar)
            progressBar->SetVisible(false);
        return;
    }
    std::string progress;
    // Negative stands for no progress to show: unless GetProgressText sets a ratio, the text is
    // blanked and the bar hidden. A ratio of 0 still shows both.
    float ratio = -1.0f;
    GetProgressText(progress, achievement, &ratio);
    std::string suffix;
    GetTriggeredLevel(achievement, &suffix);
    SetText(titleText, achievement->header + suffix);
    SetText(descText, achievement->body + suffix);
    SetText(progressText, ratio < 0.0f ? "" : progress);
    if (progressBar) {
        progressBar->SetVisible(ratio >= 0.0f);
        if (ratio >= 0.0f)
            progressBar->SetValue(ratio, true);
    }
}

// The rows show the achievements that may be shown, from the scroll offset on.
AchievementInfo* WyrAchievements::EntryUnderPointer()
{
    const math::Vec2 pointer = ui::UIManager::Get().mousePos;
    std::vector<AchievementInfo*> visible;
    const AchievementData& table = Table();
    for (int32_t id = 0; id < table.Count(); ++id)
        if (AchievementInfo* achievement = table.GetAt(id); IsVisible(achievement))
            visible.push_back(achievement);
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (!Contains(row.icon, pointer) && !Contains(row.header, pointer) && !Contains(row.body, pointer))
            continue;
        // With scrollOffset 4 the row at r = 2 stands for visible[6]. A negative offset counts as
        // 0, since the cast would make it a huge index, and a row past the end of the list has no
        // entry.
        const size_t position = r + static_cast<size_t>(std::max(scrollOffset, 0));
        return position < visible.size() ? visible[position] : nullptr;
    }
    return nullptr;
}

void WyrAchievements::UpdateHover()
{
    if (!screen || !screen->root)
        return;
    // A root other than the bound one, as on the first call, means that the widget pointers do not
    // belong to this screen yet.
    if (panel != screen->root)
        BindPanel();
    // While the panel is hidden or moving, the last entry stays shown and hovered is left alone.
    if (!panel->IsVisibleInTree() || panel->HasMoversInTree())
        return;
    AchievementInfo* entry = EntryUnderPointer();
    if (entry == hovered)
        return;
    hovered = entry;
    ShowEntry(entry);
}

void WyrAchievements::ShowPopup()
{
    Achievements::ShowPopup();
    hom::HOMGameState* state = ActiveGameState();
    // The test for 0 keeps a second popup from restarting a countdown already under way.
    if (tutorialCountdown == 0 && Variable(kTutorialsOnVariable) > 0 && Variable(kTutorialShownVariable) == 0 &&
        state && !state->tutorial)
        tutorialCountdown = kTutorialDelay;
}

void WyrAchievements::UpdateTutorial()
{
    if (tutorialCountdown <= 0)
        return;
    hom::HOMGameState* state = ActiveGameState();
    if (!state) {
        // Leaving the hidden-object state starts the whole wait again, while the conditions below
        // only pause it.
        tutorialCountdown = kTutorialDelay;
        return;
    }
    if (state->tutorial || hom::HOMItemTransitionManager::Get().IsBusy() ||
        gameflow::UIPopupManager::Get().CountVisible(true, nullptr) > 0)
        return;
    // From 3, the updates that get this far count 2, 1, 0, and the third starts the tutorial. The
    // countdown then rests at 0, which the first check takes as nothing to do.
    if (--tutorialCountdown > 0)
        return;
    state->StartTutorial(kTutorial);
    // Marked at the start of the tutorial, not at its end, so one that is broken off does not come
    // back.
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->SetIntVar(kTutorialShownVariable, 1);
}
