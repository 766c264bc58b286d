#pragma once
// The decoration a window manager puts round a window, and whether it can
// show a window full screen. SDL reports the frame where the manager
// publishes its sizes; managers that do not (twm and other X11 managers
// without the extended hints) still reparent the window into a frame of
// their own, which is measured from the window tree.
#include <cstdint>

struct SDL_Window;

namespace platform {

struct FrameSizes {
    int32_t top = 0, left = 0, bottom = 0, right = 0;
};

// What SDL adds to a requested position for the frame: the sizes it knows,
// all 0 when the manager does not tell it.
FrameSizes SdlFrame(SDL_Window* window);

// The frame as it stands on the screen round a shown window: SDL's report,
// else the X11 frame window's edges; all 0 without decorations.
FrameSizes MeasureFrame(SDL_Window* window);

// Where the client area stands on the screen now, as the display server
// has it (X11), else as SDL last heard.
void ServerClientOrigin(SDL_Window* window, int32_t* x, int32_t* y);

// False on an X11 display whose window manager does not announce full-screen
// windows (twm and other managers without the extended hints, or no
// manager at all): there a window asked to cover the screen keeps its frame
// and its place. True under every other video driver.
bool ManagerDoesFullScreen();

} // namespace platform
