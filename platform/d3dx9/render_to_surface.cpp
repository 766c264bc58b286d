/*
 * Redirects a device's drawing into a surface and undoes it afterwards. BeginScene remembers the
 * device's target and viewport, switches them and starts a device scene if needed; EndScene
 * reverses this. A non-null savedTarget_ is what marks a scene as running, for both methods and
 * the destructor.
 */
#include "platform/d3dx9/render_to_surface.h"

#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3dx9/result_codes.h"

namespace d3dx9 {

Result RenderToSurface::Create(d3d9::Device* device, uint32_t width, uint32_t height, d3d9::Format format,
                               RenderToSurface** out)
{
    if (!out)
        return Result::InvalidCall;
    *out = nullptr;
    if (!device || width == 0 || height == 0 || format == d3d9::Format::Unknown)
        return Result::InvalidCall;
    *out = new RenderToSurface(device, width, height, format);
    return Result::Ok;
}

RenderToSurface::RenderToSurface(d3d9::Device* device, uint32_t width, uint32_t height, d3d9::Format format)
    : width_(width), height_(height), format_(format)
{
    // Out() exposes the raw pointer slot, so the reference that device_ holds is counted by hand.
    device->AddRef();
    *device_.Out() = device;
}

RenderToSurface::~RenderToSurface()
{
    // A scene left running puts the device's own target back.
    if (savedTarget_)
        EndScene();
}

Result RenderToSurface::BeginScene(d3d9::Surface* surface, const d3d9::Viewport* viewport)
{
    d3d9::SurfaceDesc desc;
    if (savedTarget_ || !surface || d3d9::Failed(surface->GetDesc(&desc)) ||
        !(desc.usage & d3d9::kUsageRenderTarget) || desc.width != width_ || desc.height != height_ ||
        desc.format != format_)
        return Result::InvalidCall;
    d3d9::Ref<d3d9::Surface> previous;
    d3d9::Result r = device_->GetRenderTarget(0, previous.Out());
    // The viewport is saved before the target changes, because setting render target 0 in Direct3D
    // 9 resets the viewport to the whole new target. That reset also serves a null viewport
    // argument.
    if (d3d9::Succeeded(r))
        r = device_->GetViewport(&savedViewport_);
    if (d3d9::Succeeded(r))
        r = device_->SetRenderTarget(0, surface);
    if (d3d9::Succeeded(r) && viewport)
        r = device_->SetViewport(*viewport);
    if (d3d9::Succeeded(r) && !device_->InScene()) {
        r = device_->BeginScene();
        beganDeviceScene_ = d3d9::Succeeded(r);
    }
    if (d3d9::Failed(r)) {
        if (previous) {
            device_->SetRenderTarget(0, previous.Get());
            device_->SetViewport(savedViewport_);
        }
        return FromDevice(r);
    }
    // Set only after each step has succeeded, so after a failed start EndScene answers InvalidCall
    // and BeginScene may be tried again.
    savedTarget_ = previous;
    return Result::Ok;
}

Result RenderToSurface::EndScene()
{
    if (!savedTarget_)
        return Result::InvalidCall;
    d3d9::Result r = d3d9::Result::Ok;
    if (beganDeviceScene_)
        r = device_->EndScene();
    beganDeviceScene_ = false;
    // The target goes back even when ending the device scene failed, and the viewport follows it,
    // since the other order would lose the viewport to the reset.
    const d3d9::Result restored = device_->SetRenderTarget(0, savedTarget_.Get());
    device_->SetViewport(savedViewport_);
    savedTarget_.Reset();
    // A failure to end the scene is reported ahead of a failure to restore the target.
    return FromDevice(d3d9::Failed(r) ? r : restored);
}

} // namespace d3dx9
