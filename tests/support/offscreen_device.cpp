/*
 * Creates a hidden window, a Direct3D object and a device in that order, each built on the one
 * before, and offers drawing and pixel read-back on the result. Construction stops at the first
 * failure and leaves the reason in error_ with device_ empty. Read and DrawQuads use device_
 * without testing it, so callers check Ok first.
 */
#include "tests/support/offscreen_device.h"

#include <cstdlib>
#include <cstring>

#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/surface.h"
#include "platform/win32/window.h"

namespace testkit {

bool NearColour(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        // Signed values keep the differences below from wrapping when the second channel is the
        // larger.
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        if (ca - cb > tolerance || cb - ca > tolerance)
            return false;
    }
    return true;
}

void BuildPixelQuad(float x, float y, float width, float height, uint32_t colour, ScreenVertex out[6], float u0,
                    float v0, float u1, float v1)
{
    // Direct3D 9 puts pixel centres at whole coordinates. With x = 10 and width = 4 the edges lie
    // at 9.5 and 13.5, which takes in the centres 10 to 13 and keeps edges off the centres.
    const float l = x - 0.5f, t = y - 0.5f, r = x + width - 0.5f, b = y + height - 0.5f;
    const ScreenVertex lb{l, b, 0, 1, colour, u0, v1}, lt{l, t, 0, 1, colour, u0, v0};
    const ScreenVertex rb{r, b, 0, 1, colour, u1, v1}, rt{r, t, 0, 1, colour, u1, v0};
    // Both triangles run clockwise on screen, so Direct3D 9's default culling keeps them. They
    // share the diagonal from lt to rb.
    out[0] = lb;
    out[1] = lt;
    out[2] = rb;
    out[3] = rt;
    out[4] = rb;
    out[5] = lt;
}

OffscreenDevice::OffscreenDevice() : OffscreenDevice(Options()) {}

OffscreenDevice::OffscreenDevice(const Options& options)
{
    // The final 0 keeps a value that is already set. This has to come before the window is
    // created, because SDL chooses its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::Window::Options w;
    w.title = "test";
    w.clientWidth = static_cast<int32_t>(options.width);
    w.clientHeight = static_cast<int32_t>(options.height);
    w.visible = false;
    window_ = platform::Window::Create(w, &error_);
    if (!window_)
        return;
    d3d_ = d3d9::Ref<d3d9::Direct3D>(d3d9::Direct3D::Create());
    if (!d3d_) {
        error_ = "no Direct3D object (OpenGL 3.3 core context)";
        return;
    }
    d3d9::PresentParameters p;
    p.backBufferWidth = options.width;
    p.backBufferHeight = options.height;
    p.deviceWindow = window_.get();
    p.enableAutoDepthStencil = options.depthStencil;
    const d3d9::Result r = d3d_->CreateDevice(0, d3d9::DeviceType::Hardware, window_.get(),
                                              d3d9::kCreateHardwareVertexProcessing, &p, device_.Out());
    if (d3d9::Failed(r))
        error_ = std::string("CreateDevice: ") + d3d9::ResultName(r);
}

OffscreenDevice::~OffscreenDevice()
{
    // The reverse of the order of creation: the device still depends on the window and the
    // Direct3D object while it is being released.
    device_.Reset();
    d3d_.Reset();
    window_.reset();
}

Picture OffscreenDevice::Read(d3d9::Surface* target) const
{
    Picture picture;
    d3d9::Ref<d3d9::Surface> source;
    if (target) {
        // The extra reference is the one that source gives up at the end, so the caller's own
        // reference is left as it was.
        target->AddRef();
        *source.Out() = target;
    } else if (d3d9::Failed(device_->GetRenderTarget(0, source.Out()))) {
        return picture;
    }
    d3d9::SurfaceDesc desc;
    source->GetDesc(&desc);
    if (desc.format != d3d9::Format::A8R8G8B8 && desc.format != d3d9::Format::X8R8G8B8)
        return picture;
    // The pixels go through a system memory surface that can be locked for reading.
    // GetRenderTargetData needs it to match the target in size and format.
    d3d9::Ref<d3d9::Surface> copy;
    if (d3d9::Failed(device_->CreateOffscreenPlainSurface(desc.width, desc.height, desc.format,
                                                          d3d9::Pool::SystemMem, copy.Out())) ||
        d3d9::Failed(device_->GetRenderTargetData(source.Get(), copy.Get())))
        return picture;
    d3d9::LockedRect locked;
    if (d3d9::Failed(copy->LockRect(&locked, nullptr, d3d9::kLockReadOnly)))
        return picture;
    // The size is set only once the lock has succeeded, so every earlier return gives a picture of
    // 0 x 0. Rows are then copied one at a time, because the pitch may be larger than width * 4.
    picture.width = desc.width;
    picture.height = desc.height;
    picture.argb.resize(static_cast<size_t>(desc.width) * desc.height);
    for (uint32_t y = 0; y < desc.height; ++y)
        std::memcpy(&picture.argb[static_cast<size_t>(y) * desc.width],
                    static_cast<const uint8_t*>(locked.bits) + static_cast<size_t>(y) * locked.pitch, desc.width * 4);
    copy->UnlockRect();
    return picture;
}

bool OffscreenDevice::DrawQuads(const ScreenVertex* vertices, uint32_t count) const
{
    // The device counts triangles, not vertices: six vertices make two, and a remainder short of
    // three is not drawn.
    return d3d9::Succeeded(device_->SetFVF(d3d9::kFvfScreenVertex)) &&
           d3d9::Succeeded(device_->DrawPrimitiveUP(d3d9::PrimitiveType::TriangleList, count / 3, vertices,
                                                    sizeof(ScreenVertex)));
}

} // namespace testkit
