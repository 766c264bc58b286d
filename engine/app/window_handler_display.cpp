// Display modes and focus: the desktop mode found at start, starting the
// graphics back end, device resets, the windowed and full-screen switches,
// what happens when the game loses and regains the focus, turned displays,
// the restores after a session lock, and the visible part of the design.
#include "engine/app/window_handler_win32.h"

#include <utility>

#include "engine/app/flow_link.h"
#include "engine/app/game_application.h"
#include "engine/app/ui_link.h"
#include "engine/audio/bass_audio.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/window_resolution.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "platform/win32/display_modes.h"
#include "platform/win32/window.h"

namespace {

#define DISPLAY_LOG(level) LOG_MSG((level), "window_handler_win32")

// The message of a failed start of graphics, with the address where a
// player without a working OpenGL driver finds one.
constexpr const char* kNoGraphicsText = "Unable to initialize graphics. Is DX9 installed? If it's not, you can "
                                        "download the latest from https://docs.mesa3d.org/download.html";

int32_t ScreenWidth() { return platform::GetSystemMetric(platform::SystemMetric::ScreenWidth); }
int32_t ScreenHeight() { return platform::GetSystemMetric(platform::SystemMetric::ScreenHeight); }

// `across` is the longer side as the display is held. Exactly 800 pixels is not wide whatever the
// aspect, and a zero `other` is turned away before the division.
bool IsWide(uint32_t across, uint32_t other)
{
    return other > 0 && IsWideAspect(static_cast<float>(across) / static_cast<float>(other)) && across > 800;
}

} // namespace

bool WindowHandlerWin32::GetCurrentMode(uint32_t& width, uint32_t& height, uint32_t& bits) const
{
    platform::DisplayMode mode;
    // All three outputs become zero on failure, so callers never read leftover values.
    if (!platform::DesktopDisplayMode(0, &mode) || mode.width <= 0 || mode.height <= 0) {
        width = height = bits = 0;
        return false;
    }
    width = static_cast<uint32_t>(mode.width);
    height = static_cast<uint32_t>(mode.height);
    bits = static_cast<uint32_t>(mode.bitsPerPixel);
    return true;
}

bool WindowHandlerWin32::DetectBaseResolution()
{
    // The result is not checked: a failed query leaves zeros, which count below as landscape and
    // not wide.
    GetCurrentMode(desktopWidth, desktopHeight, desktopBits);
    DISPLAY_LOG(util::MSG_INIT) << "Using base system resolution: " << desktopWidth << " x " << desktopHeight << " x "
                                << desktopBits;
    portraitAtStart = portraitNow = desktopWidth < desktopHeight;
    bool wide = false;
    if (portraitNow) {
        DISPLAY_LOG(util::MSG_INIT) << "Portrait mode Detected !";
        // The sides are swapped so that a turned display is judged by its long side: 1080 x 1920
        // is tested as 1920 x 1080.
        wide = IsWide(desktopHeight, desktopWidth);
    } else {
        wide = IsWide(desktopWidth, desktopHeight);
    }
    DISPLAY_LOG(util::MSG_INIT) << (wide ? "Wide screen Detected !" : "Regular screen Detected !");
    return wide;
}

bool WindowHandlerWin32::InitGraphics()
{
    DISPLAY_LOG(util::MSG_INIT) << "DX9 found: trying to initialize!";
    Dx9Graphics::CreateInstance();
    auto* graphics = static_cast<Dx9Graphics*>(Graphics::Get());
    // The graphics object gets a plain pointer to the window this handler holds, and needs it
    // before InitAPI runs.
    graphics->window = window.get();
    if (!graphics->InitAPI()) {
        DISPLAY_LOG(util::MSG_ERROR) << "DirectX9 failed to initialized!";
        // The half-started instance goes before the message box opens, so a failed start leaves no
        // graphics object behind.
        Dx9Graphics::DestroyInstance();
        DISPLAY_LOG(util::MSG_ERROR) << "Failed to load DirectX successfully";
        MessageBox("Failed to init graphics. Exiting", kNoGraphicsText);
        return false;
    }
    DISPLAY_LOG(util::MSG_INIT) << "DirectX9 initialized successfully!";
    const GameApp* app = GameApp::Get();
    if (app && app->ReadConfigBool("DisableRenderTargets", false)) {
        graphics->renderTargetsDisabled = true;
        DISPLAY_LOG(util::MSG_COMMENT) << "Disabling the use of render targets via config!!";
    }
    return true;
}

