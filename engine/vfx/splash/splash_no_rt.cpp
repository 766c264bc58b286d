/*
 * Draws picture B first and picture A over it as an alpha grid with a hole for each primitive, in
 * place of the base's render target. Holes are recorded as primitives are added, and EnsureGrid
 * gives them their grid shapes once picture A exists. Update advances the grid and the primitives;
 * Render lays out again the holes whose primitive has changed scale, then draws.
 */
#include "engine/vfx/splash/splash_no_rt.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/grids/alpha_grid.h"
#include "engine/vfx/splash/splash_primitive.h"

namespace vfx {

namespace {

constexpr uint32_t kCellPixels = 32;
constexpr float kClosedRadius = 0.001f;
constexpr float kInnerFraction = 0.5f;

} // namespace

VFXSplashNoRT::VFXSplashNoRT(uint32_t width, uint32_t height) : VFXSplash(width, height) {}

VFXSplashNoRT::~VFXSplashNoRT() = default;

void VFXSplashNoRT::EnsureGrid()
{
    if (!grid_ && PictureA()) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        grid_ = std::make_unique<VFXAlphaGrid>();
        // The division drops the remainder: a screen of 1280 by 720 gives 40 by 22. The grid is
        // built once and keeps this size.
        grid_->Resize(screen.width / kCellPixels, screen.height / kCellPixels);
    }
    if (!grid_)
        return;
    // Picks up primitives that were added before the grid existed, and tries again where AddShape
    // gave null.
    for (Hole& hole : holes_) {
        if (hole.shape)
            continue;
        hole.shape = grid_->AddShape(hole.primitive->GetPosition(), kClosedRadius, kInnerFraction);
        // Kept disabled until Render has worked out the shape's bounds.
        if (hole.shape)
            hole.shape->enabled = false;
    }
}

// The base's target is not asked for, so this kind can draw even when the renderer's pool gave
// none.
bool VFXSplashNoRT::IsReady() const { return PictureA() && PictureB() && grid_; }

void VFXSplashNoRT::OnPrimitiveAdded(VFXSplashPrimitive* primitive)
{
    // The -1 differs from any scale of zero or more, so the first Render lays out the hole even
    // for a primitive still at scale 0.
    holes_.push_back(Hole{primitive, nullptr, -1.0f});
    EnsureGrid();
}

void VFXSplashNoRT::OnPrimitiveRemoved(VFXSplashPrimitive* primitive)
{
    const auto found =
        std::find_if(holes_.begin(), holes_.end(), [primitive](const Hole& hole) { return hole.primitive == primitive; });
    if (found == holes_.end())
        return;
    // The hole holds the pointer needed to take the shape out of the grid, so the shape goes
    // first.
    if (grid_ && found->shape)
        grid_->RemoveShape(found->shape);
    holes_.erase(found);
}

void VFXSplashNoRT::Update(float dt)
{
    // Has to come before IsReady, which is false until the grid exists.
    EnsureGrid();
    if (!IsReady())
        return;
    grid_->Update(dt);
    // Ink blots append their children while this runs; they are updated
    // in the same pass.
    for (size_t i = 0; i < Primitives().size(); ++i)
        Primitives()[i]->Update(dt);
}

void VFXSplashNoRT::Render(const math::Vec2& position, float drawScale)
{
    EnsureGrid();
    if (!IsReady())
        return;
    origin = position;
    scale = drawScale;
    RenderPictureB();
    for (Hole& hole : holes_) {
        const float now = hole.primitive->GetScale();
        if (!hole.shape || now == hole.lastScale)
            continue;
        hole.primitive->Visible = false;
        hole.primitive->Render(position, drawScale);
        math::Vec2 min, max;
        hole.primitive->GetRect(min, max);
        hole.shape->centre = min;
        hole.shape->radius = ((max.x - min.x) + (max.y - min.y)) / 2.0f;
        hole.shape->enabled = true;
        hole.lastScale = now;
        grid_->dirty = true;
    }
    ui::UISprite& a = *PictureA();
    const ui::UISprite& b = *PictureB();
    grid_->SetSprite(a, b.uvMin, b.uvMax);
    // Picture A fades with the cover, as the target's clear does it.
    grid_->tint.w = cover;
    grid_->Render(origin, scale);
}

} // namespace vfx
