#pragma once
// The game's bonus menu "bonus_ce", reached from the main menu's button of
// the same name in the collector's edition. After a replay it comes up at
// once and reopens the list the replay was started from.
#include <string>

#include "hom/bonus/hom_ce_bonus_ui.h"
#include "hom/bonus/hom_ce_cutscene_list_ui.h"

namespace gameflow {
class UIState;
}

class WyrCEBonusUI : public hom::HOMCEBonusUI {
public:
    // The main menu's button that opens the bonus menu.
    static constexpr const char* kMenuButton = "BONUS";

    // In the collector's edition: registers the menu with the popup
    // container (which loads it and its viewers) and binds the main menu's
    // button to it; elsewhere the button is hidden.
    static void Install(gameflow::UIState& mainMenu, bool collectorsEdition);

    std::string GetName() const override { return kName; }
    std::string GetCloseButtonName() const override { return "exit_btn"; }
    bool ShowInstantly() override;
    bool HideInstantly() override;
    bool ReopensListAfterReplay() override { return true; }
    // The menu's guide button opens the strategy guide at the player's
    // progress.
    bool IsGuideEnabled() override { return true; }
    void OpenGuide() override;
    // The game's cutscene list, registered with the popup container.
    void CreateCutsceneList() override;

private:
    static void OnMenuButton(void* object, int32_t event, ui::UIWidget* widget);
};

// The game's cutscene list "cutscene_list", as the bonus area's.
class WyrCECutsceneListUI : public hom::HOMCECutsceneListUI {};
