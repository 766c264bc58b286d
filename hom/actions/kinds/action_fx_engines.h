#pragma once
// The motion engines of GEN_FX: each turns the waveform's value of a frame
// into a motion of one item (a wiggle along a direction, a jiggle of its
// rotation, a spin), and says what of the item it puts back when the motion
// ends. Made by key through EngineFactory, with the motion profile.
#include <cstdint>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace hom {

class HOMItem;
struct ActionEffectInfo;

// What an item was before the motion took it.
struct FXItemState {
    HOMItem* Item = nullptr;
    math::Vec2 Position; // its own, not its parent's
    float Rotation = 0.0f;
    float Scale = 1.0f;
    float Alpha = 1.0f;
    bool Active = true;
};

class HOMActionFXEngine {
public:
    explicit HOMActionFXEngine(const ActionEffectInfo* profile) : Profile(profile) {}
    virtual ~HOMActionFXEngine() = default;
    HOMActionFXEngine(const HOMActionFXEngine&) = delete;
    HOMActionFXEngine& operator=(const HOMActionFXEngine&) = delete;

    // Moves one item by the value of this frame.
    virtual void Apply(FXItemState& state, float value, float dt) = 0;
    // A wave that only rises and falls back, never below 0.
    virtual bool IsOneSided() const { return false; }
    virtual bool ForcesLinear() const { return false; }
    virtual bool IsSingleCycle() const { return false; }
    // While true the action does not end.
    virtual bool IsBusy() const { return false; }
    // True when `value` replaces the waveform this frame.
    virtual bool OverrideValue(float& /*value*/, const math::Counter& /*duration*/) { return false; }
    virtual bool RestoresPosition() const { return false; }
    virtual bool RestoresRotation() const { return false; }
    virtual bool RestoresScale() const { return false; }
    virtual bool RestoresAlpha() const { return false; }

    const ActionEffectInfo* Profile;
};

// Moves the item from its saved position along the direction, by the value
// in screen fractions.
class HOMActionFXWiggle : public HOMActionFXEngine {
public:
    HOMActionFXWiggle(const ActionEffectInfo* profile, int32_t x, int32_t y)
        : HOMActionFXEngine(profile), x(x), y(y)
    {
    }
    void Apply(FXItemState& state, float value, float dt) override;
    bool RestoresPosition() const override { return true; }

    int32_t x;
    int32_t y;
};

// Turns the item from its saved rotation by the value in degrees.
class HOMActionFXJiggle : public HOMActionFXEngine {
public:
    using HOMActionFXEngine::HOMActionFXEngine;
    void Apply(FXItemState& state, float value, float dt) override;
    bool RestoresRotation() const override { return true; }
};

// Spins the item at the wave's peak in degrees per second, the way the
// first value other than 0 points; once the wave has died down to a tenth
// of its peak it slows and stops when its angle next passes 0. The spin
// keeps the action running past its duration; a wave that never left 0
// spins nothing and keeps nothing running.
class HOMActionFXSpinner : public HOMActionFXEngine {
public:
    using HOMActionFXEngine::HOMActionFXEngine;
    void Apply(FXItemState& state, float value, float dt) override;
    bool IsOneSided() const override { return true; }
    bool IsBusy() const override { return Spinning; }
    bool RestoresRotation() const override { return true; }

    float Peak = 0.0f;
    float Speed = 0.0f;
    float Direction = 0.0f;
    float Angle = 0.0f; // degrees
    bool Waiting = true;
    bool Spinning = false;
};

// The engines by key, keys without regard to case: "wiggle_lr",
// "wiggle_ud", "wiggle_x1", "wiggle_x2", "wiggle_random", "jiggle",
// "spinner".
using EngineFactory = num::MetaFactory1<HOMActionFXEngine, const ActionEffectInfo*>;
const EngineFactory& GetEngineFactory();

} // namespace hom
