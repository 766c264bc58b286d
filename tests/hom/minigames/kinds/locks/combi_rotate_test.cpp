// The rotating locks: animated turns queued by clicks, turning speeds,
// darkened wrong switches, hints, dial-mode hints, and the drag-rotating
// lock's snapping on release.
#include <cmath>
#include <string>
#include <vector>

#include "engine/num/combination.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_rotate.h"
#include "tests/hom/minigames/kinds/locks/lock_kit.h"

namespace {

using hom::HOMMinigameCombiDragRotate;
using hom::HOMMinigameCombiRotate;

// With four variations a step is a quarter turn; with the wheel's ten it is 36 degrees.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "knobs", Item = "k", VariationC = 4 }, { Name = "knobs", Item = "m", VariationC = 4 },
  { Name = "wheel", Item = "wheel", VariationC = 10 },
}
)";

// InitialVariation counts from one, so 4 means index 3. The correct variation of a plain switch is
// index 0.
constexpr const char* kRows = R"(
Minigames = {
  { Name = "rot", Type = "combi_rot", ItemList = "knobs", Parameters = "InitialVariation[4]" },
  { Name = "slow", Type = "combi_rot", ItemList = "knobs", Parameters = "RotateSpeed[10]" },
  { Name = "back", Type = "combi_rot", ItemList = "knobs", Parameters = "RotateSpeed[-90]" },
  { Name = "timed", Type = "combi_rot", ItemList = "knobs", Parameters = "RotateDuration[0.5]" },
  { Name = "dark", Type = "combi_rot", ItemList = "knobs", Parameters = "DarkenIncorrect,InitialVariation[4]" },
  { Name = "drag", Type = "combi_dragrot", ItemList = "knobs", Parameters = "InitialVariation[2]" },
  { Name = "dial", Type = "combi_rot", ItemList = "wheel", CustomData = "locks/rotwheel.lua",
    Parameters = "IsCombinationLock,InitialVariation[1]" },
}
)";

class CombiRotateTest : public lockkit::LockTest {
protected:
    CombiRotateTest()
    {
        Item("k_001");
        Item("m_001");
    }
    // This hides the Make of the base class, so that one is called by its full name, with this
    // fixture's lists and rows filled in.
    template <typename Kind = HOMMinigameCombiRotate> std::unique_ptr<Kind> Make(const std::string& row)
    {
        return LockTest::Make<Kind>(kLists, kRows, row);
    }
};

TEST_F(CombiRotateTest, AClickTurnsTheSwitchOnByTheShorterWay)
{
    auto lock = Make("rot");
    hom::HOMItem* k = Find("k_001");
    EXPECT_FLOAT_EQ(k->rotation, 270.0f) << "variation 3 of 4";
    // A rotating switch keeps its first picture and shows its variation by its angle: index 3 is 3
    // times 90 degrees.
    EXPECT_EQ(k->image, "k_001");
    ASSERT_EQ(Click(*lock, k), 1);
    EXPECT_TRUE(lock->IsBusy());
    std::vector<float> seen;
    // The angle is noted on each tick, and once more on the tick that finds the lock at rest.
    ASSERT_TRUE(TickUntil(*lock, [&] {
        seen.push_back(k->rotation);
        return !lock->IsBusy();
    }));
    EXPECT_GT(seen.size(), 3u);
    // The last sample is left out because the finished angle reads 0 instead of 360, which would
    // look like a step back.
    for (size_t i = 1; i + 1 < seen.size(); ++i)
        EXPECT_GE(seen[i], 270.0f) << "on towards 360, not back through 180";
    EXPECT_FLOAT_EQ(k->rotation, 0.0f);
    EXPECT_EQ(lock->switches[0]->current, 0);
    EXPECT_EQ(events.back(), "correct k_001");
}

