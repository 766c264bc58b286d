/*
 * Passes the row's columns on to the play screen and the companion widget once Var1 is known to be
 * set. Either may be absent, so each is fetched at the moment of use and tested for null.
 */
#include "game/actions/wyr_hud_actions.h"

#include "engine/util/log.h"
#include "game/actions/wyr_game_actions.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/tables/action_info.h"
#include "hom/tables/table_enums.h"

using wyr_actions::Report;

void WyrActionNPCHint::Execute()
{
    done = true;
    if (row->Var1.empty()) {
        Report(util::MSG_WARNING, *row, "NPC Hint action requires Var1 to be set!!");
        return;
    }
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->ShowNpcHint(row->Var1, row->Var2);
}

void WyrActionHintState::Execute()
{
    done = true;
    if (row->Var1.empty()) {
        Report(util::MSG_WARNING, *row, "Hint State action requires Var1 to be set!!");
        return;
    }
    // Stored before the play screen is looked up, so the look is kept even when there is no screen
    // to show it. The fallback for the text is look 0.
    wyr_actions::SetVar(WyrGameUI::kHintLookVar, hom::ToIntOrDefault(row->Var1, 0));
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->UpdateHintButtonLook();
}

void WyrActionSetElsin::Execute()
{
    done = true;
    if (row->Var1.empty()) {
        LOG_MSG(util::MSG_BADDATA, wyr_actions::kLog) << row->Name << " Set Elsin action requires Var1 to be set!!";
        return;
    }
    // Run before the play screen is bound (on the first step into a room),
    // the choice is kept for the widget to load.
    WyrElsinWidget* widget = WyrElsinWidget::Get();
    if (!widget) {
        WyrElsinWidget::StoreKind(row->Var1);
        return;
    }
    widget->SetKind(row->Var1);
    if (WyrGameUI* hud = WyrGameUI::Get()) {
        // Both refreshes follow SetKind, so that they work with the new companion.
        hud->UpdateHintCatFx();
        hud->UpdateHintButtonLook();
    }
}

void WyrActionElsinAction::Execute()
{
    done = true;
    if (row->Var1.empty()) {
        LOG_MSG(util::MSG_BADDATA, wyr_actions::kLog) << row->Name << " Elsin Action requires Var1 to be set!!";
        return;
    }
    // Unlike the companion's kind, an action is not kept for later: without a widget it is
    // dropped.
    if (WyrElsinWidget* widget = WyrElsinWidget::Get())
        widget->PlayAction(row->Var1, false);
}
