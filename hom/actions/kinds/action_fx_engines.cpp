/*
 * Turns a frame's waveform value into an item's position or rotation, and hands out engines by
 * key. Wiggle and jiggle start from the saved state each frame, so nothing builds up, while the
 * spinner carries its own angle from frame to frame. Each factory callback makes a new engine, so
 * two spins made separately do not share that angle.
 */
#include "hom/actions/kinds/action_fx_engines.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/crt_rand.h"
#include "hom/items/hom_item.h"

namespace hom {

namespace {

// Below this share of its peak the wave counts as dying out.
constexpr float kSlowShare = 0.1f;

float Wrapped(float degrees) { return math::NormalizeAngle(degrees); }

template <int32_t X, int32_t Y> HOMActionFXEngine* MakeWiggle(const ActionEffectInfo* profile)
{
    return new HOMActionFXWiggle(profile, X, Y);
}

// Each of x and y is -1, 0 or 1.
HOMActionFXEngine* MakeRandomWiggle(const ActionEffectInfo* profile)
{
    const int32_t x = math::CrtRand() % 3 - 1;
    const int32_t y = math::CrtRand() % 3 - 1;
    return new HOMActionFXWiggle(profile, x, y);
}

template <typename Engine> HOMActionFXEngine* Make(const ActionEffectInfo* profile) { return new Engine(profile); }

} // namespace

void HOMActionFXWiggle::Apply(FXItemState& state, float value, float /*dt*/)
{
    const math::Vec2 offset(static_cast<float>(x) * value, static_cast<float>(y) * value);
    state.Item->SetPos(state.Position + offset, false);
}

void HOMActionFXJiggle::Apply(FXItemState& state, float value, float /*dt*/)
{
    state.Item->SetRotation(Wrapped(state.Rotation + value), false);
}

// The first value other than 0 only sets the direction; the item starts to turn on the next call.
void HOMActionFXSpinner::Apply(FXItemState& state, float value, float dt)
{
    if (Waiting) {
        if (value == 0.0f)
            return;
        Direction = value > 0.0f ? 1.0f : -1.0f;
        Waiting = false;
        Spinning = true;
        return;
    }
    if (!Spinning) {
        state.Item->SetRotation(state.Rotation, false);
        return;
    }
    // With a Peak of 100 the wave is slowing below 10: Speed then falls by 100 per second but not
    // under 10, so the angle still reaches its stop.
    Peak = std::max(Peak, std::fabs(value));
    const bool slowing = std::fabs(value) < kSlowShare * Peak;
    Speed = slowing ? std::max(Speed - Peak * dt, kSlowShare * Peak) : Peak;
    const float old = Angle;
    float angle = Wrapped(Angle + dt * Direction * Speed);
    if (slowing) {
        // A jump over 180 between two wrapped angles means 0 was passed: 355 to 5 forwards, 5 to
        // 355 backwards.
        const bool passedForwards = Direction > 0.0f && old > 180.0f && angle < 180.0f;
        const bool passedBackwards = Direction < 0.0f && angle > 180.0f && old < 180.0f;
        if (passedForwards || passedBackwards) {
            Spinning = false;
            angle = 0.0f;
        }
    }
    state.Item->SetRotation(Wrapped(angle + state.Rotation), false);
    Angle = angle;
}

const EngineFactory& GetEngineFactory()
{
    static EngineFactory factory;
    // The static's initializer registers the keys once, on the first call.
    static const bool built = [] {
        factory.Register("wiggle_lr", &MakeWiggle<1, 0>);
        factory.Register("wiggle_ud", &MakeWiggle<0, 1>);
        factory.Register("wiggle_x1", &MakeWiggle<1, 1>);
        factory.Register("wiggle_x2", &MakeWiggle<1, -1>);
        factory.Register("wiggle_random", &MakeRandomWiggle);
        factory.Register("jiggle", &Make<HOMActionFXJiggle>);
        factory.Register("spinner", &Make<HOMActionFXSpinner>);
        return true;
    }();
    (void)built;
    return factory;
}

} // namespace hom
