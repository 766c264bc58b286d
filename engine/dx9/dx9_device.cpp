// The device's life: present parameters, window placement, creation with
// fallbacks, the first frame, loss, reset, recreation, presenting and
// shut-down.
#include <utility>

#include "engine/dx9/dx9_device_math.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_host.h"
#include "engine/dx9/dx9_video_hooks.h"
#include "engine/res/res_man.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/win32/sys_thread.h"
#include "platform/win32/window.h"

namespace {

#define DEVICE_LOG(level) LOG_MSG((level), "dx9_graphics")

constexpr int32_t kWeakCardVersionTag = 3;
constexpr int kFirstFrameResets = 11;
// The third call of ResetDevice in a row that finds the device still lost stops waiting and may
// try a reset anyway.
constexpr uint32_t kCooperativeRetries = 3;
constexpr uint32_t kFailedResetsBeforeRecreate = 3;
constexpr uint32_t kReservedTargets = 2;
constexpr uint32_t kReservedTargetSize = 1024;

// Blocks the calling thread for a moment, so that repeated attempts on a failing device do not
// spin.
void Pause()
{
    platform::SleepMilliseconds(Dx9Graphics::kRetryPauseMs);
}

} // namespace

// Fills presentParams for the next creation or reset from the colour depth, vsync and mode list of
// the renderer. If the desktop's display mode cannot be read, it returns early, and presentParams
// and windowed keep their earlier values.
void Dx9Graphics::BuildPresentParams(uint32_t width, uint32_t height, bool fullScreen)
{
    const d3d9::Result result = d3d->GetAdapterDisplayMode(0, &desktopMode);
    if (d3d9::Failed(result)) {
        DEVICE_LOG(util::MSG_WARNING) << "Failed to get adapter display mode [" << ErrorName(result) << "]";
        return;
    }
    windowed = !fullScreen;
    d3d9::PresentParameters p;
    p.backBufferWidth = width;
    p.backBufferHeight = height;
    p.backBufferFormat = use16BitColour ? d3d9::Format::R5G6B5 : d3d9::Format::X8R8G8B8;
    p.backBufferCount = 1;
    p.swapEffect = d3d9::SwapEffect::Discard;
    p.deviceWindow = window;
    // A depth-stencil buffer, so that stencilled drawing masks for real.
    p.enableAutoDepthStencil = true;
    p.autoDepthStencilFormat = d3d9::Format::D24S8;
    p.flags = 0;
    p.presentationInterval = vsync ? d3d9::PresentInterval::One : d3d9::PresentInterval::Immediate;
    if (windowed) {
        DEVICE_LOG(util::MSG_COMMENT) << "Building presentation params for windowed mode";
        p.windowed = true;
        // Direct3D 9 requires a refresh rate of 0 for a windowed swap chain.
        p.fullScreenRefreshRate = 0;
        presentParams = p;
        return;
    }
    DEVICE_LOG(util::MSG_COMMENT) << "Building presentation params for fullscreen window";
    p.windowed = false;
    p.fullScreenRefreshRate = Dx9FullScreenRefreshRate(modes, width, height, use16BitColour);
    presentParams = p;
    // A failed check is only logged. The parameters are stored by now, and the creation or reset
    // that uses them gives the real answer.
    const d3d9::Result check =
        d3d->CheckDeviceFormat(adapter, d3d9::DeviceType::Hardware, p.backBufferFormat, d3d9::kUsageRenderTarget,
                               d3d9::ResourceType::Surface, p.backBufferFormat);
    if (d3d9::Failed(check)) {
        DEVICE_LOG(util::MSG_FATAL) << "Error testing device format for fullscreen!";
        DEVICE_LOG(util::MSG_FATAL) << "DX Error: " << ErrorName(check);
    }
}

