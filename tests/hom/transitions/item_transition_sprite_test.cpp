// The flying picture of an item transition on the recording renderer: the
// target kept on screen, the pop that swells the picture, the turns of a
// spinning flight, and nothing drawn once it has landed.
#include <gtest/gtest.h>

#include <algorithm>

#include "hom/transitions/hom_item_transition.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

class SpinningSprite : public hom::HOMItemTransitionGenSprite {
public:
    // The cast settles which constructor is meant, the one taking a record. The sprite has neither
    // a record nor a room, so all it shows comes from Setup.
    SpinningSprite() : HOMItemTransitionGenSprite(static_cast<const hom::ItemInfo*>(nullptr), nullptr) {}
    // Takes the number of turns from a plain field, so a test can choose it for each sprite before
    // Setup.
    int32_t GetSpinCount() override { return spins; }
    int32_t spins = 0;
};

class ItemTransitionSprite : public ::testing::Test {
protected:
    void SetUp() override { gfx.pictures["fly.png"] = testkit::SolidPicture(100, 100, 0xFFFFFFFFu); }

    // The width in pixels of the last quad drawn; 0 when nothing was drawn.
    float DrawnWidth(size_t drawsBefore) const
    {
        // The caller notes the number of draws before Render. Without that comparison, back()
        // could be a quad from an earlier Render, and a sprite that drew nothing would seem to
        // have a width.
        if (gfx.draws.size() <= drawsBefore || gfx.draws.back().vertices.empty())
            return 0.0f;
        const auto& v = gfx.draws.back().vertices;
        const auto [low, high] = std::minmax_element(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return a.x < b.x;
        });
        return high->x - low->x;
    }

    // On this screen the 100-pixel picture measures 0.1 across and 0.2 down in screen fractions.
    itemkit::ScreenSize screen{1000, 500};
    testkit::RecordingGraphics gfx{1000, 500};
    SpinningSprite sprite;
};

TEST_F(ItemTransitionSprite, TheTargetIsKeptOnScreenOnlyInAnUnscaledView)
{
    sprite.Setup("fly.png", {0.5f, 0.5f}, {1.0f, 0.0f}, 0.0f, 1.0f);
    // Half the picture is 0.05 by 0.1, so the target (1, 0) moves in to (0.95, 0.1), where the
    // whole picture just fits.
    EXPECT_NEAR(sprite.target.x, 0.95f, 1e-5f);
    EXPECT_NEAR(sprite.target.y, 0.1f, 1e-5f);

    SpinningSprite zoomed;
    // Set before Setup, which is where the target is moved. With a scale other than 1 the target
    // stays in the corner.
    zoomed.layerScale = 0.5f;
    zoomed.Setup("fly.png", {0.5f, 0.5f}, {1.0f, 0.0f}, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(zoomed.target.x, 1.0f);
    EXPECT_FLOAT_EQ(zoomed.target.y, 0.0f);
}

TEST_F(ItemTransitionSprite, ThePopSwellsThePictureHalfwayThroughItsDelay)
{
    sprite.Setup("fly.png", {0.5f, 0.5f}, {0.5f, 0.5f}, 1.0f, 1.0f);
    size_t before = gfx.draws.size();
    sprite.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_NEAR(DrawnWidth(before), 100.0f, 0.5f) << "natural size as the pop begins";
    sprite.Tick(0.5f);
    before = gfx.draws.size();
    sprite.Render({0.0f, 0.0f}, 1.0f);
    // Half of the 1-second delay has passed, the peak of the pop: 100 * (1 + 0.6) = 160 pixels.
    EXPECT_NEAR(DrawnWidth(before), 160.0f, 0.5f) << "grown by the pop scale of 0.6 at its height";
}

TEST_F(ItemTransitionSprite, ASpinningFlightTurnsItsCountOfTimes)
{
    // Two turns are 720 degrees, so a quarter of the flight gives 180. A count of -1 turns the
    // picture no more than 0 does. The position does not depend on the turns: 0.2 + 0.6 * 0.25 =
    // 0.35.
    for (const auto& [spins, degrees] : {std::pair{2, 180.0f}, std::pair{0, 0.0f}, std::pair{-1, 0.0f}}) {
        SpinningSprite flying;
        flying.spins = spins;
        flying.Setup("fly.png", {0.2f, 0.5f}, {0.8f, 0.5f}, 0.0f, 1.0f);
        flying.Tick(0.25f);
        flying.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_NEAR(flying.sprite.rotation, degrees, 0.01f) << spins;
        EXPECT_NEAR(flying.sprite.pos.x, 0.35f, 1e-4f) << "a quarter of the way";
    }
}

TEST_F(ItemTransitionSprite, NothingIsDrawnOnceItHasLanded)
{
    int done = 0;
    sprite.onDone = [](hom::HOMItemTransition*, void* counter) { ++*static_cast<int*>(counter); };
    sprite.onDoneData = &done;
    sprite.Setup("fly.png", {0.2f, 0.5f}, {0.8f, 0.5f}, 0.0f, 1.0f);
    // There is no delay and the flight lasts 1 second, so a single tick of 1.01 both lands the
    // sprite and calls onDone once.
    sprite.Tick(1.01f);
    EXPECT_TRUE(sprite.done);
    EXPECT_EQ(done, 1);
    const size_t before = gfx.draws.size();
    sprite.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(gfx.draws.size(), before);
}

} // namespace
