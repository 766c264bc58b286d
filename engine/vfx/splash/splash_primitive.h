#pragma once
// The shapes a splash reveals its second picture through: each grows from
// one scale to another and moves from one point to another over its own
// timer, both linearly, and keeps its end values once the timer has run
// out. The sprite kind draws a picture at that scale and place; the ink
// blot (splash_ink_blob.h) throws further blots around itself. A splash
// makes them by key (splash_primitive_factory.h), owns and deletes them.
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace vfx {

class VFXSplash;

class VFXSplashPrimitive {
public:
    explicit VFXSplashPrimitive(VFXSplash* splash);
    virtual ~VFXSplashPrimitive() = default;
    VFXSplashPrimitive(const VFXSplashPrimitive&) = delete;
    VFXSplashPrimitive& operator=(const VFXSplashPrimitive&) = delete;

    // Ticks Timer.
    virtual void Update(float dt);
    virtual void Render(const math::Vec2& origin, float scale) = 0;
    // The scale range and the time to grow through it (and to move).
    virtual void SetScale(float from, float to, float duration);
    virtual void SetMotion(const math::Vec2& from, const math::Vec2& to);
    virtual void SetPosition(const math::Vec2& p);
    virtual float GetScale() const;
    virtual math::Vec2 GetPosition() const;
    // Whether the image could be set.
    virtual bool Create(const std::string& imageName) = 0;
    virtual bool Contains(const math::Vec2& point) const = 0;
    virtual void GetRect(math::Vec2& topLeft, math::Vec2& bottomRight) const = 0;

    VFXSplash* Splash;
    float ScaleFrom = 1.0f;
    float ScaleTo = 1.0f;
    math::Counter Timer;
    math::Vec2 PosFrom;
    math::Vec2 PosTo;
    bool Visible = true;
};

class VFXSplashSprite : public VFXSplashPrimitive {
public:
    explicit VFXSplashSprite(VFXSplash* splash) : VFXSplashPrimitive(splash) {}

    // Ticks Timer and the picture's animation.
    void Update(float dt) override;
    // The picture at its natural size times GetScale x scale, centred on
    // (GetPosition - origin) x scale, drawn turned when Visible.
    void Render(const math::Vec2& origin, float scale) override;
    // False for an empty name or a picture that cannot be loaded.
    bool Create(const std::string& imageName) override;
    bool Contains(const math::Vec2& point) const override;
    // The picture's place and extent as the last Render left them.
    void GetRect(math::Vec2& topLeft, math::Vec2& bottomRight) const override;

    ui::UISprite Sprite;
};

} // namespace vfx
