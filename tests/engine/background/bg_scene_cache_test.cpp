// The background scene cache: scenes given back are handed out again in
// the order they came back, rewound but not moved; a file that failed is
// not read again; names compare without regard to case; flushing a file
// frees its idle scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/background/bg_element.h"
#include "engine/background/bg_scene.h"
#include "engine/background/bg_scene_cache.h"
#include "tests/engine/background/background_kit.h"

namespace {

using background::BGScene;
using background::BGSceneCache;

// Drives the scene cache that BGSceneCache::Get() hands out through acquire, release, refresh and
// flush, on small scene files put into the fixture's file store. A test takes scenes out as unique
// pointers, gives them back, and then reads the cache's record of a file, the counts of file reads
// or the log to see what the cache did. The cache outlives a single test, so the fixture empties
// it on destruction, and scenes still held are given back before that.
class BGSceneCacheTest : public bgkit::BackgroundTest {
protected:
    BGSceneCacheTest()
    {
        // The element starts at x = 0.2 and moves by 0.1 a second, so both a tick and a rewind
        // show in its position.
        files.Put("backgrounds/pond.lua", "BGScene = { Background = { { Type = 'pandecal', Pos = { 0.2, 0.2 }, "
                                          "Size = { 0.1, 0.1 }, Dir = { 0.1, 0 } } } }");
    }
    // Runs before the base fixture is destroyed, so idle scenes are freed while what the base
    // holds still exists.
    ~BGSceneCacheTest() override { cache.Clear(); }

    BGSceneCache& cache = BGSceneCache::Get();
};

TEST_F(BGSceneCacheTest, ScenesGivenBackAreHandedOutAgainInTheOrderTheyCameBack)
{
    // A step is either a release or an acquire: when release is not 0, the acquire column is not
    // read.
    struct Step {
        const char* what;
        int acquire; // the scene (by number) an acquire hands out, 0 for a new one
        int release; // the scene given back, or 0
        int idle;    // idle scenes afterwards
        int reads;   // reads of the file so far
    };
    // Scenes 1 and 2 are read; 2 comes back before 1.
    const Step steps[] = {
        {"first", 0, 0, 0, 1},        {"second at the same time", 0, 0, 0, 2}, {"the second back", 0, 2, 1, 2},
        {"the first back", 0, 1, 2, 2}, {"the second again", 2, 0, 1, 2},      {"the first again", 1, 0, 0, 2},
        {"a third is read", 0, 0, 0, 3},
    };
    // held owns the scenes that are out. numbered keeps bare addresses in the order of first
    // reading, so scene 2 is numbered[1] even while the cache owns it; they are compared, not
    // followed.
    std::vector<std::unique_ptr<BGScene>> held;
    std::vector<const BGScene*> numbered;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.release) {
            auto it = std::find_if(held.begin(), held.end(),
                                   [&](const auto& scene) { return scene.get() == numbered[step.release - 1]; });
            ASSERT_NE(it, held.end());
            // The move leaves an empty pointer in the vector, so its slot is erased as well.
            cache.Release(std::move(*it));
            held.erase(it);
        } else {
            std::unique_ptr<BGScene> scene = cache.Acquire("backgrounds/pond.lua");
            ASSERT_NE(scene, nullptr);
            // Scene 2 came back first, then 1, so the next acquire must give 2; a stack would give
            // 1.
            if (step.acquire)
                EXPECT_EQ(scene.get(), numbered[step.acquire - 1]);
            else
                numbered.push_back(scene.get());
            held.push_back(std::move(scene));
        }
        EXPECT_EQ(cache.Find("backgrounds/pond.lua")->idle.size(), static_cast<size_t>(step.idle));
        EXPECT_EQ(files.Reads("backgrounds/pond.lua"), step.reads);
    }
    for (std::unique_ptr<BGScene>& scene : held)
        cache.Release(std::move(scene));
}

