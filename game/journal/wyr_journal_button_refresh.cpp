/*
 * Holds one process-wide flag that Request raises and Tick lowers once the button is refreshed;
 * requests made before then merge into one.
 */
#include "game/journal/wyr_journal_button_refresh.h"

#include "game/hud/hud_panel.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/presentation/hom_cutscene_bars.h"

namespace {

bool& Pending()
{
    static bool pending = false;
    return pending;
}

} // namespace

void WyrJournalButtonRefresh::Request() { Pending() = true; }

bool WyrJournalButtonRefresh::IsPending() { return Pending(); }

void WyrJournalButtonRefresh::Tick()
{
    WyrGameUI* hud = WyrGameUI::Get();
    // Returning here or below leaves the flag up, so the next Tick tries again.
    if (!Pending() || !hud || hom::HOMCutsceneBars::Get().IsShown())
        return;
    const int32_t bar = hud->GetPanelState(WyrGameUI::kBottomPanel);
    if (bar == HudPanel::kSlidingIn || bar == HudPanel::kSlidingOut)
        return;
    hud->UpdateJournalButton(false);
    Pending() = false;
}
