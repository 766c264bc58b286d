#include "platform/win32/sdl_video.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

namespace {

// Mesa's software rasteriser starts one helper thread per core and wakes
// every one of them for each frame it draws, however little of the picture
// changed. The drawing device draws again only what changed since the last
// frame: a few small parts, which a few threads draw as fast as many, and
// each thread woken and parked again costs more than its share of such a
// picture. At most this many, never more than the cores; a count the user
// sets is left as it is.
constexpr const char* kRasteriserThreadsVariable = "LP_NUM_THREADS";
constexpr unsigned kRasteriserThreads = 4;

void LimitRasteriserThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores == 0 || std::getenv(kRasteriserThreadsVariable))
        return;
    setenv(kRasteriserThreadsVariable, std::to_string(std::min(cores, kRasteriserThreads)).c_str(), 0);
}

} // namespace

bool StartVideo()
{
    static std::mutex lock;
    std::lock_guard<std::mutex> hold(lock);
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Before any GL window: the driver reads the count once, as it starts.
    LimitRasteriserThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Windows get a depth-stencil buffer, so that the drawing device can
    // draw straight into them (its back buffer asks for 24-bit depth and
    // 8-bit stencil).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    return true;
}

std::string VideoError() { return SDL_GetError(); }

bool HasVisibleDisplay()
{
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!driver)
        driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
        return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace platform
