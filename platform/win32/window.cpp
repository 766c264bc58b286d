#include "platform/win32/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/win32/file_dialog.h"
#include "platform/win32/sdl_video.h"
#include "platform/win32/window_frame.h"

namespace platform {

namespace {

// The frame of captioned windows, as last reported by the window manager:
// top, left, bottom, right.
std::atomic<int32_t> g_frame[4] = {0, 0, 0, 0};

void LearnFrame(SDL_Window* window)
{
    const FrameSizes frame = MeasureFrame(window);
    g_frame[0] = frame.top;
    g_frame[1] = frame.left;
    g_frame[2] = frame.bottom;
    g_frame[3] = frame.right;
}

int PositionOrCentred(int32_t v)
{
    return v == Window::kCentred ? SDL_WINDOWPOS_CENTERED : v;
}

} // namespace

std::unique_ptr<Window> Window::Create(const Options& options, std::string* error)
{
    if (!StartVideo()) {
        if (error)
            *error = VideoError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.visible)
        flags |= SDL_WINDOW_HIDDEN;
    if (options.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    else if (!options.captioned)
        flags |= SDL_WINDOW_BORDERLESS;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), PositionOrCentred(options.x),
                                     PositionOrCentred(options.y), options.clientWidth, options.clientHeight, flags);
    if (!w) {
        if (error)
            *error = VideoError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(w, options.captioned));
    // The editors' file dialogs open over the window.
    SetFileDialog(&DesktopFileDialog());
    if (options.visible && options.captioned && !options.fullScreen)
        LearnFrame(w);
    return window;
}

Window::~Window() { SDL_DestroyWindow(window_); }

uint32_t Window::Id() const { return SDL_GetWindowID(window_); }

void Window::SetTitle(const std::string& utf8) { SDL_SetWindowTitle(window_, utf8.c_str()); }

std::string Window::Title() const { return SDL_GetWindowTitle(window_); }

WindowRect Window::ClientRect() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {0, 0, w, h};
}

void Window::ClientOrigin(int32_t* x, int32_t* y) const
{
    int cx = 0, cy = 0;
    SDL_GetWindowPosition(window_, &cx, &cy);
    *x = cx;
    *y = cy;
}

void Window::Frame(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) const
{
    FrameSizes frame;
    // A hidden window has no frame yet: it gets the one the manager gave the
    // last window shown.
    if (Captioned() && !FullScreen())
        frame = Visible() ? MeasureFrame(window_) : FrameSizes{g_frame[0], g_frame[1], g_frame[2], g_frame[3]};
    *left = frame.left;
    *top = frame.top;
    *right = frame.right;
    *bottom = frame.bottom;
}

WindowRect Window::FrameRect() const
{
    int32_t x, y, l, t, r, b;
    ClientOrigin(&x, &y);
    Frame(&l, &t, &r, &b);
    const WindowRect client = ClientRect();
    return {x - l, y - t, x + client.right + r, y + client.bottom + b};
}

bool Window::SetFrameRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    int32_t l, t, r, b;
    Frame(&l, &t, &r, &b);
    const int32_t cw = std::max(width - l - r, 1), ch = std::max(height - t - b, 1);
    SDL_SetWindowSize(window_, cw, ch);
    MoveFrameTo(x, y);
    int32_t w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w == cw && h == ch;
}

// SDL moves the client area by the frame it knows of; where the manager
// does not tell it, the manager takes the position for its frame's (twm:
// for the inside of its border). The outcome is watched as the display
// server has it and, when it is off, corrected once by the difference.
void Window::MoveFrameTo(int32_t x, int32_t y)
{
    placed_ = true;
    placedX_ = x;
    placedY_ = y;
    const FrameSizes known = SdlFrame(window_);
    const int32_t askedX = x + known.left, askedY = y + known.top;
    const bool watched = Visible() && Captioned() && !FullScreen();
    const FrameSizes frame = watched ? MeasureFrame(window_) : FrameSizes{};
    // The frame's corner as the server has it.
    auto corner = [&] {
        int32_t cx = 0, cy = 0;
        ServerClientOrigin(window_, &cx, &cy);
        return std::make_pair(cx - frame.left, cy - frame.top);
    };
    // Waits, a bounded while, for the manager to carry out a move: until
    // the corner is the target or has left where it stood.
    auto settle = [&](std::pair<int32_t, int32_t> from) {
        constexpr uint32_t kMoveWaitMs = 1000, kPollMs = 10;
        std::pair<int32_t, int32_t> now = corner();
        for (uint32_t waited = 0; waited < kMoveWaitMs && now == from && now != std::make_pair(x, y);
             waited += kPollMs) {
            SDL_Delay(kPollMs);
            now = corner();
        }
        return now;
    };
    const std::pair<int32_t, int32_t> before = watched ? corner() : std::make_pair(0, 0);
    SDL_SetWindowPosition(window_, askedX, askedY);
    if (!watched)
        return;
    const std::pair<int32_t, int32_t> placed = settle(before);
    if (placed == std::make_pair(x, y))
        return;
    SDL_SetWindowPosition(window_, askedX + x - placed.first, askedY + y - placed.second);
    settle(placed);
}

void Window::SetClientSize(int32_t width, int32_t height) { SDL_SetWindowSize(window_, width, height); }

void Window::SetCaptioned(bool on)
{
    captioned_ = on;
    SDL_SetWindowBordered(window_, on ? SDL_TRUE : SDL_FALSE);
    if (on && Visible())
        LearnFrame(window_);
}

bool Window::Captioned() const { return captioned_; }

void Window::SetTopmost(bool on) { SDL_SetWindowAlwaysOnTop(window_, on ? SDL_TRUE : SDL_FALSE); }

bool Window::SetFullScreen(bool on)
{
    if (FullScreen() == on)
        return true;
    return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool Window::FullScreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void Window::Show()
{
    const bool wasHidden = !Visible();
    SDL_ShowWindow(window_);
    if (Minimised())
        SDL_RestoreWindow(window_);
    if (!Captioned() || FullScreen())
        return;
    LearnFrame(window_);
    if (wasHidden && placed_)
        MoveFrameTo(placedX_, placedY_);
}

void Window::Hide() { SDL_HideWindow(window_); }
void Window::Minimise() { SDL_MinimizeWindow(window_); }
void Window::Restore() { SDL_RestoreWindow(window_); }
void Window::Activate() { SDL_RaiseWindow(window_); }

bool Window::Visible() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN; }
bool Window::Minimised() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }
bool Window::HasFocus() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS; }

bool Window::IsForeground() const
{
    if (!HasVisibleDisplay())
        return Visible() && !Minimised();
    return HasFocus();
}

int32_t GetSystemMetric(SystemMetric metric)
{
    switch (metric) {
    case SystemMetric::ScreenWidth:
    case SystemMetric::ScreenHeight: {
        SDL_DisplayMode mode;
        if (!StartVideo() || SDL_GetCurrentDisplayMode(0, &mode) != 0)
            return 0;
        return metric == SystemMetric::ScreenWidth ? mode.w : mode.h;
    }
    // Windows-style frames: the caption on top, a border all round.
    case SystemMetric::CaptionHeight: return g_frame[0] > g_frame[2] ? g_frame[0] - g_frame[2] : 0;
    case SystemMetric::BorderWidth: return g_frame[1];
    case SystemMetric::BorderHeight: return g_frame[2];
    case SystemMetric::FrameWidth:
    case SystemMetric::FrameHeight: return 0;
    }
    return 0;
}

} // namespace platform
