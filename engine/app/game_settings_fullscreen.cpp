// Switching between full screen and a window: when a switch may happen,
// the refusals for a desktop too small for the window or turned upright,
// and the switch itself.
#include "engine/app/game_settings.h"

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/game_state.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/input/keyboard.h"
#include "engine/render/graphics.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/util/log.h"

namespace {

// ToggleFullScreen flips the app's fullscreen flag, has the window handler apply it and writes the
// result to the store. A refused switch leaves the mode alone but still rewrites the stored flag,
// so that store and screen agree. When the player answers yes to the too-small question, the
// toggle runs again with forcedSwitch set, which skips the size test. The two Can... queries are
// not called by the toggle, so a caller that depends on their conditions has to ask them first.
constexpr int32_t kControlKey = 17;

void StoreFullScreen(bool on)
{
    if (GameRMS* store = GameApp::GetRMS())
        store->SetFullscreenFlag(on);
}

bool DeveloperOverride()
{
    const GameApp* app = GameApp::Get();
    // Alive is tested before Instance, so the keyboard is not touched when there is none.
    return app && app->IsCheatModeOn() && input::Keyboard::Alive() &&
           input::Keyboard::Instance().IsKeyDown(kControlKey);
}

} // namespace

bool GameSettings::CanChangeFullScreen() const
{
    const GameApp* app = GameApp::Get();
    if (!app || app->IsDisplayModeLocked() || !app->handler)
        return false;
    // Full screen can be left whatever the overrides are, but entering it needs at least one
    // override to be 0. In a window, 1280 by 720 blocks the switch while 1280 by 0 allows it.
    return app->fullscreen || app->handler->sizeOverrideWidth == 0 || app->handler->sizeOverrideHeight == 0;
}

bool GameSettings::CanSwitchFullScreenNow() const
{
    if (!CanChangeFullScreen())
        return false;
    // CanChangeFullScreen has already ruled out a null app and a null handler, so both are used
    // unchecked below.
    const GameApp* app = GameApp::Get();
    if (app->IsQuitRequested() || !app->handler->IsActive())
        return false;
    const Graphics* graphics = Graphics::Get();
    if (!graphics || !graphics->IsDeviceUsable() || graphics->IsDeviceLost() || graphics->NeedsRecreate() ||
        graphics->IsResetting() || graphics->IsInitializing())
        return false;
    const gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    const gameflow::GameState* state = flow.GetCurrentState();
    // Having no current state does not block the switch; a state change in progress does.
    return !flow.IsChanging() && (!state || state->AllowsOptions());
}

void GameSettings::ToggleFullScreen(ui::UIWidget* widget, bool showMessages)
{
    GameApp* app = GameApp::Get();
    if (!app || !app->handler)
        return;
    WindowHandler& handler = *app->handler;
    uint32_t desktopWidth = 0, desktopHeight = 0, bits = 0;
    handler.GetDesktopMode(desktopWidth, desktopHeight, bits);

    if (app->fullscreen && app->SupportsDisplayModeSwitch() && !DeveloperOverride() && !forcedSwitch) {
        // The sums are 64-bit, so they cannot wrap at 32 bits, and a negative one stays negative
        // against the unsigned desktop size. A window 1024 wide with clientLeft 4 ends at 1028 and
        // is refused on a desktop 1024 wide.
        const int64_t right = static_cast<int64_t>(handler.windowWidth) + handler.clientLeft;
        const int64_t bottom = static_cast<int64_t>(handler.windowHeight) + handler.clientTop;
        if (right > desktopWidth || bottom > desktopHeight) {
            LOG_MSG(util::MSG_WARNING, "game_settings") << " Width = " << handler.windowWidth << " X =  "
                                                        << handler.clientLeft << " Height = " << handler.windowHeight
                                                        << " Y = " << handler.clientTop;
            LOG_MSG(util::MSG_WARNING, "game_settings")
                << " ScreenWidth = " << desktopWidth << " ScreenHeight = " << desktopHeight;
            LOG_MSG(util::MSG_WARNING, "game_settings")
                << "Computer unable to support windowed mode, resolution too low! Changing to fullscreen";
            RefuseWindowed(widget, showMessages);
            return;
        }
    }
    // Our renderer cannot run full screen on a desktop turned upright.
    if (!app->fullscreen && desktopWidth < desktopHeight) {
        if (showMessages) {
            gameflow::PopupLink::Current().ShowPrompt("", "PORTRAIT_MODE_IS_NOT_SUPPORTED_TXT", "OK");
            SetOptionBox(widget, true, false);
        }
        StoreFullScreen(false);
        return;
    }

    // The flag changes first because the choice of handler call, the stored value and the code
    // after them all read the new mode.
    app->fullscreen = !app->fullscreen;
    if (app->fullscreen)
        handler.SetFullscreenMode();
    else
        handler.SetWindowedMode();
    StoreFullScreen(app->fullscreen);
    ui::UIManager::Get().FitPanelsToScreen(false, nullptr);
    changed.Notify(this);
    Graphics* graphics = Graphics::Get();
    // The flag is cleared before the call, so OnEnteredFullScreen runs once for each time the flag
    // is set.
    if (app->fullscreen && graphics && graphics->settingsFlag) {
        graphics->settingsFlag = false;
        OnEnteredFullScreen();
    }
}

void GameSettings::RefuseWindowed(ui::UIWidget* widget, bool showMessages)
{
    if (showMessages) {
        // Either way the application stays in full screen for now; a yes comes back later through
        // OnForceFullScreen.
        if (AskOnResolutionTooSmall())
            gameflow::PopupLink::Current().ShowYesNo("RESOLUTION_TOO_SMALL_TXT", "YES_TXT", "NO_TXT",
                                                     &GameSettings::OnForceFullScreen, this);
        else
            gameflow::PopupLink::Current().ShowPrompt("", "RESOLUTION_TOO_SMALL_TXT", "OK");
        SetOptionBox(widget, true, true);
    }
    StoreFullScreen(true);
}

void GameSettings::OnForceFullScreen(void* settings) { static_cast<GameSettings*>(settings)->ForceFullScreenThroughBox(); }

// Repeats the toggle without the size test. As the question is asked while in full screen, the
// repeat goes to a window. Messages are off, so it cannot raise a second prompt.
void GameSettings::ForceFullScreenThroughBox()
{
    ui::UIWidget* box = settingsPanel ? settingsPanel->FindCheckBox("FULLSCREEN_ON") : nullptr;
    if (!box)
        return;
    // The earlier value is put back rather than false, so a caller that had already set
    // forcedSwitch keeps it.
    const bool wasForced = forcedSwitch;
    forcedSwitch = true;
    ToggleFullScreen(box, false);
    forcedSwitch = wasForced;
}