// Gives the window its style, place and size for either mode. Fullscreen puts a topmost window
// without a caption at 0, 0; windowed mode works outwards from the wanted client size to the
// frame, then corrects the result.
void Dx9Graphics::SetupWindow(uint32_t width, uint32_t height, bool fullScreen, bool initializingWindow)
{
    if (!window) {
        DEVICE_LOG(util::MSG_ERROR) << "Unable to set up the window: the renderer has none";
        return;
    }
    Dx9Host& host = Dx9Host::Current();
    // A reset that happens while another window is in use must not pull the focus over, so the
    // window is then shown but not activated.
    const bool quietly = !initializingWindow && !host.WindowActive();
    if (fullScreen) {
        DEVICE_LOG(util::MSG_COMMENT) << "Setting up fullscreen parameters";
        uint32_t w = 0, h = 0;
        if (exactModeWidth != 0 && exactModeHeight != 0) {
            w = exactModeWidth;
            h = exactModeHeight;
            // The exact mode size holds for the orientation at start. Once the screen has turned,
            // 1920 x 1080 has to become 1080 x 1920.
            if (host.StartedInPortrait() != host.NowInPortrait()) {
                DEVICE_LOG(util::MSG_COMMENT) << "Orientation changed, swapping native resolution";
                std::swap(w, h);
            }
            // The desktop may run this mode already: nothing to switch, but
            // the window, made hidden, is still placed over it and shown.
            if (host.DesktopIsWide())
                host.SetDesktopModeChanged(w == host.DesktopWidth() && h == host.DesktopHeight());
            DEVICE_LOG(util::MSG_COMMENT) << "Detected and using native fullscreen " << w << " x " << h << " res";
        } else if (host.DesktopIsWide() && !host.DesktopModeChanged()) {
            SelectWideResolution(w, h, false);
        } else if (!host.DesktopIsWide() && host.WindowIsWide()) {
            Select4x3Resolution(w, h, false);
        } else {
            w = host.RequestedWidth();
            h = host.RequestedHeight();
            DEVICE_LOG(util::MSG_COMMENT) << "No special-case fullscreen logic; using requested " << w << " x " << h
                                          << " res directly";
        }
        // Kept for the log below, which prints the size finally used with the chosen one in
        // brackets; a 0 there tells that no mode was found.
        const uint32_t chosenWidth = w, chosenHeight = h;
        const int32_t screenWidth = platform::GetSystemMetric(platform::SystemMetric::ScreenWidth);
        const int32_t screenHeight = platform::GetSystemMetric(platform::SystemMetric::ScreenHeight);
        // One missing dimension is enough to drop both, so that a chosen width is not combined
        // with the screen's height.
        if (w != 0 && h != 0) {
            DEVICE_LOG(util::MSG_COMMENT) << "Setting up fullscreen window: " << w << " x " << h;
        } else {
            w = static_cast<uint32_t>(screenWidth);
            h = static_cast<uint32_t>(screenHeight);
            DEVICE_LOG(util::MSG_WARNING) << "Failed to set up fullscreen parameters... revert to current screen res "
                                          << w << " x " << h << " !!!";
        }
        // Marks the windowed position as unset. The next switch to windowed mode then centres the
        // window instead of leaving it in the fullscreen corner.
        windowX = windowY = -1;
        window->SetCaptioned(false);
        window->SetTopmost(true);
        window->SetFrameRect(0, 0, static_cast<int32_t>(w), static_cast<int32_t>(h));
        window->Show();
        if (!quietly)
            window->Activate();
        DEVICE_LOG(util::MSG_COMMENT) << "After setting up fullscreen info:";
        DEVICE_LOG(util::MSG_COMMENT) << "\tWidth:       " << w << " (" << chosenWidth << ")";
        DEVICE_LOG(util::MSG_COMMENT) << "\tHeight:      " << h << " (" << chosenHeight << ")";
        DEVICE_LOG(util::MSG_COMMENT) << "\tPx Offset X: " << BorderX;
        DEVICE_LOG(util::MSG_COMMENT) << "\tPx Offset Y: " << BorderY;
        DEVICE_LOG(util::MSG_COMMENT) << "\tScr Width:   " << screenWidth;
        DEVICE_LOG(util::MSG_COMMENT) << "\tScr Height:  " << screenHeight;
        return;
    }

    DEVICE_LOG(util::MSG_COMMENT) << "Setting up windowed parameters";
    using platform::SystemMetric;
    const int32_t caption = platform::GetSystemMetric(SystemMetric::CaptionHeight);
    const int32_t borderWidth = platform::GetSystemMetric(SystemMetric::BorderWidth);
    const int32_t borderHeight = platform::GetSystemMetric(SystemMetric::BorderHeight);
    const int32_t frameWidth = platform::GetSystemMetric(SystemMetric::FrameWidth);
    const int32_t frameHeight = platform::GetSystemMetric(SystemMetric::FrameHeight);
    const int32_t desktopWidth = platform::GetSystemMetric(SystemMetric::ScreenWidth);
    const int32_t desktopHeight = platform::GetSystemMetric(SystemMetric::ScreenHeight);
    window->SetCaptioned(true);
    if (!window->Captioned())
        DEVICE_LOG(util::MSG_ERROR) << "Unable to setup draw style : !";
    // For a client area of 1024 x 768 with a border of 1, a frame of 3 and a caption of 20, the
    // outer size is 1032 x 796: both sides add border and frame, and the caption counts once.
    const int32_t outerWidth = static_cast<int32_t>(width) + 2 * (borderWidth + frameWidth);
    const int32_t outerHeight = static_cast<int32_t>(height) + caption + 2 * (frameHeight + borderHeight);
    // An unset position centres the window: 1032 x 796 on a 1920 x 1080 desktop goes to 444, 142.
    // Otherwise the window stays where it is now, so a reset does not undo a move by the user.
    if (windowX < 0 || windowY < 0) {
        windowX = (desktopWidth - outerWidth) / 2;
        windowY = (desktopHeight - outerHeight) / 2;
    } else {
        const platform::WindowRect frame = window->FrameRect();
        windowX = frame.left;
        windowY = frame.top;
    }
    window->SetTopmost(false);
    if (!window->SetFrameRect(windowX, windowY, outerWidth, outerHeight)) {
        const platform::WindowRect frame = window->FrameRect();
        DEVICE_LOG(util::MSG_ERROR) << "Unable to setup window position :" << " the window is " << frame.Width()
                                    << " x " << frame.Height() << " instead of " << outerWidth << " x " << outerHeight;
    }
    // The frame the window manager draws may differ from the metrics:
    // make the client area exactly the size asked for.
    const platform::WindowRect client = window->ClientRect();
    if (client.Width() != static_cast<int32_t>(width) || client.Height() != static_cast<int32_t>(height))
        window->SetClientSize(static_cast<int32_t>(width), static_cast<int32_t>(height));
    const platform::WindowRect resized = window->ClientRect();
    if (resized.Width() != static_cast<int32_t>(width) || resized.Height() != static_cast<int32_t>(height))
        DEVICE_LOG(util::MSG_ERROR) << "Unable to setup tweaked window position :" << " client area is "
                                    << resized.Width() << " x " << resized.Height();
    window->Show();
    if (!quietly)
        window->Activate();
}

