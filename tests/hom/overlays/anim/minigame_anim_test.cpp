// The minigame overlay animations: "gamestart" and "gameend" with their
// parameters, the size and type checks, a cube pair on the leader's clock,
// and a page flip without a pair.
#include <cmath>

#include "hom/overlays/anim/hom_cuberot_overlayanim.h"
#include "hom/overlays/anim/hom_minigame_overlayanim.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/overlays/anim/anim_kit.h"

namespace {

using animkit::AnimTest;
using animkit::MinigameOverlay;
using hom::HOMMinigameOverlayAnim;
using hom::HOMOverlay;

// Opens and closes overlays with animation specs, steps them with Tick and checks the animation's
// fields, the last quad drawn and the log. A spec is a name, optionally followed by parameters in
// brackets separated by bars. The overlay's animation pointer tells the state: it is null once an
// animation has ended or been refused. Single animations run on an overlay the fixture owns, while
// cubes and page flips go through the popup stack, where a coming overlay can meet a leaving one.
class MinigameAnimTest : public AnimTest {
protected:
    // A minigame overlay over 0.2..0.6 x 0.2..0.5, opened with the named
    // animation and its parameters.
    hom::HOMMinigameOverlay* Opened(const std::string& animation)
    {
        auto* overlay = MinigameOverlay({0.2f, 0.2f}, {0.6f, 0.5f});
        // Replaces and destroys the overlay of an earlier call, so pointers to it or its animation
        // must not be used after the next one.
        owned.reset(overlay);
        overlay->Open(animation, "");
        return overlay;
    }
    std::unique_ptr<hom::HOMMinigameOverlay> owned;
};

TEST_F(MinigameAnimTest, GameStartGrowsFromTheScreenCentreToTheMinigameInHalfASecond)
{
    hom::HOMMinigameOverlay* overlay = Opened("gamestart");
    auto* grow = dynamic_cast<HOMMinigameOverlayAnim*>(overlay->animation);
    ASSERT_NE(grow, nullptr);
    EXPECT_FLOAT_EQ(grow->counter.duration, 0.5f);
    EXPECT_FLOAT_EQ(grow->startCentre.x, 0.5f);
    // The middle of the minigame's area: (0.2 + 0.6) / 2 = 0.4 and (0.2 + 0.5) / 2 = 0.35.
    EXPECT_FLOAT_EQ(grow->endCentre.x, 0.4f);
    EXPECT_FLOAT_EQ(grow->endCentre.y, 0.35f);
    overlay->Tick(0.25f);
    // Drops earlier records, so the count of draws below covers this Render alone.
    graphics.ClearRecords();
    overlay->Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u) << "the animation is drawn in place of the minigame";
    const auto quad = LastQuad();
    // After 0.25 of 0.5 seconds everything is half-way: alpha 0.5 x 255 cut to 127, half the 0.4
    // width, and a centre at (0.5 + 0.4) / 2 = 0.45 by (0.5 + 0.35) / 2 = 0.425.
    EXPECT_EQ(quad.colour >> 24, 127u) << "half faded in";
    EXPECT_NEAR(quad.right - quad.left, 0.4f * 0.5f * 1366.0f, 1.0f) << "half grown";
    EXPECT_NEAR((quad.left + quad.right) / 2.0f, 0.45f * 1366.0f, 1.0f) << "half-way from the centre";
    EXPECT_NEAR((quad.top + quad.bottom) / 2.0f, 0.425f * 768.0f, 1.0f);
    overlay->Tick(0.26f);
    EXPECT_EQ(overlay->animation, nullptr);
    EXPECT_FALSE(overlay->closed);
}

