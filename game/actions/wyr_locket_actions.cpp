/*
 * Keeps the locket's state in profile variables and then has the play screen, if there is one,
 * bring its button up to date. The variable is written before the refresh, which would otherwise
 * work from the old value.
 */
#include "game/actions/wyr_locket_actions.h"

#include "engine/util/log.h"
#include "game/actions/wyr_game_actions.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/tables/action_info.h"
#include "hom/tables/table_enums.h"
#include "hom/transitions/hom_item_transition_manager.h"

using wyr_actions::Report;
using wyr_actions::SetVar;
using wyr_actions::Var;

namespace {

void RefreshLocketButton()
{
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->UpdateLocketButton(false);
}

} // namespace

void WyrActionEnableLocket::Execute()
{
    done = true;
    if (Var(WyrGameUI::kLocketVar) >= 1) {
        Report(util::MSG_COMMENT, *row, "Locket already enabled, ignoring another Enable Locket action");
        return;
    }
    // A missing item or room costs only the flight to the button; the locket is enabled all the
    // same.
    if (!item)
        Report(util::MSG_WARNING, *row, "Enable locket action requires a valid item!!");
    else if (!room)
        Report(util::MSG_WARNING, *row, "Enable locket action requires a valid room!!");
    else
        hom::StartItemTransition(room, item, "go_locket");
    SetVar(WyrGameUI::kLocketVar, 1);
    RefreshLocketButton();
}

void WyrActionDisableLocket::Execute()
{
    done = true;
    if (Var(WyrGameUI::kLocketVar) <= 0) {
        Report(util::MSG_COMMENT, *row, "Locket already disabled, ignoring another Disable Locket action");
        return;
    }
    SetVar(WyrGameUI::kLocketVar, 0);
    RefreshLocketButton();
}

void WyrActionLocketFX::Execute()
{
    done = true;
    // A count rather than a flag, so effects can overlap: two starts and one stop leave 1, and the
    // glow lasts until the second stop. A stop at 0 writes nothing, which keeps the count from
    // going negative.
    const int32_t requests = Var(WyrGameUI::kLocketGlowVar);
    if (start)
        SetVar(WyrGameUI::kLocketGlowVar, requests + 1);
    else if (requests > 0)
        SetVar(WyrGameUI::kLocketGlowVar, requests - 1);
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->RequestLocketGlowRefresh();
}

void WyrActionLocketState::Execute()
{
    done = true;
    const int32_t stage = hom::ToIntOrDefault(row->Var1, 0);
    if (stage == Var(WyrGameUI::kLocketLookVar))
        return;
    SetVar(WyrGameUI::kLocketLookVar, stage);
    // With the locket off only the stage is stored; enabling the locket later refreshes the
    // button.
    if (Var(WyrGameUI::kLocketVar) > 0)
        RefreshLocketButton();
}
