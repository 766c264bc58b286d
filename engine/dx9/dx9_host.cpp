/*
 * Answers the renderer's questions about the desktop and the window with default values, and keeps
 * the pointer through which an application can put its own host in place. Current looks that
 * pointer up at each call, so a host passed to Install answers from the next call on.
 */
#include "engine/dx9/dx9_host.h"

#include "engine/dx9/window_resolution.h"
#include "platform/win32/display_modes.h"

namespace {

Dx9Host*& InstalledHost()
{
    static Dx9Host* installed = nullptr;
    return installed;
}

// The desktop of the first display, read once; the design size when no
// display can be read.
const platform::DisplayMode& Desktop()
{
    static const platform::DisplayMode desktop = [] {
        platform::DisplayMode mode;
        // One bad dimension replaces both, so a real width is never paired with the design height.
        if (!platform::DesktopDisplayMode(0, &mode) || mode.width <= 0 || mode.height <= 0) {
            mode.width = Dx9Host::kDesignWidth;
            mode.height = Dx9Host::kDesignHeight;
        }
        return mode;
    }();
    return desktop;
}

} // namespace

uint32_t Dx9Host::DesktopWidth() const
{
    return static_cast<uint32_t>(Desktop().width);
}

uint32_t Dx9Host::DesktopHeight() const
{
    return static_cast<uint32_t>(Desktop().height);
}

bool Dx9Host::DesktopIsWide() const
{
    const uint32_t width = DesktopWidth(), height = DesktopHeight();
    // Height is tested first to keep the division from zero. An 800x480 desktop fails on width
    // alone; 1366x768 goes on to the aspect test.
    return height > 0 && width > 800 && IsWideAspect(static_cast<float>(width) / static_cast<float>(height));
}

bool Dx9Host::WindowIsWide() const
{
    const uint32_t width = RequestedWidth(), height = RequestedHeight();
    return height > 0 && IsWideAspect(static_cast<float>(width) / static_cast<float>(height));
}

bool Dx9Host::StartedInPortrait() const
{
    return DesktopHeight() > DesktopWidth();
}

bool Dx9Host::NowInPortrait() const
{
    return DesktopHeight() > DesktopWidth();
}

Dx9Host& Dx9Host::Current()
{
    static Dx9Host fallback;
    Dx9Host* installed = InstalledHost();
    return installed ? *installed : fallback;
}

void Dx9Host::Install(Dx9Host* host)
{
    InstalledHost() = host;
}
