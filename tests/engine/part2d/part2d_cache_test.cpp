// The particle system cache: pools filled to their counts, one record per
// path whatever its case, one warning for a file that does not load,
// copies reused first in first out, warming without handing out, preloading
// a folder; and the interface's particle systems served from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/background/bg_partsys.h"
#include "engine/background/bg_scene.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_ui_cache.h"
#include "engine/util/log.h"
#include "tests/engine/part2d/part2d_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using part2d_test::OneGroup;

constexpr const char* kHint = "effects/fx_hint.p2d";

class Part2DCacheTest : public part2d_test::Part2DTest {
protected:
    Part2DCacheTest() { files.Put(kHint, OneGroup("MaxC = 8, Lifespan = { 5, 5 }")); }

    size_t FreeCount(const std::string& path) const
    {
        const part2d::Part2DCache::PART_CACHE* record = cache.Find(path);
        return record ? record->free.size() : 0;
    }

    part2d::Part2DCache cache;
};

TEST_F(Part2DCacheTest, PoolsAreFilledToTheirCountsAndRefilled)
{
    part2d::Part2DSystem* first = cache.Acquire(kHint);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, kHint);
    EXPECT_EQ(first->GetGroup(0)->Capacity(), 8);
    EXPECT_EQ(FreeCount(kHint), 0u) << "count 0: one copy, handed out";
    EXPECT_EQ(files.Reads(kHint), 1);

    files.Put("effects/spark.p2d", OneGroup("MaxC = 2"));
    part2d::Part2DSystem* spark = cache.Acquire("effects/spark.p2d", 5);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(FreeCount("effects/spark.p2d"), 4u);
    std::vector<part2d::Part2DSystem*> taken;
    for (int i = 0; i < 4; ++i)
        taken.push_back(cache.Acquire("effects/spark.p2d"));
    EXPECT_EQ(FreeCount("effects/spark.p2d"), 0u);
    taken.push_back(cache.Acquire("effects/spark.p2d"));
    EXPECT_EQ(FreeCount("effects/spark.p2d"), 4u) << "dry: refilled to the count, one handed out";
    EXPECT_EQ(files.Reads("effects/spark.p2d"), 1) << "copies come from the prototype, not the file";

    for (part2d::Part2DSystem* system : taken)
        cache.Release(system);
    cache.Release(spark);
    cache.Release(first);
}

TEST_F(Part2DCacheTest, OneRecordPerPathWhateverItsCase)
{
    part2d::Part2DSystem* lower = cache.Acquire(kHint);
    part2d::Part2DSystem* upper = cache.Acquire("EFFECTS/FX_HINT.P2D");
    ASSERT_TRUE(lower && upper);
    EXPECT_NE(lower, upper);
    EXPECT_EQ(cache.Find("Effects/Fx_Hint.p2d"), cache.Find(kHint));
    EXPECT_EQ(files.Reads(kHint), 1);
    cache.Release(lower);
    cache.Release(upper);
    EXPECT_EQ(FreeCount(kHint), 2u);
}

TEST_F(Part2DCacheTest, AFileThatDoesNotLoadIsReportedOnce)
{
    EXPECT_EQ(cache.Acquire("effects/missing.p2d"), nullptr);
    EXPECT_EQ(cache.Acquire("effects/missing.p2d", 3), nullptr);
    EXPECT_EQ(log.Messages(util::MSG_WARNING),
              std::vector<std::string>{"Attempt to cache invalid part2d file effects/missing.p2d ! "});
    ASSERT_NE(cache.Find("effects/missing.p2d"), nullptr);
    EXPECT_FALSE(cache.Find("effects/missing.p2d")->valid);
    EXPECT_EQ(files.Reads("effects/missing.p2d"), 1) << "tried once only";
}

