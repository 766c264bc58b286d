/*
 * Keeps a picture in a Direct3D 9 render-target texture and moves it between the device and system
 * memory. Create builds the texture, its level 0 surface and the render-to-surface object;
 * BeginRender and EndRender bracket the drawing, saving and restoring the renderer's borders and
 * viewport around it. A finished picture is marked valid, which Backup requires. Backup, Restore
 * and ProcessPixels all start from ReadBack's system copy, and the latter two send it back through
 * Upload. The backup outlives the device objects, so a picture can return after they are released
 * and rebuilt.
 */
#include "engine/dx9/dx9_image_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/image_cache_filter.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/save_texture.h"
#include "platform/d3dx9/texture_create.h"

namespace {

#define CACHE_LOG(level) LOG_MSG((level), "dx9_image_cache")

// Counts constructions only; destroying an image does not lower it.
uint32_t g_constructed = 0;

// The process-wide renderer when it is the Direct3D 9 one.
Dx9Graphics* Renderer()
{
    return dynamic_cast<Dx9Graphics*>(Graphics::Get());
}

// Looked up at each use and not stored, so an image never holds on to a device the renderer has
// replaced. Null when there is no Direct3D 9 renderer.
d3d9::Device* CurrentDevice()
{
    Dx9Graphics* renderer = Renderer();
    return renderer ? renderer->Device() : nullptr;
}

// A locked surface whose rows hold at least rowBytes each.
class LockedRows {
public:
    LockedRows(d3d9::Surface* surface, uint32_t flags, uint32_t rowBytes) : surface_(surface)
    {
        locked_ = d3d9::Succeeded(surface->LockRect(&rect_, nullptr, flags));
        // The row copies trust the pitch, so a negative or too short one is turned into a failed
        // lock. The surface is unlocked here because the destructor skips it once locked_ is
        // false.
        if (locked_ && (rect_.pitch < 0 || uint32_t(rect_.pitch) < rowBytes)) {
            surface_->UnlockRect();
            locked_ = false;
        }
    }
    ~LockedRows()
    {
        if (locked_)
            surface_->UnlockRect();
    }
    // A copy would unlock the same surface twice.
    LockedRows(const LockedRows&) = delete;
    LockedRows& operator=(const LockedRows&) = delete;

    bool Ok() const { return locked_; }
    uint8_t* Bits() const { return static_cast<uint8_t*>(rect_.bits); }
    uint32_t Pitch() const { return uint32_t(rect_.pitch); }

    // Rows of the surface into packed rows.
    void ReadInto(uint8_t* packed, uint32_t rowBytes, uint32_t rows) const
    {
        // Goes row by row because the driver may pad rows: at 100 pixels of 4 bytes a packed row
        // is 400 bytes, while the pitch might be 512.
        for (uint32_t y = 0; y < rows; ++y)
            std::memcpy(packed + size_t(y) * rowBytes, Bits() + size_t(y) * Pitch(), rowBytes);
    }

private:
    d3d9::Surface* surface_;
    d3d9::LockedRect rect_;
    bool locked_ = false;
};

} // namespace

uint32_t DX9ImageCache::ConstructedCount()
{
    return g_constructed;
}

DX9ImageCache::DX9ImageCache()
{
    ++g_constructed;
}

DX9ImageCache::~DX9ImageCache()
{
    // Releasing first also closes a render still in progress, which hands the borders and viewport
    // back to the renderer.
    ReleaseSurfaces();
    FreeBackup();
}

// Must stay in step with PixelFormat, since row sizes in Backup and Restore are computed from this
// while the system texture is created with that format.
uint32_t DX9ImageCache::BytesPerPixel() const
{
    switch (bitsPerPixel) {
    case 24: return 3;
    case 16: return 2;
    case 8: return 1;
    default: return 4;
    }
}

d3d9::Format DX9ImageCache::PixelFormat() const
{
    switch (bitsPerPixel) {
    case 24: return d3d9::Format::R8G8B8;
    case 16: return d3d9::Format::R5G6B5;
    case 8: return d3d9::Format::A8;
    default: return d3d9::Format::A8R8G8B8;
    }
}

