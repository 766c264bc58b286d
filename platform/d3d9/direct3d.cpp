/*
 * Answers questions about adapters, formats and capabilities, and creates devices, from one GL
 * context and the platform's list of displays. The context supplies the renderer's strings and
 * limits, the same for every adapter, while names and display modes are looked up by adapter
 * number on each call. An adapter number is checked against GetAdapterCount before it is used.
 * InvalidCall marks bad arguments, NotAvailable a request that is valid in form but cannot be met.
 */
#include "platform/d3d9/direct3d.h"

#include <algorithm>
#include <vector>

#include "platform/d3d9/device.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/gl_format.h"
#include "platform/win32/display_modes.h"

namespace d3d9 {

namespace {

constexpr uint32_t kAssumedRefreshRate = 60;

// Builds the list anew on each call, in the platform's order, so an index into it holds only while
// the display's modes stay the same.
std::vector<DisplayMode> ModesOf(uint32_t adapter, Format format)
{
    std::vector<DisplayMode> modes;
    for (const platform::DisplayMode& m : platform::ListDisplayModes(static_cast<int32_t>(adapter))) {
        Format f = Format::Unknown;
        if (m.bitsPerPixel == 32)
            f = Format::X8R8G8B8;
        else if (m.bitsPerPixel == 16)
            f = m.sixteenBitRgb565 ? Format::R5G6B5 : Format::X1R5G5B5;
        // A mode that is neither 32 nor 16 bits deep is still Unknown here, so it matches none of
        // the three display formats.
        if (f != format)
            continue;
        DisplayMode d;
        d.width = static_cast<uint32_t>(m.width);
        d.height = static_cast<uint32_t>(m.height);
        d.refreshRate = m.refreshRate > 0 ? static_cast<uint32_t>(m.refreshRate) : kAssumedRefreshRate;
        d.format = f;
        modes.push_back(d);
    }
    return modes;
}

bool IsDisplayFormat(Format f) { return f == Format::X8R8G8B8 || f == Format::R5G6B5 || f == Format::X1R5G5B5; }

// Unlike a display format, a back buffer format may carry alpha.
bool IsBackBufferFormat(Format f)
{
    return f == Format::A8R8G8B8 || f == Format::X8R8G8B8 || f == Format::R5G6B5 || f == Format::X1R5G5B5 ||
           f == Format::A1R5G5B5;
}

} // namespace

Direct3D* Direct3D::Create()
{
    // Without a context no object is made, so the other methods can use context_ without testing
    // it.
    std::shared_ptr<detail::GlContext> context = detail::GlContext::Create();
    return context ? new Direct3D(std::move(context)) : nullptr;
}

Direct3D::Direct3D(std::shared_ptr<detail::GlContext> context) : context_(std::move(context)) {}

Direct3D::~Direct3D() = default;

uint32_t Direct3D::GetAdapterCount() const
{
    // At least 1, so adapter 0 passes the range checks even when the platform counts no displays.
    return static_cast<uint32_t>(std::max(platform::DisplayCount(), 1));
}

Result Direct3D::GetAdapterIdentifier(uint32_t adapter, AdapterIdentifier* out) const
{
    if (!out || adapter >= GetAdapterCount())
        return Result::InvalidCall;
    out->driver = context_->VersionText();
    out->description = context_->RendererText();
    out->deviceName = platform::DisplayName(static_cast<int32_t>(adapter));
    // Major version in the high 16 bits, minor in the low: OpenGL 3.3 gives 0x00030003.
    out->driverVersionHigh =
        static_cast<uint32_t>(context_->MajorVersion()) << 16 | static_cast<uint32_t>(context_->MinorVersion());
    out->driverVersionLow = 0;
    out->vendorId = 0;
    out->deviceId = 0;
    return Result::Ok;
}

uint32_t Direct3D::GetAdapterModeCount(uint32_t adapter, Format format) const
{
    return adapter < GetAdapterCount() ? static_cast<uint32_t>(ModesOf(adapter, format).size()) : 0;
}

Result Direct3D::EnumAdapterModes(uint32_t adapter, Format format, uint32_t index, DisplayMode* out) const
{
    if (!out || adapter >= GetAdapterCount())
        return Result::InvalidCall;
    const std::vector<DisplayMode> modes = ModesOf(adapter, format);
    // With n modes, index n fails, so a caller may count up from 0 until the first failure instead
    // of asking for the count.
    if (index >= modes.size())
        return Result::InvalidCall;
    *out = modes[index];
    return Result::Ok;
}

Result Direct3D::GetAdapterDisplayMode(uint32_t adapter, DisplayMode* out) const
{
    platform::DisplayMode m;
    if (!out || adapter >= GetAdapterCount())
        return Result::InvalidCall;
    if (!platform::DesktopDisplayMode(static_cast<int32_t>(adapter), &m))
        return Result::NotAvailable;
    out->width = static_cast<uint32_t>(m.width);
    out->height = static_cast<uint32_t>(m.height);
    out->refreshRate = m.refreshRate > 0 ? static_cast<uint32_t>(m.refreshRate) : kAssumedRefreshRate;
    // Any depth but 16 is reported as X8R8G8B8, so a 24-bit desktop gets a format here although
    // ModesOf lists no 24-bit modes.
    out->format = m.bitsPerPixel == 16 ? (m.sixteenBitRgb565 ? Format::R5G6B5 : Format::X1R5G5B5) : Format::X8R8G8B8;
    return Result::Ok;
}

Result Direct3D::CheckDeviceType(uint32_t adapter, DeviceType type, Format displayFormat, Format backBufferFormat,
                                 bool windowed) const
{
    (void)windowed;
    if (adapter >= GetAdapterCount())
        return Result::InvalidCall;
    // The two formats are checked separately, not as a pair: an R5G6B5 display with an A8R8G8B8
    // back buffer passes.
    if (type != DeviceType::Hardware || !IsDisplayFormat(displayFormat) || !IsBackBufferFormat(backBufferFormat))
        return Result::NotAvailable;
    return Result::Ok;
}

Result Direct3D::CheckDeviceFormat(uint32_t adapter, DeviceType type, Format adapterFormat, uint32_t usage,
                                   ResourceType resourceType, Format format) const
{
    if (adapter >= GetAdapterCount())
        return Result::InvalidCall;
    if (type != DeviceType::Hardware || !IsDisplayFormat(adapterFormat))
        return Result::NotAvailable;
    const detail::GlFormat gl = detail::GetGlFormat(format, context_->HasS3tc());
    // An internal format of 0 means that GL has nothing to store this format in.
    if (gl.internalFormat == 0)
        return Result::NotAvailable;
    const bool depth = format == Format::D24S8 || format == Format::D16;
    // Depth formats and depth usage go only together, and only for surfaces: D16 with the flag
    // passes as a Surface, while D16 without it, or a colour format with it, is refused.
    if ((usage & kUsageDepthStencil) != 0)
        return depth && resourceType == ResourceType::Surface ? Result::Ok : Result::NotAvailable;
    if (depth)
        return Result::NotAvailable;
    // A format that cannot be rendered to is still accepted when no render target is asked for.
    if ((usage & kUsageRenderTarget) && !gl.renderable)
        return Result::NotAvailable;
    if (resourceType == ResourceType::VertexBuffer || resourceType == ResourceType::IndexBuffer)
        return Result::NotAvailable;
    return Result::Ok;
}

Result Direct3D::GetDeviceCaps(uint32_t adapter, DeviceType type, Caps* out) const
{
    if (!out || adapter >= GetAdapterCount())
        return Result::InvalidCall;
    if (type != DeviceType::Hardware)
        return Result::NotAvailable;
    *out = Caps();
    // One GL limit serves for all three: a texture as wide as the limit and one texel high has
    // exactly that aspect ratio. Fields not set here keep the defaults of Caps.
    out->maxTextureWidth = context_->MaxTextureSize();
    out->maxTextureHeight = context_->MaxTextureSize();
    out->maxTextureAspectRatio = context_->MaxTextureSize();
    out->maxSimultaneousTextures = Device::kStages;
    return Result::Ok;
}

Result Direct3D::CreateDevice(uint32_t adapter, DeviceType type, platform::Window* focusWindow, uint32_t flags,
                              PresentParameters* params, Device** out)
{
    if (!out || !params || adapter >= GetAdapterCount())
        return Result::InvalidCall;
    *out = nullptr;
    // From here on *out is null, so each later failure leaves the caller without a device.
    if (!context_->OnMainThread())
        return Result::InvalidCall;
    if (type != DeviceType::Hardware)
        return Result::NotAvailable;
    // The window in the parameters wins over the focus window. The choice is written into the
    // caller's structure, where Init reads it, and stays there even if creation fails.
    if (!params->deviceWindow)
        params->deviceWindow = focusWindow;
    if (!params->deviceWindow)
        return Result::InvalidCall;
    const uint32_t processing =
        flags & (kCreateSoftwareVertexProcessing | kCreateHardwareVertexProcessing | kCreateMixedVertexProcessing);
    // Exactly one processing flag must be set. Clearing the lowest set bit leaves 0 for a single
    // flag (100 & 011), but not for two (110 & 101 = 100).
    if (processing == 0 || (processing & (processing - 1)) != 0)
        return Result::InvalidCall;
    // Only calls that passed the checks above use up a forced failure.
    if (failCreations_ > 0) {
        --failCreations_;
        return Result::NotAvailable;
    }
    Device* device = new Device(this, context_, adapter, flags);
    // Init does the part of the setup that can fail, since a constructor has no Result to return.
    const Result r = device->Init(params);
    if (Failed(r)) {
        // The device is reference counted, so it is given up by Release; *out is still null.
        device->Release();
        return r;
    }
    *out = device;
    return Result::Ok;
}

} // namespace d3d9
