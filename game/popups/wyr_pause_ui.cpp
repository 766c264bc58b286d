/*
 * Wires the menu's buttons when the layout loads and adapts the popup and its column at each show.
 * The handlers that open another screen do so first and then hide the pause, whether or not that
 * screen could be opened. Going to the main menu works differently: it saves, requests the state
 * change and then closes all overlays together.
 */
#include "game/popups/wyr_pause_ui.h"

#include <vector>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/app/game_settings.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_auto_arrange.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "game/hud/wyr_game_ui.h"
#include "game/states/wyr_collectibles_state.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/guide/hom_help_ui.h"
#include "hom/overlays/hom_popup_manager.h"

namespace {

constexpr const char* kLogTag = "wyr_pause_ui";
constexpr const char* kSettingsPopup = "Settings";
constexpr const char* kTransition = "fade";

// A missing application or achievements object counts the same as achievements switched off.
bool AchievementsCount()
{
    const GameApp* app = GameApp::Get();
    return app && app->achievements && !app->achievements->disabled;
}

} // namespace

WyrPauseUI::WyrPauseUI() { widgetRefs_.Watch(&collectiblesButton); }

void WyrPauseUI::OnLoaded(ui::UIWidget* root)
{
    std::vector<ui::UIWidget*> buttons;
    // A button the layout lacks gets neither a handler nor a place in the column. This object goes
    // along as the user pointer and comes back to the handler as self.
    const auto bind = [&](const char* name, auto handler) {
        ui::UIWidget* button = root->FindChild(name);
        if (!button)
            return;
        button->SetEventCallback(ui::kEventLmbRelease, this, handler);
        buttons.push_back(button);
    };
    bind("button1", [](void* self, int32_t, ui::UIWidget*) { static_cast<WyrPauseUI*>(self)->OnResume(); });
    bind("button2", [](void* self, int32_t, ui::UIWidget*) { static_cast<WyrPauseUI*>(self)->OnSettings(); });
    bind("button3", [](void* self, int32_t, ui::UIWidget*) { static_cast<WyrPauseUI*>(self)->OnHelp(); });
    bind("button4", [](void* self, int32_t, ui::UIWidget*) { static_cast<WyrPauseUI*>(self)->OnMainMenu(); });
    bind("button5", [](void* self, int32_t, ui::UIWidget*) { static_cast<WyrPauseUI*>(self)->OnCollectibles(); });
    collectiblesButton = root->FindChild("button5");
    // The present buttons share the column evenly.
    ui::UIAutoArrange& arrange = ui::UIAutoArrange::Get();
    arrange.Define(kName, ui::UIAutoArrange::kMiddle, ui::UIAutoArrange::kVert);
    arrange.AddWidgets(kName, buttons, true);
}

bool WyrPauseUI::OnShow(const std::string&, void*)
{
    if (popup) {
        // Every show and hide request of the pause goes past the popup layers.
        popup->layer = -1;
        popup->queueMode = gameflow::UIPopupManager::kQueueDrop;
        // A popup that needs a close widget is closable only when it has one; for one that needs
        // none, ClosesOnEscape alone decides.
        popup->closable = ClosesOnEscape() && (!popup->needsCloseWidget || popup->closeWidget);
    }
    // Whether the achievements count can change between shows, so this is asked each time, and
    // before the column is arranged, so that the layout runs with the button's present state.
    if (collectiblesButton)
        collectiblesButton->SetVisible(AchievementsCount());
    ui::UIAutoArrange::Get().Arrange(kName);
    return true;
}

void WyrPauseUI::OnSettings()
{
    GameApp* app = GameApp::Get();
    HOMPopupManager::Get().ShowUIPopup(kSettingsPopup, false, false);
    gameflow::UIPopup* settings = gameflow::UIPopupManager::Get().FindPopup(kSettingsPopup, false, false);
    // The screen is set up again with bind false: its contents are brought up to date for this
    // opening without binding the handlers anew.
    if (app && app->settings && settings && settings->root)
        app->settings->SetupSettingsScreen(settings->root, false);
    Hide();
}

void WyrPauseUI::OnHelp()
{
    if (hom::HOMHelpUI* help = hom::HOMHelpUI::Get())
        help->OpenFirst();
    else
        LOG_MSG(util::MSG_ERROR, kLogTag) << "The game has no help screen to open";
    // Also reached when there is no help screen, so the button then just returns to the game.
    Hide();
}

void WyrPauseUI::OnMainMenu()
{
    // What was done since the last room change is kept.
    if (GameRMS* store = GameApp::GetRMS())
        store->Save();
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    auto* play = dynamic_cast<WyrGameState*>(flow.GetCurrentState());
    // The play state is left through its own SetNextState; from any other state, such as the map,
    // the flow changes directly with a fade. The name is tested besides the type, so a state
    // derived from the play state but named differently takes the direct way too.
    if (play && util::EqualsNoCase(flow.GetCurrentStateName(), WyrGameState::kName))
        play->SetNextState(WyrMainMenuState::kName, -1.0f, false);
    else
        flow.ChangeState(kTransition, WyrMainMenuState::kName, "", {});
    // This takes the pause with it, so no Hide of its own follows.
    HOMPopupManager::Get().CloseAll(true);
}

void WyrPauseUI::OnCollectibles()
{
    // The inventory panel is put away before the collectibles open; without a play screen there is
    // no panel to hide and the step is skipped.
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->HidePanel(WyrGameUI::kInventoryPanel);
    OpenCollectibles();
    Hide();
}
