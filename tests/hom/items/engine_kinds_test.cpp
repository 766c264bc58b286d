// The kinds that put an engine object into a room, driven through the maker
// that the animation, background and effect subsystems install: the
// background scene's pre-tick and its place among the room's backgrounds,
// a biped's events, the vertex animation's anchor, the water layer over the
// whole screen; and each kind reported once while nobody makes its object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/items/engine_kinds/engine_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_registry.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace {

// Records the length of each tick in order, so a test can compare the run-ahead steps and the
// frame's own step one by one. HitTest accepts any point, so a miss reported by the item cannot
// have come from the scene.
class FakeBackground : public hom::SceneBackground {
public:
    std::string GetName() const override { return "forest"; }
    void Tick(float dt) override { ticks.push_back(dt); }
    void SetViewPos(const math::Vec2&) override {}
    void Render(float) override {}
    void RenderFront(float) override {}
    bool HitTest(const math::Vec2&) override { return true; }
    void Click(const math::Vec2&) override {}
    bool IsEditing() const override { return false; }
    void* Object() override { return this; }
    std::vector<float> ticks;
};

class FakeBiped : public hom::SceneBiped {
public:
    // The assignment is also the result: a non-empty name such as "walk" starts the animation and
    // returns true, an empty one stops it and returns false. HasAnimation reads the same flag.
    bool SetAnimation(const std::string& name) override { return playing = !name.empty(); }
    bool HasAnimation() const override { return playing; }
    void LoadPartImages() override {}
    void SetImagesLoaded(bool) override {}
    void Update(float) override {}
    void Render(const math::Vec2&, uint32_t, bool, float) override {}
    bool GetBounds(math::Vec2&, math::Vec2&) override { return false; }
    bool HitTest(const math::Vec2&, float) override { return false; }
    float AnimationLength() const override { return 2.0f; }
    float AnimationTime() const override { return time; }
    void SetAnimationTime(float t) override { time = t; }
    // The callback and its user pointer are kept as a pair, and Signal hands that pointer back.
    // Signal does not check for null, so the item must have registered its callback before a test
    // signals.
    void SetEventCallback(EventCallback cb, void* u) override { callback = cb, user = u; }
    void GetPartImages(std::vector<std::string>&) override {}
    void* Object() override { return this; }
    // The biped's own event, as its animation would send it.
    void Signal() { callback(user); }
    bool playing = false;
    float time = 0.0f;
    EventCallback callback = nullptr;
    void* user = nullptr;
};

class FakeWater : public hom::SceneWaterLayer {
public:
    void SetLayer(int32_t l) override { layer = l; }
    void SetEnabled(bool e) override { enabled = e; }
    void Ripple(const math::Vec2&, bool) override { ++ripples; }
    // The water test expects one ripple per 0.25 seconds although this returns 0, so that interval
    // is not a figure the fake supplies.
    float RipplePeriod() const override { return 0.0f; }
    void Draw(const math::Vec2&, float) override {}
    void* Object() override { return this; }
    int32_t layer = 0;
    bool enabled = false;
    int ripples = 0;
};

// Stands in for the engine subsystems. It installs itself as the scene kind maker while it lives
// and clears the maker on destruction, so a test declares it before laying out any item. The
// background and the water are members handed out by address, while a biped is allocated for each
// request.
class FakeMaker : public hom::SceneKindMaker {
public:
    FakeMaker() { hom::SetSceneKindMaker(this); }
    ~FakeMaker() override { hom::SetSceneKindMaker(nullptr); }
    FakeMaker(const FakeMaker&) = delete;
    FakeMaker& operator=(const FakeMaker&) = delete;

    hom::SceneBackground* AcquireBackground(const std::string& path) override
    {
        acquired.push_back(path);
        return &background;
    }
    // The comparison adds 1 for this maker's own background and 0 for another pointer, so a
    // release with the wrong object leaves the count unchanged and fails the test.
    void ReleaseBackground(hom::SceneBackground* scene) override { released += scene == &background; }
    // The maker keeps a bare pointer to the latest biped and never deletes it; the object is
    // handed over to the caller.
    hom::SceneBiped* CreateBiped() override { return biped = new FakeBiped; }
    hom::SceneWaterLayer* StartWater(hom::HOMRoom*, const std::string& effect) override
    {
        started.push_back(effect);
        return &water;
    }

