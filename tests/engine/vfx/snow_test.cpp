// Snow: the layers' sizes and brightness, how flakes fill the screen and
// come back, the gusting wind, the end of a snow that stops, and what a
// layer hands to the renderer.
#include "engine/vfx/cyclic/snow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::CyclicParticle;
using vfx::VFXSnow;
using vfx::VFXSnowPart;

constexpr const char* kFlake = "snow/flake.png";

// Layers are tested alone or inside a VFXSnow, which also runs the wind. Tests read the flakes
// through Particles(), with positions as fractions of the screen, and the drawn batches through
// `graphics`.
class SnowTest : public fx_test::SeededFx {
protected:
    SnowTest() { graphics.pictures[kFlake] = testkit::SolidPicture(16, 16, 0xFFFFFFFFu); }

    // Counts from the slots themselves, so the result does not lean on the layer's own LiveCount.
    static int Alive(const VFXSnowPart& layer)
    {
        const auto& p = layer.Particles();
        return static_cast<int>(std::count_if(p.begin(), p.end(), [](const CyclicParticle& c) { return !c.IsDead(); }));
    }

    testkit::RecordingGraphics graphics{1366, 768};
};

// Both ends of a range are held to 0.3..1 and put in order. The brightness is 0.5 + half the mean
// size: 0.3 to 1 has the mean 0.65, which gives 0.825, and 0.825 x 255 = 210.4 becomes 0xD2.
TEST_F(SnowTest, SizeRangesAreHeldAndBiggerFlakesAreBrighter)
{
    const struct {
        math::Vec2 range;
        float min, max;
        uint32_t colour;
    } cases[] = {
        {{0.2f, 2.0f}, 0.3f, 1.0f, 0xFFD2D2D2u}, // brightness 0.825
        {{1.0f, 1.0f}, 1.0f, 1.0f, 0xFFFFFFFFu},
        {{0.5f, 0.3f}, 0.3f, 0.5f, 0xFFB2B2B2u}, // in either order; 0.7
        {{0.0f, 0.1f}, 0.3f, 0.3f, 0xFFA5A5A5u}, // 0.65
    };
    for (const auto& c : cases) {
        VFXSnowPart layer(kFlake, 4);
        layer.SetSizeRange(c.range);
        EXPECT_FLOAT_EQ(layer.sizeRange.x, c.min) << c.range.x << ", " << c.range.y;
        EXPECT_FLOAT_EQ(layer.sizeRange.y, c.max) << c.range.x << ", " << c.range.y;
        EXPECT_EQ(layer.colours.Sample(0.5f), c.colour) << c.range.x << ", " << c.range.y;
    }
}

TEST_F(SnowTest, ALayerAddedWithStartOnAddFillsTheScreenAtOnceElseWithinOneCycle)
{
    VFXSnow snow;
    snow.AddLayer(kFlake, 200, {0.5f, 1.0f});
    snow.AddLayer("", 5, {0.5f, 1.0f});
    ASSERT_EQ(snow.layers.size(), 1u) << "a layer without a picture name is not added";
    const VFXSnowPart& filled = *snow.layers[0];
    EXPECT_EQ(Alive(filled), 200);
    float top = 1.0f, bottom = 0.0f, left = 1.0f, right = 0.0f;
    for (const CyclicParticle& p : filled.Particles()) {
        top = std::min(top, p.position.y);
        bottom = std::max(bottom, p.position.y);
        left = std::min(left, p.position.x);
        right = std::max(right, p.position.x);
        EXPECT_GE(p.size.x, 0.5f);
        EXPECT_LE(p.size.x, 1.0f);
        EXPECT_FLOAT_EQ(p.velocity.y, p.size.x) << "bigger flakes fall faster";
        EXPECT_FLOAT_EQ(std::fabs(p.rotationSpeed), 90.0f * p.size.x);
    }
    // 200 flakes spread over the screen are enough to leave no border of 0.1 empty.
    EXPECT_LT(top, 0.1f);
    EXPECT_GT(bottom, 0.9f);
    EXPECT_LT(left, 0.1f);
    EXPECT_GT(right, 0.9f);
    snow.Update(0.02f);
    EXPECT_EQ(filled.LiveCount(), 200);
    EXPECT_FALSE(filled.firstPlacement);

    VFXSnow slow;
    // Has to be set before AddLayer, the call that would otherwise fill the layer.
    slow.startOnAdd = false;
    slow.AddLayer(kFlake, 0, {0.5f, 1.0f});
    const VFXSnowPart& cycled = *slow.layers[0];
    ASSERT_EQ(cycled.Particles().size(), 10u) << "the default count";
    EXPECT_EQ(Alive(cycled), 0);
    // With 10 slots, one comes due each 0.1 s of the 1 s cycle: 0.45 s reaches four of them, and
    // 1.05 s all ten.
    slow.Update(0.45f);
    EXPECT_EQ(Alive(cycled), 4) << "one slot a tenth of the cycle";
    for (int i = 0; i < 6; ++i)
        slow.Update(0.1f);
    EXPECT_EQ(Alive(cycled), 10) << "all within one cycle time";
}

