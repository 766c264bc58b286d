#pragma once
// What the Direct3D 9 renderer asks of the application: the window
// handler's sizes and flags, the configuration's fixed full-screen size,
// version tags, fitting the picture after a size change, and ending the
// game when the device is gone for good. The application installs its own
// host; until it does, the renderer uses this default, which answers from
// the desktop and the design size and does nothing when told something.
#include <cstdint>

class Dx9Host {
public:
    static constexpr uint32_t kDesignWidth = 1366;
    static constexpr uint32_t kDesignHeight = 768;

    virtual ~Dx9Host() = default;

    // The desktop in pixels, as detected at start.
    virtual uint32_t DesktopWidth() const;
    virtual uint32_t DesktopHeight() const;
    // The window (design) size asked for.
    virtual uint32_t RequestedWidth() const { return kDesignWidth; }
    virtual uint32_t RequestedHeight() const { return kDesignHeight; }
    // The desktop is wide: a wide aspect and more than 800 pixels across.
    virtual bool DesktopIsWide() const;
    // The requested window size has a wide aspect.
    virtual bool WindowIsWide() const;
    virtual bool StartedInPortrait() const;
    virtual bool NowInPortrait() const;
    // The game window has the focus; it is minimised.
    virtual bool WindowActive() const { return true; }
    virtual bool WindowMinimised() const { return false; }
    // The handler sleeps in the background (no focus, asked to pause).
    virtual bool Idle() const { return false; }
    // Set by the wide-resolution choice; the handler reads it when it
    // gives the desktop its resolution back.
    virtual bool DesktopModeChanged() const { return desktopModeChanged_; }
    virtual void SetDesktopModeChanged(bool changed) { desktopModeChanged_ = changed; }

    // Adds an interface variant tag to the application (3: weak card).
    virtual void AddVersionTag(int32_t /*tag*/) {}
    // The configuration's FixedWidth and FixedHeight; 0 when not set.
    virtual int32_t FixedWidth() const { return 0; }
    virtual int32_t FixedHeight() const { return 0; }
    // Recomputes the border offsets after the renderer changed its size.
    virtual void FitPicture() {}
    // The device could not be recreated: the game window goes, which ends
    // the game.
    virtual void DestroyWindow() {}

    // The installed host, else the default.
    static Dx9Host& Current();
    // Not owned; null goes back to the default.
    static void Install(Dx9Host* host);

private:
    bool desktopModeChanged_ = false;
};
