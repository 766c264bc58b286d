// Particle files: a file with every force kind, colour keys and a death
// behaviour written and read back as the same groups; files authored for
// another screen shape fitted to this one; and what a reader does with
// keys that are missing, malformed or unknown.
#include <gtest/gtest.h>

#include <string>

#include "engine/part2d/part2d_die.h"
#include "engine/part2d/part2d_force_kinds.h"
#include "engine/part2d/part2d_system.h"
#include "engine/util/log.h"
#include "tests/engine/part2d/part2d_kit.h"

namespace {

using part2d::P2DForce;
using part2d_test::OneGroup;

// Every force kind (with keys in mixed case), three colour keys and a death
// behaviour in the first group; a secondary group that the first one's
// deaths feed.
constexpr const char* kEverything = R"(
System = { SrcWidth = 1366, SrcHeight = 768 }
Part2D = {
  "not a group",
  { Image = "fx/dot.png", MaxC = 40, Additive = true, LockRect = 1, LockSize = false, RenderDebug = 1,
    FuzzyBirth = { 0.01, 0.02 }, SizeFromMin = { 0.01, 0.01 }, SizeFromMax = { 0.02, 0.02 },
    SizeToMin = { 0.03, 0.03 }, SizeToMax = { 0.04, 0.04 }, Lifespan = { 2, 1 },
    MinSpeed = { -0.1, -0.2 }, MaxSpeed = { 0.1, 0.2 }, Offset = { 0.05, -0.05 }, StretchSpeed = 0.5,
    MinSpeedMag = 0.25, GenRate = 0.125, FuzzyLife = 1, TriggerIndex = 1,
    Color = { { 1, 0, 0, 1 }, { 0, 1, 0, 0.5 }, { 0, 0, 1, 0 } },
    PartDie = { Type = "Part_Direction", Group = 1, Probability = 0.5 },
    Forces = {
      { Force = { 0, 0.5 } },
      { Type = "Attractor", Offset = { 0.1, 0 }, Magnitude = 2, AttractorType = "InvSqr" },
      { Type = "path", Speed = 3, Amplitude = 0.5, ClosePath = 1, MinSpeed = 0.1 },
      { Type = "KillPlane", Height = 0.9 },
      { Type = "sphereex", Offset = { 0, 0.1 }, Magnitude = 0.2, BounceForce = 0.75, Action = "Kill" },
      { Type = "steer", SteeringForce = 2, MaxSpeed = 0.3, Destination = { 0.5, 0.25 } },
      { Type = "barrier", Force = 0.25, Left = 0, Right = 1, Top = 0.125, Bottom = 0.875 },
      { Type = "UniEnv", Factor = 0.5, ApplyGravity = true },
    },
  },
  { Image = "fx/dot.png", MaxC = 10, IsSecondary = 1, PartDie = { Probability = 1 } },
}
)";

