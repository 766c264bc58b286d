#include "platform/win32/display_modes.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/win32/sdl_video.h"

namespace platform {

namespace {

DisplayMode FromSdl(const SDL_DisplayMode& m)
{
    DisplayMode d;
    d.width = m.w;
    d.height = m.h;
    d.bitsPerPixel = static_cast<int32_t>(SDL_BITSPERPIXEL(m.format));
    // 24-bit colour in 32-bit pixels is what the desktop calls 32-bit; a
    // driver that names no format runs the usual 32-bit desktop.
    if ((d.bitsPerPixel == 24 && SDL_BYTESPERPIXEL(m.format) == 4) || m.format == SDL_PIXELFORMAT_UNKNOWN)
        d.bitsPerPixel = 32;
    d.refreshRate = m.refresh_rate;
    d.sixteenBitRgb565 = m.format == SDL_PIXELFORMAT_RGB565 || m.format == SDL_PIXELFORMAT_BGR565;
    return d;
}

} // namespace

int32_t DisplayCount()
{
    return StartVideo() ? SDL_GetNumVideoDisplays() : 0;
}

const char* DisplayName(int32_t display)
{
    const char* name = StartVideo() ? SDL_GetDisplayName(display) : nullptr;
    return name ? name : "";
}

bool DesktopDisplayMode(int32_t display, DisplayMode* out)
{
    SDL_DisplayMode m;
    if (!StartVideo() || SDL_GetDesktopDisplayMode(display, &m) != 0)
        return false;
    *out = FromSdl(m);
    return true;
}

std::vector<DisplayMode> ListDisplayModes(int32_t display)
{
    std::vector<DisplayMode> modes;
    if (!StartVideo())
        return modes;
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) == 0 && m.w > 0 && m.h > 0)
            modes.push_back(FromSdl(m));
    }
    // Drivers without a mode list (the offscreen one) still run the desktop's.
    DisplayMode desktop;
    if (modes.empty() && DesktopDisplayMode(display, &desktop))
        modes.push_back(desktop);
    return modes;
}

bool PanelSpace(int32_t display, int32_t* width, int32_t* height)
{
    *width = *height = 0;
    SDL_Rect whole, usable;
    if (!StartVideo() || SDL_GetDisplayBounds(display, &whole) != 0 ||
        SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return false;
    *width = std::max(whole.w - usable.w, 0);
    *height = std::max(whole.h - usable.h, 0);
    return true;
}

bool ShrinkToFit(int32_t& width, int32_t& height, int32_t areaWidth, int32_t areaHeight)
{
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return false;
    if (width <= areaWidth && height <= areaHeight)
        return false;
    // The side that runs out first sets the scale; the other follows it,
    // rounded down, so that neither leaves the area.
    const int64_t w = width, h = height;
    if (w * areaHeight > h * areaWidth) {
        height = static_cast<int32_t>(std::max<int64_t>(h * areaWidth / w, 1));
        width = areaWidth;
    } else {
        width = static_cast<int32_t>(std::max<int64_t>(w * areaHeight / h, 1));
        height = areaHeight;
    }
    return true;
}

} // namespace platform
