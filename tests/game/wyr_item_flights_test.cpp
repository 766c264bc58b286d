// Items taken into the inventory in the real program, on a clock that
// steps every frame by the same time: the hall's oil can, clicked, fades
// into its icon where it lay and then flies, turning, to its slot, seen in
// a read-back frame of its hold and one of its flight; dropped on another
// carried item that it does not combine with, the room's line answers with
// one of its five texts for a refused combination.
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/lang/str_man.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "game/rooms/wyr_room.h"
#include "game/transitions/wyr_item_transitions.h"
#include "hom/items/hom_item.h"
#include "tests/game/game_run.h"
#include "tests/support/test_clock.h"

namespace {

using namespace gametest;

constexpr float kBowX = 672.0f / kWidth, kBowY = 598.0f / kHeight;
// Every frame is this long once the clock is ours.
constexpr double kFrameSeconds = 1.0 / 30.0;

// A player whose frames each move the process clock on by one frame time,
// from the step that takes the clock over.
class SteppedPlayer : public Player {
public:
    void Tick() override
    {
        if (clock)
            clock->Advance(kFrameSeconds);
        Player::Tick();
    }
    void Shutdown() override
    {
        scoped.reset();
        Player::Shutdown();
    }
    void TakeClock()
    {
        clock = std::make_unique<testkit::TestClock>();
        scoped = std::make_unique<testkit::ScopedProcessClock>(*clock);
    }

    std::unique_ptr<testkit::TestClock> clock;
    std::unique_ptr<testkit::ScopedProcessClock> scoped;
};

// Where the flight drew its icon, as the transition itself says.
struct Pose {
    math::Vec2 centre{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    float progress = -1.0f;
};

class WyrItemFlightsTest : public GameRunTest {
protected:
    static WyrItemTransitionGoInv* CanFlight()
    {
        return dynamic_cast<WyrItemTransitionGoInv*>(FlightOf(ItemInPlay("hall_oil_can")));
    }
    // Changed pixels of the box around the pose, as a share of the box.
    static double ChangedShare(const Shot& a, const Shot& b, const Pose& pose)
    {
        const math::Vec2 half = pose.size * 0.4f;
        const float w = half.x * 2.0f, h = half.y * 2.0f;
        const int pixels = std::max(1, static_cast<int>(w * kWidth) * static_cast<int>(h * kHeight));
        return static_cast<double>(Changed(a, b, pose.centre.x - half.x, pose.centre.y - half.y, w, h)) / pixels;
    }
    // The five texts of the string table, read in a step while the game runs.
    static std::set<std::string> CombineFailedTexts()
    {
        std::set<std::string> texts;
        for (int i = 1; i <= WyrRoom::kTextVariants; ++i)
            texts.insert(util::WideToUtf8(
                lang::StrMan::Instance().GetString("DEFAULT_COMBINE_FAILED_" + std::to_string(i), u"")));
        return texts;
    }
};

TEST_F(WyrItemFlightsTest, TheOilCanFadesIntoItsIconAndFliesToItsSlot)
{
    SteppedPlayer player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("in the hall", [] { return RoomInPlay() != nullptr && Settled(); });
    auto frames = std::make_shared<int>(0);
    player.Add("the clock stepped, the frame time settled", [&player, frames] {
        if (!player.clock)
            player.TakeClock();
        return ++*frames > 40;
    });
    player.Add("the oil can clicked", [&player] {
        player.Click(kOilCanX, kOilCanY);
        return true;
    });
    bool flies = false;
    player.Add("its flight begun", [&flies] {
        flies = CanFlight() != nullptr;
        return flies;
    });
    Shot holding, flying, landed;
    Pose holdPose, flightPose;
    float iconScale = 0.0f;
    // The frame read back is drawn after one more frame's tick.
    player.Add("a frame of the hold", [&player, &holding, &holdPose, &iconScale] {
        WyrItemTransitionGoInv* flight = CanFlight();
        if (!flight || flight->hold.GetProgress() < 0.7f)
            return false;
        holdPose = {flight->start, flight->icon.size * flight->iconScale, flight->hold.GetProgress()};
        iconScale = flight->iconScale;
        player.RequestShot(&holding);
        return true;
    });
    player.Add("the hold's frame read back", [&holding] { return !holding.pixels.empty(); });
    player.Add("a frame of the flight", [&player, &flying, &flightPose] {
        WyrItemTransitionGoInv* flight = CanFlight();
        if (!flight || !flight->hold.IsExpired() || flight->flight.GetProgress() < 0.35f)
            return false;
        const float f = std::min(flight->flight.GetProgress() + static_cast<float>(kFrameSeconds) / 0.33f, 1.0f);
        const float scale = flight->iconScale + (flight->endScale - flight->iconScale) * f;
        flightPose = {flight->start + (flight->target - flight->start) * f, flight->icon.size * scale, f};
        player.RequestShot(&flying);
        return true;
    });
    player.Add("the flight's frame read back", [&flying] { return !flying.pixels.empty(); });
    player.Add("the oil can in its slot", [] { return SlotOf("hall_oil_can") && Settled() && !CanFlight(); });
    auto rest = std::make_shared<int>(0);
    player.Add("the sparks gone, the hall read back", [&player, &landed, rest] {
        if (++*rest == 45)
            player.RequestShot(&landed);
        return !landed.pixels.empty();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_TRUE(flies) << "the hall's pick-up is the game's flight into the inventory";
    ASSERT_EQ(landed.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(holding.width, landed.width);
    ASSERT_EQ(flying.width, landed.width);
    EXPECT_GE(iconScale, 1.0f);
    // In the hold the icon stands where the can was, nearly opaque; in the
    // flight it is half way to the slot, and has left the can's place.
    EXPECT_GT(ChangedShare(holding, landed, holdPose), 0.3) << "the icon where the can lay";
    EXPECT_GT(ChangedShare(flying, landed, flightPose), 0.3) << "the icon on its way, at " << flightPose.progress;
    EXPECT_LT(ChangedShare(flying, landed, holdPose), ChangedShare(holding, landed, holdPose))
        << "the icon has left the can's place";
}

TEST_F(WyrItemFlightsTest, ARefusedCombinationOfTwoCarriedItemsAnswersWithOneOfFiveTexts)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("in the hall", [] { return RoomInPlay() != nullptr; });
    AddPickUp(player, "hall_oil_can", kOilCanX, kOilCanY);
    AddPickUp(player, "hall_key_bow", kBowX, kBowY);
    AddUse(player, "hall_oil_can", [&player] { player.Click(SlotOf("hall_key_bow")->mainWidget); });
    std::string shown;
    player.Add("the refusal's text on the room's line", [&shown] {
        if (!Shown("room_text"))
            return false;
        shown = Widget("room_text")->GetDisplayText();
        return true;
    });
    std::set<std::string> texts;
    player.Add("the string table's refusals", [&texts] {
        texts = CombineFailedTexts();
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(texts.size(), 5u) << "five different texts in the string table";
    EXPECT_EQ(texts.count(shown), 1u) << shown;
}

} // namespace