// Replaces whatever target the image had, but leaves the backup alone so that Restore can still
// use it. The new target counts as not valid until a render ends or a Restore succeeds. On failure
// no device objects are held.
bool DX9ImageCache::Create(uint32_t requestedWidth, uint32_t requestedHeight, uint32_t requestedBits)
{
    ReleaseSurfaces();
    width = requestedWidth;
    height = requestedHeight;
    bitsPerPixel = requestedBits;
    // The whole image counts as asked for until the holder sets a smaller share; Recreate has to
    // save its value around this reset.
    uvScale = math::Vec2(1.0f, 1.0f);
    scale = 1.0f;
    valid = false;

    d3d9::Device* device = CurrentDevice();
    d3d9::Format format = PixelFormat();
    // The check may change width, height and format to what the device supports, so the members
    // can differ from the requested size afterwards. Later code must use the members.
    if (d3dx9::Failed(d3dx9::CheckTextureRequirements(device, &width, &height, nullptr,
                                                      d3d9::kUsageRenderTarget, &format))) {
        CACHE_LOG(util::MSG_ERROR) << "unable to check texture requirements for render to texture "
                                   << requestedWidth << ", " << requestedHeight;
        return false;
    }
    const d3dx9::Result created = d3dx9::CreateTexture(device, width, height, 1, d3d9::kUsageRenderTarget, format,
                                                       d3d9::Pool::Default, texture_.Out());
    if (d3dx9::Failed(created)) {
        CACHE_LOG(util::MSG_WARNING) << "unable to create render target number " << g_constructed << ". [" << width
                                     << "x" << height << " format: " << static_cast<uint32_t>(format)
                                     << "] with error : " << d3dx9::ResultName(created);
        return false;
    }
    if (d3d9::Failed(texture_->GetSurfaceLevel(0, surface_.Out()))) {
        CACHE_LOG(util::MSG_WARNING) << "unable to recover surface from R2T  [" << requestedWidth << ", "
                                     << requestedHeight << "]";
        ReleaseSurfaces();
        return false;
    }
    // The render-to-surface object is built from the surface's own description, so it matches what
    // was really created and not what was requested.
    d3d9::SurfaceDesc desc;
    if (d3d9::Failed(surface_->GetDesc(&desc)) ||
        d3dx9::Failed(d3dx9::RenderToSurface::Create(device, desc.width, desc.height, desc.format,
                                                     renderToSurface_.Out()))) {
        CACHE_LOG(util::MSG_WARNING) << "Unable to create render target object [" << requestedWidth << ", "
                                     << requestedHeight << "]";
        ReleaseSurfaces();
        return false;
    }
    return true;
}

void DX9ImageCache::Clear(uint32_t colour)
{
    d3d9::Device* device = CurrentDevice();
    if (!renderToSurface_ || !device)
        return;
    // During a render the target is already current and its scene open, so a plain clear reaches
    // it. Beginning a second scene here would fail.
    if (rendering_) {
        device->Clear(0, nullptr, d3d9::kClearTarget, colour, 0.0f, 0);
        return;
    }
    // The device clears its current target: make it this image's for the
    // clear, so that the screen or another image is never wiped instead.
    if (d3dx9::Failed(renderToSurface_->BeginScene(surface_.Get(), nullptr))) {
        CACHE_LOG(util::MSG_WARNING) << "Unable to clear render target [" << width << "x" << height << "]";
        return;
    }
    device->Clear(0, nullptr, d3d9::kClearTarget, colour, 0.0f, 0);
    renderToSurface_->EndScene();
}

