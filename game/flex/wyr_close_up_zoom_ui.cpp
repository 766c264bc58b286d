/*
 * Hosts the zoom module in the HUD's inventory panel. The factory builds the object through
 * MakeZoomUI, InitModules picks the panel and adds the module, and both panel hooks apply the same
 * HUD layout.
 */
#include "game/flex/wyr_close_up_zoom_ui.h"

#include "engine/ui/ui_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/minigames/hom_minigame_ui_factory.h"

namespace {

hom::HOMMinigameUIBase* MakeZoomUI(hom::HOMRoom* room, ui::UIWidget* panel)
{
    return new WyrCloseUpZoomUI(room, panel);
}

} // namespace

void WyrCloseUpZoomUI::Register() { hom::HOMMinigameUIFactory::Instance().Register(kKey, &MakeZoomUI, true); }

void WyrCloseUpZoomUI::InitModules()
{
    // Chosen before the module is added; without a HUD or its screen, the panel keeps its earlier
    // value.
    if (const WyrGameUI* hud = WyrGameUI::Get(); hud && hud->GetScreen())
        panel = hud->GetScreen()->FindChild(WyrGameUI::GetPanelName(WyrGameUI::kInventoryPanel));
    AddModuleByKey("zoom");
}

void WyrCloseUpZoomUI::ShowInventoryOnly()
{
    if (WyrGameUI* hud = WyrGameUI::Get()) {
        hud->ShowOnlyPanel(WyrGameUI::kInventoryPanel);
        hud->ShowInstructionsButton(false);
    }
}
