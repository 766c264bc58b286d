/*
 * Builds a magnified picture in two stages over a pair of pooled render targets. Setup has to run
 * first, as it fixes the rectangles, loads the mask and acquires the images without which Update
 * returns at once. Update composes the lens image off screen from the source image, and Render
 * only puts the last composed result on screen. Inside the lens image the mask's alpha and the
 * picture's colour are kept apart by the colour-write state, which Update changes and puts back.
 */
#include "engine/vfx/vfx_zoom.h"

#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/vfx/grids/vert_grid.h"
#include "engine/vfx/render_target_quad.h"

namespace vfx {

namespace {

// Colour-write masks of the render state.
constexpr uint32_t kWriteAlpha = 8;
constexpr uint32_t kWriteColour = 7;
constexpr uint32_t kWriteAll = 255;

} // namespace

VFXZoom::~VFXZoom()
{
    FreeImages();
    if (ownsGrid_)
        delete grid_;
}

void VFXZoom::FreeImages()
{
    if (lens_)
        Graphics::FreeCacheImage(lens_);
    if (source_)
        Graphics::FreeCacheImage(source_);
    // Cleared so that a later call does not give the same images back twice.
    lens_ = source_ = nullptr;
}

void VFXZoom::Setup(const math::Vec2& sourcePosition, const math::Vec2& sourceSize, const math::Vec2& lensPosition,
                    const math::Vec2& lensSize, const std::string& maskName)
{
    sourcePosition_ = sourcePosition;
    sourceSize_ = sourceSize;
    lensPosition_ = lensPosition;
    lensSize_ = lensSize;
    mask.Create(maskName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    if (mask.HasImage()) {
        mask.FreeMask();
        mask.CreateMask();
    }
    FreeImages();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Whole pixels, cut downwards: 0.25 of a screen 1366 pixels wide is 341.5, which becomes 341.
    const auto pixels = [&screen](const math::Vec2& size) {
        return math::Vec2(static_cast<float>(std::trunc(static_cast<double>(size.x) * screen.width)),
                          static_cast<float>(std::trunc(static_cast<double>(size.y) * screen.height)));
    };
    const math::Vec2 sourcePixels = pixels(sourceSize);
    const math::Vec2 lensPixels = pixels(lensSize);
    const uint32_t sourceW = RenderTargetSide(sourcePixels.x);
    const uint32_t sourceH = RenderTargetSide(sourcePixels.y);
    const uint32_t lensW = RenderTargetSide(lensPixels.x);
    const uint32_t lensH = RenderTargetSide(lensPixels.y);
    source_ = Graphics::AcquireCacheImage(sourceW, sourceH, 32, __FILE__, __func__, __LINE__);
    lens_ = Graphics::AcquireCacheImage(lensW, lensH, 32, __FILE__, __func__, __LINE__);
    if (source_ && lens_) {
        // The share of the texture that holds picture: 341 pixels in a side of 512 give about
        // 0.666. It serves as the far texture corner when drawing, so the unused rest stays out of
        // sight.
        sourceExtent_ = math::Vec2(sourcePixels.x / static_cast<float>(sourceW), sourcePixels.y / static_cast<float>(sourceH));
        lensExtent_ = math::Vec2(lensPixels.x / static_cast<float>(lensW), lensPixels.y / static_cast<float>(lensH));
    }
}

void VFXZoom::SetGrid(VFXVertGrid* newGrid, bool owns, bool create, uint32_t columns, uint32_t rows)
{
    // The grid it already holds stays alive.
    if (ownsGrid_ && grid_ != newGrid)
        delete grid_;
    grid_ = newGrid;
    // With null, ownsGrid_ keeps its old value; that has no effect, since deleting a null pointer
    // does nothing.
    if (!grid_)
        return;
    ownsGrid_ = owns;
    if (create)
        grid_->Resize(columns, rows);
}

math::Vec2 VFXZoom::CenterMask(const math::Vec2& point)
{
    // The position is the mask's corner, so half the size comes off: point (0.5, 0.5) with size
    // (0.2, 0.1) gives (0.4, 0.45).
    mask.pos = point - mask.size / 2.0f;
    return mask.pos;
}

void VFXZoom::Update(float dt)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !source_ || !lens_)
        return;
    if (grid_)
        grid_->Update(dt);
    if (!lens_->BeginRender())
        return;
    lens_->Clear(0);
    // The lens takes the mask's shape in its alpha.
    const bool masked = mask.HasImage();
    if (masked) {
        graphics->SetRenderState(kRsColourWrite, kWriteAlpha);
        mask.Render();
        // From here the source writes colour only, else its own alpha would replace the shape just
        // laid down.
        graphics->SetRenderState(kRsColourWrite, kWriteColour);
    }
    if (grid_) {
        grid_->position = sourcePosition_;
        grid_->scale = sourceSize_;
        // Handed over on every update because Setup replaces the source image and its extent.
        grid_->SetTexture(source_, MapToTexture(*source_, math::Vec2(0.0f, 0.0f)), MapToTexture(*source_, sourceExtent_));
        grid_->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    } else {
        DrawImageQuad(*source_, sourcePosition_, sourceSize_, math::Vec2(0.0f, 0.0f), sourceExtent_);
    }
    lens_->EndRender();
    // The state outlives this method, so without this later drawing would write no alpha.
    if (masked)
        graphics->SetRenderState(kRsColourWrite, kWriteAll);
}

void VFXZoom::Render(const math::Vec2& /*view*/, float /*zoom*/)
{
    if (lens_)
        DrawImageQuad(*lens_, lensPosition_, lensSize_, math::Vec2(0.0f, 0.0f), lensExtent_);
}

} // namespace vfx