bool DX9ImageCache::BeginRender()
{
    Dx9Graphics* renderer = Renderer();
    if (!renderer || !renderer->CanRender())
        return false;
    // A nested call would save the zeroed borders and the target's viewport over the real ones,
    // and EndRender could then no longer put them back.
    if (rendering_) {
        CACHE_LOG(util::MSG_WARNING) << "Render target [" << width << "x" << height << "] is already being drawn into";
        return false;
    }
    ImageCache::BeginRender();
    // Device objects may have been released since the last render; they are rebuilt here at the
    // current size, with an empty picture.
    if (!renderToSurface_ && !Recreate())
        return false;

    d3d9::Device* device = renderer->Device();
    // Saved before anything below replaces it, since the failure path and FinishRender both need
    // the viewport of the back buffer.
    device->GetViewport(&savedViewport_);
    Viewport viewport;
    // The viewport never exceeds the back buffer: a logical width of 1366 over a back buffer of
    // 1280 gives 1280.
    viewport.width = std::min<uint32_t>(renderer->width, renderer->backBufferWidth);
    viewport.height = std::min<uint32_t>(renderer->height, renderer->backBufferHeight);
    renderer->SetViewport(viewport);
    scale = std::min(renderer->scale, 1.0f);
    // The border offsets are shared by the whole renderer. They centre nothing inside a target, so
    // they are zero while it is drawn into.
    savedBorderX_ = Graphics::BorderX;
    savedBorderY_ = Graphics::BorderY;
    Graphics::BorderX = Graphics::BorderY = 0;
    renderer->SetDefaultStates();
    const d3dx9::Result begun = renderToSurface_->BeginScene(surface_.Get(), nullptr);
    if (d3dx9::Failed(begun)) {
        CACHE_LOG(util::MSG_WARNING) << "Unable to begin drawing into render target [" << width << "x" << height
                                     << "] : " << d3dx9::ResultName(begun);
        // rendering_ is still false, so EndRender would do nothing; the borders and viewport have
        // to be put back here.
        Graphics::BorderX = savedBorderX_;
        Graphics::BorderY = savedBorderY_;
        device->SetViewport(savedViewport_);
        return false;
    }
    rendering_ = true;
    Graphics::RenderTargetActive = true;
    // Comes after BeginScene because changing the render target resets the scissor rectangle to
    // the full target.
    LimitToAskedArea(*device);
    return true;
}

// A pooled image larger than what its holder asked for is read only
// through uvScale: its drawing and clears are held to that part (and one
// pixel beyond, which filtering at the edge may read), so a small lens in
// a large image costs what a small image does.
void DX9ImageCache::LimitToAskedArea(d3d9::Device& device)
{
    limited_ = uvScale.x < 1.0f || uvScale.y < 1.0f;
    if (!limited_)
        return;
    // Rounds up, adds the extra pixel and stops at the image's edge: 512 at a share of 0.25 gives
    // 129, and 512 at 1.0 stays 512.
    const auto side = [](uint32_t whole, float share) {
        return static_cast<int32_t>(std::min<double>(whole, std::ceil(double(whole) * share) + 1.0));
    };
    // The previous state is saved so that FinishRender can restore it, and limited_ tells it
    // whether there is anything to restore.
    device.GetRenderState(d3d9::RenderState::ScissorTestEnable, &savedScissorTest_);
    device.SetScissorRect({0, 0, side(width, uvScale.x), side(height, uvScale.y)});
    device.SetRenderState(d3d9::RenderState::ScissorTestEnable, 1);
}

// The shared flag is cleared even when no render is running. The picture becomes valid only here,
// after the scene is closed, so a render cut short by ReleaseSurfaces never counts as finished.
void DX9ImageCache::EndRender()
{
    Graphics::RenderTargetActive = false;
    if (!renderToSurface_ || !rendering_)
        return;
    ImageCache::EndRender();
    FinishRender();
    valid = true;
}

void DX9ImageCache::FinishRender()
{
    rendering_ = false;
    Graphics::RenderTargetActive = false;
    d3d9::Device* device = CurrentDevice();
    // Ending the target's scene gives the scissor rectangle back.
    if (limited_ && device)
        device->SetRenderState(d3d9::RenderState::ScissorTestEnable, savedScissorTest_);
    limited_ = false;
    if (renderToSurface_)
        renderToSurface_->EndScene();
    Graphics::BorderX = savedBorderX_;
    Graphics::BorderY = savedBorderY_;
    // The target's scene gives the device the viewport BeginRender set for
    // the target; later draws of the frame need the whole back buffer.
    if (device)
        device->SetViewport(savedViewport_);
}

