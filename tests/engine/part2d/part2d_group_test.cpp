// Particle groups and systems, seeded: emission into a full pool, the
// velocity of a still particle, the colour ramp, a life running out, the
// generation-rate accumulator, blockers, triggers on death, the system's
// emission operations and the timed emitter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/colour.h"
#include "engine/part2d/part2d_emitter.h"
#include "engine/part2d/part2d_system.h"
#include "tests/engine/part2d/part2d_kit.h"

namespace {

using part2d::Part2DGroup;
using part2d::Part2DParticle;
using part2d_test::OneGroup;

class Part2DGroupTest : public part2d_test::Part2DTest {
protected:
    // A one-group system of the keys, its group at hand.
    Part2DGroup& Group(const std::string& keys)
    {
        system = Read(OneGroup(keys));
        return *system->GetGroup(0);
    }

    std::unique_ptr<part2d::Part2DSystem> system;
};

TEST_F(Part2DGroupTest, AFullPoolEmitsNothingMore)
{
    Part2DGroup& group = Group("MaxC = 3");
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(group.EmitParticle({0.5f, 0.5f}), nullptr);
    EXPECT_EQ(group.EmitParticle({0.5f, 0.5f}), nullptr);
    EXPECT_EQ(group.LiveCount(), 3);
    group.Clear();
    EXPECT_EQ(group.LiveCount(), 0);
    EXPECT_NE(group.EmitParticle({0.5f, 0.5f}), nullptr) << "a cleared slot is free again";
}

TEST_F(Part2DGroupTest, BirthShapesFromTheKeys)
{
    struct Case {
        const char* keys;
        math::Vec2 direction;
        float speed;
    };
    for (const Case& c : {Case{"MinSpeed = { 0, 0 }, MaxSpeed = { 0, 0 }", {0.6f, 0.8f}, 0.0f},
                          Case{"MinSpeed = { 0, 0 }, MaxSpeed = { 0, 0 }, MinSpeedMag = 0.2", {0.6f, 0.8f}, 0.2f},
                          Case{"MinSpeed = { 0, -0.5 }, MaxSpeed = { 0, -0.5 }", {0.0f, -1.0f}, 0.5f},
                          Case{"MinSpeed = { 0.3, 0 }, MaxSpeed = { 0.3, 0 }, MinSpeedMag = 0.4", {1.0f, 0.0f}, 0.4f}}) {
        Part2DParticle* p = Group(c.keys).EmitParticle({0.5f, 0.5f});
        ASSERT_NE(p, nullptr) << c.keys;
        EXPECT_NEAR(p->direction.x, c.direction.x, 1e-6f) << c.keys;
        EXPECT_NEAR(p->direction.y, c.direction.y, 1e-6f) << c.keys;
        EXPECT_FLOAT_EQ(p->speed, c.speed) << c.keys;
    }

    // Offset and fuzz move the birth point; LockSize keeps the birth size;
    // LockRect makes it square.
    Part2DParticle* p = Group("Offset = { 0.1, 0 }, FuzzyBirth = { 0.01, 0.02 }, LockSize = 1, LockRect = 1, "
                             "SizeFromMin = { 0.1, 0.3 }, SizeFromMax = { 0.2, 0.4 }")
                            .EmitParticle({0.5f, 0.5f});
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->position.x, 0.6f, 0.01f + 1e-6f);
    EXPECT_NEAR(p->position.y, 0.5f, 0.02f + 1e-6f);
    EXPECT_EQ(p->sizeChange.x, 0.0f);
    EXPECT_EQ(p->sizeChange.y, 0.0f);
    EXPECT_EQ(p->birthSize.y, p->birthSize.x);

