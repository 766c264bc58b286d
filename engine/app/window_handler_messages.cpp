// The window procedure: mouse and keyboard messages into the input
// managers, the close request, the system keys and commands, sleep and
// session notices, moving and sizing, dropped files, and the mapping of
// client pixels to the design area.
#include "engine/app/window_handler_win32.h"

#include <algorithm>

#include "engine/app/flow_link.h"
#include "engine/app/game_application.h"
#include "engine/audio/audio_vohelper.h"
#include "engine/audio/bass_audio.h"
#include "engine/input/keyboard.h"
#include "engine/input/modifier_keys.h"
#include "engine/input/mouse.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "platform/win32/virtual_keys.h"
#include "platform/win32/window.h"

namespace {

#define HANDLER_LOG(level) LOG_MSG((level), "window_handler_win32")

using platform::WindowMessage;

// Matches the k...Button constants: button 0 gives 1, button 1 gives 2 and button 2 gives 4, so a
// mask of 5 means left and middle are held.
uint32_t ButtonBit(int32_t button) { return 1u << button; }

// A plain function, since the prompt takes a function pointer with a context. The context must be
// the WindowHandlerWin32 pointer itself, because the cast from void* checks nothing. Close is
// virtual, so an override still runs.
void CloseFromPrompt(void* handler) { static_cast<WindowHandlerWin32*>(handler)->Close(); }

} // namespace

bool WindowHandlerWin32::HandleMessage(const WindowMessage& message)
{
    using namespace platform;
    // HandleSysCommand sets this flag when the monitor powers down. Input then calls OnGainFocus
    // before the switch, so the waking key or click is dispatched after the focus work.
    if (lostFocusByScreensaver &&
        (message.message == WM_MOUSEMOVE || message.message == WM_LBUTTONDOWN || message.message == WM_MBUTTONDOWN ||
         message.message == WM_MOUSEWHEEL || message.message == WM_KEYDOWN))
        OnGainFocus();

    input::Keyboard& keyboard = input::Keyboard::Instance();
    const int32_t key = static_cast<int32_t>(message.wParam);
    bool consumed = false;
    switch (message.message) {
    case WM_SIZE: {
        minimised = message.wParam == SIZE_MINIMIZED;
        const int32_t width = SignedLowWord(static_cast<uint64_t>(message.lParam));
        const int32_t height = SignedHighWord(static_cast<uint64_t>(message.lParam));
        // An empty or negative side ends the case here, so the unsigned casts for SetSize below
        // cannot turn a negative number into a huge one.
        if (message.wParam == SIZE_RESTORED || width <= 0 || height <= 0)
            break;
        if (message.wParam == SIZE_MAXIMIZED)
            consumed = true;
        else if (message.wParam != SIZE_MAXSHOW && message.wParam != SIZE_MAXHIDE && Graphics::Get() &&
                 Graphics::Get()->SetSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height)))
            if (GameApp* app = GameApp::Get())
                app->screenSizeChanged.Notify(app);
        break;
    }
    case WM_CLOSE:
        // With a prompt, closing waits for the answer through CloseFromPrompt. If the prompt
        // cannot be shown, the window is destroyed at once, so the request is not lost.
        if (!HasQuitPrompt())
            Close();
        else if (!app::FlowLink::Current().ShowYesNo(GetQuitPromptKey(), "YES_TXT", "NO_TXT", &CloseFromPrompt, this))
            Destroy();
        consumed = true;
        break;
    case WM_SETTINGCHANGE:
        if (message.wParam == kSettingDisplayShape) {
            const bool portrait = platform::GetSystemMetric(platform::SystemMetric::ScreenWidth) <
                                  platform::GetSystemMetric(platform::SystemMetric::ScreenHeight);
            // The setting notice can arrive without a turn, so only a real change counts: 1080 by
            // 1920 is portrait, while a square screen counts as landscape.
            if (portrait != portraitNow) {
                portraitNow = portrait;
                HANDLER_LOG(util::MSG_COMMENT) << "Orientation has changed!!";
                // Only noted here. UpdateFocus applies it after the pump, in a frame where the
                // focus did not change, and ahead of any pending display restore.
                orientationPending = true;
            }
        }
        break;
    case WM_NCMOUSEMOVE:
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE:
        HandleLeave();
        break;
    case WM_KEYDOWN:
        if (focused)
            keyboard.KeyDown(key);
        break;
    case WM_KEYUP:
        if (focused)
            keyboard.KeyUp(key);
        break;
    case WM_CHAR:
        if (focused)
            keyboard.Char(static_cast<uint32_t>(message.wParam));
        break;
    case WM_SYSKEYDOWN:
        HandleSysKeyDown(message, consumed);
        break;
    case WM_SYSKEYUP:
        // F10 arrives as a system key, so its release is forwarded here to pair with the press
        // sent by HandleSysKeyDown.
        if (key == VK_F10 && focused)
            keyboard.KeyUp(VK_F10);
        break;
    case WM_SYSCOMMAND:
        HandleSysCommand(message, consumed);
        break;
    case WM_MOUSEMOVE:
        HandleMouseMove(message);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        SetButton(0, message.message == WM_LBUTTONDOWN);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        SetButton(1, message.message == WM_RBUTTONDOWN);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        SetButton(2, message.message == WM_MBUTTONDOWN);
        break;
    case WM_MOUSEWHEEL:
        // The high word is the signed wheel distance, 120 for one notch forward and -120 for one
        // notch back, so it must be read with its sign.
        input::Mouse::Instance().Wheel(SignedHighWord(message.wParam));
        break;
    // Once the capture is gone the button releases may go to another window, so held buttons are
    // let go here instead of staying down.
    case WM_CAPTURECHANGED:
        ReleaseButtons();
        break;
    case WM_POWERBROADCAST:
        HandlePower(static_cast<uint32_t>(message.wParam));
        break;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
        HandleSizeMove(message.message == WM_ENTERSIZEMOVE);
        break;
    case WM_DROPFILES:
        OnFileDropped(message.text);
        break;
    case WM_WTSSESSION_CHANGE:
        HandleSession(static_cast<uint32_t>(message.wParam));
        break;
    default:
        break;
    }
    return consumed;
}