// What the writer makes of it: every force table names its kind.
constexpr const char* kWritten = R"(Part2D =
{
   {
      Image = "fx/dot.png",
      MaxC = 40,
      Additive = 1,
      LockRect = 1,
      LockSize = 0,
      FuzzyBirth = { 0.010000, 0.020000 },
      SizeFromMin = { 0.010000, 0.010000 },
      SizeFromMax = { 0.020000, 0.020000 },
      SizeToMin = { 0.030000, 0.030000 },
      SizeToMax = { 0.040000, 0.040000 },
      Lifespan = { 1.000000, 2.000000 },
      MinSpeed = { -0.100000, -0.200000 },
      MaxSpeed = { 0.100000, 0.200000 },
      Offset = { 0.050000, -0.050000 },
      StretchSpeed = 0.500000,
      MinSpeedMag = 0.250000,
      GenRate = 0.125000,
      IsSecondary = 0,
      TriggerIndex = 1,
      FuzzyLife = 1,
      Color =
      {
         { 1.000000, 0.000000, 0.000000, 1.000000 }, 
         { 0.000000, 1.000000, 0.000000, 0.500000 }, 
         { 0.000000, 0.000000, 1.000000, 0.000000 }, 
      },
      PartDie =
      {
         Type = "part_direction",
         Group = 1,
         Probability = 0.500000,
      },
      Forces =
      {
         {
            Type = "linear",
            Force = { 0.000000, 0.500000 },
         },
         {
            Type = "attractor",
            Offset = { 0.100000, 0.000000 },
            Magnitude = 2.000000,
            AttractorType = "InvSqr",
         },
         {
            Type = "path",
            Speed = 3.000000,
            Amplitude = 0.500000,
            ClosePath = 1,
            MinSpeed = 0.100000,
         },
         {
            Type = "killplane",
            Height = 0.900000,
         },
         {
            Type = "sphereex",
            Offset = { 0.000000, 0.100000 },
            Magnitude = 0.200000,
            BounceForce = 0.750000,
            Action = "kill",
         },
         {
            Type = "steer",
            SteeringForce = 2.000000,
            MaxSpeed = 0.300000,
            Destination = { 0.500000, 0.250000 },
         },
         {
            Type = "barrier",
            Force = 0.250000,
            Left = 0.000000,
            Right = 1.000000,
            Top = 0.125000,
            Bottom = 0.875000,
         },
         {
            Type = "unienv",
            Factor = 0.500000,
            ApplyGravity = 1,
         },
      },
   },
   {
      Image = "fx/dot.png",
      MaxC = 10,
      Additive = 0,
      LockRect = 0,
      LockSize = 0,
      FuzzyBirth = { 0.000000, 0.000000 },
      SizeFromMin = { 0.000000, 0.000000 },
      SizeFromMax = { 0.000000, 0.000000 },
      SizeToMin = { 0.100000, 0.010000 },
      SizeToMax = { 0.100000, 0.010000 },
      Lifespan = { 0.400000, 1.000000 },
      MinSpeed = { 0.000000, 0.000000 },
      MaxSpeed = { 0.100000, 0.010000 },
      Offset = { 0.000000, 0.000000 },
      StretchSpeed = 0.000000,
      MinSpeedMag = -1.000000,
      GenRate = 0.016667,
      IsSecondary = 1,
      TriggerIndex = -1,
      PartDie =
      {
         Type = "part_rebirth",
         Group = 0,
         Probability = 1.000000,
      },
   },
}
System =
{
   SrcWidth = 1366,
   SrcHeight = 768,
}
)";

class Part2DFileTest : public part2d_test::Part2DTest {};

TEST_F(Part2DFileTest, AFileWithEveryKindIsWrittenAndReadBackAsTheSameGroups)
{
    auto system = Read(kEverything);
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->GroupCount(), 2u) << "the string element is skipped";
    const part2d::Part2DGroup& first = *system->GetGroup(0);
    EXPECT_EQ(first.name, "GROUP_1");
    EXPECT_EQ(system->GetGroup(1)->name, "GROUP_2");
    EXPECT_TRUE(first.RenderDebugOn);
    ASSERT_EQ(first.Forces().size(), static_cast<size_t>(P2DForce::kKindCount));
    for (int32_t kind = 0; kind < P2DForce::kKindCount; ++kind)
        EXPECT_EQ(first.Forces()[static_cast<size_t>(kind)]->kind, kind);

    const std::string written = Written(*system);
    EXPECT_EQ(written, kWritten);
    auto again = Read(written, "effects/again.p2d");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Written(*again), written) << "the same groups, forces, colour keys and death behaviours";
    EXPECT_FALSE(again->GetGroup(0)->RenderDebugOn) << "RenderDebug is never written";
    EXPECT_EQ(again->GetGroup(0)->Forces().back()->kind, P2DForce::kUniEnv) << "not read as a linear force";
    EXPECT_EQ(log.Messages(util::MSG_ERROR), std::vector<std::string>{});
}

