// The found kinds that sparkle along the item's outline: sparks born on the
// outline of the item's picture (not over its whole rectangle), the picture
// fading where it was when no hidden-object list shows the item, and the
// sparks still alive at the end left to the effect manager to finish.
#include <algorithm>
#include <cmath>

#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_system.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/transitions/hom_item_transition_kinds.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/support/clicks_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/hom/transitions/transition_manager.h"

namespace clicks {
namespace {

using hom::HOMItemTransitionFoundEdgeFX;

constexpr const char* kPicture = "pics/square.png";
// The picture is 100 x 100 pixels, opaque only in the square 30..70.
constexpr float kInner = 30.0f;
constexpr float kOuter = 70.0f;

testkit::Picture FramedSquare()
{
    testkit::Picture picture = testkit::SolidPicture(100, 100, 0x00000000u);
    for (uint32_t y = 30; y < 70; ++y)
        for (uint32_t x = 30; x < 70; ++x)
            picture.argb[y * 100 + x] = 0xFFFFFFFFu;
    return picture;
}

class EdgeTransitions : public ClicksTest {
protected:
    void SetUp() override
    {
        ClicksTest::SetUp();
        gfx.pictures[kPicture] = FramedSquare();
        gfx.pictures["effects/spark.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
        files.Put("effects/fx_found_edge.p2d", testkit::ReadDemoFile("effects/fx_found_edge.p2d"));
    }
    void TearDown() override
    {
        Manager().CompleteAll(nullptr, nullptr);
        hom::HOMEffectManager::Get().Clear();
        ClicksTest::TearDown();
    }
    // A 100 x 100 item at (100, 100) showing the framed square.
    hom::HOMItem* AddSquare(const std::string& name)
    {
        hom::HOMItem* item = Add(name, 100, 100);
        item->image = kPicture;
        return item;
    }
    HOMItemTransitionFoundEdgeFX* Start(const std::string& key, hom::HOMItem* item)
    {
        return dynamic_cast<HOMItemTransitionFoundEdgeFX*>(Manager().StartForItem(key, item, &room, nullptr));
    }
    // Live particles of the system, as pixels relative to the item's corner.
    static std::vector<math::Vec2> Sparks(const part2d::Part2DSystem* system)
    {
        std::vector<math::Vec2> sparks;
        for (const part2d::Part2DParticle& p : system->GetGroup(0)->Slots())
            if (p.alive)
                sparks.push_back({p.position.x * 1000.0f - 100.0f, p.position.y * 800.0f - 100.0f});
        return sparks;
    }

    testkit::RecordingGraphics gfx{1000, 800};
    testkit::MemoryScriptSource files;
};

TEST_F(EdgeTransitions, SparksAreBornOnTheOutlineOfTheItemsPicture)
{
    // The item shown, and one the room has already hidden: the outline is
    // the picture's either way.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden item" : "shown item");
        hom::HOMItem* item = AddSquare(hidden ? "wall" : "rock");
        item->Visible = !hidden;
        HOMItemTransitionFoundEdgeFX* edge = Start("found_edgefx", item);
        ASSERT_NE(edge, nullptr);
        EXPECT_FALSE(item->Visible);
        ASSERT_NE(edge->system, nullptr);
        ASSERT_FALSE(edge->edgePoints.empty());

        Manager().Tick(0.01f);
        const std::vector<math::Vec2> sparks = Sparks(edge->system);
        ASSERT_GE(sparks.size(), 2u) << "a frame's sparks spread over the outline";
        for (const math::Vec2& s : sparks) {
            // Within a few pixels of the square's border, never deep inside
            // it nor out in the transparent frame.
            const float inside = std::min({s.x - kInner, kOuter - s.x, s.y - kInner, kOuter - s.y});
            EXPECT_GT(inside, -5.0f) << s.x << ", " << s.y;
            EXPECT_LT(inside, 5.0f) << s.x << ", " << s.y;
        }
        Manager().CompleteAll(nullptr, nullptr);
        hom::HOMEffectManager::Get().Clear();
    }
}

TEST_F(EdgeTransitions, WithoutAListEntryThePictureFadesWhereItWas)
{
    for (const char* key : {"found_edgefx", "found_ui_edgefx"}) {
        SCOPED_TRACE(key);
        HOMItemTransitionFoundEdgeFX* edge = Start(key, AddSquare("rock"));
        ASSERT_NE(edge, nullptr);
        EXPECT_FALSE(edge->hasFlight);
        EXPECT_NEAR(edge->target.x, edge->start.x, 1e-6f);
        EXPECT_NEAR(edge->target.y, edge->start.y, 1e-6f);
        Manager().Tick(0.45f);
        EXPECT_NEAR(static_cast<int>(edge->GetColor() >> 24), 127, 2) << "half way through its pop";
        EXPECT_EQ(edge->GetColor() & 0xFFFFFFu, 0xFFFFFFu);
        Manager().Tick(0.46f);
        Manager().Tick(0.01f);
        EXPECT_FALSE(Manager().IsBusy()) << "ends after its 0.9-second pop";
        hom::HOMEffectManager::Get().Clear();
    }
}

TEST_F(EdgeTransitions, SparksAliveAtTheEndFinishUnderTheEffectManager)
{
    HOMItemTransitionFoundEdgeFX* edge = Start("found_edgefx", AddSquare("rock"));
    ASSERT_NE(edge, nullptr);
    part2d::Part2DSystem* system = edge->system;
    ASSERT_NE(system, nullptr);
    for (int i = 0; i < 200 && Manager().IsBusy(); ++i)
        Manager().Tick(0.01f);
    ASSERT_FALSE(Manager().IsBusy());

    hom::HOMEffectManager& effects = hom::HOMEffectManager::Get();
    ASSERT_EQ(effects.Orphans().size(), 1u);
    EXPECT_EQ(effects.Orphans()[0].system, system);
    EXPECT_EQ(effects.Orphans()[0].kind, 2) << "drawn over the overlays";
    const int32_t live = system->GetGroup(0)->LiveCount();
    EXPECT_GT(live, 0);
    effects.Tick(0.05f, 0.05f);
    EXPECT_LE(system->GetGroup(0)->LiveCount(), live) << "no new sparks once the transition has gone";
    for (int i = 0; i < 100 && !effects.Orphans().empty(); ++i)
        effects.Tick(0.05f, 0.05f);
    EXPECT_TRUE(effects.Orphans().empty()) << "given back once the last spark has died";
}

} // namespace
} // namespace clicks
