// The cyclic effect's update for kinds with a gravity and a floor of their
// own: both gravity components pull, a particle below the floor is put on it
// bouncing up slightly, and dead slots stay as they are.
#include "engine/vfx/cyclic/cyclic_fx.h"

#include <gtest/gtest.h>

namespace {

using vfx::CyclicFX;
using vfx::CyclicParticle;

TEST(CyclicFxTest, TheFloorUpdatePullsBothWaysAndPutsFallingParticlesOnTheFloor)
{
    // 0.75 and the halves used around it are exact in binary, so the case that reaches the floor
    // exactly doesn't hang on rounding.
    constexpr float kFloor = 0.75f;
    const struct {
        const char* what;
        math::Vec2 position, velocity, pull;
        bool alive;
        // Velocity changes first and the position then moves with the new velocity: a pull of 0.4
        // over 0.5 s gives 0.2, which moves y from 0.5 to 0.6. The floor is compared with the
        // moved position, so a particle rising from 1.0 to 0.6 is left alone. Landing sets the
        // same -0.1 for falling speeds of 0.4 and 0.1.
        math::Vec2 wantPosition, wantVelocity;
    } cases[] = {
        {"drifts", {0.5f, 0.5f}, {0.1f, 0.2f}, {0.0f, 0.0f}, true, {0.55f, 0.6f}, {0.1f, 0.2f}},
        {"pulled sideways and down", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.2f, 0.4f}, true, {0.55f, 0.6f}, {0.1f, 0.2f}},
        {"lands on the floor", {0.5f, 0.7f}, {0.0f, 0.4f}, {0.0f, 0.0f}, true, {0.5f, kFloor}, {0.0f, -0.1f}},
        {"falls past it, keeps its sideways speed", {0.5f, 0.9f}, {0.3f, 0.0f}, {0.0f, 0.2f}, true,
         {0.65f, kFloor}, {0.3f, -0.1f}},
        {"reaches it exactly", {0.5f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, true, {0.5f, kFloor}, {0.0f, 0.5f}},
        {"rises from below it", {0.5f, 1.0f}, {0.0f, -0.8f}, {0.0f, 0.0f}, true, {0.5f, 0.6f}, {0.0f, -0.8f}},
        {"dead", {0.5f, 0.9f}, {0.3f, 0.4f}, {0.2f, 0.2f}, false, {0.5f, 0.9f}, {0.3f, 0.4f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CyclicFX effect(1);
        effect.gravity = {5.0f, 5.0f}; // the effect's own gravity plays no part
        CyclicParticle& p = effect.Particles()[0];
        p.position = c.position;
        p.velocity = c.velocity;
        p.rotationSpeed = 90.0f;
        // A slot that is never started keeps a remaining life of -1, which the dead case expects
        // to find unchanged.
        if (c.alive)
            p.life.Start(2.0f);
        effect.UpdateOnFloor(0.5f, c.pull, kFloor);
        EXPECT_NEAR(p.position.x, c.wantPosition.x, 1e-5f);
        EXPECT_NEAR(p.position.y, c.wantPosition.y, 1e-5f);
        EXPECT_NEAR(p.velocity.x, c.wantVelocity.x, 1e-5f);
        EXPECT_NEAR(p.velocity.y, c.wantVelocity.y, 1e-5f);
        EXPECT_FLOAT_EQ(p.rotation, c.alive ? 45.0f : 0.0f);
        EXPECT_EQ(effect.LiveCount(), c.alive ? 1 : 0);
        EXPECT_FLOAT_EQ(p.life.remaining, c.alive ? 1.5f : -1.0f);
    }
}

TEST(CyclicFxTest, ThePlainUpdateTakesOnlyTheVerticalGravityAndHasNoFloor)
{
    CyclicFX effect(1);
    // Were the sideways part used, velocity.x would become 2 * 0.5 = 1. Downwards, 1 * 0.5 = 0.5
    // and y goes from 0.9 to 0.9 + 0.25 = 1.15.
    effect.gravity = {2.0f, 1.0f};
    CyclicParticle& p = effect.Particles()[0];
    p.position = {0.5f, 0.9f};
    p.life.Start(2.0f);
    effect.Update(0.5f);
    EXPECT_FLOAT_EQ(p.velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(p.velocity.y, 0.5f);
    EXPECT_FLOAT_EQ(p.position.y, 1.15f);
}

} // namespace
