#include "engine/vfx/splash/splash.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/render/signed_redraw.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "engine/vfx/splash/splash_primitive_factory.h"

namespace vfx {

namespace {

// Colour-write masks of the render state.
constexpr uint32_t kWriteAlpha = 8;
constexpr uint32_t kWriteColour = 7;
constexpr uint32_t kWriteAll = 255;

// The smallest power of two from 2 to 2^31 that holds the pixels.
uint32_t TargetSide(uint32_t pixels)
{
    constexpr uint32_t kLargest = 1u << 31;
    return pixels < 2 ? 2u : pixels > kLargest ? kLargest : std::bit_ceil(pixels);
}

// Pixels beyond a shape's bounds that filtering may still give alpha.
constexpr int32_t kFilterMargin = 2;

// The alpha the target is cleared to: (1 - cover) x 255, a cover beyond
// 0..1 held to its nearer end (a cover that is not a number counts as full).
float ClearAlpha(float cover)
{
    const float alpha = (1.0f - cover) * 255.0f;
    return alpha > 0.0f ? std::min(alpha, 255.0f) : 0.0f;
}

} // namespace

VFXSplash::VFXSplash(uint32_t width, uint32_t height) : width_(width), height_(height)
{
    target_ = Graphics::AcquireCacheImage(TargetSide(width), TargetSide(height), 32, __FILE__, __func__, __LINE__);
    if (target_ && target_->BeginRender()) {
        target_->Clear(0);
        target_->EndRender();
    }
}

VFXSplash::~VFXSplash()
{
    if (target_)
        Graphics::FreeCacheImage(target_);
    for (VFXSplashPrimitive* primitive : primitives_)
        delete primitive;
}

void VFXSplash::SetPictures(ui::UISprite* a, ui::UISprite* b)
{
    pictureA_ = a;
    pictureB_ = b;
}

bool VFXSplash::IsReady() const
{
    return pictureA_ && pictureB_ && target_;
}

VFXSplashPrimitive* VFXSplash::AddPrimitive(const std::string& key)
{
    VFXSplashPrimitive* primitive = GetSplashPrimitiveFactory().Create(key, this);
    if (primitive)
        AppendPrimitive(primitive);
    return primitive;
}

void VFXSplash::AppendPrimitive(VFXSplashPrimitive* primitive)
{
    primitives_.push_back(primitive);
    OnPrimitiveAdded(primitive);
}

void VFXSplash::Update(float dt)
{
    Graphics* graphics = Graphics::Get();
    if (!IsReady() || !graphics)
        return;
    // Ink blots append their children while this runs; they are updated in
    // the same pass.
    for (size_t i = 0; i < primitives_.size(); ++i)
        primitives_[i]->Update(dt);
    // Once the shapes stand still the target's picture does not change: its
    // draws are signed first and made for real only when they differ from
    // the ones that last made it, or when it lost its pixels.
    RedrawWhenChanged(target_->valid, drawn_, [this, graphics](bool real) {
        if (!target_->BeginRender())
            return;
        target_->Clear(static_cast<uint32_t>(ClearAlpha(cover)) << 24);
        graphics->SetRenderState(kRsColourWrite, kWriteAlpha);
        for (VFXSplashPrimitive* primitive : primitives_)
            primitive->Render(origin, scale);
        if (real)
            shown_ = ShownArea();
        graphics->SetRenderState(kRsColourWrite, kWriteColour);
        RenderPictureB();
        target_->EndRender();
        graphics->SetRenderState(kRsColourWrite, kWriteAll);
    });
}

void VFXSplash::Render(const math::Vec2& position, float drawScale)
{
    Graphics* graphics = Graphics::Get();
    if (!IsReady() || !graphics)
        return;
    origin = position;
    scale = drawScale;
    RenderPictureA();
    // A target of the screen's size lands on it pixel for pixel, shifted by
    // the border.
    const PixelBox& box = shown_;
    if (box.left >= box.right || box.top >= box.bottom)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const bool partial = box.left > 0 || box.top > 0 || box.right < static_cast<int32_t>(width_) ||
                         box.bottom < static_cast<int32_t>(height_);
    bool limited = partial && screen.width == width_ && screen.height == height_;
    if (limited)
        limited = graphics->BeginDrawLimit(box.left + Graphics::BorderX, box.top + Graphics::BorderY,
                                           box.right + Graphics::BorderX, box.bottom + Graphics::BorderY);
    math::Vec2 uv0, uv1;
    target_->GetUVScale(uv0, math::Vec2(0.0f, 0.0f));
    target_->GetUVScale(uv1, math::Vec2(static_cast<float>(width_) / static_cast<float>(TargetSide(width_)),
                                        static_cast<float>(height_) / static_cast<float>(TargetSide(height_))));
    target_->Bind(0);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    graphics->DrawArray(vertices,
                        Graphics::BuildQuad(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), uv0, uv1, 0xFFFFFFFFu,
                                            vertices),
                        kPrimTriangleList);
    if (limited)
        graphics->EndDrawLimit();
}

VFXSplash::PixelBox VFXSplash::ShownArea() const
{
    const PixelBox whole{0, 0, static_cast<int32_t>(width_), static_cast<int32_t>(height_)};
    // The clear's alpha is 0 only for a cover of (nearly) 1 or more.
    if (ClearAlpha(cover) >= 1.0f || !PictureBKeepsAlpha())
        return whole;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    float low[2] = {0.0f, 0.0f};
    float high[2] = {0.0f, 0.0f};
    bool any = false;
    for (const VFXSplashPrimitive* primitive : primitives_) {
        // A kind whose drawing is not a sprite may reach anywhere.
        const auto* sprite = dynamic_cast<const VFXSplashSprite*>(primitive);
        if (!sprite)
            return whole;
        if (!sprite->Visible)
            continue;
        // Drawn turned about its pos, so within its half-diagonal of it.
        const ui::UISprite& picture = sprite->Sprite;
        float hx = std::fabs(picture.size.x) * 0.5f * w;
        float hy = std::fabs(picture.size.y) * 0.5f * h;
        if (picture.rotation != 0.0f)
            hx = hy = std::hypot(hx, hy);
        const float cx = picture.pos.x * w;
        const float cy = picture.pos.y * h;
        if (!std::isfinite(cx + cy + hx + hy))
            return whole;
        const float l[2] = {cx - hx, cy - hy};
        const float r[2] = {cx + hx, cy + hy};
        for (int a = 0; a < 2; ++a) {
            low[a] = any ? std::min(low[a], l[a]) : l[a];
            high[a] = any ? std::max(high[a], r[a]) : r[a];
        }
        any = true;
    }
    if (!any)
        return {};
    const auto edge = [](float at, int32_t side) {
        return static_cast<int32_t>(std::clamp(at, 0.0f, static_cast<float>(side)));
    };
    const auto right = static_cast<int32_t>(width_), bottom = static_cast<int32_t>(height_);
    return {edge(std::floor(low[0]) - kFilterMargin, right), edge(std::floor(low[1]) - kFilterMargin, bottom),
            edge(std::ceil(high[0]) + kFilterMargin, right), edge(std::ceil(high[1]) + kFilterMargin, bottom)};
}

void VFXSplash::RenderPictureA()
{
    if (pictureA_)
        pictureA_->Render();
}

void VFXSplash::RenderPictureB()
{
    if (pictureB_)
        pictureB_->Render();
}

} // namespace vfx
