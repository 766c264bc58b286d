// The study's brass key, found in the real program, fades where it lay
// while sparks run along its outline; sparks still alive when its flight
// ends finish under the effect manager, and then the floor is as before
// less the key. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/part2d/part2d_system.h"
#include "engine/util/log.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_kinds.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/steps/found_flight_steps.h"

namespace {

using namespace gametest;

// The key's rectangle (data/study/study.lua) and the floor around it that
// only its sparks reach.
constexpr float kKeyLeft = 340.0f / kWidth;
constexpr float kKeyTop = 600.0f / kHeight;
constexpr float kKeyWidth = 128.0f / kWidth;
constexpr float kKeyHeight = 64.0f / kHeight;
constexpr float kAreaLeft = 300.0f / kWidth;
constexpr float kAreaRight = 480.0f / kWidth;
constexpr float kAreaTop = 585.0f / kHeight;
constexpr float kAreaBottom = 668.0f / kHeight;

// Pixels that differ between two shots on the floor around the key (the
// area less the key's own rectangle).
int ChangedAroundTheKey(const Shot& a, const Shot& b)
{
    return Changed(a, b, kAreaLeft, kAreaTop, kKeyLeft - kAreaLeft, kAreaBottom - kAreaTop) +
           Changed(a, b, kKeyLeft + kKeyWidth, kAreaTop, kAreaRight - kKeyLeft - kKeyWidth, kAreaBottom - kAreaTop) +
           Changed(a, b, kKeyLeft, kAreaTop, kKeyWidth, kKeyTop - kAreaTop) +
           Changed(a, b, kKeyLeft, kKeyTop + kKeyHeight, kKeyWidth, kAreaBottom - kKeyTop - kKeyHeight);
}

class WyrStudyEdgeFXTest : public FoundFlightTest {
protected:
    // The key's running flight, or null.
    static hom::HOMItemTransition* Flight() { return FlightOf(ItemInPlay("study_floor_key")); }
};

TEST_F(WyrStudyEdgeFXTest, TheFoundKeySparklesAlongItsOutlineAsItLeaves)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);

    Shot before, sparkling, after;
    bool edgeFX = false;
    size_t edgePoints = 0;
    AddFlightStarted(player, "study_floor_key", {kKeyLeft + kKeyWidth * 0.5f, kKeyTop + kKeyHeight * 0.5f}, before,
                     [&edgeFX, &edgePoints](hom::HOMItemTransition* flight) {
                         auto* edge = dynamic_cast<hom::HOMItemTransitionFoundEdgeFX*>(flight);
                         edgeFX = edge && edge->system;
                         edgePoints = edge ? edge->edgePoints.size() : 0;
                     });
    // A picture of every frame of the flight until one shows its sparks
    // out on the floor around the key: where they are in a frame depends on
    // how long the frame took, not on the test.
    player.AddShotUntil("the sparks mid-flight", sparkling, [&before](const Shot& shot) {
        const auto* edge = dynamic_cast<hom::HOMItemTransitionFoundEdgeFX*>(Flight());
        return edge && edge->system && edge->system->HasParticles() && ChangedAroundTheKey(before, shot) > 60;
    });
    bool adopted = false;
    player.Add("the flight over", [&adopted] {
        if (Flight())
            return false;
        adopted = !hom::HOMEffectManager::Get().Orphans().empty();
        return true;
    });
    auto settled = std::make_shared<int>(0);
    player.Add("the last sparks gone", [&player, &after, settled] {
        if (!hom::HOMEffectManager::Get().Orphans().empty())
            return false;
        if (++*settled == 5)
            player.RequestShot(&after);
        return !after.pixels.empty();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall or the study";
    EXPECT_TRUE(edgeFX) << "the key's flight is the edge sparkle, with its particles";
    EXPECT_GT(edgePoints, 20u) << "the key's outline";
    EXPECT_TRUE(adopted) << "the sparks alive at the end are the effect manager's";
    ASSERT_EQ(after.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(sparkling.width, after.width);
    ASSERT_EQ(before.width, after.width);
    const int keyPixels = 128 * 64;
    // The key covers a part of its canvas.
    EXPECT_GT(Changed(before, after, kKeyLeft, kKeyTop, kKeyWidth, kKeyHeight), keyPixels / 8)
        << "the key is gone from its place";
    EXPECT_LT(ChangedAroundTheKey(before, after), 40) << "nothing is left around it";
    EXPECT_GT(ChangedAroundTheKey(sparkling, after), 60) << "sparks cross its outline onto the floor";
}

} // namespace