// Lets go of fonts and device resources before the reset and brings them back only when it
// succeeds. After a failure they stay released, until a later call that succeeds restores them.
// The size and mode come from the handler's fields, so callers set those first.
bool WindowHandlerWin32::ResetDevice()
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return false;
    FontManager& fonts = FontManager::Get();
    fonts.UnloadAll();
    graphics->ReleaseDeviceResources();
    const bool reset = graphics->ResetDevice(static_cast<uint32_t>(windowWidth), static_cast<uint32_t>(windowHeight),
                                             fullscreen);
    if (reset) {
        app::UiLink::Current().RestoreDeviceObjects();
        fonts.ReloadAll();
        graphics->RestoreDeviceResources();
    }
    return reset;
}

// The desktop keeps its mode here: full screen covers it at its own
// resolution and the device scales the picture. Asking for the mode in
// force succeeds; any other is refused as a mode the display lacks.
bool WindowHandlerWin32::SetDisplayMode(uint32_t width, uint32_t height, uint32_t bits)
{
    const uint32_t screenWidth = static_cast<uint32_t>(ScreenWidth());
    const uint32_t screenHeight = static_cast<uint32_t>(ScreenHeight());
    // A request in the other orientation is turned to match the screen: 1920 x 1080 asked on a
    // 1080 x 1920 desktop becomes 1080 x 1920 and succeeds. The colour depth plays no part in the
    // comparison.
    if ((width < height) != (screenWidth < screenHeight))
        std::swap(width, height);
    if (width == screenWidth && height == screenHeight)
        return true;
    DISPLAY_LOG(util::MSG_WARNING) << "DISP_CHANGE_BADMODE";
    DISPLAY_LOG(util::MSG_WARNING) << "Failed to change desktop resolution to " << width << " x " << height << " x "
                                   << bits;
    return false;
}

bool WindowHandlerWin32::RestoreDisplayMode()
{
    uint32_t width = desktopWidth, height = desktopHeight;
    // The mode found at start is turned when the display has been turned since: 1920 x 1080 is
    // then asked for as 1080 x 1920.
    if (portraitNow != portraitAtStart)
        std::swap(width, height);
    return SetDisplayMode(width, height, desktopBits);
}

// Hides the window around the device reset. Hiding can cost the game its focus, and the flag keeps
// OnLoseFocus from minimising the window in the middle of the switch; it also makes IsActive
// answer false meanwhile.
void WindowHandlerWin32::SwitchMode()
{
    // The earlier value is put back at the end, so a nested switch does not clear the flag of the
    // one around it.
    const bool wasSwitching = modeSwitching;
    modeSwitching = true;
    if (window)
        window->Hide();
    ResetDevice();
    if (window)
        window->Show();
    modeSwitching = wasSwitching;
}

void WindowHandlerWin32::SetFullscreenMode()
{
    GameApp* app = GameApp::Get();
    if (Graphics* graphics = Graphics::Get(); graphics && (wideDesktop || wideDesign)) {
        // The current size goes in and the chosen resolution comes back in the same two variables.
        // When neither the desktop nor the design is wide, the size stays as it was.
        uint32_t width = static_cast<uint32_t>(windowWidth), height = static_cast<uint32_t>(windowHeight);
        if (wideDesktop)
            graphics->SelectWideResolution(width, height, true);
        else
            graphics->Select4x3Resolution(width, height, true);
        windowWidth = static_cast<int32_t>(width);
        windowHeight = static_cast<int32_t>(height);
    }
    if (app)
        app->UpdateScreenOffsets(app->fullscreen);
    // The size and this flag must be set before SwitchMode, since ResetDevice reads them.
    fullscreen = true;
    SwitchMode();
}

void WindowHandlerWin32::SetWindowedMode()
{
    const bool fixed = HasSizeOverride();
    // A window shows the whole design area, so the offsets go to zero here and in the copy the
    // graphics object keeps.
    offsetX = offsetY = 0;
    if (Graphics* graphics = Graphics::Get())
        graphics->SetPixelOffsets(0, 0);
    // A size override replaces the design size only when both its sides are nonzero.
    windowWidth = fixed ? sizeOverrideWidth : designWidth;
    windowHeight = fixed ? sizeOverrideHeight : designHeight;
    fullscreen = false;
    SwitchMode();
}

bool WindowHandlerWin32::OnLoseFocus()
{
    // Sound and game flow hear of the loss before any early return, so they are told during a mode
    // switch or device reset too.
    audio::BassAudio::Get().Pause();
    app::FlowLink::Current().OnFocusLost();
    const Graphics* graphics = Graphics::Get();
    if (modeSwitching || (graphics && (graphics->IsInitializing() || graphics->IsResetting())))
        return true;
    if (wideDesktop && fullscreen && displayModeChanged && !suspended) {
        DISPLAY_LOG(util::MSG_COMMENT) << "Resolution was changed. Restoring...";
        // The screen size is noted before the restore so that OnGainFocus can ask for it again.
        savedGameWidth = ScreenWidth();
        savedGameHeight = ScreenHeight();
        Minimize();
        // StepRestore reads this result to decide whether to try again.
        lastRestoreOk = RestoreDisplayMode();
        return true;
    }
    if (fullscreen && !suspended)
        Minimize();
    return true;
}

