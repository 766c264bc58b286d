#pragma once
// The backdrop kinds: a drop shadow picture around the overlay's
// rectangle, a frozen picture of the screen, and a fade to black (or to a
// darkening). The blurs are in hom_background_blur.h, the particle burst
// in hom_shadow_part2d.h.
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/overlays/anim/hom_overlay_capture_anims.h"
#include "hom/overlays/backdrops/hom_shadow.h"

namespace hom {

// "shadow" or "shadow[picture]": the picture ("ui_img/dropshadow.png"
// when none) stretched a little beyond the overlay's rectangle.
class HOMDropShadow : public HOMShadowBase {
public:
    static constexpr const char* kPicture = "ui_img/dropshadow.png";

    using HOMShadowBase::HOMShadowBase;
    void OnStart() override;
    void Render(const math::Vec2& offset, float zoom) override;
    bool IsActive() const override { return sprite.HasImage(); }

    ui::UISprite sprite;
};

// "cache": the screen captured once at the first tick, drawn instead of the
// scene from then on.
class HOMBackgroundCache : public HOMShadowBase {
public:
    using HOMShadowBase::HOMShadowBase;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    void FadeOut() override;
    bool CoversScreen() const override { return true; }
    bool NeedsSceneBelow() const override { return !captured; }
    bool RendersDuringAnimation() const override { return captured; }
    bool IsActive() const override;

    HOMScreenCapture capture;
    bool captured = false;
};

// "fadetoblack" (to opaque black in 1 s) and "darken" (to 0.67); both fade
// back three times as fast.
class HOMFadeToBlack : public HOMShadowBase {
public:
    static constexpr float kSpeed = 1.0f;

    HOMFadeToBlack(HOMOverlay* owner, float targetAlpha) : HOMShadowBase(owner), target(targetAlpha) {}
    void OnStart() override;
    void FadeOut() override { fadingIn = false; }
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    bool CoversScreen() const override { return true; }
    bool NeedsSceneBelow() const override { return alpha < 0.99f; }
    bool RendersDuringAnimation() const override { return true; }
    bool IsFadedIn() const override;

    float alpha = 0.0f;
    float target;
    float speed = kSpeed;
    bool fadingIn = true;
};

} // namespace hom
