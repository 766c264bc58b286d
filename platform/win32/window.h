#pragma once
// The game window on SDL2: creation with a title and a client size, windowed
// or full screen; placement by outer (frame) rectangle as the Windows-era
// code thinks of it, or by client size; caption and border on or off;
// topmost; shown, hidden, minimised and restored; focus. Always made able to
// carry an OpenGL context, since the drawing device draws into it.
//
// SDL places and sizes the client area; the frame around it is the
// decoration the window manager reports (nothing under the offscreen
// driver). Outer rectangles are client rectangles grown by that frame, so
// arithmetic with the system metrics below comes out right either way.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

class Window {
public:
    static constexpr int32_t kCentred = -0x10000;

    struct Options {
        std::string title;            // UTF-8
        int32_t clientWidth = 1366;
        int32_t clientHeight = 768;
        int32_t x = kCentred, y = kCentred;  // client position on the desktop
        bool fullScreen = false;      // covers the desktop, no frame
        bool captioned = true;        // caption and border in a window
        bool visible = true;
    };

    // Null (with SDL's reason in `error`) when no window can be made.
    static std::unique_ptr<Window> Create(const Options& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Sdl() const { return window_; }
    // SDL's id of the window, which its events carry.
    uint32_t Id() const;

    void SetTitle(const std::string& utf8);
    std::string Title() const;

    // The client area in client coordinates: (0, 0, width, height).
    WindowRect ClientRect() const;
    // The client area's position on the desktop.
    void ClientOrigin(int32_t* x, int32_t* y) const;
    // The outer rectangle on the desktop, frame included.
    WindowRect FrameRect() const;

    // Places the window by its outer rectangle; the client area gets what
    // the frame leaves. False when the window did not take that size (a
    // size limit, or a window that cannot be resized now).
    bool SetFrameRect(int32_t x, int32_t y, int32_t width, int32_t height);
    // Moves the outer rectangle's top-left corner, keeping the size.
    void MoveFrameTo(int32_t x, int32_t y);
    void SetClientSize(int32_t width, int32_t height);

    // Caption and border (in a window); off for full screen.
    void SetCaptioned(bool on);
    bool Captioned() const;
    void SetTopmost(bool on);

    // Full screen covers the whole desktop at its own resolution; the
    // drawing device scales its back buffer to fit.
    bool SetFullScreen(bool on);
    bool FullScreen() const;

    void Show();      // shown and restored from minimised
    void Hide();
    void Minimise();
    void Restore();
    void Activate();  // raised and given the input focus

    bool Visible() const;
    bool Minimised() const;
    bool HasFocus() const;
    // The window is the one the user works in: it has the input focus.
    // Headless drivers (offscreen, dummy) give no window the focus; there a
    // shown window that is not minimised counts as in front, so a game run
    // without a display behaves as one in use.
    bool IsForeground() const;

private:
    Window(SDL_Window* window, bool captioned) : window_(window), captioned_(captioned) {}
    void Frame(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) const;

    SDL_Window* window_;
    bool captioned_;  // kept here: not every SDL driver records the border
    // Where the frame was last asked to stand: a manager places a window
    // being shown by its own rule, and the frame is put there again.
    bool placed_ = false;
    int32_t placedX_ = 0, placedY_ = 0;
};

enum class SystemMetric {
    ScreenWidth,     // the primary display's current mode
    ScreenHeight,
    CaptionHeight,   // frame sizes as the window manager decorates windows
    BorderWidth,
    BorderHeight,
    FrameWidth,
    FrameHeight,
};

// Frame sizes are learnt from the last captioned window shown; 0 before
// one has been, and under drivers without decorations.
int32_t GetSystemMetric(SystemMetric metric);

} // namespace platform