    FakeBackground background;
    FakeBiped* biped = nullptr;
    FakeWater water;
    std::vector<std::string> acquired, started;
    int released = 0;
};

class EngineKindsTest : public ::testing::Test {
protected:
    void SetUp() override { itemkit::LoadItemTable(); }

    // Takes an item through the steps a test needs: the factory splits the spec into name, kind
    // and parameter, Init receives the name and parameter, and the room gets the item last. For
    // "man[biped:walk]" the parameter is "walk". A spec the factory refuses gives null and adds
    // nothing to the room.
    hom::HOMItem* Layout(const std::string& spec, int32_t layer = 0)
    {
        std::string name, kind, param;
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, &room, name, kind, param);
        if (item) {
            item->Init(name, "", 10, 10, 100, 100, layer, param);
            room.AddItem(item);
        }
        return item;
    }

    hom::HOMRoom room;
};

// The report is once per process: this case runs in a process of its own.
class EngineKindsProcessTest : public EngineKindsTest {};

// No maker is installed here, so the five kinds have to work without an engine object: ticking and
// drawing must do no harm and a hit test must miss.
TEST_F(EngineKindsProcessTest, WithoutEngineObjectsEachKindLoadsRunsAndIsReportedOnce)
{
    testkit::LogCapture log;
    // The second round creates the same five kinds again. A report made per item would then be
    // counted twice, while the test expects one per kind.
    for (int round = 0; round < 2; ++round) {
        for (const char* spec : {"$forest", "man[biped]", "flag[vanim]", "guide[character]", "pond[waterfx]"}) {
            hom::HOMItem* item = Layout(spec);
            ASSERT_NE(item, nullptr) << spec;
            item->Tick(0.1f);
            item->Render({0.0f, 0.0f}, 1.0f);
            EXPECT_FALSE(item->HitTest({0.05f, 0.05f})) << spec;
        }
    }
    // The spec "$forest" names no kind in brackets, yet it is reported under "bgscene", the kind
    // that the dollar sign selects.
    for (const char* kind : {"bgscene", "biped", "vanim", "character", "waterfx"})
        EXPECT_EQ(log.Count(std::string("Item kind '") + kind + "' has no engine object yet"), 1) << kind;
}

TEST_F(EngineKindsTest, ABackgroundScenePreTicksAndJoinsTheRoomsBackgroundsForItsLife)
{
    FakeMaker maker;
    {
        // The room lives in an inner scope so that it and its scene are destroyed while the maker
        // still exists. The release can then be counted after the closing brace.
        hom::HOMRoom own;
        std::string name, kind, param;
        hom::HOMItem* scene = hom::HOMItemFactory::Get().CreateItem("$forest", &own, name, kind, param);
        ASSERT_NE(scene, nullptr);
        scene->Init(name, "", 0, 0, 100, 100, 0, param);
        own.AddItem(scene);
        EXPECT_EQ(maker.acquired, (std::vector<std::string>{"backgrounds/forest.lua"}));
        EXPECT_EQ(own.backgrounds.size(), 1u);
        EXPECT_EQ(own.requestedResources.size(), 1u);
        EXPECT_EQ(own.requestedResources[0].first, "forest");
        EXPECT_EQ(own.requestedResources[0].second, "bgscene");
        EXPECT_EQ(scene->hitClass, 0) << "the record makes it interactive";
        EXPECT_TRUE(scene->HitTest({0.5f, 0.5f})) << "the record's CanClick lets the scene decide";
        scene->Tick(0.05f);
        // PreTick 0.25: three steps of 0.1 before the first frame's own step.
        EXPECT_EQ(maker.background.ticks, (std::vector<float>{0.1f, 0.1f, 0.1f, 0.05f}));
        // The run-ahead belongs to the first frame alone: four ticks are recorded so far, and this
        // frame adds one to make five.
        scene->Tick(0.05f);
        EXPECT_EQ(maker.background.ticks.size(), 5u);
    }
    EXPECT_EQ(maker.released, 1);
}