// Replaces any device with a new one, stepping down from hardware through mixed to software vertex
// processing until one attempt works. It builds presentParams itself, so a change to vsync or
// colour depth must be made before the call. After the parameters are built, only a failure of the
// software attempt makes it return false.
bool Dx9Graphics::CreateDevice(uint32_t width, uint32_t height, bool fullScreen)
{
    if (device) {
        ReleaseDevice();
        Pause();
    }
    windowed = !fullScreen;
    softwareVertexProcessing = false;
    inScene = false;
    BuildPresentParams(width, height, fullScreen);
    DEVICE_LOG(util::MSG_COMMENT) << "Creating device";
    const uint32_t threading = MultithreadedDevice ? static_cast<uint32_t>(d3d9::kCreateMultithreaded) : 0u;
    auto create = [&](uint32_t onAdapter, uint32_t processing) {
        // Direct3D may write into the parameters it is given. Each attempt therefore gets a copy,
        // and a failed one leaves presentParams unchanged for the next.
        d3d9::PresentParameters p = presentParams;
        const d3d9::Result result = d3d->CreateDevice(onAdapter, d3d9::DeviceType::Hardware, window,
                                                      processing | threading, &p, device.Out());
        if (d3d9::Succeeded(result))
            presentParams = p;
        return result;
    };
    auto logFailure = [](d3d9::Result result) {
        DEVICE_LOG(util::MSG_FATAL) << "Unable to create 3D Device";
        DEVICE_LOG(util::MSG_FATAL) << "Are you trying to create an unsupported mode ?";
        DEVICE_LOG(util::MSG_FATAL) << "DX Error: " << ErrorName(result);
    };
    if (hardwareTnL) {
        DEVICE_LOG(util::MSG_COMMENT) << "Trying to initialize full HWTL card";
        if (d3d9::Succeeded(create(0, d3d9::kCreateHardwareVertexProcessing))) {
            vertexProcessing = kHardwareProcessing;
            DEVICE_LOG(util::MSG_INIT) << "Initialized Pure D3D HWTL!";
        } else {
            DEVICE_LOG(util::MSG_COMMENT) << "Trying to initialize mixed-mode HWTL card";
            const d3d9::Result result = create(0, d3d9::kCreateMixedVertexProcessing);
            if (d3d9::Succeeded(result)) {
                vertexProcessing = kMixedProcessing;
                DEVICE_LOG(util::MSG_INIT) << "Initialized Mixed D3D HWTL!";
            } else {
                logFailure(result);
            }
        }
    }
    // There is no device here either because hardwareTnL is off or because both hardware attempts
    // failed.
    if (!device) {
        DEVICE_LOG(util::MSG_COMMENT) << "Trying to initialize software T&L card";
        const d3d9::Result result = create(adapter, d3d9::kCreateSoftwareVertexProcessing);
        if (d3d9::Failed(result)) {
            logFailure(result);
            return false;
        }
        vertexProcessing = kSoftwareProcessing;
        softwareVertexProcessing = true;
        DEVICE_LOG(util::MSG_INIT) << "Initialized D3D Software T&L!";
    }
    // The D24S8 format holds depth and stencil together, so one flag answers for both.
    hasDepthBuffer = hasStencilBuffer = presentParams.enableAutoDepthStencil;
    DEVICE_LOG(util::MSG_INIT) << "Init successful with size " << width << " x " << height
                               << (fullScreen ? " fullscreen!" : " windowed!");
    uint32_t megabytes = 0;
    // If the amount cannot be read, lowTextureMemory keeps its earlier value. Neither case makes
    // the creation fail.
    if (GetTextureMemory(megabytes, true)) {
        DEVICE_LOG(util::MSG_INIT) << "Available texture memory: " << megabytes << " MB";
        lowTextureMemory = Dx9IsLowTextureMemory(megabytes);
        if (lowTextureMemory) {
            Dx9Host::Current().AddVersionTag(kWeakCardVersionTag);
            DEVICE_LOG(util::MSG_WARNING) << "Setting low memory flag!!";
        }
    }
    return true;
}

