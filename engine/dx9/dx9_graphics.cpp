// The renderer's instance, its queries and the full-screen size choice.
#include "engine/dx9/dx9_graphics.h"

#include <memory>
#include <utility>

#include "engine/dx9/dx9_cache_pool.h"
#include "engine/dx9/dx9_device_math.h"
#include "engine/dx9/dx9_host.h"
#include "engine/dx9/dx9_surface.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/report.h"

namespace {

// Problems the device finds on its own go into the engine's log.
void ReportToLog(d3d9::Severity severity, const char* text)
{
    // Anything that is not an error is logged as a warning.
    LOG_MSG(severity == d3d9::Severity::Error ? util::MSG_ERROR : util::MSG_WARNING, "dx9_graphics")
        << "D3D9: " << text;
}

} // namespace

void Dx9Graphics::CreateInstance()
{
    // A second call changes nothing, so an existing renderer and its device stay in use.
    if (Get())
        return;
    SetInstance(new Dx9Graphics());
    DX9Surface::RegisterFormats();
}

void Dx9Graphics::DestroyInstance()
{
    delete Get(); // the destructor clears the instance
}

const char* Dx9Graphics::ErrorName(d3d9::Result result)
{
    const char* name = d3d9::ResultName(result);
    // Covers both a null and an empty name, so callers can stream the result without a check.
    return name && *name ? name : "no error";
}

Dx9Graphics::Dx9Graphics()
{
    d3d9::SetReportSink(ReportToLog);
    // The cache arrays have no initial values of their own, so they must be filled before the
    // first state is set; a chance match could otherwise keep a state from reaching the device.
    ResetStateCaches();
    // No idle expiry, larger images allowed, freed images keep their
    // device objects.
    imageCachePool = std::make_unique<DX9CachePool>(-1.0f, 0, true, false);
}

Dx9Graphics::~Dx9Graphics()
{
    // Released in the reverse order of creation: the buffers belong to the device, and the device
    // was made from the Direct3D object.
    FreeBufferPools();
    device.Reset();
    d3d.Reset();
}

void Dx9Graphics::ResetStateCaches()
{
    for (uint32_t& value : renderStateCache)
        value = kNoRenderState;
    for (auto& stage : stageStateCache)
        for (uint32_t& value : stage)
            value = kNoStageValue;
}

void* Dx9Graphics::GetDevice() const
{
    return device.Get();
}

void Dx9Graphics::InitSurfaces()
{
    DX9Surface::RegisterFormats();
}

bool Dx9Graphics::CanRender() const
{
    if (IsDeviceLost())
        return false;
    // A window may be drawn while inactive or minimised; the two host checks apply to full screen
    // only.
    if (windowed)
        return true;
    const Dx9Host& host = Dx9Host::Current();
    return host.WindowActive() && !host.WindowMinimised();
}

bool Dx9Graphics::GetTextureMemory(uint32_t& amount, bool inMegabytes)
{
    if (!device)
        return false;
    const uint32_t bytes = device->GetAvailableTextureMem();
    // Without a device the amount keeps the caller's value, but a device reporting zero bytes
    // still writes it before the answer is false. In megabytes, 100 MB is given as 112.
    amount = inMegabytes ? Dx9TextureMegabytes(bytes) : bytes;
    return bytes != 0;
}

bool Dx9Graphics::UseLargeTextures()
{
    // The desktop is measured on the first call only, and later size changes do not alter the
    // answer. Both sides count: 1280 x 1024 allows large textures, 1920 x 900 does not. The
    // disabling switch is read afresh each time.
    if (!largeTexturesAllowed_) {
        const Dx9Host& host = Dx9Host::Current();
        largeTexturesAllowed_ = host.DesktopWidth() >= 1024 && host.DesktopHeight() >= 1024;
    }
    return *largeTexturesAllowed_ && !largeTexturesDisabled;
}

namespace {

// The chooser's size when it suits the desktop shape asked for, else the desktop.
void ChooseFullScreenSize(const Dx9Graphics& graphics, bool wideDesktop, uint32_t& width, uint32_t& height)
{
    const Dx9Host& host = Dx9Host::Current();
    // The desktop size is the fallback, set first so that each early exit leaves a usable pair.
    width = host.DesktopWidth();
    height = host.DesktopHeight();
    if (graphics.useNativeResolution)
        return;
    // An exact mode needs all three values and takes precedence over the chooser, whatever desktop
    // shape was asked for.
    if (graphics.exactModeWidth != 0 && graphics.exactModeHeight != 0 && graphics.exactModeBits != 0) {
        width = graphics.exactModeWidth;
        height = graphics.exactModeHeight;
        return;
    }
    const WindowResolution& chooser = graphics.use16BitColour ? graphics.resolution16 : graphics.resolution32;
    // The chooser writes into its own pair, so the desktop size survives when it has nothing to
    // offer.
    uint32_t chosenWidth = 0, chosenHeight = 0;
    if (chooser.nativeWide == wideDesktop && chooser.Get(chosenWidth, chosenHeight)) {
        width = chosenWidth;
        height = chosenHeight;
    }
}

// The swap depends on the change since start-up, not on the present orientation: started in
// landscape and now in portrait, 1920 x 1080 becomes 1080 x 1920, while a program started in
// portrait and still there keeps its size.
void SwapWhenTurned(uint32_t& width, uint32_t& height)
{
    const Dx9Host& host = Dx9Host::Current();
    if (host.StartedInPortrait() == host.NowInPortrait())
        return;
    LOG_MSG(util::MSG_COMMENT, "dx9_graphics") << "Orientation changed from original startup orientation";
    std::swap(width, height);
}

} // namespace

void Dx9Graphics::SelectWideResolution(uint32_t& width, uint32_t& height, bool forBackBuffer)
{
    // Only the widescreen choice tells the host that the desktop mode changed; the 4:3 one leaves
    // that flag alone.
    Dx9Host::Current().SetDesktopModeChanged(true);
    ChooseFullScreenSize(*this, true, width, height);
    SwapWhenTurned(width, height);
    LOG_MSG(util::MSG_COMMENT, "dx9_graphics")
        << (forBackBuffer ? "Selecting widescreen res for backbuffer: " : "Selecting widescreen res for display   : ")
        << width << " x " << height;
}

// Both sizes are pure results: the values passed in are overwritten without being read. The last
// argument affects only the log text.
void Dx9Graphics::Select4x3Resolution(uint32_t& width, uint32_t& height, bool forBackBuffer)
{
    ChooseFullScreenSize(*this, false, width, height);
    SwapWhenTurned(width, height);
    LOG_MSG(util::MSG_COMMENT, "dx9_graphics")
        << (forBackBuffer ? "Selecting 4:3 res for backbuffer: " : "Selecting 4:3 res for display   : ") << width
        << " x " << height;
}
