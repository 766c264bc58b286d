/*
 * Implements the part of the renderer that does not depend on a back end: the process-wide
 * instance, the stored size, scale and gamma, the video stream list, border drawing and row
 * copying. The static cache functions go through the current instance to its pool and fall back to
 * null, zeros or no action when either is absent. Device work is left to virtual calls such as
 * SetRenderState and DrawArray. Shut-down follows a fixed order, with users of pooled images
 * letting go before the pool is deleted and the instance going last.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <cstring>

#include "engine/math/screen_metrics.h"
#include "engine/render/atlas_cache.h"
#include "engine/util/log.h"

namespace {

Graphics*& InstanceSlot()
{
    static Graphics* instance = nullptr;
    return instance;
}

RenderTargetPool* CurrentPool()
{
    Graphics* graphics = Graphics::Get();
    return graphics ? graphics->imageCachePool.get() : nullptr;
}

float Clamp01(float value)
{
    if (!(value >= 0.0f)) // also takes a NaN to 0
        return 0.0f;
    return value > 1.0f ? 1.0f : value;
}

// The name without the extension of its last path component.
std::string WithoutExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return name;
    // A dot inside a folder name is not an extension: "shots.v2/one" stays whole, while
    // "a/b.c.png" becomes "a/b.c".
    const size_t separator = name.find_last_of("/\\");
    if (separator != std::string::npos && separator > dot)
        return name;
    return name.substr(0, dot);
}

// Two triangles of opaque black over a pixel rectangle, in the vertex order
// of the quad builders.
uint32_t WriteBlackRect(ScreenVertex* out, float left, float top, float right, float bottom)
{
    // The triangles are bottom-left, top-left, bottom-right and top-right, bottom-right, top-left;
    // they share the diagonal.
    const float xs[6] = {left, left, right, right, right, left};
    const float ys[6] = {bottom, top, bottom, top, bottom, top};
    for (int i = 0; i < 6; ++i) {
        out[i] = ScreenVertex();
        out[i].x = xs[i];
        out[i].y = ys[i];
        out[i].colour = 0xFF000000u;
    }
    return 6;
}

} // namespace

Graphics* Graphics::Get()
{
    return InstanceSlot();
}

void Graphics::SetInstance(Graphics* instance)
{
    InstanceSlot() = instance;
}

void Graphics::ShutdownInstance()
{
    Graphics* graphics = Get();
    if (!graphics)
        return;
    VideoKitLink::Current().DestroyManager();
    // The atlas serves every run of the game in the process: its pages give
    // their pictures back before the pool deletes them, and the next run
    // packs them anew.
    if (AtlasCache::IsAlive()) {
        AtlasCache::Get().ReleasePages();
        AtlasCache::Get().MarkDirty();
    }
    // The pool goes before the back end's Shutdown, while the instance can still be reached
    // through Get.
    if (graphics->imageCachePool) {
        graphics->imageCachePool->DeleteAll();
        graphics->imageCachePool.reset();
    }
    graphics->Shutdown();
    delete graphics; // the destructor clears the instance
}

Graphics::~Graphics()
{
    // Nothing may reach a renderer that is gone through Get.
    if (InstanceSlot() == this)
        InstanceSlot() = nullptr;
}

bool Graphics::SetSize(uint32_t newWidth, uint32_t newHeight)
{
    // The fields hold 16 bits, so 65536 would be stored as 0. A refused size leaves both the
    // fields and the screen metrics as they were.
    if (newWidth == 0 || newHeight == 0 || newWidth > 0xFFFFu || newHeight > 0xFFFFu) {
        LOG_MSG(util::MSG_ERROR, "graphics") << "Refused logical screen size " << newWidth << "x" << newHeight;
        return false;
    }
    width = static_cast<uint16_t>(newWidth);
    height = static_cast<uint16_t>(newHeight);
    math::SetScreenSize(newWidth, newHeight);
    return true;
}

void Graphics::PurgeImageCache()
{
    if (imageCachePool)
        imageCachePool->PurgeFree();
}

void Graphics::ReleaseDeviceResources()
{
    if (imageCachePool)
        imageCachePool->ReleaseSurfaces(false);
    AlphaMaskRebuilder::Current().FlagAllForRebuild();
}

void Graphics::SetDefaultBlend()
{
    SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
    SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
}

void Graphics::SetGammaRamp(float red, float green, float blue)
{
    // The factors are only stored here; nothing in this function passes them to the device.
    gammaRed = Clamp01(red);
    gammaGreen = Clamp01(green);
    gammaBlue = Clamp01(blue);
}

ImageCache* Graphics::AcquireCacheImage(uint32_t imageWidth, uint32_t imageHeight, uint32_t bitsPerPixel,
                                        const char* sourceFile, const char* function, int32_t line)
{
    RenderTargetPool* pool = CurrentPool();
    return pool ? pool->Acquire(imageWidth, imageHeight, bitsPerPixel, sourceFile, function, line) : nullptr;
}

void Graphics::FreeCacheImage(ImageCache* image)
{
    if (RenderTargetPool* pool = CurrentPool())
        pool->Free(image);
}

void Graphics::GetCacheStats(uint32_t& usedCount, uint32_t& freeCount, uint32_t& usedBytes, uint32_t& freeBytes)
{
    // Cleared first so that the caller gets defined values even without a pool.
    usedCount = freeCount = usedBytes = freeBytes = 0;
    if (RenderTargetPool* pool = CurrentPool())
        pool->GetStats(usedCount, freeCount, usedBytes, freeBytes);
}

void Graphics::ReleaseCacheImages()
{
    if (RenderTargetPool* pool = CurrentPool())
        pool->ReleaseFreeSurfaces();
}

bool Graphics::HasImageCache()
{
    return CurrentPool() != nullptr;
}

void Graphics::GetPixelOffsets(int32_t& x, int32_t& y) const
{
    x = pixelOffsetX;
    y = pixelOffsetY;
}

void Graphics::SetPixelOffsets(int32_t x, int32_t y)
{
    pixelOffsetX = x;
    pixelOffsetY = y;
}

void Graphics::SetScale(float value)
{
    scale = value;
    // The comparison is exact, so 0.999 already counts as scaling down. A back buffer 1200 high
    // over a logical height of 600 gives 2 and kScaleUp.
    if (value == 1.0f)
        scaleClass = kScaleOne;
    else if (value < 1.0f)
        scaleClass = kScaleDown;
    else
        scaleClass = kScaleUp;
}

void Graphics::SetAdditive(bool on)
{
    if (!on) {
        SetDefaultBlend();
        return;
    }
    SetRenderState(kRsAlphaTest, 0);
    // The result is source times its alpha plus the target, so black or fully transparent pixels
    // leave the target unchanged.
    SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
    SetRenderState(kRsDestBlend, kBlendOne);
}

void Graphics::AddStream(TheoraStream* stream)
{
    // The list does not own its streams. One must be removed before it is destroyed, or
    // CountPlayingStreams would read a dead object.
    if (!stream || std::find(videoStreams.begin(), videoStreams.end(), stream) != videoStreams.end())
        return;
    videoStreams.push_back(stream);
}

void Graphics::RemoveStream(TheoraStream* stream)
{
    auto it = std::find(videoStreams.begin(), videoStreams.end(), stream);
    if (it != videoStreams.end())
        videoStreams.erase(it);
}

uint32_t Graphics::CountPlayingStreams() const
{
    const VideoKitLink& kit = VideoKitLink::Current();
    uint32_t count = 0;
    for (const TheoraStream* stream : videoStreams)
        count += kit.HoldsClip(*stream) ? 1 : 0;
    return count;
}

void Graphics::RequestScreenshot(const std::string& name, uint8_t flags, ScreenshotRequest::Callback callback,
                                 void* userData)
{
    auto request = std::make_unique<ScreenshotRequest>();
    request->baseName = WithoutExtension(name);
    request->flags = flags;
    request->callback = callback;
    request->userData = userData;
    // A request still pending is dropped here without its callback being called. The new userData
    // is kept as a plain pointer and must stay valid until the callback has used it.
    screenshot = std::move(request);
}

void Graphics::DrawBorders()
{
    const int32_t bx = BorderX;
    const int32_t by = BorderY;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // This is the shared scratch array, so quads still waiting in it for a draw would be
    // overwritten.
    ScreenVertex* vertices = GetQuadVertices();
    uint32_t count = 0;
    if (bx >= 1) {
        // The pillars start below the top bar and end at the bottom one. With a size of 800x600
        // and borders of 100 and 50, they cover y 50 to 650 at x 0 to 100 and 900 to 1000.
        const float top = static_cast<float>(std::max(by, 0));
        count += WriteBlackRect(vertices + count, 0.0f, top, static_cast<float>(bx), top + h);
        count += WriteBlackRect(vertices + count, w + bx, top, w + 2.0f * bx, top + h);
    }
    if (by >= 1) {
        // The bars also span the corners: in the same example they are 1000 wide and cover y 0 to
        // 50 and 650 to 700.
        const float fullWidth = bx > 0 ? w + 2.0f * bx : w;
        count += WriteBlackRect(vertices + count, 0.0f, 0.0f, fullWidth, static_cast<float>(by));
        count += WriteBlackRect(vertices + count, 0.0f, h + by, fullWidth, h + 2.0f * by);
    }
    if (count == 0)
        return;
    // With no texture bound, the black comes from the vertex colours alone.
    SetTexture(0, nullptr);
    DrawArray(vertices, count, kPrimTriangleList);
}

bool Graphics::CopyRows(uint8_t* destination, const uint8_t* source, uint32_t rowWidth, uint32_t rows,
                        uint32_t destinationPitch, uint32_t bytesPerPixel)
{
    // Computed in 64 bits because a 32-bit product could wrap to a small number and pass the pitch
    // test.
    const uint64_t rowLength = static_cast<uint64_t>(rowWidth) * bytesPerPixel;
    if (rowLength > destinationPitch)
        return false;
    // Tested before the pointers, so an empty copy succeeds even with null ones. A row longer than
    // the pitch fails even when there are no rows.
    if (rows == 0 || rowLength == 0)
        return true;
    if (!destination || !source) {
        LOG_MSG(util::MSG_ERROR, "graphics") << "CopyRows without pixels";
        return false;
    }
    // With no padding between rows, the whole block can be copied at once.
    if (rowLength == destinationPitch) {
        std::memcpy(destination, source, static_cast<size_t>(rows) * destinationPitch);
        return true;
    }
    for (uint32_t row = 0; row < rows; ++row) {
        std::memcpy(destination, source, static_cast<size_t>(rowLength));
        // The two pointers advance differently because only the destination has padding. Three
        // pixels of 4 bytes with a pitch of 16 copy 12 bytes and leave the last 4 of each row
        // untouched.
        destination += destinationPitch;
        source += rowLength;
    }
    return true;
}

ScreenVertex* Graphics::GetQuadVertices()
{
    // Every caller gets the same array, with room for 3328 quads of six vertices; its contents
    // last only until the next user writes.
    static ScreenVertex vertices[kQuadVertexCapacity];
    return vertices;
}

uint16_t* Graphics::GetQuadIndices()
{
    // Also shared. 16-bit indices are enough, since the vertex array has fewer than 65536 entries.
    static uint16_t indices[kQuadIndexCapacity];
    return indices;
}