// Brings the device up from nothing and tries it with one cleared frame; d3d must exist already.
// While initializing is true, ResetDevice skips its checks for a lost device, does not rebuild the
// parameters and sets up the window even when the reset fails. The scope object restores the flag
// on each way out.
bool Dx9Graphics::InitDevice(uint32_t width, uint32_t height, bool fullScreen, int32_t /*ignored*/)
{
    util::ScopedRestore<bool> initializingScope(initializing, true);
    inScene = false;
    DEVICE_LOG(util::MSG_COMMENT) << "Starting window initialization for DX9";
    if (!d3d) {
        DEVICE_LOG(util::MSG_ERROR) << "Unable to create the device before D3D9 is initialised";
        return false;
    }
    // With the old device gone, CreateDevice skips its own release and the pause that follows it.
    ReleaseDevice();
    if (!CreateDevice(width, height, fullScreen)) {
        DEVICE_LOG(util::MSG_COMMENT) << "Failed to initalize device. Bombing out";
        return false;
    }
    // Loss flags left from an earlier device must not carry over; ResetDevice sets them again from
    // what it finds.
    lost = lostNotResettable = false;
    // The result is not used: a failed reset does not end the start-up, because the scene test
    // below still gets its chance.
    ResetDevice(width, height, fullScreen);
    DEVICE_LOG(util::MSG_INIT) << "Initialized image loading code!";
    InitSurfaces();
    if (fullScreen)
        Pause();

    if (BeginScene()) {
        Clear(0, 0.0f, 0, true, false, false);
        EndScene();
    } else {
        BuildPresentParams(width, height, fullScreen);
        bool reset = false;
        // Makes up to 11 resets, each after a pause, and stops at the first that succeeds. Only
        // when all of them fail is the start-up given up. After a success the scene is tried once
        // more, but that outcome no longer changes the result.
        for (int attempt = 0; attempt < kFirstFrameResets && !reset; ++attempt) {
            Pause();
            DEVICE_LOG(util::MSG_INIT) << "First BeginScene failed, try Resetting...";
            d3d9::PresentParameters p = presentParams;
            reset = d3d9::Succeeded(device->Reset(&p));
            if (reset)
                presentParams = p;
        }
        if (!reset) {
            DEVICE_LOG(util::MSG_FATAL) << "Failed to init after resetting device!";
            return false;
        }
        lost = lostNotResettable = false;
        if (BeginScene()) {
            Clear(0, 0.0f, 0, true, false, false);
            EndScene();
        }
    }

    if (imageCachePool) {
        // Both targets are acquired before either is freed. If the first went back at once, the
        // pool could hand out the same image for the second request.
        ImageCache* reserved[kReservedTargets] = {};
        for (ImageCache*& image : reserved)
            image = imageCachePool->Acquire(kReservedTargetSize, kReservedTargetSize, 32, __FILE__,
                                            "ImageCachePool::Reserve", __LINE__);
        for (ImageCache* image : reserved)
            imageCachePool->Free(image);
    }
    return true;
}