// Sets consumed to true for the keys it takes and otherwise leaves it alone, so the caller must
// start it at false. The F10 and F4 branches also need focus.
void WindowHandlerWin32::HandleSysKeyDown(const WindowMessage& message, bool& consumed)
{
    using namespace platform;
    const int32_t key = static_cast<int32_t>(message.wParam);
    if (key == VK_MENU && (static_cast<uint64_t>(message.lParam) & kKeyAltHeldBit)) {
        consumed = true;
    } else if (key == VK_RETURN && input::IsAltDown()) {
        if (GameApp* app = GameApp::Get())
            app->ToggleFullscreen();
        consumed = true;
    } else if (key == VK_F10 && focused) {
        input::Keyboard::Instance().KeyDown(VK_F10);
        consumed = true;
    } else if (key == VK_F4 && focused) {
        WindowMessage close;
        close.message = WM_CLOSE;
        // Queued instead of handled on the spot: PumpMessages runs it after the system's events,
        // and it takes the same WM_CLOSE path, quit prompt included.
        PostMessage(close);
        consumed = true;
    }
}

void WindowHandlerWin32::HandleSysCommand(const WindowMessage& message, bool& consumed)
{
    using namespace platform;
    // The low four bits belong to the system.
    const uint64_t command = message.wParam & 0xFFF0u;
    if (command == SC_SCREENSAVE) {
        consumed = true;
    } else if (command == SC_MONITORPOWER) {
        const GameApp* app = GameApp::Get();
        // In full screen the power-down is refused by consuming it. In a window it goes ahead and
        // is treated as a loss of focus.
        if (app && app->fullscreen) {
            consumed = true;
        } else if (focused) {
            HANDLER_LOG(util::MSG_WARNING) << "SCREENSAVER\\SLEEP STARTS. LOST_FOCUS";
            OnLoseFocus();
            focused = false;
            lostFocusByScreensaver = true;
        }
    }
}

