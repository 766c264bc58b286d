/*
 * Finds the active state's first panel on entering and, during a replay, hides four buttons on it.
 * The hiding is repeated at each update.
 */
#include "game/wyr_game_ui.h"

#include "engine/ui/ui_widget.h"
#include "game/wyr_guide.h"
#include "game/wyr_journal_ui.h"
#include "game/states/wyr_map_state.h"
#include "hom/game_state/hom_game_state.h"

namespace {

const char* const kProgressButtons[] = {WyrMapState::kOpenButton, WyrJournalUI::kOpenButton, WyrGuide::kGuideButton,
                                        WyrGuide::kHelpButton};

} // namespace

void WyrGameUI::Load()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    // Without an active state or panels the screen becomes null, which also drops the pointer from
    // an earlier entering.
    screen_ = state && !state->panels.empty() ? state->panels.front() : nullptr;
}

void WyrGameUI::OnEnter()
{
    Load();
    HideProgressButtons();
}

// Whatever shows them meanwhile, they stay hidden through the replay.
void WyrGameUI::Update(float /*dt*/) { HideProgressButtons(); }

void WyrGameUI::HideProgressButtons()
{
    if (!screen_ || replay == 0)
        return;
    // A button the screen lacks is skipped, and one already hidden is not set again.
    for (const char* name : kProgressButtons)
        if (ui::UIWidget* button = screen_->FindChild(name); button && button->IsVisible())
            button->SetVisible(false);
}