// Makes one attempt to get a working device in the given mode and returns whether it is usable.
// False means that the caller may try again later: the loss flags, needsRecreate and the two
// counters carry the progress from call to call. The order is to wait until a reset makes sense,
// recreate if earlier resets kept failing, reset, and then apply size, window and states.
bool Dx9Graphics::ResetDevice(uint32_t width, uint32_t height, bool fullScreen)
{
    util::ScopedRestore<bool> resettingScope(resetting, true);
    inScene = false;
    bool recreated = false;
    // A failed recreation leaves no device but keeps needsRecreate set, so a later call passes
    // this test and builds one.
    if (!device && !needsRecreate) {
        DEVICE_LOG(util::MSG_ERROR) << "Unable to reset: there is no device";
        return false;
    }
    Dx9Host& host = Dx9Host::Current();

    if (!initializing) {
        // windowed still describes the old mode, so equal values mean a switch: windowed true with
        // fullScreen true goes from window to fullscreen. A switch heads for the reset without
        // testing for loss.
        const bool modeChange = windowed == fullScreen;
        if (modeChange) {
            DEVICE_LOG(util::MSG_COMMENT) << "Resetting device with mode change, reset needed...";
        } else if (lostNotResettable) {
            DEVICE_LOG(util::MSG_WARNING) << "Device was lost, trying to reacquire...";
            // With no device to ask, DeviceNotReset is assumed, which leads on to the recreation
            // below.
            const d3d9::Result result = device ? device->TestCooperativeLevel() : d3d9::Result::DeviceNotReset;
            if (result == d3d9::Result::DeviceNotReset) {
                DEVICE_LOG(util::MSG_COMMENT) << "\t\t... now trying to reset...";
                if (needsRecreate) {
                    DEVICE_LOG(util::MSG_COMMENT) << "\t\t... but have prev reset issues; try enabling vsync first...";
                    // This takes effect in the recreation below, where CreateDevice builds the
                    // parameters anew. The setting is not put back here afterwards.
                    vsync = true;
                }
            } else if (d3d9::Failed(result)) {
                DEVICE_LOG(util::MSG_WARNING) << "\t\tUnable to test cooperative level! [" << ErrorName(result)
                                              << "]";
                // DeviceLost means that no reset is possible yet, so the flag stays set and the
                // next call tests again. Any other failure clears it and ends this call; the next
                // one then goes on to the reset without this test.
                lostNotResettable = result == d3d9::Result::DeviceLost;
                if (!lostNotResettable)
                    return false;
                Pause();
                ++cooperativeRetries;
                // The first two calls that find the device lost end here. From the third on a
                // reset is tried, except in fullscreen while the window is inactive or minimised.
                // The count is kept in that case, so later calls reach the window test again.
                if (cooperativeRetries < kCooperativeRetries) {
                    DEVICE_LOG(util::MSG_COMMENT) << "\t\t... will retry testing cooperative level again ["
                                                  << cooperativeRetries << "/" << (kCooperativeRetries - 1) << "]";
                    return false;
                }
                if (!windowed && !(host.WindowActive() && !host.WindowMinimised()))
                    return false;
            }
        }
    }
    cooperativeRetries = 0;

    if (needsRecreate) {
        if (!RecreateDevice(width, height, fullScreen)) {
            lostNotResettable = lost = true;
            return false;
        }
        recreated = true;
        needsRecreate = false;
        Pause();
    }
    // During start-up CreateDevice has just built the parameters for this mode, so they are used
    // as they are.
    if (!initializing) {
        windowed = !fullScreen;
        BuildPresentParams(width, height, fullScreen);
    }

    d3d9::PresentParameters p = presentParams;
    const d3d9::Result result = device->Reset(&p);
    if (d3d9::Failed(result)) {
        DEVICE_LOG(util::MSG_WARNING) << "Unable to reset 3D Device.. try again later [" << ErrorName(result) << "]";
        lostNotResettable = result == d3d9::Result::DeviceLost;
        ++failedResets;
        lost = true;
        // The third failed reset in a row makes the next call recreate the device. Recreation does
        // not clear the count, so if the reset after it fails too, the device is built once more.
        needsRecreate = failedResets >= kFailedResetsBeforeRecreate;
        Pause();
    } else {
        presentParams = p;
        DEVICE_LOG(util::MSG_COMMENT) << "\t\tDevice reset!";
        needsRecreate = false;
        failedResets = 0;
        // A successful reset is not taken as proof: both loss flags are cleared only when this
        // test passes as well.
        const d3d9::Result level = device->TestCooperativeLevel();
        if (d3d9::Succeeded(level)) {
            lost = lostNotResettable = false;
        } else {
            DEVICE_LOG(util::MSG_WARNING) << "\t\tUnable to test cooperative level! [" << ErrorName(level) << "]";
            lostNotResettable = level == d3d9::Result::DeviceLost;
            Pause();
        }
    }

    // Start-up needs a size and a visible window even if the reset failed. Later on, a lost device
    // leaves both as they were.
    if (!lost || initializing) {
        ApplySize(width, height);
        SetupWindow(width, height, fullScreen, initializing);
        backBufferWidth = width;
        backBufferHeight = height;
        SetSize(host.RequestedWidth(), host.RequestedHeight());
        // A reset puts the device's states back to its own defaults: the
        // caches must not claim otherwise.
        if (!lost)
            SetDefaultStates();
        // RecreateDevice closed these streams. They are opened again only here, once the new
        // device has been through its own reset.
        if (recreated)
            for (TheoraStream* stream : videoStreams)
                Dx9VideoHooks::Current().ReopenStream(stream);
    }
    return !lost;
}

