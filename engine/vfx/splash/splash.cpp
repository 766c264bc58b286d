#include "engine/vfx/splash/splash.h"

#include <bit>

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
    RedrawWhenChanged(target_->valid, drawn_, [this, graphics](bool) {
        if (!target_->BeginRender())
            return;
        target_->Clear(static_cast<uint32_t>((1.0f - cover) * 255.0f) << 24);
        graphics->SetRenderState(kRsColourWrite, kWriteAlpha);
        for (VFXSplashPrimitive* primitive : primitives_)
            primitive->Render(origin, scale);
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
