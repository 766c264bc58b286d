/*
 * Fills the drawing back end's instance with an offscreen device's Direct3D objects and sets the
 * matching state by hand, so the caller gets a back end ready at the given size. If CreateInstance
 * leaves no instance, null is returned before any reference is added.
 */
#include "tests/support/device_graphics.h"

#include "engine/dx9/dx9_graphics.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "tests/support/offscreen_device.h"

namespace testkit {

Dx9Graphics* AttachGraphics(OffscreenDevice& device, uint32_t width, uint32_t height)
{
    Dx9Graphics::CreateInstance();
    auto* graphics = static_cast<Dx9Graphics*>(Graphics::Get());
    if (!graphics)
        return nullptr;
    // The back end releases what it holds; the device keeps its own references.
    device.Direct3D()->AddRef();
    *graphics->d3d.Out() = device.Direct3D();
    device.Device()->AddRef();
    *graphics->device.Out() = device.Device();
    graphics->lost = false;
    graphics->windowed = true;
    graphics->backBufferWidth = width;
    graphics->backBufferHeight = height;
    graphics->SetSize(width, height);
    graphics->SetScale(1.0f);
    return graphics;
}

} // namespace testkit