TEST_F(BGSceneCacheTest, ASceneComesBackRewoundWithItsViewWhereItWas)
{
    std::unique_ptr<BGScene> scene = cache.Acquire("backgrounds/pond.lua");
    ASSERT_NE(scene, nullptr);
    background::BGElement& cloud = *scene->FrontElements()[0];
    // Free scrolling lifts the clamp to the scene's bounds, so the view stays at 0.1 whatever
    // those bounds are.
    scene->freeScrolling = true;
    scene->SetViewPos({0.1f, 0.0f});
    scene->Tick(1.0f);
    ASSERT_NEAR(cloud.Pos.x, 0.3f, 1e-5f);
    // cloud refers into the scene the cache now owns, so the checks below go through the scene
    // acquired next.
    cache.Release(std::move(scene));

    std::unique_ptr<BGScene> again = cache.Acquire("BACKGROUNDS/POND.LUA");
    ASSERT_NE(again, nullptr) << "the names share one record";
    EXPECT_FLOAT_EQ(again->FrontElements()[0]->Pos.x, 0.2f);
    EXPECT_FLOAT_EQ(again->GetView().x, 0.1f);
    EXPECT_EQ(files.ReadLog().size(), 1u);
    cache.Release(std::move(again));
}

TEST_F(BGSceneCacheTest, AFileThatFailedIsNotTriedAgainAndScenesItCannotKeepAreDeleted)
{
    EXPECT_EQ(cache.Acquire("backgrounds/none.lua"), nullptr);
    EXPECT_EQ(log.Count("Unable to load Background backgrounds/none.lua!"), 1);
    EXPECT_EQ(cache.Acquire("backgrounds/none.lua"), nullptr);
    EXPECT_EQ(log.Count("Unable to load Background backgrounds/none.lua!"), 1) << "nor logged again";
    // Counts reads of all files after the second acquire, so even one more attempt by the third
    // would show.
    const int reads = static_cast<int>(files.ReadLog().size());
    EXPECT_EQ(cache.Acquire("backgrounds/none.lua"), nullptr);
    EXPECT_EQ(static_cast<int>(files.ReadLog().size()), reads) << "no read either";

    EXPECT_EQ(cache.Acquire(""), nullptr);
    EXPECT_EQ(cache.Find(""), nullptr) << "an empty name makes no record";
    // Acquire can answer null and its result may be passed straight on, so Release has to accept
    // null.
    cache.Release(nullptr);

    // A scene the cache did not load is not kept.
    auto own = std::make_unique<BGScene>();
    ASSERT_TRUE(own->Load("backgrounds/demo.lua"));
    cache.Release(std::move(own));
    EXPECT_EQ(cache.Find("backgrounds/demo.lua"), nullptr);
}

TEST_F(BGSceneCacheTest, IdleScenesResolveTheirImagesAgainWhenAsked)
{
    files.Put("backgrounds/field.lua", "BGScene = { Info = { Width = 1, Height = 1 }, "
                                       "BackgroundTiles = { { Img = 'bg/grass.png' } } }");
    cache.Release(cache.Acquire("backgrounds/field.lua"));
    cache.Release(cache.Acquire("backgrounds/pond.lua"));
    const auto loads = [this] {
        return std::count(graphics.imagesRequested.begin(), graphics.imagesRequested.end(), "bg/grass.png");
    };
    // Loading has already requested the image, so only the difference counts. A single tile shows
    // it, hence one more request for one refresh.
    const auto before = loads();
    cache.RefreshImages("backgrounds/pond.lua");
    EXPECT_EQ(loads(), before) << "only the file asked for";
    cache.RefreshImages("");
    EXPECT_EQ(loads(), before + 1) << "every file for no name";
}

TEST_F(BGSceneCacheTest, FlushingAFileFreesItsIdleScenesAndKeepsItLoadable)
{
    cache.Release(cache.Acquire("backgrounds/pond.lua"));
    ASSERT_EQ(cache.Find("backgrounds/pond.lua")->idle.size(), 1u);
    cache.Flush("BACKGROUNDS/pond.lua");
    // Flush keeps the record and empties its idle list, whereas Clear below removes the record
    // itself.
    EXPECT_TRUE(cache.Find("backgrounds/pond.lua")->idle.empty());
    std::unique_ptr<BGScene> scene = cache.Acquire("backgrounds/pond.lua");
    EXPECT_NE(scene, nullptr);
    EXPECT_EQ(files.Reads("backgrounds/pond.lua"), 2) << "read anew";
    cache.Release(std::move(scene));
    cache.Clear();
    EXPECT_EQ(cache.Find("backgrounds/pond.lua"), nullptr);
}

} // namespace