TEST_F(Part2DCacheTest, AReleasedCopyComesBackEmptyFirstInFirstOut)
{
    part2d::Part2DSystem* a = cache.Acquire(kHint);
    part2d::Part2DSystem* b = cache.Acquire(kHint);
    ASSERT_TRUE(a && b);
    a->EmitAt({0.5f, 0.5f});
    a->GetGroup(0)->accumulator = 0.75f;
    a->position = {0.25f, 0.75f};
    cache.Release(a);
    cache.Release(b);
    part2d::Part2DSystem* again = cache.Acquire(kHint);
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->HasParticles());
    EXPECT_EQ(again->GetGroup(0)->accumulator, 0.0f);
    EXPECT_FLOAT_EQ(again->position.x, 0.25f) << "the next user sets its position";
    EXPECT_EQ(cache.Acquire(kHint), b);
    cache.Release(again);
    cache.Release(b);

    // A system the cache never made is deleted (the sanitizers would tell a
    // leak); null is nothing.
    auto* own = new part2d::Part2DSystem;
    own->name = "effects/own.p2d";
    cache.Release(own);
    cache.Release(nullptr);
    EXPECT_EQ(cache.Find("effects/own.p2d"), nullptr);
}

TEST_F(Part2DCacheTest, WarmingFillsThePoolAndHandsNothingOut)
{
    EXPECT_EQ(cache.Acquire(kHint, 0, true), nullptr);
    EXPECT_EQ(FreeCount(kHint), 1u);
    EXPECT_EQ(cache.Acquire(kHint, 3, true), nullptr);
    EXPECT_EQ(FreeCount(kHint), 1u) << "a pool that is not dry is not filled";
    part2d::Part2DSystem* taken = cache.Acquire(kHint);
    EXPECT_EQ(cache.Acquire(kHint, 0, true), nullptr);
    EXPECT_EQ(FreeCount(kHint), 3u) << "filled to its count";
    cache.Release(taken);
}

TEST_F(Part2DCacheTest, PreloadWarmsTheArchivesFilesElseTheDisks)
{
    files.PutInArchive("effects/a.p2d", OneGroup("MaxC = 1"));
    files.PutInArchive("effects/b.p2d", "broken");
    cache.Preload("effects", 2);
    EXPECT_EQ(FreeCount("effects/a.p2d"), 2u);
    ASSERT_NE(cache.Find("effects/b.p2d"), nullptr);
    EXPECT_FALSE(cache.Find("effects/b.p2d")->valid);
    EXPECT_EQ(cache.Find(kHint), nullptr) << "not in an archive";

    // Nothing of the folder in an archive: the folder on disk.
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("sparks/c.p2d", OneGroup("MaxC = 1")));
    testkit::WorkingFolder cwd(dir.Path());
    files.Put("sparks/c.p2d", OneGroup("MaxC = 1"));
    cache.Preload("sparks", 0);
    EXPECT_EQ(FreeCount("sparks/c.p2d"), 1u);
}

TEST_F(Part2DCacheTest, TheInterfacesParticleSystemsComeFromTheCache)
{
    part2d::Part2DUICache served(cache);
    ui::ParticleCache::Install(&served);
    files.Put("effects/bg.p2d", OneGroup("MaxC = 50, GenRate = 0.01, Lifespan = { 5, 5 }"));
    {
        background::BGScene scene;
        background::BGPartSys element(&scene);
        element.Pos = {0.2f, 0.3f};
        element.Size = {0.1f, 0.1f};
        element.SetResourceName("effects/bg.p2d");
        ASSERT_NE(element.system, nullptr);
        element.Tick(0.1f);
        EXPECT_GT(element.system->LiveCount(0), 5) << "the element's rectangle emits";
        EXPECT_EQ(element.system->ParticleCount(0), 50);
        EXPECT_EQ(element.system->ParticleCount(3), 0);
        graphics.ClearRecords();
        element.Render(math::Vec2(), 1.0f);
        EXPECT_EQ(graphics.draws.size(), 1u);
    }
    ui::ParticleCache::Install(nullptr);
    EXPECT_EQ(FreeCount("effects/bg.p2d"), 1u) << "given back when the element went";
    EXPECT_FALSE(cache.Find("effects/bg.p2d")->free.front()->HasParticles());
}

} // namespace