TEST_F(EngineKindsTest, ABackgroundScenesRunAheadIsHeldToAMinute)
{
    // Past 2^21 seconds the sum of the 0.1 s steps stopped growing and the
    // first frame never ended.
    FakeMaker maker;
    testkit::LogCapture log;
    {
        hom::HOMRoom own;
        std::string name, kind, param;
        // The row's PreTick is 2^21 seconds, which the log prints as 2.09715e+06. Held to 60
        // seconds in steps of 0.1 it makes about 600 ticks.
        hom::HOMItem* scene = hom::HOMItemFactory::Get().CreateItem("$deepwood", &own, name, kind, param);
        ASSERT_NE(scene, nullptr);
        scene->Init(name, "", 0, 0, 100, 100, 0, param);
        own.AddItem(scene);
        scene->Tick(0.05f);
    }
    // The tolerance of one tick is there because 0.1 has no exact binary form, so a running sum
    // may reach 60 one step early or late.
    EXPECT_NEAR(static_cast<double>(maker.background.ticks.size()), 601.0, 1.0) << "600 steps and the frame's own";
    EXPECT_EQ(log.Count("infos/items.lua row deepwood: PreTick = 2.09715e+06 is out of range, 60 is used",
                        util::MSG_BADDATA),
              1)
        << log.All();
}

TEST_F(EngineKindsTest, ABipedsAnimationEventsReachTheRegistry)
{
    FakeMaker maker;
    hom::HOMItem* man = Layout("man[biped:walk]");
    ASSERT_NE(maker.biped, nullptr);
    EXPECT_EQ(man->defaultImage, "walk") << "the parameter names the animation";
    EXPECT_TRUE(man->IsAnimated(0));
    int signals = 0;
    auto& channel = hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kAnimationSignal);
    // The address of the counter serves twice, as the key by which Unsubscribe finds the entry and
    // as the data the callback receives. The channel belongs to the shared registry and outlives
    // this test, so the entry has to go before the local counter does.
    channel.Subscribe(&signals, [](hom::HOMItem*, void* count, void*) { ++*static_cast<int*>(count); }, nullptr);
    maker.biped->Signal();
    channel.Unsubscribe(&signals);
    EXPECT_EQ(signals, 1);
    // Asking for 0.3 seconds must end at 2.0, the length the fake biped reports, whatever time was
    // requested.
    man->SetAnimationTime(0.3f);
    EXPECT_EQ(maker.biped->time, 2.0f) << "a biped jumps to its end";
}

TEST_F(EngineKindsTest, WaterCoversTheScreenAndRipplesWhileShown)
{
    FakeMaker maker;
    hom::HOMItem* pond = Layout("pond[waterfx:calm]", 6);
    EXPECT_EQ(maker.started, (std::vector<std::string>{"water[calm]"}));
    EXPECT_EQ(maker.water.layer, 6);
    // Layout asked for a rectangle of 100 by 100 pixels at (10, 10). The water kind replaces it
    // with the whole screen, which in screen fractions starts at 0 and is 1 wide.
    EXPECT_EQ(pond->pos.x, 0.0f);
    EXPECT_EQ(pond->size.x, 1.0f);
    // Three ticks make 0.6 seconds, yet one ripple is expected. The second tick passes 0.25 at
    // 0.4; if the extra 0.15 were carried over, the third tick would reach 0.35 and add another.
    for (int frame = 0; frame < 3; ++frame)
        pond->Tick(0.2f);
    EXPECT_TRUE(maker.water.enabled);
    EXPECT_EQ(maker.water.ripples, 1) << "one ripple per 0.25 seconds";
    static_cast<hom::HOMItemWaterFX*>(pond)->RippleNow();
    // A tick of zero seconds adds no time to the ripple timer, so the second ripple can come from
    // the explicit request and not from the interval.
    pond->Tick(0.0f);
    EXPECT_EQ(maker.water.ripples, 2);
    pond->SetVisible(false);
    // The layer's state is checked after a further tick, which gives the item the chance to pass
    // its hidden state on to the water.
    pond->Tick(0.2f);
    EXPECT_FALSE(maker.water.enabled);
}

TEST_F(EngineKindsTest, TheVertexAnimationAnchorComesFromTheRecord)
{
    // The cast keeps a null pointer null, so the assertion below still catches a layout that
    // failed.
    auto* statue = static_cast<hom::HOMItemVAnim*>(Layout("statue[vanim]"));
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(statue->anchor, hom::HOMItemVAnim::kTop);
    const math::Vec2 anchor = statue->AnchorPoint();
    // The top anchor is the middle of the upper edge: half the width is added to x, and y stays at
    // the item's top.
    EXPECT_FLOAT_EQ(anchor.x, statue->pos.x + statue->size.x / 2.0f);
    EXPECT_FLOAT_EQ(anchor.y, statue->pos.y);
}

} // namespace