TEST_F(SnowTest, GustsBlowAroundTheSetWindAndRiseFromTheCalm)
{
    vfx::VFXSnowWind wind;
    wind.SetWind({0.4f, 0.0f});
    // The calm is half of the wind's strength and the variation a fifth: 0.4 gives 0.2 and 0.08,
    // so gusts peak between 0.32 and 0.48.
    EXPECT_FLOAT_EQ(wind.calmStrength, 0.2f);
    EXPECT_FLOAT_EQ(wind.variation, 0.08f);
    float weakest = 1.0f, strongest = 0.0f, widest = 0.0f;
    for (int gust = 0; gust < 300; ++gust) {
        // A step of 0 starts a new gust when the last one is over but does not advance it, so the
        // wind still has its calm strength.
        wind.Update(0.0f);
        EXPECT_GE(wind.gust.duration, 4.0f);
        EXPECT_LE(wind.gust.duration, 16.0f);
        weakest = std::min(weakest, wind.gustStrength);
        strongest = std::max(strongest, wind.gustStrength);
        const float degrees = std::fabs(std::atan2(wind.gustDirection.y, wind.gustDirection.x)) * 57.2958f;
        widest = std::max(widest, degrees);
        EXPECT_NEAR(std::hypot(wind.gustDirection.x, wind.gustDirection.y), 1.0f, 1e-5f);
        EXPECT_NEAR(std::hypot(wind.wind.x, wind.wind.y), 0.2f, 1e-5f) << "calm at the start";
        wind.Update(wind.gust.duration * 0.5f);
        EXPECT_NEAR(std::hypot(wind.wind.x, wind.wind.y), wind.gustStrength, 1e-5f) << "full in the middle";
        EXPECT_GT(wind.wind.x, 0.0f) << "towards the right";
        // Ends the gust by hand, so that the next round's Update draws a new one.
        wind.gust.remaining = -1.0f;
    }
    // Some of these checks hold the limits, the others make sure that 300 gusts come close to
    // them; a gust that never varied would pass the limits alone.
    EXPECT_GE(weakest, 0.32f);
    EXPECT_LE(strongest, 0.48f);
    EXPECT_LT(weakest, 0.34f) << "the whole range is used";
    EXPECT_GT(strongest, 0.46f);
    EXPECT_LE(widest, 36.0001f);
    EXPECT_GT(widest, 30.0f);
}