// Resources and video streams are let go first, because CreateDevice releases the device they were
// used with. The stream list itself is not changed here, so ResetDevice can go through it again to
// reopen them. A failure is treated as final and destroys the window.
bool Dx9Graphics::RecreateDevice(uint32_t width, uint32_t height, bool fullScreen)
{
    res::ResMan::Get().ReleaseAll();
    inScene = false;
    for (TheoraStream* stream : videoStreams)
        Dx9VideoHooks::Current().CloseStream(stream);
    if (!CreateDevice(width, height, fullScreen)) {
        DEVICE_LOG(util::MSG_FATAL) << "Failed to recreate the device!! Force to shutdown";
        Dx9Host::Current().DestroyWindow();
        return false;
    }
    return true;
}

// SetSize must come before SetScale, because the scale is worked out from this->height as SetSize
// leaves it. With a logical height of 768, a back buffer of 1024 x 600 is drawn at a scale of
// 0.78125.
void Dx9Graphics::ApplySize(uint32_t width, uint32_t height)
{
    const Dx9Host& host = Dx9Host::Current();
    SetSize(host.RequestedWidth(), host.RequestedHeight());
    SetScale(Dx9DrawScale(width, height, this->height));
    Dx9Host::Current().FitPicture();
}

// Asks the device for its state and records a loss for ResetDevice to act on. DeviceLost sets both
// flags, so ResetDevice tests again before it resets; any other failure leaves lostNotResettable
// false, so the reset is tried without that test.
bool Dx9Graphics::CheckDevice()
{
    if (!IsDeviceUsable() || !device)
        return false;
    const d3d9::Result result = device->TestCooperativeLevel();
    if (d3d9::Succeeded(result))
        return true;
    lost = true;
    lostNotResettable = result == d3d9::Result::DeviceLost;
    return false;
}

// A failure is recorded with the same two flags as in CheckDevice. The frame is not presented
// again; the pause slows down a caller that keeps drawing on a lost device.
bool Dx9Graphics::Present()
{
    if (!device)
        return false;
    const d3d9::Result result = device->Present();
    if (d3d9::Succeeded(result))
        return true;
    lost = true;
    lostNotResettable = result == d3d9::Result::DeviceLost;
    Pause();
    return false;
}

// InitDevice and Shutdown call this without asking whether a device exists. The result is true in
// either case.
bool Dx9Graphics::ReleaseDevice()
{
    // The buffers belong to the device that goes.
    FreeBufferPools();
    device.Reset();
    inScene = false;
    return true;
}

// The device goes before the Direct3D object that created it. Once d3d is empty, InitDevice
// refuses to run until it is set again.
bool Dx9Graphics::Shutdown()
{
    FreeBufferPools();
    ReleaseDevice();
    d3d.Reset();
    return true;
}
