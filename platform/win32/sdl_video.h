#pragma once
// SDL's video subsystem, shared by the window, the display-mode queries and
// the drawing device. It is started by the first of them that needs it and
// stays up until the process ends: with some drivers (X11 in this SDL) a
// start that follows a stop fails, and windows come and go, in the game and
// in its tests.
#include <string>

namespace platform {

// True when the video subsystem is up (started now or earlier). Starting it
// asks for windows with a 24-bit depth and 8-bit stencil buffer, and gives a
// software rasteriser a few helper threads unless the environment names a
// count.
bool StartVideo();

// SDL's last error text, for logs.
std::string VideoError();

// True when a real display can show windows: SDL's video driver (running or
// requested through SDL_VIDEODRIVER) is not "offscreen" or "dummy", and a
// display server is named in the environment.
bool HasVisibleDisplay();

} // namespace platform
