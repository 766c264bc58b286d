#include "tests/engine/dx9/dx9_rig.h"

#include <cstdlib>
#include <cstring>

#include "engine/dx9/dx9_links.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/win32/window.h"

namespace dx9test {

namespace {

constexpr size_t kMaxImages = 64;

// The rig whose textures SetTexture binds; one at a time.
Rig* gCurrent = nullptr;

} // namespace

bool NearRgb(uint32_t a, uint32_t b, int tolerance)
{
    return testkit::NearColour(a | 0xFF000000u, b | 0xFF000000u, tolerance);
}

Rig::Rig(const Options& o) : handles_(new char[kMaxImages])
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    scope_.host.requestedWidth = o.designWidth ? o.designWidth : o.width;
    scope_.host.requestedHeight = o.designHeight ? o.designHeight : o.height;
    Dx9Links::Get().bindImage = &Rig::Bind;
    gCurrent = this;

    platform::Window::Options options;
    options.title = "dx9 test";
    options.clientWidth = static_cast<int32_t>(o.width);
    options.clientHeight = static_cast<int32_t>(o.height);
    options.visible = false;
    window_ = platform::Window::Create(options, &error_);
    if (!window_)
        return;
    graphics_ = std::make_unique<Dx9Graphics>();
    graphics_->window = window_.get();
    if (!graphics_->InitAPI()) {
        error_ = "InitAPI failed";
        return;
    }
    if (o.initDevice && !graphics_->InitDevice(o.width, o.height, false, 0))
        error_ = "InitDevice failed";
}

Rig::~Rig()
{
    textures_.clear();
    if (graphics_)
        graphics_->Shutdown();
    graphics_.reset();
    window_.reset();
    Dx9Links::Get().bindImage = nullptr;
    gCurrent = nullptr;
}

bool Rig::Bind(Image* image, uint32_t stage)
{
    if (!gCurrent || !gCurrent->graphics_ || !gCurrent->graphics_->Device())
        return false;
    auto it = gCurrent->textures_.find(image);
    if (it == gCurrent->textures_.end())
        return false;
    return d3d9::Succeeded(gCurrent->graphics_->Device()->SetTexture(stage, it->second.Get()));
}

Image* Rig::ImageFor(d3d9::Texture* texture)
{
    if (handlesUsed_ >= kMaxImages || !texture)
        return nullptr;
    Image* image = reinterpret_cast<Image*>(&handles_[handlesUsed_++]);
    texture->AddRef();
    textures_[image] = d3d9::Ref<d3d9::Texture>(texture);
    return image;
}

Image* Rig::MakeImage(uint32_t width, uint32_t height, const uint32_t* pixels)
{
    d3d9::Ref<d3d9::Texture> texture;
    if (d3d9::Failed(G().Device()->CreateTexture(width, height, 1, 0, d3d9::Format::A8R8G8B8, d3d9::Pool::Managed,
                                                 texture.Out())))
        return nullptr;
    d3d9::LockedRect locked;
    if (d3d9::Failed(texture->LockRect(0, &locked, nullptr, 0)))
        return nullptr;
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(locked.bits) + size_t(y) * locked.pitch, pixels + size_t(y) * width,
                    width * 4);
    texture->UnlockRect(0);
    return ImageFor(texture.Get());
}

testkit::Picture Rig::Read(d3d9::Surface* target)
{
    testkit::Picture picture;
    d3d9::Device* device = G().Device();
    d3d9::Ref<d3d9::Surface> source;
    if (target) {
        target->AddRef();
        *source.Out() = target;
    } else if (d3d9::Failed(device->GetBackBuffer(0, 0, source.Out()))) {
        return picture;
    }
    d3d9::SurfaceDesc desc;
    source->GetDesc(&desc);
    d3d9::Ref<d3d9::Surface> copy;
    if (d3d9::Failed(device->CreateOffscreenPlainSurface(desc.width, desc.height, desc.format, d3d9::Pool::SystemMem,
                                                         copy.Out())) ||
        d3d9::Failed(device->GetRenderTargetData(source.Get(), copy.Get())))
        return picture;
    d3d9::LockedRect locked;
    if (d3d9::Failed(copy->LockRect(&locked, nullptr, d3d9::kLockReadOnly)))
        return picture;
    picture.width = desc.width;
    picture.height = desc.height;
    picture.pixels.resize(size_t(desc.width) * desc.height);
    for (uint32_t y = 0; y < desc.height; ++y)
        std::memcpy(&picture.pixels[size_t(y) * desc.width],
                    static_cast<const uint8_t*>(locked.bits) + size_t(y) * locked.pitch, desc.width * 4);
    copy->UnlockRect();
    return picture;
}

bool Rig::Begin(uint32_t clearColour)
{
    if (!G().BeginScene())
        return false;
    G().SetDefaultStates();
    G().Clear(clearColour, 1.0f, 0, true, true, true);
    return true;
}

void Rig::End()
{
    G().EndScene();
}

} // namespace dx9test