// The percentage is the probability times 100, truncated, and a written
// percentage reads back as itself, though most hundredths are not exact in
// a float.
TEST_F(Part2DFileTest, ADeathProbabilityKeepsItsPercentageThroughAWriteAndRead)
{
    struct Case {
        const char* probability;
        int32_t percentage;
    };
    const Case cases[] = {{"0.01", 1}, {"0.07", 7}, {"0.29", 29}, {"0.57", 57}, {"0.505", 50},
                          {"0.999", 99}, {"1", 100}, {"0", 0}, {"-0.03", -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probability);
        const std::string file = std::string("Part2D = { { Image = \"fx/dot.png\", MaxC = 4, PartDie = { Probability = ") +
                                 c.probability + " } } }";
        auto system = Read(file);
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->GetGroup(0)->Death(), nullptr);
        EXPECT_EQ(system->GetGroup(0)->Death()->percentage, c.percentage);
        auto again = Read(Written(*system), "effects/again.p2d");
        ASSERT_NE(again, nullptr);
        ASSERT_NE(again->GetGroup(0)->Death(), nullptr);
        EXPECT_EQ(again->GetGroup(0)->Death()->percentage, c.percentage);
    }
}

TEST_F(Part2DFileTest, AFileForAnotherShapeIsFittedToTheScreen)
{
    const std::string groupKeys = R"(Offset = { 0.5, 0.5 }, SizeFromMin = { 0.2, 0.2 }, MaxSpeed = { 0.4, 0.1 },
        Forces = { { Type = "steer", Destination = { 0, 0.5 } }, { Type = "barrier", Left = 0, Right = 1 },
                   { Type = "linear", Force = { 0.5, 1 } } })";
    struct Case {
        const char* what;
        std::string system;
        bool fitted;
    };
    const float r = 1024.0f / 1366.0f;
    const float margin = (1366.0f - 1024.0f) / 2.0f / 1366.0f;
    for (const Case& c : {Case{"4:3 on the wide screen", "System = { SrcWidth = 1024, SrcHeight = 768 }\n", true},
                          Case{"the screen's own size", "System = { SrcWidth = 1366, SrcHeight = 768 }\n", false},
                          Case{"the same shape, larger", "System = { SrcWidth = 1536, SrcHeight = 864 }\n", false},
                          Case{"no System", "", false},
                          Case{"a width of 0", "System = { SrcWidth = 0, SrcHeight = 600 }\n", false}}) {
        auto system = Read(c.system + OneGroup(groupKeys));
        ASSERT_NE(system, nullptr) << c.what;
        const part2d::Part2DGroup& group = *system->GetGroup(0);
        const float k = c.fitted ? r : 1.0f;
        EXPECT_FLOAT_EQ(group.Offset.x, 0.5f * k) << c.what << ": lengths scale";
        EXPECT_FLOAT_EQ(group.Offset.y, 0.5f) << c.what;
        EXPECT_FLOAT_EQ(group.SizeFromMin.x, 0.2f * k) << c.what;
        EXPECT_FLOAT_EQ(group.MaxSpeed.x, 0.4f * k) << c.what;
        const auto& steer = static_cast<const part2d::P2DForceSteer&>(*group.Forces()[0]);
        EXPECT_FLOAT_EQ(steer.Destination.x, c.fitted ? margin : 0.0f) << c.what << ": positions are centred";
        const auto& barrier = static_cast<const part2d::P2DForceBarrier&>(*group.Forces()[1]);
        EXPECT_FLOAT_EQ(barrier.Left, c.fitted ? margin : 0.0f) << c.what;
        EXPECT_FLOAT_EQ(barrier.Right, c.fitted ? r + margin : 1.0f) << c.what;
        const auto& linear = static_cast<const part2d::P2DForceLinear&>(*group.Forces()[2]);
        EXPECT_FLOAT_EQ(linear.Force.x, 0.5f * k) << c.what;
        EXPECT_FLOAT_EQ(linear.Force.y, 1.0f) << c.what;
        // Written, the file says it was made for this screen.
        auto again = Read(Written(*system), "effects/again.p2d");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->SrcWidth, 1366) << c.what;
        EXPECT_FLOAT_EQ(again->GetGroup(0)->Offset.x, group.Offset.x) << c.what << ": not fitted twice";
    }
}