TEST_F(CombiRotateTest, ClicksQueueTurnsUpToTheSwitchsVariations)
{
    auto lock = Make("rot");
    hom::HOMItem* k = Find("k_001");
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Click(*lock, k), 1) << n;
    // The current variation moves on with each click, ahead of the picture. Four clicks from 3 go
    // through 0, 1 and 2 back to 3, while the turns are still to be played.
    ASSERT_EQ(lock->switches[0]->current, 3);
    EXPECT_EQ(lock->ShowHint(0), 2);
    EXPECT_EQ(hintRoom.hinted, std::vector<hom::HOMItem*>{Find("m_001")}) << "never the switch that is turning";
    EXPECT_EQ(Click(*lock, k), 1);
    // A switch with four variations takes five targets here. The refused sixth click answers 0 and
    // leaves the current variation as it was.
    ASSERT_EQ(lock->FindJob(k)->targets.size(), 5u);
    EXPECT_EQ(Click(*lock, k), 0) << "a sixth click while five turns wait is ignored";
    EXPECT_EQ(lock->switches[0]->current, 0);
    ASSERT_TRUE(TickUntil(*lock, [&] { return !lock->IsBusy(); }));
    // Five quarter turns from 270 come to 720 degrees, which is 0 again and agrees with variation
    // 0.
    EXPECT_FLOAT_EQ(k->rotation, 0.0f);
    EXPECT_FLOAT_EQ(Find("m_001")->rotation, 0.0f) << "the hint's click turned it home";
}

TEST_F(CombiRotateTest, TurningSpeedsComeFromTheSettings)
{
    struct Case {
        const char* row;
        float speed;
    };
    // A quarter turn in 0.5 seconds is 180 degrees a second. A negative speed counts by its size,
    // so -90 gives 90, while a setting of 10 comes out as 180. The speed is read from the job that
    // the click creates.
    for (const Case& c : {Case{"slow", 180.0f}, Case{"back", 90.0f}, Case{"timed", 180.0f}}) {
        auto lock = Make(c.row);
        Click(*lock, Find("k_001"));
        ASSERT_NE(lock->FindJob(Find("k_001")), nullptr) << c.row;
        EXPECT_FLOAT_EQ(lock->FindJob(Find("k_001"))->rotator.speed, c.speed) << c.row;
    }
}

TEST_F(CombiRotateTest, DarkenIncorrectDimsWrongSwitchesOnceTheyStop)
{
    auto lock = Make("dark");
    EXPECT_FLOAT_EQ(Find("k_001")->colour.x, 0.5f);
    Click(*lock, Find("k_001"));
    // The click has already made the current variation the correct one, but the colour waits for
    // the turn to end, so the player does not learn the result early.
    EXPECT_FLOAT_EQ(Find("k_001")->colour.x, 0.5f) << "still turning";
    ASSERT_TRUE(TickUntil(*lock, [&] { return !lock->IsBusy(); }));
    EXPECT_FLOAT_EQ(Find("k_001")->colour.x, 1.0f);
    EXPECT_FLOAT_EQ(Find("m_001")->colour.x, 0.5f);
}

TEST_F(CombiRotateTest, TheDialModeHintTurnsTheDialAndSaysSo)
{
    // The file has to be in place before the lock opens, because the row names it in its
    // CustomData.
    files.Put("locks/rotwheel.lua",
              "Combinations = { { Name = 'wheel_001', Positions = 10, Combination = { 3, 7 } } }");
    Item("wheel_001");
    auto lock = Make("dial");
    num::Combination* dial = lock->FindDial(lock->switches[0].get());
    ASSERT_NE(dial, nullptr);
    // The holder fires the hint request before it asks the lock for a hint.
    hom::HOMMinigameEventHub::Get().HintRequested.Notify(lock.get(), nullptr);
    EXPECT_EQ(lock->ShowHint(0), 2) << "the dial turned: a hint was given";
    // The dial starts at position 0 and the first number is 3, so the hint turns it three steps of
    // 36 degrees, the 108 checked below.
    EXPECT_EQ(lock->switches[0]->current, 3);
    EXPECT_EQ(dial->GetPosition(), 3);
    ASSERT_TRUE(TickUntil(*lock, [&] { return !lock->IsBusy(); }));
    EXPECT_FLOAT_EQ(Find("wheel_001")->rotation, 108.0f);
    // One hint brings one number. A number is entered when the dial turns back the other way, so
    // the 3 counts from the moment the second hint sets off.
    EXPECT_EQ(lock->ShowHint(0), 2);
    EXPECT_EQ(dial->GetProgress(), 1) << "turning back towards 7 entered the 3";
    EXPECT_EQ(dial->GetPosition(), 7);
    // The dial already stands at 7, but a further hint has to wait for the turn on screen. The
    // last number is entered when that turn has ended.
    EXPECT_EQ(lock->ShowHint(0), 0) << "the second turn has not ended";
    ASSERT_TRUE(TickUntil(*lock, [&] { return !lock->IsBusy(); }));
    EXPECT_TRUE(dial->IsSolved());
    EXPECT_TRUE(lock->AllSwitchesCorrect());
}

