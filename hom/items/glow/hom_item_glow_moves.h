#pragma once
// The highlight kinds that move the item's own picture: lifted over a
// shadow ("float"), swelling and shrinking ("throb"), bobbing up and down
// ("bobbing"), over a black outline ("outline") and shaken when clicked
// ("jiggle_click"). Each changes the item's colour, alpha, scale or place
// only for the length of its drawing call.
#include <cstdint>

#include "hom/items/glow/hom_item_glow.h"

namespace hom {

// The body drawn moved, not additively; the item goes over to another
// highlight only once it is back at rest, so the picture never jumps.
class HOMItemGlowMove : public HOMItemGlow {
public:
    using HOMItemGlow::HOMItemGlow;
    bool IsAdditive() const override { return false; }
    bool AcceptsHandoverFrom(const ItemHighlight*) const override { return IsAtRest(); }
    bool CanHandOverTo(const ItemHighlight*) const override { return IsAtRest(); }
    virtual bool IsAtRest() const = 0;
};

// Lifted up and left over a dark shadow of itself while wanted.
class HOMItemFloat : public HOMItemGlowMove {
public:
    using HOMItemGlowMove::HOMItemGlowMove;
    void TurnOn() override;
    void TurnOff() override { target = false; }
    void Tick(float dt) override;
    bool RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool GetLiftOffset(math::Vec2& out) const override;
    // Once the item has nearly sunk back.
    bool IsAtRest() const override { return level < kRestLevel; }

    static constexpr float kRestLevel = 0.05f;
    math::Vec2 liftPixels{-5.0f, -5.0f};
    float shadowAlpha = 0.75f;
    float level = 0.0f;
    float speed = 4.0f;
    float liftScale = 1.05f;
    bool target = false;
};

class HOMItemThrob : public HOMItemGlowMove {
public:
    using HOMItemGlowMove::HOMItemGlowMove;
    void TurnOn() override;
    void Tick(float dt) override;
    bool RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool RenderOver(const math::Vec2&, const math::Vec2&, float) override { return true; }
    uint32_t GetColour() const override;
    bool IsAtRest() const override { return level < HOMItemFloat::kRestLevel; }

    float level = 0.0f;
    float speed = 3.0f;
    float topScale = 1.1f;
    int32_t direction = 1;
};

// Parameter amplitude (pixels),speed (cycles per second, 0 .. kMaxSpeed).
class HOMItemBobbing : public HOMItemGlowMove {
public:
    // Faster than this the bobbing is a blur at any frame rate.
    static constexpr float kMaxSpeed = 10.0f;

    using HOMItemGlowMove::HOMItemGlowMove;
    void Init() override;
    void TurnOn() override;
    void Tick(float dt) override;
    bool RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool RenderOver(const math::Vec2&, const math::Vec2&, float) override { return true; }
    // Screen fractions downwards.
    float GetBobOffset() const;
    // At the top, the bottom or the middle of a cycle.
    bool IsAtRest() const override;

    float phase = 0.0f;
    float amplitude = 8.0f;
    float speed = 1.0f;
    bool wrapped = false;
};

// A 4-pixel black border: a black silhouette scaled up behind the body.
class HOMItemOutline : public HOMItemGlow {
public:
    using HOMItemGlow::HOMItemGlow;
    void TurnOn() override;
    bool RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool IsAdditive() const override { return false; }

    static constexpr float kBorderPixels = 4.0f;
    float outlineScale = 1.0f;
    bool needsMeasure = true;
};

// A short shake of a sprite item's rotation; the parameter scales the angles.
class HOMItemJiggle : public HOMItemGlow {
public:
    static constexpr float kDuration = 0.7f;
    static constexpr float kStep = 0.15f;
    static constexpr float kAngles[] = {-8.289704f, 8.859032f, -11.346674f, 6.116338f, -11.029278f, 0.0f};

    using HOMItemGlow::HOMItemGlow;
    void Init() override;
    void TurnOn() override;
    // A running jiggle always completes.
    void TurnOff() override {}
    void OnClick() override;
    void Tick(float dt) override;
    bool RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool RenderOver(const math::Vec2&, const math::Vec2&, float) override { return true; }

    bool jiggling = false;
    float remaining = 0.0f;
    float lastStep = 0.0f;
    float savedRotation = 0.0f;
    int32_t stepIndex = 0;
    float angleScale = 1.0f;
};

} // namespace hom