TEST_F(Part2DFileTest, MissingMalformedAndUnknownKeys)
{
    auto system = Read(R"(Part2D = { 12, { MaxC = 10, Lifespan = { 2, 1 }, LockRect = 2, Additive = "yes",
        FuzzyBirth = { 1, 2, 3 }, Color = { { 1, 0, 0, 1 }, "red", { 0.5 } },
        Forces = { { Type = "vortex" }, { Type = "unienv", Factor = 0 }, { Type = "attractor", AttractorType = "cubic" } },
        PartDie = { Type = "explode" } } })");
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->GroupCount(), 1u);
    const part2d::Part2DGroup& group = *system->GetGroup(0);
    EXPECT_EQ(group.name, "GROUP_1");
    EXPECT_EQ(group.Capacity(), 10);
    EXPECT_FLOAT_EQ(group.Lifespan.x, 1.0f) << "the bounds are put in order";
    EXPECT_FLOAT_EQ(group.Lifespan.y, 2.0f);
    EXPECT_FALSE(group.LockRect) << "only 1 or true is true";
    EXPECT_FALSE(group.Additive);
    EXPECT_FLOAT_EQ(group.FuzzyBirth.x, 0.0f) << "not a pair";
    EXPECT_FALSE(group.HasPicture()) << "no Image: a group without a picture";
    ASSERT_EQ(group.colourKeys.size(), 3u);
    EXPECT_FLOAT_EQ(group.colourKeys[1].x, 1.0f) << "a malformed key reads as white";
    EXPECT_FLOAT_EQ(group.colourKeys[2].w, 1.0f);
    ASSERT_EQ(group.Forces().size(), 1u) << "an unknown kind and a still wind are left out";
    EXPECT_EQ(static_cast<const part2d::P2DForceAttractor&>(*group.Forces()[0]).AttractorType,
              part2d::P2DForceAttractor::kConstant)
        << "an unknown law keeps the constant one";
    EXPECT_EQ(group.Death(), nullptr);
    EXPECT_EQ(log.Messages(util::MSG_ERROR), std::vector<std::string>{});

    // A file may not ask for more particles than a group holds.
    auto huge = Read(OneGroup("MaxC = 1e9"));
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->GetGroup(0)->Capacity(), part2d::Part2DGroup::kMaxCapacity);
    EXPECT_TRUE(log.Contains("effects/t.p2d row GROUP_1: MaxC = 1000000000 is out of range, 10000 is used",
                             util::MSG_BADDATA))
        << log.All();
    // Nor more groups than a system holds.
    auto many = Read("Part2D = {} for i = 1, 40 do Part2D[i] = { MaxC = 1 } end");
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->GroupCount(), part2d::Part2DSystem::kMaxGroups);
    EXPECT_EQ(log.Count("groups at most", util::MSG_BADDATA), 1);
}

TEST_F(Part2DFileTest, AFileThatDoesNotLoadLeavesTheSystemAsItWas)
{
    for (const char* text : {"", "Part2D = { 1, 2 }", "Part2D = {", "System = { SrcWidth = 800, SrcHeight = 600 }"}) {
        files.Put("effects/bad.p2d", text);
        part2d::Part2DSystem system;
        EXPECT_FALSE(system.Load("effects/bad.p2d")) << text;
        EXPECT_EQ(system.GroupCount(), 0u) << text;
        EXPECT_EQ(system.name, "") << text;
        EXPECT_EQ(system.SrcWidth, 1366) << text;
    }
    EXPECT_FALSE(part2d::Part2DSystem().Load("effects/missing.p2d"));
    EXPECT_EQ(log.Count("\t Error loading Particle system object effects/", util::MSG_ERROR), 5) << log.All();
}

} // namespace