void DX9ImageCache::ReleaseSurfaces()
{
    // Has to run before the resets, because FinishRender ends the scene through renderToSurface_.
    if (rendering_)
        FinishRender();
    renderToSurface_.Reset();
    surface_.Reset();
    texture_.Reset();
    valid = false;
}

// Create sets uvScale back to 1, so the holder's share is carried across. The picture itself is
// not brought back; that is Restore's work.
bool DX9ImageCache::Recreate()
{
    CACHE_LOG(util::MSG_INIT) << "recreating render target " << width << "x" << height;
    const math::Vec2 kept = uvScale;
    const bool created = Create(width, height, bitsPerPixel);
    uvScale = kept;
    return created;
}

// GetRenderTargetData needs a system-memory destination of the target's size and format, so a
// fresh texture is made for each call. It does not look at valid: callers that need a finished
// picture must check that themselves.
bool DX9ImageCache::ReadBack(d3d9::Ref<d3d9::Texture>& systemTexture, d3d9::Ref<d3d9::Surface>& systemSurface)
{
    systemSurface.Reset();
    systemTexture.Reset();
    d3d9::Device* device = CurrentDevice();
    if (!surface_ || !device)
        return false;
    if (d3dx9::Failed(d3dx9::CreateTexture(device, width, height, 1, d3d9::kUsageDynamic, PixelFormat(),
                                           d3d9::Pool::SystemMem, systemTexture.Out())) ||
        d3d9::Failed(systemTexture->GetSurfaceLevel(0, systemSurface.Out())) ||
        d3d9::Failed(device->GetRenderTargetData(surface_.Get(), systemSurface.Get()))) {
        systemSurface.Reset();
        systemTexture.Reset();
        return false;
    }
    return true;
}

// UpdateTexture copies from system memory to the default pool, which is why the pixels take this
// route and the target is not locked directly. The source must be unlocked by then.
bool DX9ImageCache::Upload(d3d9::Texture* systemTexture)
{
    d3d9::Device* device = CurrentDevice();
    const d3d9::Result result =
        device ? device->UpdateTexture(systemTexture, texture_.Get()) : d3d9::Result::InvalidCall;
    if (d3d9::Failed(result)) {
        CACHE_LOG(util::MSG_WARNING) << "Unable to upload pixels into render target [" << width << "x" << height
                                     << "] : " << Dx9Graphics::ErrorName(result);
        return false;
    }
    return true;
}

bool DX9ImageCache::Backup()
{
    if (!valid || width < 1 || height < 1)
        return false;
    d3d9::Ref<d3d9::Texture> systemTexture;
    d3d9::Ref<d3d9::Surface> systemSurface;
    if (!ReadBack(systemTexture, systemSurface))
        return false;
    const uint32_t rowBytes = width * BytesPerPixel();
    // Declared after the surface reference, so it is destroyed first and unlocks while the surface
    // still exists.
    LockedRows rows(systemSurface.Get(), d3d9::kLockReadOnly, rowBytes);
    if (!rows.Ok())
        return false;
    // The buffer has room for 4 bytes a pixel whatever the format. At 16 bits, a 100x50 image
    // fills 10000 of its 20000 bytes. It is reused while the size stays the same.
    if (backupWidth_ != width || backupHeight_ != height) {
        backup_.assign(size_t(width) * height, 0);
        backupWidth_ = width;
        backupHeight_ = height;
    }
    rows.ReadInto(reinterpret_cast<uint8_t*>(backup_.data()), rowBytes, height);
    return true;
}

bool DX9ImageCache::Restore()
{
    Dx9Graphics* renderer = Renderer();
    if (backup_.empty() || !renderer || renderer->IsDeviceLost())
        return false;
    if (!renderToSurface_ && !Recreate())
        return false;
    // The backup is packed for its own size, so after a Create with another size its rows would
    // not line up.
    if (backupWidth_ != width || backupHeight_ != height)
        return false;
    d3d9::Ref<d3d9::Texture> systemTexture;
    d3d9::Ref<d3d9::Surface> systemSurface;
    // Used here for the matching system texture it makes; the pixels read are then overwritten
    // from the backup.
    if (!ReadBack(systemTexture, systemSurface))
        return false;
    {
        // The block ends the lock before Upload, since a locked texture cannot be the source of an
        // update.
        LockedRows rows(systemSurface.Get(), 0, width * BytesPerPixel());
        if (!rows.Ok() || !Graphics::CopyRows(rows.Bits(), reinterpret_cast<const uint8_t*>(backup_.data()), width,
                                              height, rows.Pitch(), BytesPerPixel()))
            return false;
    }
    if (!Upload(systemTexture.Get()))
        return false;
    valid = true;
    return true;
}

