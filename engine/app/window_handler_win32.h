#pragma once
// The window handler on the platform's window (SDL underneath): the window
// made hidden and centred, one running copy of the game, the message pump
// with its window procedure feeding the input managers, focus tracking,
// display modes with the windowed and full-screen switches, and the
// restores after a session lock or sleep. It answers the renderer's,
// the input managers' and the debug menu's questions about the window
// while it lives.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/app/window_handler.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "platform/win32/window_messages.h"

namespace platform {
class Cursor;
class InstanceLock;
class Window;
} // namespace platform

class WindowHandlerWin32 : public WindowHandler {
public:
    // A cursor loaded from a file, cached under the file name (a failed
    // load keeps a null cursor).
    struct CursorData {
        std::unique_ptr<platform::Cursor> cursor;
        std::string file;
        ~CursorData();
    };

    static constexpr uint32_t kLeftButton = 1u << 0;
    static constexpr uint32_t kRightButton = 1u << 1;
    static constexpr uint32_t kMiddleButton = 1u << 2;
    // Restores of the display mode after an unlock: the first try, the
    // retries after a failure, and how many retries at most.
    static constexpr float kRestoreFirstDelay = 0.1f;
    static constexpr float kRestoreRetryDelay = 0.3f;
    static constexpr int32_t kRestoreRetries = 5;
    // Milliseconds slept per frame in front (at least) and in the background.
    static constexpr uint32_t kActiveSleepMs = 1;
    static constexpr uint32_t kInactiveSleepMs = 100;
    // The refresh rate assumed when the display does not tell its own.
    static constexpr int32_t kAssumedRefreshHz = 60;

    // Seconds a frame in front sleeps once its work and presenting took
    // `elapsed` seconds: what is left of the display's frame period at a
    // refresh rate of `refreshHz` (kAssumedRefreshHz when 0 or less), and
    // never less than kActiveSleepMs. Where presenting waits for the
    // display the frame has already filled its period, and only the short
    // sleep is left. A sleep with no frame `drawn` since the last one is
    // only the short sleep.
    static double FrameRestSeconds(double elapsed, int32_t refreshHz, bool drawn = true);

    // Records the desktop mode (DetectBaseResolution) and installs the
    // handler as the renderer's, the input managers' and the debug menu's
    // view of the window.
    WindowHandlerWin32();
    ~WindowHandlerWin32() override;

    // --- WindowHandler ------------------------------------------------------

    // Claims the one-copy lock first unless ClaimInstance was asked already.
    bool CreateWindow(const std::string& className, const std::string& title, int32_t x, int32_t y, int32_t width,
                      int32_t height) override;
    bool InitGraphics() override;
    bool Destroy() override;
    bool Tick(float dt) override;
    bool ResetDevice() override;
    bool OnGainFocus() override;
    bool OnLoseFocus() override;
    bool Sleep() override;
    void GetFrameSize(int32_t& width, int32_t& height) const override;
    bool FitWindowSize(int32_t& width, int32_t& height) override;
    bool Minimize() override;
    bool Show() override;
    void SetFullscreenMode() override;
    void SetWindowedMode() override;
    std::string GetSystemLanguage() const override;
    std::string GetUserDataFolder() override;
    bool SetCursorFile(const std::string& file) override;
    bool GetCurrentMode(uint32_t& width, uint32_t& height, uint32_t& bits) const override;
    bool SetDisplayMode(uint32_t width, uint32_t height, uint32_t bits) override;
    bool RestoreDisplayMode() override;
    bool DetectBaseResolution() override;
    void GetVisibleArea(float& left, float& top, float& right, float& bottom) const override;
    bool IsActive() const override;
    void SetTitleW(const std::u16string& text) override;
    void SetTitle(const std::string& text) override;
    bool OpenURL(const std::string& address) override;
    bool SetWallpaper(const std::string& image, std::string& displayPath) override;
    void MessageBox(const std::string& caption, const std::string& text) override;

    // --- Added operations, in slot order ---------------------------------------

    virtual bool OnFileDropped(const std::string& /*file*/) { return true; }
    // Whether a window larger than the desktop is shrunk to fit it.
    virtual bool FitsSmallScreen() const { return false; }
    virtual bool FitToScreen(int32_t& width, int32_t& height, int32_t desktopWidth, int32_t desktopHeight);
    virtual bool Close() { return Destroy(); }

    // --- The window procedure and its parts ----------------------------------

    // Handles one message of the game window; true when the message was
    // consumed (the system does nothing further with it).
    bool HandleMessage(const platform::WindowMessage& message);
    // Queues a message for the next pump, after the system's own.
    void PostMessage(const platform::WindowMessage& message);
    // A client pixel as fractions of the design area, with the letterbox
    // borders taken off; outside [0, 1] lies outside the game picture.
    math::Vec2 PixelToGame(int32_t x, int32_t y);
    // Presses and releases of mouse button 0 (left), 1 (right), 2 (middle).
    void SetButton(int32_t button, bool pressed);
    // Releases every held button once (the mouse capture was lost).
    void ReleaseButtons();

    platform::Window* GetWindow() const { return window.get(); }
    // Takes the lock that keeps a second copy of the program of this name
    // from running; false (logged) when another copy holds it. The program
    // asks before it opens its log, which the running copy writes.
    bool ClaimInstance(const std::string& name);

    // --- State ----------------------------------------------------------------

    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::InstanceLock> instanceLock;
    bool lostFocusByScreensaver = false;
    num::NamedSet<CursorData*> cursorCache;
    bool trackingMouseLeave = false;
    bool modeSwitching = false;
    bool lostFocusBeforeLock = false;
    bool restorePending = false;
    bool lastRestoreOk = true;
    float restoreTimer = 0.0f;
    int32_t restoreAttempts = 0;
    int32_t savedGameWidth = 0;
    int32_t savedGameHeight = 0;
    uint32_t capturedButtons = 0;
    bool inSizeMove = false;
    bool orientationPending = false;

private:
    class Views;

    // The player hears once that the user folder cannot be made.
    bool saveFolderReported_ = false;

    void PumpMessages();
    // Focus, orientation and restore work of one frame after the pump.
    void UpdateFocus(float dt);
    // Follows a turned display (WM_SETTINGCHANGE).
    void ApplyOrientation();
    // One step of the display restore after an unlock.
    void StepRestore(float dt);
    void HandleMouseMove(const platform::WindowMessage& message);
    void HandleSysKeyDown(const platform::WindowMessage& message, bool& consumed);
    void HandleSysCommand(const platform::WindowMessage& message, bool& consumed);
    void HandleLeave();
    void HandlePower(uint32_t event);
    void HandleSession(uint32_t event);
    void HandleSizeMove(bool entering);
    // With modeSwitching set: hide the window, reset the device, show it.
    void SwitchMode();

    std::unique_ptr<Views> views_;
    std::deque<platform::WindowMessage> posted_;
    bool instanceClaimed_ = false;
    // When the frame now running began: the end of the last Sleep that
    // slept out the period.
    std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
    // The renderer's finished frames at the last Sleep.
    uint32_t framesAtSleep_ = 0;
};
