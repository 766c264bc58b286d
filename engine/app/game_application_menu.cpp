// The main menu's set-up and buttons, and the build version shown in the
// menu panels.
#include <array>
#include <string>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/app/game_settings.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/gameflow/ui_state.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"

namespace {

#define MENU_LOG(level) LOG_MSG((level), "game_application")

constexpr const char* kMainMenuState = "MainMenu";
constexpr const char* kMainMenuFile = "ui/main_menu.ui";
constexpr const char* kCreateProfilePopup = "createprofile";
constexpr const char* kCreditsState = "credits";
// The panels that carry a "Version" widget, in the order they are written.
constexpr std::array<const char*, 3> kVersionPanels = {"main_menu", "credits", "settings"};

// The handlers get their object as an untyped pointer. BindMainMenuButtons registers its own this,
// a GameApp*, so the cast back gives the same object; binding one of these handlers with a pointer
// of another type would break it.
GameApp& App(void* object) { return *static_cast<GameApp*>(object); }

void OnHighscore(void* /*object*/, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    gameflow::UIPopupManager::Get().ShowPopup(kCreateProfilePopup, {}, false, true);
}

void OnSettings(void* object, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // Looked up at each press rather than kept at binding, so a settings object replaced later is
    // the one used. With none, the press does nothing.
    if (GameSettings* settings = App(object).settings.get())
        settings->ShowSettingsScreen();
}

void OnChangeUser(void* object, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (GameSettings* settings = App(object).settings.get())
        settings->ShowProfileScreen();
}

void OnQuit(void* object, int32_t event, ui::UIWidget* widget)
{
    GameApp& app = App(object);
    // The game's answer comes first and ends the matter when true. When it is false and there are
    // no settings, the press has no effect.
    if (!app.OnMainMenuQuit(event, widget) && app.settings)
        app.settings->AskQuit();
}

void OnAchievements(void* object, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // LoadConfig makes the achievements only after a save store, so a run without a store has none
    // and the button does nothing.
    if (Achievements* achievements = App(object).achievements.get())
        achievements->OpenScreen();
}

void OnCredits(void* /*object*/, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    if (!flow.Find(kCreditsState)) {
        MENU_LOG(util::MSG_ERROR) << "No game state \"" << kCreditsState << "\" is registered: the credits cannot open";
        return;
    }
    flow.ChangeState("", kCreditsState, "", {});
}

// Pairs a widget name with a plain function, which lets the table below be constant. Names are
// compared exactly, including case: "credits" matches, "CREDITS" would not.
struct MenuButton {
    const char* widget;
    ui::UIWidget::EventCallback::Function handler;
};

constexpr std::array<MenuButton, 6> kMenuButtons = {{
    {"HIGHSCORE", &OnHighscore},
    {"SETTINGS", &OnSettings},
    {"CHANGE_USER", &OnChangeUser},
    {"QUIT_GAME", &OnQuit},
    {"ACHIEVEMENTS", &OnAchievements},
    {"credits", &OnCredits},
}};

} // namespace

void GameApp::BindMainMenuButtons(gameflow::UIState& menu, const std::vector<std::string>& buttons)
{
    for (const std::string& name : buttons) {
        const MenuButton* button = nullptr;
        for (const MenuButton& candidate : kMenuButtons)
            if (name == candidate.widget)
                button = &candidate;
        // An unknown name costs only its own button: it is logged and the loop goes on to bind the
        // rest.
        if (!button) {
            MENU_LOG(util::MSG_ERROR) << "The main menu has no handler for the button " << name;
            continue;
        }
        menu.SetWidgetCallback(name, this, button->handler, ui::kEventLmbRelease);
    }
}

void GameApp::SetupMainMenu()
{
    // The settings object is made at start-up; a game that dropped it gets
    // a new one here, as the menu's buttons lead to its screens.
    if (!settings)
        settings = CreateSettings();
    // Done before the default-menu check, so that a game with its own menu gets its settings
    // screens prepared too.
    if (settings)
        settings->InitScreens();
    if (!UseDefaultMainMenu())
        return;

    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    gameflow::GameState* state = flow.Find(kMainMenuState);
    // A state already registered under this name is kept, so a repeated call binds the buttons
    // again without adding a second state.
    if (!state)
        state = flow.AddState(kMainMenuState, new gameflow::UIState(camera.get(), kMainMenuFile, "", ""));
    // The game may have registered a state of another class under this name; its buttons are then
    // left alone.
    auto* menu = dynamic_cast<gameflow::UIState*>(state);
    if (!menu)
        return;
    std::vector<std::string> buttons = {"HIGHSCORE", "CHANGE_USER", "QUIT_GAME", "ACHIEVEMENTS", "credits"};
    if (settings)
        buttons.push_back("SETTINGS");
    BindMainMenuButtons(*menu, buttons);
}

void GameApp::SetVersion(int32_t major, int32_t minor)
{
    MENU_LOG(util::MSG_INIT) << "SetVersion";
    for (const char* panelName : kVersionPanels) {
        ui::UIWidget* panel = ui::UIManager::Get().FindPanel(panelName);
        // Panels that are not loaded, or lack the widget, are passed over, so call this once they
        // are loaded. The numbers are not padded: 2 and 7 give "Build version 2.7".
        if (ui::UIWidget* version = panel ? panel->FindChild("Version") : nullptr)
            version->SetTextFormat("Build version %i.%i", major, minor);
    }
}
