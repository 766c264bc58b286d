// Loading an environment row: the messages for entries that cannot be
// used, with loading going on past them; the tables' keep rules and
// numbered keys; the spawner kinds' rates and counts as the rows give them.
#include <cmath>

#include "engine/util/log.h"
#include "hom/environment/hom_env_fx_factory.h"
#include "hom/environment/hom_env_spawners.h"
#include "tests/hom/environment/env_kit.h"

namespace {

using envkit::EnvTest;

// Writes table rows as text, reads them and checks what is built from them. Two tests go through
// an item: adding it to the room loads its environment, and the log, the forces, the spawners and
// the critters are then looked at. The others stay closer to the parts, asking the tables for
// their rows and ticking spawners that have no environment at all. Each test reads the rows it
// needs before it adds an item, since the item finds its environment by name.
TEST_F(EnvTest, EntriesThatCannotBeUsedAreLoggedAndTheRestIsBuilt)
{
    // Each case pairs an entry that cannot be used with one that can, so the count of 1 shows both
    // that the bad one was dropped and that loading went on after it.
    const struct {
        const char* entries;
        const char* message; // at the bad-data level, once
        size_t forces, spawners;
    } cases[] = {
        {"Force1 = 'gust[force[(1;0)]]', Force2 = 'wind'", "Unrecognized environment force type 'gust' !!", 1, 0},
        {"Spawner1 = 'generator', Spawner2 = 'generator[leaf:2]'",
         "No valid critter defined for environment spawner 'generator' !!", 0, 1},
        {"Spawner1 = 'seed[ghost_kind:seed[(1;2)]]', Spawner2 = 'seed[leaf]'",
         "Environmental spawner 'seed' does not spawn a recognizable critter: ghost_kind", 0, 1},
    };
    for (const auto& c : cases) {
        ReadEnvironments(std::string("Environment = { { Name = 'meadow', ") + c.entries + " } }");
        // Made before the item, because the messages come while the item is being added, and new
        // in each pass so that it counts this case alone.
        testkit::LogCapture capture;
        auto* item = AddItem(room, "meadow");
        hom::HOMEnvironment* environment = item->GetEnvironment();
        ASSERT_NE(environment, nullptr) << c.entries;
        EXPECT_EQ(capture.Count(c.message, util::MSG_BADDATA), 1) << c.entries << "\n" << capture.All();
        EXPECT_EQ(environment->forces.size(), c.forces) << c.entries;
        EXPECT_EQ(environment->spawners.size(), c.spawners) << c.entries;
        // The next case reuses the name 'meadow'. An item left in the room would share its
        // simulation with the next one, and the new row would never be built.
        room.RemoveItem(item, true);
    }
}

TEST_F(EnvTest, TablesKeepCompleteRowsAndReadNumberedKeysUpToTheFirstGap)
{
    ReadEnvironments("Environment = { { Name = 'a', Friction = 3, Force1 = 'wind', Force2 = 'wind_random', "
                     "Force4 = 'wind', Spawner1 = '' , Spawner2 = 'seed[leaf]' }, { Gravity = 2 } }");
    // The row is named 'a', so the lookup ignores case.
    const hom::EnvironmentInfo* row = hom::EnvironmentData::Get().Find("A");
    ASSERT_NE(row, nullptr);
    // Force3 is missing, so reading stops after two and Force4 is not reached.
    EXPECT_EQ(row->Forces.size(), 2u);
    EXPECT_TRUE(row->Spawners.empty()) << "an empty Spawner1 ends the list";
    // The row asks for 3; friction is held to at most 1.
    EXPECT_FLOAT_EQ(row->Friction, 1.0f);
    // The second row has a Gravity but no Name and is not kept.
    EXPECT_EQ(hom::EnvironmentData::Get().Records().Count(), 1u);

    EXPECT_EQ(Kind("nameless"), nullptr) << "a critter kind needs a Type";
    ASSERT_NE(Kind("feather"), nullptr);
    EXPECT_EQ(Kind("feather")->SpawnPos, hom::EnvSpawnPos::Bottom);

    homkit::ReadRows<hom::EnvLayerData>("EnvironmentLayer = { { Name = 'front', Environment = 'a', "
                                        "Critters = 'leaf; feather|moth' }, { Name = 'loose' } }");
    const hom::EnvLayerInfo* layer = hom::EnvLayerData::Get().Find("front");
    ASSERT_NE(layer, nullptr);
    // Both ';' and '|' separate names, and the blank after the first separator is dropped.
    EXPECT_EQ(layer->Critters, (std::vector<std::string>{"leaf", "feather", "moth"}));
    // It has a Name but names no environment and no critters.
    EXPECT_EQ(hom::EnvLayerData::Get().Find("loose"), nullptr);
}

TEST_F(EnvTest, GeneratorsSpawnAtTheRateTheirTextGives)
{
    // The interval is one second divided by the rate, so 4 gives 0.25 s. A rate that is zero,
    // negative or absent counts as 1. The slow kind counts by the minute, 60 / 2 = 30 s, and an
    // unknown key behaves like the plain generator.
    const struct {
        const char* key;
        const char* params;
        float interval;
    } cases[] = {
        {"generator", "0", 1.0f},     {"generator", "-2", 1.0f}, {"generator", "", 1.0f},
        {"generator", "4", 0.25f},    {"default", "2", 0.5f},    {"generator_slow", "2", 30.0f},
        {"unknown_kind", "2", 0.5f},
    };
    // A power of two, so the summed time is exact and the bounds below can be strict. For 0.25 s
    // the spawner is not yet due after 16 steps and sends on the 17th, at 0.265625, which is just
    // the upper bound.
    constexpr float kStep = 1.0f / 64.0f;
    for (const auto& c : cases) {
        std::unique_ptr<hom::HOMEnvSpawner> spawner(hom::HOMEnvFXFactory::Get().CreateSpawner(c.key, "leaf", nullptr));
        ASSERT_NE(spawner, nullptr) << c.key;
        spawner->ReadParams(c.params);
        float time = 0.0f;
        // TakePending is asked before the first Tick, so a spawner that sent at once would leave
        // time at 0 and fail. The limit of 100 s ends the loop for one that never sends.
        while (!spawner->TakePending() && time < 100.0f) {
            spawner->Tick(kStep);
            time += kStep;
        }
        EXPECT_GT(time, c.interval) << c.key << "[" << c.params << "]";
        EXPECT_LE(time, c.interval + kStep) << c.key << "[" << c.params << "]";
    }
    // Without a critter name no spawner is made, which is how the loader comes to have nothing to
    // add.
    EXPECT_EQ(hom::HOMEnvFXFactory::Get().CreateSpawner("generator", "", nullptr), nullptr);
}

TEST_F(EnvTest, RandomBurstsAndSeedsKeepToTheirCounts)
{
    hom::HOMEnvSpawnerRandomGen bursts(nullptr, "leaf");
    bursts.ReadParams("spawn[(0;0)],time[(0.5;0.5)],delay[(2;2)]");
    int spawned = 0;
    for (int step = 0; step < 40; ++step) { // 2.5 s: one interval, the pause, and a little of the next
        bursts.Tick(1.0f / 16.0f);
        // One Tick may leave several critters pending, so they are taken until none is left.
        while (bursts.TakePending())
            ++spawned;
    }
    EXPECT_EQ(spawned, 1) << "a burst of no critters still sends one";

    // Counts are cut to whole numbers and not rounded: a value from 0.5 to 0.9 becomes 0, where
    // rounding 0.9 would place one.
    ReadEnvironments("Environment = { { Name = 'meadow', Gravity = 0, Spawner1 = 'seed[leaf:seed[(0.5;0.9)]]', "
                     "Spawner2 = 'seed[leaf:seed[(3;3)],min[(0.2;0.2)],max[(0.4;0.4)]]' } }");
    auto* item = AddItem(room, "meadow");
    hom::HOMEnvironment* environment = item->GetEnvironment();
    ASSERT_EQ(environment->spawners.size(), 2u);
    item->Tick(0.01f);
    EXPECT_TRUE(environment->spawners.empty()) << "seeds end after their placement";
    ASSERT_EQ(environment->critters.size(), 3u) << "(0.5, 0.9) places none, (3, 3) three";
    for (const auto& record : environment->critters) {
        EXPECT_GE(record.spawnPos.x, 0.2f);
        EXPECT_LE(record.spawnPos.y, 0.4f);
    }
}

} // namespace
