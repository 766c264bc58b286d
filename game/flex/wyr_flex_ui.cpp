/*
 * Picks the panel that hosts a flex interface and switches the HUD to it and back.
 * AcquireHostPanel records its choice in taken and showsRowPanel_, and showing, releasing and
 * destroying act on those flags, so it has to run before them.
 */
#include "game/flex/wyr_flex_ui.h"

#include "engine/ui/ui_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/tables/minigames/flex_ui_data.h"

namespace {

hom::HOMMinigameUIBase* MakeFlexUI(hom::HOMRoom* room, ui::UIWidget* panel) { return new WyrFlexUI(room, panel); }

ui::UIWidget* InventoryPanel(const WyrGameUI& hud)
{
    ui::UIWidget* screen = hud.GetScreen();
    return screen ? screen->FindChild(WyrGameUI::GetPanelName(WyrGameUI::kInventoryPanel)) : nullptr;
}

} // namespace

void WyrFlexUI::Register() { hom::HOMMinigameUIFactory::Instance().Register(kKey, &MakeFlexUI, true); }

WyrFlexUI::~WyrFlexUI()
{
    if (!taken || !panel)
        return;
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->ReleaseFlexPanel(panel);
}

ui::UIWidget* WyrFlexUI::AcquireHostPanel()
{
    taken = false;
    if (rowPanel_) {
        // Remembered so that the release hides only a panel that was hidden beforehand; one
        // already on screen stays visible.
        showsRowPanel_ = !rowPanel_->IsVisible();
        return rowPanel_;
    }
    WyrGameUI* hud = WyrGameUI::Get();
    if (!hud)
        return nullptr;
    // Without a record the interface goes on to reserve a flex panel, as for a row that names a
    // Panel.
    if (record && record->Panel.empty())
        return InventoryPanel(*hud);
    ui::UIWidget* flexPanel = hud->TakeFlexPanel();
    // Stays false when no panel was free, so the destructor gives nothing back.
    taken = flexPanel != nullptr;
    return flexPanel;
}

void WyrFlexUI::ShowHostPanel()
{
    if (rowPanel_) {
        if (showsRowPanel_)
            rowPanel_->SetVisible(true);
        return;
    }
    WyrGameUI* hud = WyrGameUI::Get();
    if (!hud)
        return;
    if (panel)
        hud->ShowOnlyPanel(hud->FindPanelIndex(panel));
    hud->ShowInstructionsButton(taken);
}

void WyrFlexUI::ReleaseHostPanel()
{
    if (rowPanel_) {
        if (showsRowPanel_)
            rowPanel_->SetVisible(false);
        return;
    }
    if (WyrGameUI* hud = WyrGameUI::Get()) {
        hud->ShowOnlyPanel(WyrGameUI::kInventoryPanel);
        hud->ShowInstructionsButton(false);
    }
}