void DX9ImageCache::FreeBackup()
{
    backup_.clear();
    // clear alone keeps the capacity; this asks for the memory to be given back.
    backup_.shrink_to_fit();
    backupWidth_ = backupHeight_ = 0;
}

void DX9ImageCache::CopyFrom(ImageCache* other)
{
    auto* source = dynamic_cast<DX9ImageCache*>(other);
    if (!source)
        return;
    FreeBackup();
    // A backup the source already holds is used as it is, even if the source was drawn into since.
    // One made here stays with the source afterwards.
    if (!source->HasBackup() && !source->Backup())
        return;
    backup_ = source->backup_;
    backupWidth_ = source->backupWidth_;
    backupHeight_ = source->backupHeight_;
    // Puts the picture on the target at once when the sizes match and the device is usable.
    // Otherwise the copied backup stays for a later Restore.
    Restore();
}

bool DX9ImageCache::ApplyFilter(const int32_t* kernel, int32_t kernelWidth, int32_t kernelHeight, int32_t divisor)
{
    return ImageCacheFilter::Current().Apply(*this, kernel, kernelWidth, kernelHeight, divisor);
}

// Hands the callback a packed copy with no row padding, then writes its changes back to the
// target. The pixel buffer is freed on return, so the callback must not keep the pointer.
bool DX9ImageCache::ProcessPixels(PixelCallback callback, void* userData)
{
    if (bitsPerPixel != 32 || !callback)
        return false;
    d3d9::Ref<d3d9::Texture> systemTexture;
    d3d9::Ref<d3d9::Surface> systemSurface;
    if (!ReadBack(systemTexture, systemSurface))
        return false;
    {
        const uint32_t rowBytes = width * 4;
        // Flags are 0 and not read-only because the changed pixels are written through this same
        // lock.
        LockedRows rows(systemSurface.Get(), 0, rowBytes);
        if (!rows.Ok())
            return false;
        std::vector<uint32_t> pixels(size_t(width) * height);
        uint8_t* packed = reinterpret_cast<uint8_t*>(pixels.data());
        rows.ReadInto(packed, rowBytes, height);
        callback(pixels.data(), width, height, userData);
        Graphics::CopyRows(rows.Bits(), packed, width, height, rows.Pitch(), 4);
    }
    return Upload(systemTexture.Get());
}

void DX9ImageCache::Bind(uint32_t stage)
{
    d3d9::Device* device = CurrentDevice();
    if (texture_ && device)
        device->SetTexture(stage, texture_.Get());
}

void DX9ImageCache::GetUVScale(math::Vec2& out, const math::Vec2& in) const
{
    ImageCache::GetUVScale(out, in);
    // Narrows the base's result to the part the picture covered: 0.8 with a scale of 0.5 becomes
    // 0.4.
    out = out * scale;
}

uint32_t DX9ImageCache::GetMemorySize() const
{
    uint32_t size = texture_ ? width * height * bitsPerPixel : 0;
    if (!backup_.empty())
        size += 4 * backupWidth_ * backupHeight_;
    return size;
}

bool DX9ImageCache::SaveToFile(const std::string& path, const std::string& formatName)
{
    if (!texture_) {
        CACHE_LOG(util::MSG_ERROR) << "Invalid image cache texture, cannot save file " << path;
        return false;
    }
    const d3dx9::Result saved =
        d3dx9::SaveTextureToFile(CurrentDevice(), path, d3dx9::SaveFormatFromName(formatName), texture_.Get());
    if (d3dx9::Failed(saved)) {
        CACHE_LOG(util::MSG_ERROR) << "Failed to save surface to file " << path << " because "
                                   << d3dx9::ResultName(saved);
        return false;
    }
    return true;
}