    // A fuzzy life without a birth box is drawn between the bounds; with
    // one, it shortens with the distance from the emission point.
    Part2DParticle* still = Group("FuzzyLife = 1, Lifespan = { 1, 3 }").EmitParticle({0.5f, 0.5f});
    ASSERT_NE(still, nullptr);
    EXPECT_GE(still->life.duration, 1.0f);
    EXPECT_LE(still->life.duration, 3.0f);
    Part2DGroup& fuzzy = Group("FuzzyLife = 1, Lifespan = { 1, 3 }, FuzzyBirth = { 0.1, 0 }");
    for (int i = 0; i < 20; ++i) {
        Part2DParticle* q = fuzzy.EmitParticle({0.5f, 0.5f});
        ASSERT_NE(q, nullptr);
        EXPECT_NEAR(q->life.duration, 3.0f - std::fabs(q->position.x - 0.5f) / 0.1f * 2.0f, 1e-4f);
    }
}

TEST_F(Part2DGroupTest, AThreeKeyRampBlendsKeyToKeyAndHoldsTheLast)
{
    Part2DGroup& group = Group("Color = { { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 1, 0.5 } }");
    system->SetColour(math::Vec4(1.0f, 1.0f, 1.0f, 0.5f));
    const auto at = [&](int i) { return group.RampColour(i); };
    EXPECT_EQ(at(0), math::MakeARGB(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(at(42), math::MakeARGB(1.0f - 42.0f / 85.0f, 42.0f / 85.0f, 0.0f, 0.5f));
    EXPECT_EQ(at(85), math::MakeARGB(0.0f, 1.0f, 0.0f, 0.5f));
    const float t = 84.0f / 85.0f;
    EXPECT_EQ(at(169), math::MakeARGB(0.0f, 1.0f - t, t, 0.5f + (0.25f - 0.5f) * t));
    for (int i : {170, 200, 254, 255})
        EXPECT_EQ(at(i), math::MakeARGB(0.0f, 0.0f, 1.0f, 0.25f)) << i;
    Part2DGroup& plain = Group("MaxC = 1");
    system->SetColour(math::Vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(plain.RampColour(0), math::MakeARGB(0.5f, 0.5f, 0.5f, 1.0f)) << "no keys: the tint";
    EXPECT_EQ(plain.RampColour(255), plain.RampColour(0));
}

TEST_F(Part2DGroupTest, AOneColourRampDrawsTheTintOfTheLastChange)
{
    // Without keys, or with equal ones, every quad takes one colour; it
    // must follow each change of the system's tint.
    for (const char* keys : {"Lifespan = { 2, 2 }", "Lifespan = { 2, 2 }, Color = { { 1, 0.5, 0, 1 }, { 1, 0.5, 0, 1 } }"}) {
        Part2DGroup& group = Group(keys);
        const math::Vec4 key = group.colourKeys.empty() ? math::Vec4(1.0f, 1.0f, 1.0f, 1.0f) : group.colourKeys[0];
        group.EmitExact({0.5f, 0.5f}, {0.0f, 0.0f});
        for (const math::Vec4& tint : {math::Vec4(1.0f, 1.0f, 1.0f, 1.0f), math::Vec4(0.5f, 0.25f, 1.0f, 0.75f)}) {
            system->SetColour(tint);
            graphics.ClearRecords();
            ASSERT_TRUE(group.Render({0.0f, 0.0f}, 1.0f)) << keys;
            ASSERT_EQ(graphics.draws.size(), 1u) << keys;
            const uint32_t expected = math::MakeARGB(key.x * tint.x, key.y * tint.y, key.z * tint.z, key.w * tint.w);
            for (const ScreenVertex& v : graphics.draws[0].vertices)
                EXPECT_EQ(v.colour, expected) << keys << " tint alpha " << tint.w;
        }
    }
}

TEST_F(Part2DGroupTest, ALifeRunsOutStrictlyBelowZero)
{
    Part2DGroup& group = Group("Lifespan = { 0.5, 0.5 }, MinSpeed = { 0.2, 0 }, MaxSpeed = { 0.2, 0 }");
    Part2DParticle* p = group.EmitParticle({0.1f, 0.5f});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(group.Update(0.5f));
    EXPECT_TRUE(p->alive) << "exactly 0 left";
    EXPECT_FLOAT_EQ(p->position.x, 0.2f);
    EXPECT_TRUE(group.Update(0.01f));
    EXPECT_FALSE(p->alive);
    EXPECT_EQ(group.LiveCount(), 0);
    EXPECT_FALSE(group.Update(0.01f)) << "nothing left to update";
}

TEST_F(Part2DGroupTest, TheGenerationRateEmitsEveryIntervalGathered)
{
    struct Case {
        bool all;
        int emitted;
        float kept;
    };
    for (const Case& c : {Case{true, 3, 0.05f}, Case{false, 1, 0.25f}}) {
        Part2DGroup& group = Group("GenRate = 0.1");
        EXPECT_TRUE(system->Generate(0.35f, {0.2f, 0.2f}, {0.1f, 0.1f}, c.all));
        EXPECT_EQ(group.LiveCount(), c.emitted) << "all " << c.all;
        EXPECT_NEAR(group.accumulator, c.kept, 1e-6f) << "all " << c.all;
        for (const Part2DParticle& p : group.Slots())
            if (p.alive) {
                EXPECT_GE(p.position.x, 0.2f);
                EXPECT_LE(p.position.x, 0.3f);
            }
    }
    Part2DGroup& never = Group("GenRate = 0");
    EXPECT_FALSE(system->Generate(5.0f, {0.0f, 0.0f}, {1.0f, 1.0f}, true));
    EXPECT_EQ(never.LiveCount(), 0);
    Part2DGroup& secondary = Group("IsSecondary = 1, GenRate = 0.1");
    EXPECT_FALSE(system->Generate(5.0f, {0.0f, 0.0f}, {1.0f, 1.0f}, true)) << "secondary groups do not generate";
    EXPECT_EQ(secondary.LiveCount(), 0);
    EXPECT_TRUE(secondary.TickGenerator(0.05f, true) == false && secondary.TickGenerator(0.15f, false));
    EXPECT_NEAR(secondary.accumulator, 0.05f, 1e-6f);
}

TEST_F(Part2DGroupTest, ABlockerPushesParticlesToItsRim)
{
    Part2DGroup& group = Group("MaxC = 2, MinSpeed = { 0, 0.001 }, MaxSpeed = { 0, 0.001 }, Lifespan = { 5, 5 }");
    group.AddBlocker({0.5f, 0.5f}, 0.1f);
    Part2DParticle* centre = group.EmitExact({0.5f, 0.5f}, {0.0f, 1.0f});
    Part2DParticle* inside = group.EmitExact({0.55f, 0.5f}, {0.0f, 1.0f});
    ASSERT_TRUE(centre && inside);
    group.Update(0.0f);
    EXPECT_NEAR(centre->position.x, 0.5f, 1e-6f);
    EXPECT_NEAR(centre->position.y, 0.4f, 1e-6f) << "behind its own motion";
    EXPECT_NEAR(inside->position.x, 0.6f, 1e-6f) << "straight out from the centre";
    EXPECT_NEAR(inside->position.y, 0.5f, 1e-6f);
    group.ClearBlockers();
    inside->position = {0.55f, 0.5f};
    group.Update(0.0f);
    EXPECT_FLOAT_EQ(inside->position.x, 0.55f);
}

TEST_F(Part2DGroupTest, ADeathTriggersAnotherGroupButNeverItself)
{
    auto chain = Read(R"(Part2D = {
        { Image = "fx/dot.png", MaxC = 1, Lifespan = { 0.1, 0.1 }, TriggerIndex = 1 },
        { Image = "fx/dot.png", MaxC = 5, IsSecondary = 1, Lifespan = { 9, 9 }, TriggerIndex = 1 },
        { Image = "fx/dot.png", MaxC = 1, Lifespan = { 0.1, 0.1 }, TriggerIndex = 2 } })");
    ASSERT_NE(chain, nullptr);
    chain->EmitAt({0.3f, 0.4f});
    EXPECT_EQ(chain->GetGroup(1)->LiveCount(), 0) << "EmitAt passes over secondary groups";
    int deaths = 0;
    chain->SetDeathCallback([](Part2DParticle*, void* count) { ++*static_cast<int*>(count); }, &deaths);
    chain->Update(0.2f);
    EXPECT_EQ(deaths, 2);
    ASSERT_EQ(chain->GetGroup(1)->LiveCount(), 1) << "only the first group's death feeds it";
    const Part2DParticle* born = nullptr;
    for (const Part2DParticle& p : chain->GetGroup(1)->Slots())
        if (p.alive)
            born = &p;
    ASSERT_NE(born, nullptr);
    EXPECT_FLOAT_EQ(born->speed, 1.0f) << "the dead particle's direction is the velocity";
    EXPECT_EQ(chain->GetGroup(2)->LiveCount(), 0);
}

TEST_F(Part2DGroupTest, TheSystemsEmissionOperations)
{
    auto two = Read(R"(Part2D = {
        { Image = "fx/dot.png", MaxC = 4, MinSpeed = { 0, 0 }, MaxSpeed = { 0, 0 }, Lifespan = { 5, 5 } },
        { Image = "fx/dot.png", MaxC = 6, IsSecondary = 1 } })");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->GetMaxParticles(true), 6);
    EXPECT_EQ(two->GetMaxParticles(false), 4);
    EXPECT_EQ(two->GetGroup(2), nullptr);
    part2d::Part2DGroup& first = *two->GetGroup(0);
    part2d::Part2DGroup& second = *two->GetGroup(1);

    two->EmitOnCircle({0.5f, 0.5f}, 0.1f, true);
    const Part2DParticle& onCircle = first.Slots()[0];
    const float dx = onCircle.position.x - 0.5f;
    const float dy = (onCircle.position.y - 0.5f) / (1366.0f / 768.0f);
    EXPECT_NEAR(dx * dx + dy * dy, 0.01f, 1e-6f);
    two->EmitAlongLine({0.0f, 0.0f}, {1.0f, 0.5f});
    const Part2DParticle& onLine = first.Slots()[1];
    EXPECT_NEAR(onLine.position.y, onLine.position.x * 0.5f, 1e-6f);
    EXPECT_EQ(second.LiveCount(), 0);
    EXPECT_TRUE(two->HitTest(onLine.position, true)) << "a particle's rectangle holds its centre";
    EXPECT_FALSE(two->HitTest({2.0f, 2.0f}, false));

    two->EmitBurst({0.0f, 0.0f}, {0.1f, 0.1f}, false);
    EXPECT_EQ(first.LiveCount(), 4);
    EXPECT_EQ(second.LiveCount(), 0);
    two->EmitBurst({0.0f, 0.0f}, {0.1f, 0.1f}, true);
    EXPECT_EQ(second.LiveCount(), 6) << "the flag fills the secondary group";
    EXPECT_TRUE(two->HasParticles());
    two->Update(0.0f);
    EXPECT_EQ(first.LiveCount(), 3) << "the particle hit with kill died";
    two->Reset();
    EXPECT_FALSE(two->HasParticles());

    // A deep copy holds the same groups and none of the particles.
    two->EmitAt({0.5f, 0.5f});
    std::unique_ptr<part2d::Part2DSystem> copy = two->Clone();
    EXPECT_EQ(Written(*copy), Written(*two));
    EXPECT_FALSE(copy->HasParticles());
    EXPECT_TRUE(copy->GetGroup(0)->HasPicture());
}

TEST_F(Part2DGroupTest, TheEmitterEmitsEveryIntervalAndBurstsOnce)
{
    struct Case {
        int32_t mode;
        int emitted;  // per group
        float kept;
    };
    for (const Case& c : {Case{part2d::Part2DEmitter::kContinuous, 2, 1.0f},
                          Case{part2d::Part2DEmitter::kBurst, 3, 0.0f}}) {
        auto two = Read(R"(Part2D = { { Image = "fx/dot.png", MaxC = 3 },
                                      { Image = "fx/dot.png", MaxC = 3, IsSecondary = 1 } })");
        ASSERT_NE(two, nullptr);
        two->position = {0.5f, 0.5f};
        part2d::Part2DEmitter emitter;
        emitter.system = two.get();
        emitter.interval = 2.0f;
        emitter.mode = c.mode;
        emitter.GenMin = {-0.1f, 0.0f};
        emitter.GenMax = {0.1f, 0.0f};
        emitter.Update(5.0f);
        for (uint32_t g = 0; g < 2; ++g)
            EXPECT_EQ(two->GetGroup(g)->LiveCount(), c.emitted) << "mode " << c.mode << " group " << g;
        EXPECT_FLOAT_EQ(emitter.accumulator, c.kept) << "mode " << c.mode;
        for (const Part2DParticle& p : two->GetGroup(0)->Slots()) {
            if (p.alive) {
                EXPECT_NEAR(p.position.x, 0.5f, 0.1f + 1e-6f);
            }
        }
    }
    part2d::Part2DEmitter off;
    auto one = Read(OneGroup("MaxC = 3"));
    off.system = one.get();
    off.Update(10.0f);
    EXPECT_EQ(one->GetGroup(0)->LiveCount(), 0) << "a negative interval is off";
    off.interval = 0.0f;
    off.Update(1.0f);
    EXPECT_EQ(one->GetGroup(0)->LiveCount(), 1) << "an interval of 0 emits once per update";
}

