// Forces and death behaviours, seeded: each kind on particles placed by
// hand, a particle at an attractor's centre, the room's weather, and the
// odds of a death behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/part2d/part2d_die.h"
#include "engine/part2d/part2d_force_kinds.h"
#include "engine/part2d/part2d_system.h"
#include "engine/vfx/env/uni_env_set.h"
#include "engine/vfx/env/unified_environment.h"
#include "tests/engine/part2d/part2d_kit.h"

namespace {

using part2d::Part2DParticle;
using part2d_test::OneGroup;

// A live particle at a place, moving.
Part2DParticle At(math::Vec2 position, math::Vec2 direction, float speed)
{
    Part2DParticle p;
    p.alive = true;
    p.position = position;
    p.direction = direction;
    p.speed = speed;
    p.life.Start(1.0f);
    return p;
}

class Part2DForceTest : public part2d_test::Part2DTest {
protected:
    void TearDown() override
    {
        vfx::VFXUnifiedEnvironment::Get().ClearAll();
        Part2DTest::TearDown();
    }

    // The forces of a one-group file with these force tables.
    std::vector<std::unique_ptr<part2d::P2DForce>> Forces(const std::string& tables)
    {
        auto system = Read(OneGroup("Forces = { " + tables + " }"));
        std::vector<std::unique_ptr<part2d::P2DForce>> out;
        for (const auto& force : system->GetGroup(0)->Forces())
            out.push_back(force->Clone());
        return out;
    }
};

TEST_F(Part2DForceTest, EachKindOnParticlesPlacedByHand)
{
    struct Case {
        const char* force;
        Part2DParticle before;
        math::Vec2 position, direction;
        float speed;
        bool dying;
    };
    const math::Vec2 right(1.0f, 0.0f);
    const Case cases[] = {
        {R"({ Type = "linear", Force = { 0, 1 } })", At({0.5f, 0.5f}, {0.6f, 0.8f}, 0.0f), {0.5f, 0.5f}, {0.0f, 1.0f},
         0.5f, false},
        {R"({ Type = "barrier" })", At({2.5f, 0.5f}, right, 1.0f), {2.0f, 0.5f}, {-1.0f, 0.0f}, 0.5f, false},
        {R"({ Type = "barrier", Top = 0.2 })", At({0.5f, 0.1f}, {0.0f, 1.0f}, 1.0f), {0.5f, 0.2f}, {0.0f, 1.0f}, 1.0f,
         false},
        {R"({ Type = "sphereex", Magnitude = 0.1, Action = "kill" })", At({0.59f, 0.5f}, right, 0.0f), {0.59f, 0.5f},
         right, 0.0f, true},
        {R"({ Type = "sphereex", Magnitude = 0.1, Action = "kill" })", At({0.61f, 0.5f}, right, 0.0f), {0.61f, 0.5f},
         right, 0.0f, false},
        {R"({ Type = "sphereex", Magnitude = 0.1, Action = "move" })", At({0.55f, 0.5f}, right, 0.3f), {0.6f, 0.5f},
         right, 0.3f, false},
        {R"({ Type = "sphereex", Magnitude = 0.1, Action = "Bounce", BounceForce = 0.5 })",
         At({0.55f, 0.5f}, {-1.0f, 0.0f}, 0.4f), {0.6f, 0.5f}, {-1.0f, 0.0f}, -0.2f, false}, // backwards: away
        {R"({ Type = "killplane", Height = 0.9 })", At({0.5f, 0.95f}, right, 0.0f), {0.5f, 0.95f}, right, 0.0f, true},
        {R"({ Type = "killplane", Height = 0.9 })", At({0.5f, 0.9f}, right, 0.0f), {0.5f, 0.9f}, right, 0.0f, false},
        {R"({ Type = "attractor", Magnitude = 2, AttractorType = "linear" })", At({0.6f, 0.5f}, right, 0.0f),
         {0.6f, 0.5f}, {-1.0f, 0.0f}, 0.1f, false},
        {R"({ Type = "attractor", Magnitude = 1, AttractorType = "InvSqr" })", At({0.7f, 0.5f}, right, 0.0f),
         {0.7f, 0.5f}, {-1.0f, 0.0f}, 12.5f, false},
        {R"({ Type = "steer", MaxSpeed = 0.3, Destination = { 0.5, 0 } })", At({0.5f, 0.5f}, right, 0.3f),
         {0.5f, 0.5f}, {0.9486833f, -0.3162278f}, 0.3f, false},
        {R"({ Type = "path", Amplitude = 0, MinSpeed = 0.2 })", At({0.5f, 0.5f}, right, 0.1f), {0.5f, 0.5f}, right,
         0.2f, false},
    };
    for (const Case& c : cases) {
        auto forces = Forces(c.force);
        ASSERT_EQ(forces.size(), 1u) << c.force;
        std::vector<Part2DParticle> slots{c.before};
        forces[0]->Apply({0.5f, 0.5f}, slots, 0.5f);
        const Part2DParticle& p = slots[0];
        EXPECT_NEAR(p.position.x, c.position.x, 1e-5f) << c.force;
        EXPECT_NEAR(p.position.y, c.position.y, 1e-5f) << c.force;
        EXPECT_NEAR(p.direction.x, c.direction.x, 1e-5f) << c.force;
        EXPECT_NEAR(p.direction.y, c.direction.y, 1e-5f) << c.force;
        EXPECT_NEAR(p.speed, c.speed, 1e-4f) << c.force;
        EXPECT_EQ(p.dying, c.dying) << c.force;
    }
}

TEST_F(Part2DForceTest, AParticleAtAnAttractorsCentreStaysFinite)
{
    for (const char* law : {"constant", "linear", "invlinear", "invsqr"}) {
        auto forces = Forces(std::string("{ Type = \"attractor\", Magnitude = 3, AttractorType = \"") + law + "\" }");
        ASSERT_EQ(forces.size(), 1u);
        // One on the centre, one a hair's breadth from it.
        std::vector<Part2DParticle> slots{At({0.5f, 0.5f}, {0.0f, 1.0f}, 0.2f),
                                          At({0.5f, 0.50001f}, {0.0f, 1.0f}, 0.2f)};
        forces[0]->Apply({0.5f, 0.5f}, slots, 0.016f);
        for (const Part2DParticle& p : slots)
            EXPECT_TRUE(std::isfinite(p.speed) && std::isfinite(p.direction.x) && std::isfinite(p.direction.y)) << law;
        EXPECT_FLOAT_EQ(slots[0].speed, 0.2f) << law << ": no pull at the centre";
        EXPECT_NEAR(slots[0].direction.y, 1.0f, 1e-6f) << law;
    }
    for (const char* law : {"invlinear", "invsqr"}) {
        auto forces = Forces(std::string("{ Type = \"attractor\", AttractorType = \"") + law + "\" }");
        std::vector<Part2DParticle> slots{At({0.5f, 0.50001f}, {0.0f, 1.0f}, 0.2f)};
        forces[0]->Apply({0.5f, 0.5f}, slots, 0.016f);
        EXPECT_FLOAT_EQ(slots[0].speed, 0.2f) << law << ": none within a hair of it either";
    }
}

TEST_F(Part2DForceTest, TheWeatherForceFollowsTheRoomsWind)
{
    auto forces = Forces(R"({ Type = "unienv", Factor = 2 }, { Type = "unienv", Factor = 1, ApplyGravity = 1 })");
    ASSERT_EQ(forces.size(), 2u);
    std::vector<Part2DParticle> slots{At({0.5f, 0.5f}, {0.0f, 1.0f}, 0.0f)};
    forces[0]->Apply({}, slots, 0.5f);
    EXPECT_EQ(slots[0].speed, 0.0f) << "no weather, no wind";

    vfx::VFXUniEnvSet calm;
    calm.Name = "calm";
    vfx::VFXUnifiedEnvironment& weather = vfx::VFXUnifiedEnvironment::Get();
    ASSERT_NE(weather.SetEnvironment("garden", &calm, false), nullptr);
    const math::Vec2 wind(0.2f, 0.0f);
    weather.SetOverride(true, &wind, nullptr);
    forces[0]->Apply({}, slots, 0.5f);
    EXPECT_NEAR(slots[0].direction.x, 1.0f, 1e-6f);
    EXPECT_NEAR(slots[0].speed, 0.2f, 1e-6f) << "wind x factor x dt";
    forces[1]->Apply({}, slots, 0.5f);
    EXPECT_NEAR(slots[0].Velocity().x, 0.3f, 1e-6f);
    EXPECT_NEAR(slots[0].Velocity().y, 0.5f, 1e-6f) << "with the gravity (0, 1)";
}

TEST_F(Part2DForceTest, ADeathBehaviourRebirthsWithItsProbability)
{
    struct Case {
        const char* die;
        int low, high; // rebirths of 200 deaths
    };
    for (const Case& c : {Case{"Probability = 0.5", 80, 120}, Case{"Probability = 1", 200, 200},
                          Case{"Probability = 0", 0, 0}}) {
        auto system = Read(std::string(R"(Part2D = {
            { Image = "fx/dot.png", MaxC = 200, Lifespan = { 0.1, 0.1 }, PartDie = { Group = 1, )") +
                           c.die + R"( } },
            { Image = "fx/dot.png", MaxC = 200, IsSecondary = 1, Lifespan = { 9, 9 } } })");
        ASSERT_NE(system, nullptr);
        system->EmitCount(200, {0.5f, 0.5f});
        system->Update(0.2f);
        const int rebirths = system->GetGroup(1)->LiveCount();
        EXPECT_GE(rebirths, c.low) << c.die;
        EXPECT_LE(rebirths, c.high) << c.die;
    }
}

TEST_F(Part2DForceTest, ADirectedRebirthReadsTheSpeedBoxAlongTheDeadPath)
{
    auto system = Read(R"(Part2D = {
        { Image = "fx/dot.png", MaxC = 1, Lifespan = { 0.1, 0.1 }, PartDie = { Type = "part_direction", Group = 1 } },
        { Image = "fx/dot.png", MaxC = 1, IsSecondary = 1, MinSpeed = { 0.5, 1 }, MaxSpeed = { 0.5, 1 } } })");
    ASSERT_NE(system, nullptr);
    system->GetGroup(0)->EmitExact({0.5f, 0.5f}, {0.0f, 2.0f}); // straight down at speed 2
    system->Update(0.2f);
    const Part2DParticle& born = system->GetGroup(1)->Slots()[0];
    ASSERT_TRUE(born.alive);
    // Across the path (1, 0) x 0.5 and backwards (0, -1) x 1, times 2.
    EXPECT_NEAR(born.Velocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(born.Velocity().y, -2.0f, 1e-5f);
    EXPECT_STREQ(system->GetGroup(0)->Death()->GetTypeName(), "part_direction");
}

} // namespace
