/*
 * Adapts one window handler to three interfaces, so that their users need not know the handler's
 * type. The simple getters read the handler's fields at the time of the call and keep no copy, so
 * they follow its messages and focus tracking without being notified.
 */
#pragma once
// What the renderer, the input managers and the debug menu ask of the game
// window, answered from the handler while it lives.
#include "engine/app/window_handler_win32.h"
#include "engine/dd/debug_menu.h"
#include "engine/dx9/dx9_host.h"
#include "engine/input/window_host.h"

class WindowHandlerWin32::Views : public Dx9Host, public input::WindowHost, public dd::DrawingArea {
public:
    explicit Views(WindowHandlerWin32& handler);
    ~Views() override;
    // The constructor registers this object's own address, so a copy would be an object that
    // nobody asks.
    Views(const Views&) = delete;
    Views& operator=(const Views&) = delete;

    // Dx9Host
    uint32_t DesktopWidth() const override { return handler_.desktopWidth; }
    uint32_t DesktopHeight() const override { return handler_.desktopHeight; }
    uint32_t RequestedWidth() const override;
    uint32_t RequestedHeight() const override;
    bool DesktopIsWide() const override { return handler_.wideDesktop; }
    bool WindowIsWide() const override { return handler_.wideDesign; }
    bool StartedInPortrait() const override { return handler_.portraitAtStart; }
    bool NowInPortrait() const override { return handler_.portraitNow; }
    bool WindowActive() const override { return handler_.focused; }
    bool WindowMinimised() const override { return handler_.minimised; }
    bool Idle() const override { return handler_.sleeping; }
    bool DesktopModeChanged() const override { return handler_.displayModeChanged; }
    void SetDesktopModeChanged(bool changed) override { handler_.displayModeChanged = changed; }
    void AddVersionTag(int32_t tag) override;
    int32_t FixedWidth() const override;
    int32_t FixedHeight() const override;
    void FitPicture() override;
    // Destroy hides the window and asks to quit, but keeps the window object, on which the
    // renderer's context still lives.
    void DestroyWindow() override { handler_.Destroy(); }

    // input::WindowHost
    bool HasFocus() const override { return handler_.focused; }
    bool IsIdle() const override { return handler_.sleeping; }
    math::Vec2 PixelToGame(int x, int y) const override { return handler_.PixelToGame(x, y); }

    // dd::DrawingArea
    dd::MenuRect GetDrawingArea() const override;

private:
    // Not owned. The handler owns this object through views_ and resets it first in its
    // destructor, so the reference stays valid.
    WindowHandlerWin32& handler_;
};