TEST_F(MinigameAnimTest, GameEndShrinksIntoARoomItemOverItsTime)
{
    hom::HOMRoom room;
    itemkit::AddTestItem(room, "lamp", 350, 450, 64, 128, 3);
    hom::HOMMinigameOverlay* overlay = Opened("");
    // The room has no ghost, so the search has to go on to the second name, lamp.
    overlay->Close("gameend[item[ghost,lamp]|time[1]]");
    auto* shrink = dynamic_cast<HOMMinigameOverlayAnim*>(overlay->animation);
    ASSERT_NE(shrink, nullptr);
    EXPECT_FLOAT_EQ(shrink->counter.duration, 1.0f);
    EXPECT_FLOAT_EQ(shrink->startCentre.x, 0.4f) << "from the minigame";
    // The lamp starts at 350, 450 and is 64 x 128 pixels, so its centre is 350 + 32 = 382 by 450 +
    // 64 = 514.
    EXPECT_NEAR(shrink->endCentre.x, 382.0f / 1366.0f, 1e-5f) << "into the lamp's centre";
    EXPECT_NEAR(shrink->endCentre.y, 514.0f / 768.0f, 1e-5f);
    EXPECT_FLOAT_EQ(shrink->fade.y, 0.0f);
    overlay->Tick(0.9f);
    EXPECT_FALSE(overlay->closed);
    overlay->Tick(0.2f);
    EXPECT_TRUE(overlay->closed);
}

TEST_F(MinigameAnimTest, ParametersSpinMoveAndReportWhatTheyCannotRead)
{
    struct Case {
        const char* spec;
        float progress;
        float angle;
        const char* logged;
    };
    // Two turns backwards are -720 degrees; a tenth of that is -72, reported as 288. A base angle
    // without rotate leaves the angle at 0. A parameter that cannot be read is logged, and the
    // animation still runs with its default start.
    const Case cases[] = {
        {"gamestart[rotate[-2]]", 0.1f, 360.0f - 72.0f, nullptr},
        {"gamestart[rotate|rot_base[90]]", 0.0f, 90.0f, nullptr},
        {"gamestart[rotate|rot_base[450]]", 0.5f, 225.0f, nullptr},
        {"gamestart[rot_base[90]]", 0.5f, 0.0f, nullptr},
        {"gamestart[spin[2]]", 0.5f, 0.0f, "Unrecognized parameter spin !!!"},
        {"gamestart[pos[0.1]]", 0.5f, 0.0f, "Property 'pos' requires two numbers!!!"},
        {"gamestart[time[]]", 0.5f, 0.0f, "Property 'time' requires a valid floating point number!!!"},
        {"gamestart[item[ghost]]", 0.5f, 0.0f, "Could not find item ghost !!!"},
        {"gamestart[widget[hud,bag]]", 0.5f, 0.0f, "Could not find panel and widget hud,bag !!!"},
    };
    for (const Case& c : cases) {
        // Cleared for each spec, so a message left by an earlier one cannot satisfy the check.
        log.Clear();
        auto* grow = dynamic_cast<HOMMinigameOverlayAnim*>(Opened(c.spec)->animation);
        ASSERT_NE(grow, nullptr) << c.spec;
        EXPECT_NEAR(grow->AngleAt(c.progress), c.angle, 1e-3f) << c.spec;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.spec;
        }
        EXPECT_FLOAT_EQ(grow->startCentre.x, 0.5f) << c.spec << ": the far end stays";
    }
    auto* moved = dynamic_cast<HOMMinigameOverlayAnim*>(Opened("gamestart[px[683,192]|nofade|zoom_base[2]]")->animation);
    ASSERT_NE(moved, nullptr);
    // 192 of 768 pixels is 0.25.
    EXPECT_NEAR(moved->startCentre.y, 0.25f, 1e-5f);
    EXPECT_FALSE(moved->useFade);
    EXPECT_FLOAT_EQ(moved->zoom.x, 1.0f) << "clamped to 1";
}

