// The study's green bottle, found in the real program, breaks into pieces
// that fly apart where it stood and are gone when its flight ends. Nothing
// on the way logs an error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_kinds.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/steps/found_flight_steps.h"

namespace {

using namespace gametest;

// The bottle's rectangle (data/study/study.lua) and the strip of the floor
// around it, left of the door back, that only the bottle's pieces cross.
constexpr float kBottleLeft = 20.0f / kWidth;
constexpr float kBottleTop = 430.0f / kHeight;
constexpr float kBottleWidth = 64.0f / kWidth;
constexpr float kBottleHeight = 128.0f / kHeight;
constexpr float kStudyShatterStripLeft = 4.0f / kWidth;
constexpr float kStripRight = 96.0f / kWidth;
constexpr float kStudyShatterStripTop = 400.0f / kHeight;
constexpr float kStripBottom = 560.0f / kHeight;
constexpr int kBottlePixels = 64 * 128;

// Pixels that differ between two shots on the floor around the bottle
// (the strip less the bottle's own rectangle).
int ChangedAroundTheBottle(const Shot& a, const Shot& b)
{
    return Changed(a, b, kStudyShatterStripLeft, kStudyShatterStripTop, kBottleLeft - kStudyShatterStripLeft, kStripBottom - kStudyShatterStripTop) +
           Changed(a, b, kBottleLeft + kBottleWidth, kStudyShatterStripTop, kStripRight - kBottleLeft - kBottleWidth,
                   kStripBottom - kStudyShatterStripTop) +
           Changed(a, b, kBottleLeft, kStudyShatterStripTop, kBottleWidth, kBottleTop - kStudyShatterStripTop);
}

class WyrStudyShatterTest : public FoundFlightTest {
protected:
    // The bottle's running flight, or null.
    static hom::HOMItemTransition* Flight() { return FlightOf(ItemInPlay("study_bottle")); }
};

TEST_F(WyrStudyShatterTest, TheFoundBottleBreaksIntoPiecesWhereItStood)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);

    Shot before, flying, after;
    bool shattering = false;
    AddFlightStarted(player, "study_bottle", {kBottleLeft + kBottleWidth * 0.5f, kBottleTop + kBottleHeight * 0.5f},
                     before, [&shattering](hom::HOMItemTransition* flight) {
                         shattering = dynamic_cast<hom::HOMItemTransitionFoundShatter*>(flight) != nullptr;
                     });
    // A picture of every frame of the flight until one shows the pieces
    // out over the floor around the bottle: how far they have come in a
    // frame depends on how long the frame took, not on the test.
    player.AddShotUntil("the pieces in flight around the bottle", flying, [&before](const Shot& shot) {
        return Flight() && ChangedAroundTheBottle(before, shot) > 150 &&
               Changed(shot, before, kBottleLeft, kBottleTop, kBottleWidth, kBottleHeight) > kBottlePixels / 4;
    });
    auto settled = std::make_shared<int>(0);
    player.Add("the flight over", [&player, &after, settled] {
        if (Flight())
            return false;
        if (++*settled == 5)
            player.RequestShot(&after);
        return !after.pixels.empty();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall or the study";
    EXPECT_TRUE(shattering) << "the bottle's flight is the shatter";
    ASSERT_EQ(after.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(flying.width, after.width);
    ASSERT_EQ(before.width, after.width);
    EXPECT_GT(Changed(before, after, kBottleLeft, kBottleTop, kBottleWidth, kBottleHeight), kBottlePixels / 3)
        << "the bottle is gone from its place";
    EXPECT_LT(ChangedAroundTheBottle(before, after), 40) << "nothing is left around it";
    EXPECT_GT(ChangedAroundTheBottle(flying, after), 150) << "its pieces fly out over the floor around it";
    EXPECT_GT(Changed(flying, before, kBottleLeft, kBottleTop, kBottleWidth, kBottleHeight), kBottlePixels / 4)
        << "the picture is no longer whole";
}

} // namespace