TEST_F(CombiRotateTest, DialNumbersOffTheDialAreReportedAndBroughtOntoIt)
{
    files.Put("locks/rotwheel.lua",
              "Combinations = { { Name = 'wheel_001', Positions = 10, Combination = { 12, -3 } } }");
    Item("wheel_001");
    auto lock = Make("dial");
    EXPECT_TRUE(log.Contains("Warning!! Combination index 0 for item wheel_001 has numbers outside its 10 positions!!"));
    num::Combination* dial = lock->FindDial(lock->switches[0].get());
    ASSERT_NE(dial, nullptr);
    // Numbers are brought to the nearest end, not wrapped round: on positions 0 to 9, 12 becomes 9
    // and -3 becomes 0. Wrapping would have given 2 and 7.
    EXPECT_EQ(dial->GetValue(0), 9);
    EXPECT_EQ(dial->GetValue(1), 0);
    hom::HOMMinigameEventHub::Get().HintRequested.Notify(lock.get(), nullptr);
    EXPECT_EQ(lock->ShowHint(0), 2);
    // An index of 12 would lie beyond the wheel's ten variations, so the corrected number matters
    // to the switch as well as to the dial.
    EXPECT_EQ(lock->switches[0]->current, 9) << "the hint turns the switch to a variation it has";
    ASSERT_TRUE(TickUntil(*lock, [&] { return !lock->IsBusy(); }));
    EXPECT_EQ(lock->ShowHint(0), 2);
    ASSERT_TRUE(TickUntil(*lock, [&] { return !lock->IsBusy(); }));
    EXPECT_TRUE(dial->IsSolved()) << "the dial can be entered";
}

TEST_F(CombiRotateTest, AReleasedDragSnapsToTheNearestStep)
{
    auto lock = Make<HOMMinigameCombiDragRotate>("drag");
    hom::HOMItem* k = Find("k_001");
    struct Case {
        float released;
        float snapped;
        int32_t variation;
    };
    // A step is 90 degrees. 100 is nearest to 90, 135 lies half way and goes up to 180, and 350 is
    // nearest to 360, which is angle 0 and variation 0.
    for (const Case& c : {Case{100.0f, 90.0f, 1}, Case{135.0f, 180.0f, 2}, Case{350.0f, 0.0f, 0}}) {
        // The lock learns of a drag through the item registry, so the test announces its start and
        // end there and sets the angle itself in between.
        hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kDragged, k);
        EXPECT_TRUE(lock->IsBusy());
        EXPECT_EQ(lock->ShowHint(0), hom::HOMMinigameBase::kClickSwallowed) << "no hint while dragging";
        k->rotation = c.released;
        hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kDragEnded, k);
        EXPECT_FALSE(lock->IsBusy());
        EXPECT_FLOAT_EQ(k->rotation, c.snapped) << c.released;
        EXPECT_EQ(lock->switches[0]->current, c.variation) << c.released;
        // The snapped variation is judged at release: at variation 0 the switch is reported
        // correct, at the others wrong.
        EXPECT_EQ(events.back(), (c.variation == 0 ? "correct " : "wrong ") + std::string("k_001"));
    }
}

} // namespace