TEST_F(Part2DGroupTest, DrawnAsQuadsAlongTheMotionInOneBatch)
{
    Part2DGroup& group = Group("Additive = 1, SizeFromMin = { 0.02, 0.04 }, SizeFromMax = { 0.02, 0.04 }, "
                               "LockSize = 1, Lifespan = { 2, 2 }");
    group.EmitExact({0.5f, 0.5f}, {0.0f, 0.0f});
    group.EmitExact({0.25f, 0.25f}, {1.0f, 0.0f});
    graphics.ClearRecords();
    EXPECT_TRUE(group.Render({0.25f, 0.0f}, 2.0f));
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].count, 12u);
    EXPECT_NE(graphics.draws[0].textures[0], nullptr);
    // The second particle moves right: its quad runs along x, its length
    // (0.04 x 2 screen widths) centred on ((0.25, 0.25) - view) x 2.
    float left = 1e9f, right = -1e9f;
    for (size_t i = 6; i < 12; ++i) {
        left = std::min(left, graphics.draws[0].vertices[i].x);
        right = std::max(right, graphics.draws[0].vertices[i].x);
    }
    EXPECT_NEAR(left, (0.0f - 0.04f) * 1366.0f, 1.0f);
    EXPECT_NEAR(right, (0.0f + 0.04f) * 1366.0f, 1.0f);
    EXPECT_EQ(graphics.RenderState(kRsDestBlend), static_cast<uint32_t>(kBlendInvSrcAlpha)) << "normal blending again";
    group.Clear();
    EXPECT_FALSE(group.Render({0.0f, 0.0f}, 1.0f));
}

