/*
 * Brings up the renderer on a hidden window for tests, draws frames on it and copies the result
 * back as pixels. The constructor sets the host's sizes, then makes the window, the renderer and
 * the device, and stops at the first step that fails with the reason in error_. Begin and End
 * bracket a frame, MakeImage and ImageFor supply textures to draw with, and Read fetches what was
 * drawn. The destructor lets go of the images before the renderer shuts down, and of the window
 * last.
 */
#include "tests/engine/dx9/dx9_rig.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/render/image.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/win32/window.h"

namespace dx9test {

namespace {

// An image over a texture of its own, bound on the device that made it.
class TextureImage : public Image {
public:
    TextureImage(d3d9::Device* device, d3d9::Texture* texture) : device_(device)
    {
        // Writing through Out() takes no reference of its own, so AddRef comes first to balance
        // the release when texture_ goes away.
        texture->AddRef();
        *texture_.Out() = texture;
    }

    bool Bind(uint32_t stage) override { return d3d9::Succeeded(device_->SetTexture(stage, texture_.Get())); }

private:
    // Not owned: the device has to outlive the image.
    d3d9::Device* device_;
    d3d9::Ref<d3d9::Texture> texture_;
};

// Reaches the renderer's protected instance slot.
struct InstanceSlot : Dx9Graphics {
    static void Set(Graphics* graphics) { SetInstance(graphics); }
};

} // namespace

void UseAsInstance(Graphics* graphics)
{
    InstanceSlot::Set(graphics);
}

std::string DejaVuFace(const std::string& file)
{
    std::ifstream in("/usr/share/fonts/truetype/dejavu/" + file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool NearRgb(uint32_t a, uint32_t b, int tolerance)
{
    // Both alphas are forced to 0xFF, so they compare equal and only the colour channels count.
    return testkit::NearColour(a | 0xFF000000u, b | 0xFF000000u, tolerance);
}

Rig::Rig(const Options& o)
{
    // The last argument 0 keeps a value already in the environment, so a run can choose another
    // video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    scope_.host.requestedWidth = o.designWidth ? o.designWidth : o.width;
    scope_.host.requestedHeight = o.designHeight ? o.designHeight : o.height;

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
    images_.clear();
    // There is no renderer when window creation failed.
    if (graphics_)
        graphics_->Shutdown();
    graphics_.reset();
    window_.reset();
}

Image* Rig::ImageFor(d3d9::Texture* texture)
{
    if (!texture || !G().Device())
        return nullptr;
    images_.push_back(std::make_unique<TextureImage>(G().Device(), texture));
    return images_.back().get();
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
    // Rows are copied one by one because the locked pitch may exceed width * 4 bytes, while pixels
    // is tightly packed.
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(locked.bits) + size_t(y) * locked.pitch, pixels + size_t(y) * width,
                    width * 4);
    texture->UnlockRect(0);
    // ImageFor takes its own reference, so the texture outlives the local Ref.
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
    // GetRenderTargetData needs a system-memory surface of the same size and format as its source.
    // If either call fails, the picture goes back still empty.
    if (d3d9::Failed(device->CreateOffscreenPlainSurface(desc.width, desc.height, desc.format, d3d9::Pool::SystemMem,
                                                         copy.Out())) ||
        d3d9::Failed(device->GetRenderTargetData(source.Get(), copy.Get())))
        return picture;
    d3d9::LockedRect locked;
    if (d3d9::Failed(copy->LockRect(&locked, nullptr, d3d9::kLockReadOnly)))
        return picture;
    picture.width = desc.width;
    picture.height = desc.height;
    picture.argb.resize(size_t(desc.width) * desc.height);
    for (uint32_t y = 0; y < desc.height; ++y)
        std::memcpy(&picture.argb[size_t(y) * desc.width],
                    static_cast<const uint8_t*>(locked.bits) + size_t(y) * locked.pitch, desc.width * 4);
    copy->UnlockRect();
    return picture;
}

bool Rig::Begin(uint32_t clearColour)
{
    // On failure no frame is open, and the caller skips End.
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
