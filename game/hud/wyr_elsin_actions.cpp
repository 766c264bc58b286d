/*
 * Turns two story rows into calls on the companion widget: an empty Var1 is reported and ends the
 * action, and otherwise the widget alive takes the name.
 */
#include "game/hud/wyr_elsin_actions.h"

#include "engine/util/log.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/actions/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"

void WyrActionSetElsin::Execute()
{
    // Set before the checks, so the early returns below leave the action finished too.
    done = true;
    if (row->Var1.empty()) {
        hom::ReportRow(*row, " Set Elsin action requires Var1 to be set!!");
        return;
    }
    // Run before the play screen is bound (on the first step into a room),
    // the choice is kept for the widget to load.
    WyrElsinWidget* widget = WyrElsinWidget::Get();
    if (!widget) {
        WyrElsinWidget::StoreKind(row->Var1);
        return;
    }
    // SetKind stores the name itself, so this path needs no StoreKind.
    widget->SetKind(row->Var1);
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->UpdateHintButtonLook();
}

void WyrActionElsinAction::Execute()
{
    done = true;
    if (row->Var1.empty()) {
        hom::ReportRow(*row, " Elsin Action requires Var1 to be set!!");
        return;
    }
    // The head stays straight until the action ends; an idle mood after it turns tracking on
    // again.
    if (WyrElsinWidget* widget = WyrElsinWidget::Get())
        widget->PlayAction(row->Var1, false);
}

void RegisterElsinActions()
{
    hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
    factory.RegisterAction("SET_ELSIN", &hom::MakeKind<WyrActionSetElsin>, false);
    factory.RegisterAction("ELSIN_ACTION", &hom::MakeKind<WyrActionElsinAction>, false);
}