TEST_F(MinigameAnimTest, AnEmptyMinigameOrAnotherOverlayKindOpensWithoutAnAnimation)
{
    // Top and bottom are both 0.2, so the area has no height to grow into.
    auto* flat = MinigameOverlay({0.2f, 0.2f}, {0.6f, 0.2f});
    owned.reset(flat);
    flat->Open("gamestart", "");
    EXPECT_TRUE(log.Contains("Invalid minigame size!!!", util::MSG_WARNING));
    // The refused animation is dropped on a tick, even one in which no time passes.
    flat->Tick(0.0f);
    EXPECT_EQ(flat->animation, nullptr);

    animkit::CountingOverlay panel;
    for (const char* spec : {"gamestart", "cubestart_l", "pageflipstart_f"}) {
        log.Clear();
        panel.Open(spec, "");
        EXPECT_TRUE(log.Contains("Overlay is not the correct type!!! Expecting minigame overlay!!!")) << spec;
        panel.Tick(0.0f);
        EXPECT_EQ(panel.animation, nullptr) << spec;
    }
}

TEST_F(MinigameAnimTest, ACubePairTurnsOnTheClosingFacesClockAndEndsTogether)
{
    auto* old = MinigameOverlay({0.1f, 0.1f}, {0.9f, 0.9f});
    stack.PushOverlay(old, true, "", "cubeend_r", "");
    stack.Tick(0.1f);
    old->closeRequested = true;
    stack.Tick(0.1f);
    auto* leaving = dynamic_cast<hom::HOMCubeRotOverlayAnim*>(old->animation);
    ASSERT_NE(leaving, nullptr);
    // Moves the leaving face on before its partner arrives; otherwise equal progress could just
    // mean that both stand at 0.
    stack.Tick(0.1f);

    auto* fresh = MinigameOverlay({0.3f, 0.3f}, {0.5f, 0.5f});
    stack.PushOverlay(fresh, true, "cubestart_r", "", "");
    stack.Tick(0.1f);
    auto* coming = dynamic_cast<hom::HOMCubeRotOverlayAnim*>(fresh->animation);
    ASSERT_NE(coming, nullptr);
    EXPECT_EQ(coming->leader, leaving);
    EXPECT_EQ(leaving->follower, coming);
    // The new overlay is only 0.2 wide; 0.8 is the old one's 0.9 - 0.1, so both faces turn as one
    // cube.
    EXPECT_FLOAT_EQ(coming->size.x, 0.8f) << "the leader's face";
    EXPECT_FLOAT_EQ(coming->Progress(), leaving->Progress());
    math::Vec2 corners[4];
    coming->GetCorners(corners);
    EXPECT_NEAR(corners[1].x, 0.1f + 0.8f * coming->Progress(), 1e-5f) << "its right edge moves";
    // Looks for a minigame overlay other than fresh, which is the old one, for at most 10 x 0.05 =
    // 0.5 seconds. From here on old is reached through the stack alone, as it may be gone once
    // closed.
    for (int i = 0; i < 10 && stack.FindOverlay("", HOMOverlay::kMinigame, fresh); ++i)
        stack.Tick(0.05f);
    EXPECT_EQ(stack.FindOverlay("", HOMOverlay::kMinigame, fresh), nullptr) << "the old one has closed";
    EXPECT_EQ(fresh->animation, nullptr) << "and the new one's turn ended with it";
}

TEST_F(MinigameAnimTest, APageFlipWithoutAPairLogsAndOpens)
{
    auto* alone = MinigameOverlay({0.2f, 0.2f}, {0.6f, 0.5f});
    // Nothing else is on the stack, so there is no closing page to pair with.
    stack.PushOverlay(alone, true, "pageflipstart_f", "", "");
    stack.Tick(0.1f);
    EXPECT_TRUE(log.Contains("Cannot find pair pageflip overlay anim.", util::MSG_ERROR));
    stack.Tick(0.1f);
    EXPECT_EQ(alone->animState, HOMOverlay::kIdle) << "open without the page turn";
}

} // namespace
