/*
 * Makes the flex interface for the minigame factory and lends it a host panel. AcquireHostPanel
 * has to run first, since its note in showsHost_ decides whether the other two methods touch the
 * panel.
 */
#include "game/wyr_flex_ui.h"

#include "engine/ui/ui_widget.h"
#include "hom/minigames/hom_minigame_ui_factory.h"

namespace {

hom::HOMMinigameUIBase* MakeFlexUI(hom::HOMRoom* room, ui::UIWidget* panel) { return new WyrFlexUI(room, panel); }

} // namespace

void WyrFlexUI::Register() { hom::HOMMinigameUIFactory::Instance().Register(kKey, &MakeFlexUI, true); }

ui::UIWidget* WyrFlexUI::AcquireHostPanel()
{
    // A missing panel also gives false, which spares the show and release steps a null check.
    showsHost_ = host_ && !host_->IsVisible();
    return host_;
}

void WyrFlexUI::ShowHostPanel()
{
    if (showsHost_)
        host_->SetVisible(true);
}

void WyrFlexUI::ReleaseHostPanel()
{
    if (showsHost_)
        host_->SetVisible(false);
}
