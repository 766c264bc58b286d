/*
 * Carries one blurred picture from set-up to release: a pooled render target is sized, the scene
 * is drawn into it between begin and end, the end filters its pixels, and each draw stretches the
 * result over the screen. The steps test target_, so a failed set-up makes later ones do nothing.
 * stale_ is reread from the target's valid flag wherever the picture may have changed.
 */
#include "engine/vfx/blur/blur.h"

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/vfx/blur/box_filter.h"

namespace vfx {

namespace {

// The smallest power of two from 2 up that holds n; 0 beyond 2^31.
uint32_t PowerOfTwo(uint32_t n)
{
    // The counter has 64 bits because a 32-bit one would wrap from 2^31 to 0 and never end for a
    // larger n. 0 and 1 give 2; 640 gives 1024.
    for (uint64_t p = 2; p <= (1ull << 31); p <<= 1)
        if (p >= n)
            return static_cast<uint32_t>(p);
    return 0;
}

} // namespace

ImageCache* VFXBlur::AcquireTarget(uint32_t width, uint32_t height, uint32_t bitsPerPixel)
{
    ImageCache* target = Graphics::AcquireCacheImage(width, height, bitsPerPixel, "vfx_blur", "vfx::VFXBlur::Init",
                                                     __LINE__);
    if (!target || (target->width <= width && target->height <= height))
        return target;
    // If the remake fails the image still goes back to the pool, and the caller sees only null.
    if (!target->Create(width, height, bitsPerPixel)) {
        Graphics::FreeCacheImage(target);
        return nullptr;
    }
    target->uvScale = math::Vec2(1.0f, 1.0f);
    return target;
}

void VFXBlur::Init(uint32_t width, uint32_t height, uint32_t bitsPerPixel, float scale, int32_t kernel)
{
    if (target_)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const uint32_t pw = PowerOfTwo(width);
    const uint32_t ph = PowerOfTwo(height);
    // Uses the unscaled size: a 1280-pixel screen and a width of 1280 give 1280 / 2048 = 0.625.
    uvScale = math::Vec2(pw ? static_cast<float>(screen.width) / static_cast<float>(pw) : 0.0f,
                         ph ? static_cast<float>(screen.height) / static_cast<float>(ph) : 0.0f);
    capturedWidth = static_cast<int32_t>(static_cast<float>(width) * scale);
    capturedHeight = static_cast<int32_t>(static_cast<float>(height) * scale);
    targetWidth = static_cast<int32_t>(PowerOfTwo(static_cast<uint32_t>(capturedWidth)));
    targetHeight = static_cast<int32_t>(PowerOfTwo(static_cast<uint32_t>(capturedHeight)));
    captureScale = scale;
    kernelSize = kernel;
    // PowerOfTwo gives 0 above 2^31, and 2^31 itself turns negative as int32_t; both stop here.
    if (targetWidth > 0 && targetHeight > 0)
        target_ = AcquireTarget(static_cast<uint32_t>(targetWidth), static_cast<uint32_t>(targetHeight), bitsPerPixel);
    weights_.clear();
    // A kernel of 5 gives 25 ones; 0 or 1 leaves the list empty, which EndCapture takes as no
    // blur.
    if (kernelSize >= 2)
        weights_.assign(static_cast<size_t>(kernelSize) * static_cast<size_t>(kernelSize), 1);
}

void VFXBlur::Init(const VFXBlur& other)
{
    if (target_ || !other.target_)
        return;
    uvScale = other.uvScale;
    position = other.position;
    size = other.size;
    targetWidth = other.targetWidth;
    targetHeight = other.targetHeight;
    capturedWidth = other.capturedWidth;
    capturedHeight = other.capturedHeight;
    colour = other.colour;
    captureScale = other.captureScale;
    zoom = other.zoom;
    kernelSize = other.kernelSize;
    target_ = AcquireTarget(static_cast<uint32_t>(targetWidth), static_cast<uint32_t>(targetHeight),
                            other.target_->bitsPerPixel);
    if (target_) {
        target_->CopyFrom(other.target_);
        stale_ = !target_->valid;
    }
    weights_ = other.weights_;
}

bool VFXBlur::BeginCapture(uint32_t clearColour)
{
    // BeginRender is tried last, and its failure leaves capturing_ false, so a following
    // EndCapture does nothing.
    if (capturing_ || !target_ || !target_->BeginRender())
        return false;
    target_->Clear(clearColour);
    capturing_ = true;
    return true;
}

void VFXBlur::EndCapture()
{
    if (!capturing_ || !target_)
        return;
    target_->EndRender();
    if (!weights_.empty() && kernelSize > 1) {
        // The area is inclusive, hence the -1: a 640 x 360 capture filters columns 0 to 639 and
        // rows 0 to 359. The divisor 0 passed below makes the filter add up the weights.
        const BoxFilterArea area{0, capturedWidth - 1, 0, capturedHeight - 1};
        ApplyBoxFilter(target_, weights_.data(), kernelSize, kernelSize, 0, area);
    }
    capturing_ = false;
    stale_ = !target_->valid;
}

bool VFXBlur::Backup()
{
    Graphics* graphics = Graphics::Get();
    if (capturing_ || !target_ || !graphics || !graphics->IsDeviceUsable())
        return false;
    const bool done = target_->Backup();
    stale_ = !target_->valid;
    return done;
}

bool VFXBlur::Restore()
{
    Graphics* graphics = Graphics::Get();
    if (capturing_ || !target_ || !graphics || !graphics->IsDeviceUsable())
        return false;
    const bool done = target_->Restore();
    stale_ = !target_->valid;
    return done;
}

bool VFXBlur::Render(const math::Vec2& view, float zoomFactor)
{
    Graphics* graphics = Graphics::Get();
    if (capturing_ || !target_)
        return false;
    stale_ = !target_->valid;
    if (stale_ || !graphics)
        return true;
    math::Vec2 from(0.0f, 0.0f);
    math::Vec2 to = uvScale;
    // Zoom 2 gives h = 0.25, so the middle half shows, from 0.25 to 0.75 of uvScale on both axes.
    if (zoom > 1.0f) {
        const float h = 0.5f / zoom;
        from = math::Vec2((0.5f - h) * uvScale.x, (0.5f - h) * uvScale.y);
        to = math::Vec2((0.5f + h) * uvScale.x, (0.5f + h) * uvScale.y);
    }
    math::Vec2 uv0, uv1;
    target_->GetUVScale(uv0, from);
    target_->GetUVScale(uv1, to);
    // Read before SetDefaultStates, so the caller's values are the ones put back after the draw.
    const bool filtering = graphics->linearFilter;
    const bool snapping = Graphics::PixelSnap;
    graphics->SetDefaultStates();
    Graphics::PixelSnap = false;
    target_->Bind(0);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t count = Graphics::BuildQuad((position - view) * zoomFactor, size * zoomFactor, uv0, uv1, colour,
                                               vertices);
    graphics->SetLinearFilter(true);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    graphics->SetLinearFilter(filtering);
    Graphics::PixelSnap = snapping;
    return true;
}

void VFXBlur::Release()
{
    if (target_) {
        target_->ReleaseSurfaces();
        // Without the pool the pointer is just dropped. A null target lets Init run again.
        if (Graphics::HasImageCache())
            Graphics::FreeCacheImage(target_);
        target_ = nullptr;
    }
    weights_.clear();
}

} // namespace vfx