TEST_F(Part2DGroupTest, AParticleFadedOutByItsRampIsNotDrawn)
{
    Part2DGroup& group = Group("Color = { { 1, 1, 1, 1 }, { 1, 1, 1, 0 } }, Lifespan = { 2, 2 }, "
                               "MinSpeed = { 0, 0 }, MaxSpeed = { 0, 0 }");
    group.EmitExact({0.5f, 0.5f}, {0.0f, 0.0f});
    ASSERT_TRUE(group.Update(1.9f));
    group.EmitExact({0.25f, 0.25f}, {0.0f, 0.0f});
    ASSERT_EQ(group.LiveCount(), 2);
    graphics.ClearRecords();
    EXPECT_TRUE(group.Render({0.0f, 0.0f}, 1.0f));
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].count, 6u) << "only the new particle's quad";
    EXPECT_EQ(graphics.draws[0].vertices[0].colour >> 24, 255u);
    ASSERT_TRUE(group.Update(1.0f));
    ASSERT_EQ(group.LiveCount(), 1);
    graphics.ClearRecords();
    group.Render({0.0f, 0.0f}, 1.0f);
    size_t drawn = 0;
    for (const auto& draw : graphics.draws)
        drawn += draw.count;
    EXPECT_EQ(drawn, 0u) << "the one left has faded out: nothing drawn";
}

} // namespace