void WindowHandlerWin32::HandleLeave()
{
    // Several leave messages can follow one another. Reading the old state first means
    // PointerLeave is sent once per stay inside.
    const bool wasInside = mouseInside;
    mouseInside = false;
    trackingMouseLeave = false;
    if (wasInside)
        input::Mouse::Instance().PointerLeave();
}

void WindowHandlerWin32::HandleMouseMove(const WindowMessage& message)
{
    const bool wasInside = mouseInside;
    mousePixelX = platform::SignedLowWord(static_cast<uint64_t>(message.lParam));
    mousePixelY = platform::SignedHighWord(static_cast<uint64_t>(message.lParam));
    mouseInside = true;

    const math::Vec2 game = PixelToGame(mousePixelX, mousePixelY);
    mouseX = game.x;
    mouseY = game.y;
    // Letterbox borders give fractions outside 0 to 1. An x of -0.06 is held at 0 and the pointer
    // counts as outside, while exactly 1 is still inside.
    if (mouseX < 0.0f || mouseX > 1.0f || mouseY < 0.0f || mouseY > 1.0f) {
        mouseInside = false;
        mouseX = std::clamp(mouseX, 0.0f, 1.0f);
        mouseY = std::clamp(mouseY, 0.0f, 1.0f);
    }
    input::Mouse& mouse = input::Mouse::Instance();
    // The position goes out before the enter or leave notice, and also while outside, so a drag
    // keeps following along the picture's edge.
    mouse.Move(math::Vec2(mouseX, mouseY));
    if (mouseInside && !wasInside)
        mouse.PointerEnter();
    else if (!mouseInside && wasInside)
        mouse.PointerLeave();
    // The platform reports every leave of the window by itself.
    if (mouseInside && !trackingMouseLeave)
        trackingMouseLeave = true;
}

// Divides by the client size, then stretches the part between the borders to 0 to 1. It also
// refreshes clientLeft and clientTop as a side effect.
math::Vec2 WindowHandlerWin32::PixelToGame(int32_t x, int32_t y)
{
    // The client area: the whole desktop in full screen.
    float width = static_cast<float>(windowWidth);
    float height = static_cast<float>(windowHeight);
    if (window) {
        const platform::WindowRect client = window->ClientRect();
        width = static_cast<float>(client.Width());
        height = static_cast<float>(client.Height());
        window->ClientOrigin(&clientLeft, &clientTop);
    }
    // An empty client area would divide by zero. The answer is then the top left corner, which
    // HandleMouseMove counts as inside.
    if (width <= 0.0f || height <= 0.0f)
        return math::Vec2(0.0f, 0.0f);
    float fx = static_cast<float>(x) / width;
    float fy = static_cast<float>(y) / height;
    if (offsetX != 0 || offsetY != 0) {
        const Graphics* graphics = Graphics::Get();
        const float scale = graphics ? graphics->scale : 1.0f;
        // The border as a fraction of the client side, taken off both ends. With width 1000,
        // offsetX 100 and scale 1, mx is 0.1: pixel 100 maps to 0, 500 to 0.5, 900 to 1 and 50 to
        // -0.0625.
        const float mx = static_cast<float>(offsetX) * scale / width;
        const float my = static_cast<float>(offsetY) * scale / height;
        fx = (fx - mx) / (1.0f - 2.0f * mx);
        fy = (fy - my) / (1.0f - 2.0f * my);
    }
    return math::Vec2(fx, fy);
}