bool WindowHandlerWin32::OnGainFocus()
{
    DISPLAY_LOG(util::MSG_WARNING) << "GAINED FOCUS";
    app::FlowLink& flow = app::FlowLink::Current();
    flow.SetFocusTime(util::FrameTimer::Instance().Total());
    if (flow.AllowsAudioResume())
        audio::BassAudio::Get().Resume();
    flow.OnFocusGained();
    focused = true;
    lostFocusByScreensaver = false;
    if (fullscreen) {
        // Zero means no size was saved when the focus went, so the mode is left alone. Both are
        // cleared below so that a saved size is used once.
        if (savedGameWidth != 0 && savedGameHeight != 0)
            SetDisplayMode(static_cast<uint32_t>(savedGameWidth), static_cast<uint32_t>(savedGameHeight), desktopBits);
        Show();
        const Graphics* graphics = Graphics::Get();
        // An unusable device is only logged here; no reset is started.
        if (graphics && !graphics->IsDeviceUsable())
            DISPLAY_LOG(util::MSG_COMMENT) << "Device is no longer valid after regaining focus... reset will occur later";
    }
    savedGameWidth = savedGameHeight = 0;
    return true;
}

void WindowHandlerWin32::ApplyOrientation()
{
    DISPLAY_LOG(util::MSG_COMMENT) << "Updating window orientation...";
    // Cleared before the shutdown check, so a pending turn is dropped when the game is closing and
    // no longer holds IsActive at false.
    orientationPending = false;
    const GameApp* app = GameApp::Get();
    if (quitRequested || (app && app->shuttingDown))
        return;
    // In full screen the settings screens would switch the mode again;
    // without them the game goes back to a window of its own size.
    if (fullscreen)
        if (Graphics* graphics = Graphics::Get())
            graphics->settingsFlag = true;
    SetWindowedMode();
}

// Counts down to the next attempt at restoring the desktop mode after sleep or a lock. The attempt
// goes through OnLoseFocus, which does the restoring and so pauses sound and notifies the game
// flow again.
void WindowHandlerWin32::StepRestore(float dt)
{
    restoreTimer -= dt;
    if (restoreTimer > 0.0f)
        return;
    DISPLAY_LOG(util::MSG_COMMENT) << "HasFocus = " << (focused ? 1 : 0);
    ++restoreAttempts;
    DISPLAY_LOG(util::MSG_COMMENT) << "Try to restore resolution after sleep/lock #" << restoreAttempts;
    OnLoseFocus();
    // Retries come on top of the first attempt: counting from zero, a limit of 3 would allow a
    // fourth attempt, after which the restore is given up. IsActive answers false until
    // restorePending clears.
    if (!lastRestoreOk && restoreAttempts <= kRestoreRetries)
        restoreTimer = kRestoreRetryDelay;
    else
        restorePending = false;
}

bool WindowHandlerWin32::IsActive() const
{
    if (orientationPending || inSizeMove || modeSwitching || restorePending)
        return false;
    return WindowHandler::IsActive();
}

void WindowHandlerWin32::GetVisibleArea(float& left, float& top, float& right, float& bottom) const
{
    // Only a negative offset cuts the design. With offsetX at -128 and a design width of 1024,
    // left is 0.125 and right 0.875, as the same amount is lost at both sides.
    left = offsetX < 0 && designWidth > 0 ? static_cast<float>(-offsetX) / static_cast<float>(designWidth) : 0.0f;
    top = offsetY < 0 && designHeight > 0 ? static_cast<float>(-offsetY) / static_cast<float>(designHeight) : 0.0f;
    right = 1.0f - left;
    bottom = 1.0f - top;
}

// Replaces a size that exceeds the screen on either side, and answers whether it did. Sizes that
// fit, and zero or unusable ones, are left untouched.
bool WindowHandlerWin32::FitToScreen(int32_t& width, int32_t& height, int32_t screenWidth, int32_t screenHeight)
{
    if (width <= 0 || height <= 0 || screenWidth == 0 || screenHeight == 0)
        return false;
    if (screenWidth >= width && screenHeight >= height)
        return false;
    width = IsWideAspect(static_cast<float>(width) / static_cast<float>(height)) ? 1024 : 800;
    // The height is capped at 600 and follows a lower screen: 768 lines give 600, 480 lines give
    // 480.
    height = screenHeight > 599 ? 600 : screenHeight;
    return true;
}
