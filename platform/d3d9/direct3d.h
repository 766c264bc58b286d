#pragma once
// The Direct3D object: the OpenGL context that every device and resource of
// it shares, the adapters (one per SDL display, all on the same GL
// renderer) with their identifiers, capabilities and display modes, format
// checks, and device creation. The thread that creates it is the main
// thread of everything made from it.
#include <cstdint>
#include <memory>

#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"

namespace d3d9 {

namespace detail {
class GlContext;
}
class Device;

class Direct3D final : public RefCounted {
public:
    // Null (reported) when SDL video or an OpenGL 3.3 core context is missing.
    static Direct3D* Create();

    uint32_t GetAdapterCount() const;
    Result GetAdapterIdentifier(uint32_t adapter, AdapterIdentifier* out) const;
    // Display modes of a display format: X8R8G8B8 for 32-bit modes, R5G6B5
    // and X1R5G5B5 for 16-bit ones; other formats offer none. A display that
    // does not tell its refresh rate reports 60 Hz.
    uint32_t GetAdapterModeCount(uint32_t adapter, Format format) const;
    Result EnumAdapterModes(uint32_t adapter, Format format, uint32_t index, DisplayMode* out) const;
    Result GetAdapterDisplayMode(uint32_t adapter, DisplayMode* out) const;
    // Only hardware devices exist.
    Result CheckDeviceType(uint32_t adapter, DeviceType type, Format displayFormat, Format backBufferFormat,
                           bool windowed) const;
    Result CheckDeviceFormat(uint32_t adapter, DeviceType type, Format adapterFormat, uint32_t usage,
                             ResourceType resourceType, Format format) const;
    Result GetDeviceCaps(uint32_t adapter, DeviceType type, Caps* out) const;

    // The window (focus window, else the parameters' device window) must be
    // one made by platform::Window.
    Result CreateDevice(uint32_t adapter, DeviceType type, platform::Window* focusWindow, uint32_t flags,
                        PresentParameters* params, Device** out);

    // The next `count` device creations fail with NotAvailable, for tests
    // of the creation fallbacks.
    void FailNextDeviceCreations(uint32_t count) { failCreations_ = count; }

    const std::shared_ptr<detail::GlContext>& Context() const { return context_; }

private:
    explicit Direct3D(std::shared_ptr<detail::GlContext> context);
    ~Direct3D() override;

    std::shared_ptr<detail::GlContext> context_;
    uint32_t failCreations_ = 0;
};

} // namespace d3d9