void WindowHandlerWin32::SetButton(int32_t button, bool pressed)
{
    // The platform holds the mouse for the window while a button is down,
    // so a drag that leaves the window keeps sending moves until the release.
    if (!window)
        return;
    input::Mouse& mouse = input::Mouse::Instance();
    if (pressed) {
        // The mask remembers what is down, so that ReleaseButtons can send the missing releases if
        // the capture is lost.
        capturedButtons |= ButtonBit(button);
        mouse.ButtonDown(button);
    } else {
        capturedButtons &= ~ButtonBit(button);
        mouse.ButtonUp(button);
    }
}

void WindowHandlerWin32::ReleaseButtons()
{
    // The mask is copied and cleared before any release is sent, so a second call finds nothing
    // held and no button is released twice by it.
    const uint32_t held = capturedButtons;
    capturedButtons = 0;
    if (!window)
        return;
    for (int32_t button = 0; button < input::Mouse::kButtonCount; ++button)
        if (held & ButtonBit(button))
            input::Mouse::Instance().ButtonUp(button);
}

void WindowHandlerWin32::HandlePower(uint32_t event)
{
    if (event == platform::PBT_APMSUSPEND) {
        // While this is set UpdateFocus cannot report focus, even if the window is in front.
        suspended = true;
        if (focused) {
            HANDLER_LOG(util::MSG_WARNING) << "LOST_FOCUS from PBT_APMSUSPEND";
            OnLoseFocus();
            // Cleared by hand so that UpdateFocus does not see a fresh loss and call OnLoseFocus a
            // second time.
            focused = false;
        }
        HANDLER_LOG(util::MSG_WARNING) << "SLEEP MODE START";
    } else if (event == platform::PBT_APMRESUMEAUTOMATIC) {
        // Focus is not given back here: the next UpdateFocus finds the window in front and calls
        // OnGainFocus itself.
        suspended = false;
        HANDLER_LOG(util::MSG_WARNING) << "SLEEP MODE END";
    }
}

void WindowHandlerWin32::HandleSession(uint32_t event)
{
    if (event == platform::WTS_SESSION_LOCK) {
        HANDLER_LOG(util::MSG_WARNING) << "WTS_SESSION_LOCK";
        suspended = true;
        // Must be worked out before focused is cleared below, or every lock in full screen after a
        // failed restore would look like an earlier loss of focus.
        lostFocusBeforeLock = !focused && fullscreen && !lastRestoreOk;
        if (lostFocusBeforeLock)
            HANDLER_LOG(util::MSG_WARNING) << "Lost focus before lock, try to restore resolution later";
        if (focused) {
            HANDLER_LOG(util::MSG_WARNING) << "LOST_FOCUS due to WTS_SESSION_LOCK";
            OnLoseFocus();
            focused = false;
        }
    } else if (event == platform::WTS_SESSION_UNLOCK) {
        suspended = false;
        HANDLER_LOG(util::MSG_WARNING) << "WTS_SESSION_UNLOCK";
        // Arms the restore that UpdateFocus steps through StepRestore. Timer and attempts start
        // afresh, so an earlier unlock leaves no used-up tries behind.
        restoreTimer = kRestoreFirstDelay;
        restorePending = lostFocusBeforeLock;
        restoreAttempts = 0;
        if (restorePending)
            HANDLER_LOG(util::MSG_WARNING) << "Try to restore resolution now";
    }
}

void WindowHandlerWin32::HandleSizeMove(bool entering)
{
    audio::BassAudio& audio = audio::BassAudio::Get();
    if (entering) {
        if (audio::VOHelper* voice = audio::VOHelper::Current())
            voice->SetPaused(true);
        audio.Pause();
        inSizeMove = true;
        HANDLER_LOG(util::MSG_COMMENT) << "Entersizemove started...";
    } else {
        // The flow may want silence, in which case the audio stays paused after the move ends.
        if (app::FlowLink::Current().AllowsAudioResume())
            audio.Resume();
        inSizeMove = false;
        HANDLER_LOG(util::MSG_COMMENT) << "... Entersizemove ended";
    }
}
