// The graph and lightning items drawn for real on the offscreen device
// (64 x 64 pixels), their pixels read back: sparks left along the square a
// graph item's path traces, and the one bolt of a storm item, placed by the
// room's view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "hom/items/effects/hom_item_graphfx.h"
#include "hom/items/effects/hom_item_lightning.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/colours.h"

namespace {

using fx_test::Channel;
using testkit::kBlack;

class EffectItemsOffscreenTest : public fx_test::EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        if (HasFatalFailure())
            return;
        seeded_ = math::Random::Instance();
        math::Random::Instance().Seed(11);
        math::CrtSrand(11);
        Picture("fx/white_dot.png", 4, fx_test::kWhite, fx_test::kWhite);
        homkit::ReadRows<hom::ItemData>(R"(Items = {
  { Name = "outline", IsVisible = 1, IsActive = 1 },
  { Name = "one_bolt", IsVisible = 1, IsActive = 1 },
})");
    }
    void TearDown() override
    {
        math::Random::Instance() = seeded_;
        EffectEnv::TearDown();
    }

    // One frame with the item drawn in the room's view, blended as rooms draw.
    void DrawFrame(hom::HOMItem& item, const math::Vec2& offset)
    {
        ASSERT_TRUE(BeginBlended(kBlack));
        item.Render(offset, 1.0f);
        End();
    }

    hom::HOMRoom room;

private:
    math::Random seeded_;
};

TEST_F(EffectItemsOffscreenTest, AGraphItemLeavesSparksAlongTheSquareItTraces)
{
    // Still white sparks of 4 pixels, four a frame, living long; the path
    // runs once round the square of pixels 16 to 48 in one second.
    ASSERT_TRUE(dir_.WriteFile("effects/outline_sparks.p2d", R"(
Part2D = { { Image = "fx/white_dot.png", MaxC = 1000, Lifespan = { 50, 50 }, GenRate = 0.0025,
             SizeFromMin = { 0.0625, 0.0625 }, SizeFromMax = { 0.0625, 0.0625 }, Color = { { 1, 1, 1, 1 } } } }
System = { SrcWidth = 64, SrcHeight = 64 }
)"));
    ASSERT_TRUE(dir_.WriteFile("effects/outline.lua", R"(
SFXGridData = { Looping = 0, SpawnContinuousC = -1 }
SFXGrid = { { ParticleSystem = "effects/outline_sparks.p2d", Delay = 0, Progress = 1,
  Lines = { { From = { 0.25, 0.25 }, To = { 0.75, 0.25 } }, { From = { 0.75, 0.25 }, To = { 0.75, 0.75 } },
            { From = { 0.75, 0.75 }, To = { 0.25, 0.75 } }, { From = { 0.25, 0.75 }, To = { 0.25, 0.25 } } } } }
)"));
    auto* graph = new hom::HOMItemGraphFX(&room);
    graph->Init("outline", "", 0, 0, 64, 64, 0, "effects/outline.lua");
    room.AddItem(graph);
    ASSERT_EQ(graph->gridSet.Grids().size(), 1u);
    ASSERT_NE(graph->gridSet.Grids()[0]->particles, nullptr);

    for (int frame = 0; frame < 120 && !graph->gridSet.IsFinished(); ++frame)
        graph->Tick(0.01f);
    ASSERT_TRUE(graph->gridSet.IsFinished());
    DrawFrame(*graph, math::Vec2(0.0f, 0.0f));

    // Sparks start at the head and up to three pixels right and down of it.
    const std::pair<uint32_t, uint32_t> lit[] = {{24, 18}, {40, 18}, {50, 26}, {50, 40},
                                                 {40, 50}, {24, 50}, {18, 40}, {18, 26}};
    for (const auto& [x, y] : lit)
        EXPECT_GT(Channel(Pixel(x, y), 16), 200) << "on the outline at " << x << ", " << y;
    const std::pair<uint32_t, uint32_t> dark[] = {{32, 32}, {28, 28}, {38, 38}, {8, 8}, {32, 8}, {58, 32}, {32, 58}};
    for (const auto& [x, y] : dark)
        EXPECT_EQ(Pixel(x, y), kBlack) << "off the outline at " << x << ", " << y;
}

TEST_F(EffectItemsOffscreenTest, AStormItemDrawsItsBoltWhereTheRoomsViewPutsIt)
{
    // A straight bolt 4 pixels wide along row 32, from column 16 to 56 of
    // the room, fading over ten seconds; it fires at the first frame.
    ASSERT_TRUE(dir_.WriteFile("effects/one_bolt.lua", R"(
Lightning = { Image = "fx/white_dot.png", MinInterval = 0.01, MaxInterval = 0.02,
  Jitter = 0, BranchProb = 0, RayWidth = 2, Duration = 10, Color = { 1, 0.5, 0.25, 1 },
  Bolts = { { From = { 0.25, 0.5 }, To = { 0.875, 0.5 } } } }
)"));
    auto* storm = new hom::HOMItemLightning(&room);
    storm->Init("one_bolt", "", 16, 16, 32, 32, 0, "one_bolt");
    room.AddItem(storm);
    ASSERT_NE(storm->control, nullptr);
    ASSERT_NE(storm->control->effect, nullptr);
    storm->Tick(0.05f);
    ASSERT_FALSE(storm->control->effect->Bolts().empty());

    // The view moved 8 pixels right: the band runs from column 8 to 48 of
    // the screen, shaken up to two pixels right and down.
    DrawFrame(*storm, math::Vec2(0.125f, 0.0f));
    for (uint32_t x : {12u, 30u, 46u}) {
        for (uint32_t y : {32u, 33u}) {
            const uint32_t pixel = Pixel(x, y);
            EXPECT_NEAR(Channel(pixel, 16), 254, 3) << x << ", " << y;
            EXPECT_NEAR(Channel(pixel, 8), 127, 3) << x << ", " << y;
            EXPECT_NEAR(Channel(pixel, 0), 63, 3) << x << ", " << y;
        }
        for (uint32_t y : {28u, 37u})
            EXPECT_EQ(Pixel(x, y), kBlack) << "beside the band at " << x << ", " << y;
    }
    EXPECT_EQ(Pixel(4, 32), kBlack) << "before its start";
    EXPECT_EQ(Pixel(54, 32), kBlack) << "past its end";
}

} // namespace
