// A seeded particle system run for two seconds, every frame drawn: the
// quads handed to the renderer and the particles left at the end must stay
// bit for bit what they were when the hashes below were recorded. Designers'
// files and the cutscenes' looks rely on the same particles from the same
// random draws, so a faster update or draw may not move a single bit.
// (Recorded again when particles faded out by their ramp stopped being
// drawn: the quads of the others were checked to be the same bytes.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/part2d/part2d_system.h"
#include "tests/engine/part2d/part2d_kit.h"

namespace {

using part2d::Part2DGroup;
using part2d::Part2DParticle;

// Every group behaviour a frame goes through: birth fuzz and a fuzzy life,
// a floor on the speed, growing unlocked sizes, stretch, a colour ramp,
// additive blending, a force, a death behaviour that draws, a trigger into
// a secondary group, and a blocker.
constexpr const char* kFile = R"(Part2D = {
  { Image = "fx/dot.png", MaxC = 60, Additive = 1, GenRate = 0.01, FuzzyBirth = { 0.05, 0.03 }, FuzzyLife = 1,
    Lifespan = { 0.3, 0.9 }, MinSpeed = { -0.2, -0.4 }, MaxSpeed = { 0.2, -0.1 }, MinSpeedMag = 0.25,
    SizeFromMin = { 0.01, 0.02 }, SizeFromMax = { 0.03, 0.05 }, SizeToMin = { 0.001, 0.004 },
    SizeToMax = { 0.002, 0.006 }, StretchSpeed = 0.05, Offset = { 0.02, 0 }, TriggerIndex = 1,
    Color = { { 1, 0.5, 0, 1 }, { 0, 1, 0.5, 0.7 }, { 0.2, 0.2, 1, 0 } },
    PartDie = { Type = "Part_Direction", Group = 0, Probability = 0.4 },
    Forces = { { Type = "Linear", Force = { 0, 0.3 } } } },
  { Image = "fx/dot.png", MaxC = 40, IsSecondary = 1, LockRect = 1, Lifespan = { 0.2, 0.5 },
    MinSpeed = { 0, 0 }, MaxSpeed = { 0, 0 }, SizeFromMin = { 0.02, 0.01 }, SizeFromMax = { 0.04, 0.03 } } }
)";

class Hash {
public:
    void Add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            value = (value ^ bytes[i]) * 0x100000001B3ull;
    }
    template <typename T>
    void AddValue(const T& v)
    {
        Add(&v, sizeof v);
    }
    uint64_t value = 0xCBF29CE484222325ull;
};

class Part2DReplayTest : public part2d_test::Part2DTest {};

TEST_F(Part2DReplayTest, ASeededRunDrawsTheRecordedQuadsAndLeavesTheRecordedParticles)
{
    std::unique_ptr<part2d::Part2DSystem> system = Read(kFile);
    ASSERT_NE(system, nullptr);
    system->position = math::Vec2(0.1f, 0.05f);
    system->AddBlocker(math::Vec2(0.5f, 0.42f), 0.05f);

    Hash quads;
    size_t vertices = 0;
    bool secondaryDrawn = false;
    for (int frame = 0; frame < 120; ++frame) {
        system->Update(1.0f / 60.0f);
        system->Generate(1.0f / 60.0f, math::Vec2(0.45f, 0.5f), math::Vec2(0.1f, 0.0f), true);
        graphics.ClearRecords();
        system->Render(math::Vec2(0.01f, 0.02f), 1.25f);
        for (const auto& draw : graphics.draws) {
            quads.AddValue(draw.count);
            for (const ScreenVertex& v : draw.vertices) {
                for (const float f : {v.x, v.y, v.z, v.rhw, v.u, v.v})
                    quads.AddValue(f);
                quads.AddValue(v.colour);
            }
            vertices += draw.vertices.size();
        }
        secondaryDrawn = secondaryDrawn || graphics.draws.size() > 1;
    }
    Hash particles;
    for (uint32_t g = 0; g < 2; ++g)
        for (const Part2DParticle& p : system->GetGroup(g)->Slots()) {
            particles.AddValue(p.alive);
            if (!p.alive)
                continue;
            for (const float f : {p.position.x, p.position.y, p.direction.x, p.direction.y, p.speed, p.birthSize.x,
                                  p.birthSize.y, p.sizeChange.x, p.sizeChange.y, p.life.duration, p.life.remaining,
                                  p.animTime})
                particles.AddValue(f);
        }

    // The run shows something worth pinning: both groups live and drawn.
    EXPECT_GT(vertices, 3000u);
    EXPECT_TRUE(secondaryDrawn);
    EXPECT_GT(system->GetGroup(0)->LiveCount(), 20);
    EXPECT_EQ(quads.value, 0x927A905536719083ull) << std::hex << quads.value;
    EXPECT_EQ(particles.value, 0x199CCF26DBB11E1Dull) << std::hex << particles.value;
}

} // namespace