TEST_F(SnowTest, FlakesThatLeaveDownwindOrBelowComeBackAtOnce)
{
    VFXSnow snow;
    snow.SetWind({0.4f, 0.0f});
    snow.startOnAdd = false;
    snow.AddLayer(kFlake, 40, {1.0f, 1.0f});
    VFXSnowPart& layer = *snow.layers[0];
    layer.Fill();
    snow.wind.Update(0.5f); // a gust under way
    // The table holds only for a wind that blows to the right, as that decides which side edge is
    // downwind.
    ASSERT_GT(snow.wind.wind.x, 0.0f);
    const struct {
        math::Vec2 at;
        bool back;
    } cases[] = {
        {{1.2f, 0.5f}, true},   // beyond the right edge, downwind
        {{-0.2f, 0.5f}, false}, // beyond the left edge, upwind: stays
        {{0.5f, 1.2f}, true},   // below the bottom
        {{0.5f, 0.5f}, false},
    };
    int fromTheLeft = 0, fromTheTop = 0;
    for (int round = 0; round < 10; ++round) {
        for (size_t i = 0; i < 4; ++i)
            layer.Particles()[i].position = cases[i].at;
        // In 0.001 s a flake drifts and falls far less than the 0.01 tested below, so a larger
        // move can only be a return.
        layer.Update(0.001f);
        for (size_t i = 0; i < 4; ++i) {
            const math::Vec2& p = layer.Particles()[i].position;
            const bool moved = std::fabs(p.x - cases[i].at.x) > 0.01f || std::fabs(p.y - cases[i].at.y) > 0.01f;
            EXPECT_EQ(moved, cases[i].back) << i;
            if (!cases[i].back)
                continue;
            EXPECT_TRUE(p.x == 0.0f || p.y < 0.0f) << "in from the left edge or over the top";
            // A bool adds 0 or 1; the two sums show that flakes come back by both ways in.
            fromTheLeft += p.x == 0.0f;
            fromTheTop += p.y < 0.0f;
        }
    }
    EXPECT_GT(fromTheLeft, 0);
    EXPECT_GT(fromTheTop, 0);
}

TEST_F(SnowTest, ASnowThatStopsRunningFinishesOnceItsFlakesAreGone)
{
    VFXSnow snow;
    snow.AddLayer(kFlake, 30, {0.3f, 1.0f});
    snow.AddLayer(kFlake, 30, {0.3f, 0.5f});
    for (int i = 0; i < 50; ++i)
        snow.Update(0.1f);
    EXPECT_FALSE(snow.IsFinished()) << "running";
    // Once this is off, flakes that leave do not return, and the snow is finished when none is
    // alive in either layer.
    snow.running = false;
    int steps = 0;
    // The bound of 1000 steps, 100 s in all, keeps a snow that never finishes from hanging the
    // test.
    while (!snow.IsFinished() && steps < 1000) {
        snow.Update(0.1f);
        ++steps;
    }
    EXPECT_TRUE(snow.IsFinished());
    EXPECT_GT(steps, 1) << "the flakes already falling fall out of the view first";
    EXPECT_EQ(Alive(*snow.layers[0]) + Alive(*snow.layers[1]), 0);
}

TEST_F(SnowTest, LiveFlakesAreDrawnAsTurnedQuadsInBatches)
{
    // One batch holds 3332 quads of 6 vertices, 19992 in all; 3400 flakes leave 68 quads, or 408
    // vertices, for a second draw.
    VFXSnowPart layer(kFlake, 3400);
    layer.SetSizeRange({0.2f, 2.0f});
    layer.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(graphics.draws.empty()) << "nothing live yet";
    layer.Fill();
    layer.Update(0.01f);
    layer.additive = true;
    layer.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 2u);
    EXPECT_EQ(graphics.draws[0].count, 3332u * 6u);
    EXPECT_EQ(graphics.draws[1].count, (3400u - 3332u) * 6u);
    // The range 0.2 to 2 is held to 0.3 to 1, which gives the same grey as the first case of the
    // size test.
    EXPECT_EQ(graphics.draws[0].vertices[0].colour, 0xFFD2D2D2u);
    EXPECT_EQ(graphics.draws[0].textures[0], layer.sprite.Texture());
    EXPECT_EQ(graphics.RenderState(kRsDestBlend), static_cast<uint32_t>(kBlendInvSrcAlpha)) << "blend restored";

    // Dead flakes are not drawn; the view's rectangle is remembered.
    for (size_t i = 10; i < layer.Particles().size(); ++i)
        layer.Particles()[i].life.remaining = -1.0f;
    layer.Update(0.01f);
    graphics.ClearRecords();
    layer.Render({0.5f, 0.25f}, 2.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    // Slots 0 to 9 are left alive: 10 x 6 = 60.
    EXPECT_EQ(graphics.draws[0].count, 60u);
    EXPECT_FLOAT_EQ(layer.VisibleMin().x, 0.5f);
    // At scale 2 the view shows half of the screen each way, so y runs from 0.25 to 0.25 + 0.5.
    EXPECT_FLOAT_EQ(layer.VisibleMax().y, 0.75f);
}

} // namespace
