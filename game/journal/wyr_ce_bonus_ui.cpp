/*
 * Connects the main menu's bonus button to the bonus popup and supplies that popup's guide,
 * cutscene list and replay behaviour. Install registers the popup under kName, and the button's
 * callback later shows it by that name.
 */
#include "game/journal/wyr_ce_bonus_ui.h"

#include "engine/gameflow/ui_state.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "game/journal/wyr_guide.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/overlays/hom_popup_container.h"

void WyrCEBonusUI::Install(gameflow::UIState& mainMenu, bool collectorsEdition)
{
    ui::UIWidget* button = mainMenu.FindWidget(kMenuButton);
    if (button)
        button->SetVisible(collectorsEdition);
    if (!collectorsEdition)
        return;
    hom::HOMPopupContainer& container = hom::HOMPopupContainer::Get();
    // A second Install finds the popup by name and doesn't register another.
    if (!container.Find(kName))
        container.Register(new WyrCEBonusUI);
    // No object is passed: the static callback reaches the popup through the container.
    mainMenu.SetWidgetCallback(kMenuButton, nullptr, &OnMenuButton, ui::kEventLmbRelease);
}

void WyrCEBonusUI::OpenGuide() { WyrGuide::OpenAtProgress(); }

void WyrCEBonusUI::CreateCutsceneList() { hom::HOMPopupContainer::Get().Register(new WyrCECutsceneListUI); }

void WyrCEBonusUI::OnMenuButton(void*, int32_t, ui::UIWidget*) { hom::HOMPopupContainer::Get().Show(kName, "", nullptr); }

// Coming back from a replay the menu is there at once, under the list.
bool WyrCEBonusUI::ShowInstantly() { return hom::g_bonusReturningFromReplay; }

bool WyrCEBonusUI::HideInstantly() { return hom::g_bonusReturningFromReplay; }
