#pragma once
// Drawing into a render-target surface: BeginScene makes the surface the
// device's target (and begins the device's scene unless one is already
// running, since the device refuses nested scenes); EndScene ends the
// scene it began and gives the device its previous target and viewport
// back. Main thread only, as all drawing.
#include <cstdint>

#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"
#include "platform/d3dx9/result_codes.h"

namespace d3d9 {
class Device;
class Surface;
} // namespace d3d9

namespace d3dx9 {

class RenderToSurface final : public d3d9::RefCounted {
public:
    // An object for surfaces of this size and format (no depth buffer).
    static Result Create(d3d9::Device* device, uint32_t width, uint32_t height, d3d9::Format format,
                         RenderToSurface** out);

    // The surface must be a render target of the object's size and format.
    // A null viewport covers the whole surface. InvalidCall while a scene
    // of this object is running.
    Result BeginScene(d3d9::Surface* surface, const d3d9::Viewport* viewport);
    // InvalidCall when no scene of this object is running.
    Result EndScene();

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    d3d9::Format Format() const { return format_; }

private:
    RenderToSurface(d3d9::Device* device, uint32_t width, uint32_t height, d3d9::Format format);
    ~RenderToSurface() override;

    d3d9::Ref<d3d9::Device> device_;
    uint32_t width_, height_;
    d3d9::Format format_;
    d3d9::Ref<d3d9::Surface> savedTarget_;  // held while a scene runs
    d3d9::Viewport savedViewport_;
    bool beganDeviceScene_ = false;
};

} // namespace d3dx9
