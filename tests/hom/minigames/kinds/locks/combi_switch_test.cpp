// Trigger-switch locks: which entries are triggers, how a press moves its
// switches on the next tick, how amounts wrap, how the shuffle keeps the
// lock unsolved, hints and the skip from "init" starts, and the turning and
// moving forms.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"
#include "tests/hom/minigames/kinds/locks/lock_kit.h"

namespace {

using hom::HOMMinigameCombiSwitch;

// Entries with the same Name form one list, which a row of kSwitchRows picks by its ItemList
// column. CustomData either names a switch, as "a" does, or describes a trigger: "t[a:1,b:2]"
// moves a by 1 and b by 2 at each press of t. Starts are written from 1 and kept from 0, so
// init[1] gives variation 0, the solved one, and init[2] gives 1. Changing a count or an amount
// here changes the sums that the tests expect.
constexpr const char* kSwitchLists = R"(
ItemList = {
  { Name = "lever", Item = "sa", VariationC = 4, CustomData = "a", Params = "init[1]" },
  { Name = "lever", Item = "sb", VariationC = 4, CustomData = "b", Params = "init[1]" },
  { Name = "lever", Item = "lever", VariationC = 2, CustomData = "lever[a:1,b:-1]" },
  { Name = "lever", Item = "knob", VariationC = 2, CustomData = "knob[a]" },
  { Name = "lever", Item = "plain", VariationC = 4, CustomData = "lever" },
  { Name = "lever", Item = "bracket", VariationC = 4, CustomData = "[a:1]" },
  { Name = "lever", Item = "few", VariationC = 1, CustomData = "a" },
  { Name = "lever", Item = "blank", VariationC = 4 },
  { Name = "minus4", Item = "sa", VariationC = 4, CustomData = "a", Params = "init[1]" },
  { Name = "minus4", Item = "t", VariationC = 2, CustomData = "t[a:-4]" },
  { Name = "minus5", Item = "sa", VariationC = 4, CustomData = "a", Params = "init[1]" },
  { Name = "minus5", Item = "t", VariationC = 2, CustomData = "t[a:-5]" },
  { Name = "plus9", Item = "sa", VariationC = 4, CustomData = "a", Params = "init[1]" },
  { Name = "plus9", Item = "t", VariationC = 2, CustomData = "t[a:9]" },
  { Name = "stuck", Item = "sa", VariationC = 4, CustomData = "a" },
  { Name = "stuck", Item = "t", VariationC = 2, CustomData = "t[a:2]" },
  { Name = "third", Item = "sa", VariationC = 3, CustomData = "a" },
  { Name = "third", Item = "t", VariationC = 3, InitialVariation = 3, CustomData = "t[a:2]" },
  { Name = "turn", Item = "sa", VariationC = 4, CustomData = "a", Params = "init[1]" },
  { Name = "turn", Item = "t", VariationC = 2, CustomData = "t[a:1]" },
  { Name = "dial", Item = "sa", VariationC = 4, CustomData = "a" },
  { Name = "dial", Item = "sb", VariationC = 4, CustomData = "b" },
  { Name = "dial", Item = "t", VariationC = 4, CustomData = "t[a:1,b:2]" },
  { Name = "lamps", Item = "la", VariationC = 2, CustomData = "a", Params = "init[2]" },
  { Name = "lamps", Item = "lb", VariationC = 2, CustomData = "b", Params = "init[1]" },
  { Name = "lamps", Item = "lc", VariationC = 2, CustomData = "c", Params = "init[2]" },
  { Name = "lamps", Item = "left", VariationC = 2, CustomData = "left[a,b]" },
  { Name = "lamps", Item = "right", VariationC = 2, CustomData = "right[b,c]" },
  { Name = "unsolvable", Item = "la", VariationC = 2, CustomData = "a", Params = "init[2]" },
  { Name = "unsolvable", Item = "lb", VariationC = 2, CustomData = "b", Params = "init[1]" },
  { Name = "unsolvable", Item = "right", VariationC = 2, CustomData = "right[b]" },
  { Name = "moving", Item = "sa", VariationC = 3, CustomData = "a", Params = "init[1],wp['w0:w1;w2']" },
  { Name = "moving", Item = "t", VariationC = 3, CustomData = "t[a:1]" },
}
)";

// The rows "dial", "still" and "glow" share one item list and differ only in Parameters, so a
// difference between them comes from that setting. The "moving" and "blocked" rows name the layout
// "panel", which exists only in tests that put kPanel into the test files first.
constexpr const char* kSwitchRows = R"(
Minigames = {
  { Name = "lever", Type = "combi_switch", ItemList = "lever" },
  { Name = "minus4", Type = "combi_switch", ItemList = "minus4" },
  { Name = "minus5", Type = "combi_switch", ItemList = "minus5" },
  { Name = "plus9", Type = "combi_switch", ItemList = "plus9" },
  { Name = "stuck", Type = "combi_switch", ItemList = "stuck" },
  { Name = "third", Type = "combi_switch", ItemList = "third" },
  { Name = "turn", Type = "combi_switchrot", ItemList = "turn", Parameters = "RotateSpeed[90]" },
  { Name = "dial", Type = "combi_switch", ItemList = "dial" },
  { Name = "still", Type = "combi_switch", ItemList = "dial", Parameters = "StaticTriggers" },
  { Name = "glow", Type = "combi_switch", ItemList = "dial", Parameters = "UseSelectedFX" },
  { Name = "lamps", Type = "combi_switch", ItemList = "lamps" },
  { Name = "unsolvable", Type = "combi_switch", ItemList = "unsolvable" },
  { Name = "moving", Type = "combi_switchmove", ItemList = "moving", Layout = "panel", Parameters = "UseLayoutRotate" },
  { Name = "blocked", Type = "combi_switchmove", ItemList = "moving", Layout = "panel", ItemAnim = "simple_move[time[1]]",
    Parameters = "ItemAnimBlocksTrigger" },
}
)";

// The tags are the names that the wp['w0:w1;w2'] setting of the "moving" list refers to, in
// variation order. The waypoints have different positions and angles, so a switch placed on the
// wrong one is noticed.
constexpr const char* kPanel = R"(
Waypoints = {
  { UID = 1, Pos = { 0.1, 0.2 }, Rot = 0, Tag = "w0" },
  { UID = 2, Pos = { 0.4, 0.2 }, Rot = 30, Alignment = 1, Tag = "w1" },
  { UID = 3, Pos = { 0.7, 0.2 }, Rot = 60, Tag = "w2" },
}
)";

class CombiSwitchTest : public lockkit::LockTest {
protected:
    // Puts the first image of the switches and triggers into the room, whichever list a test then
    // uses. The entries "few" and "blank" get no item, as the lock turns them down for their data.
    CombiSwitchTest()
    {
        for (const char* name : {"sa_001", "sb_001", "lever_001", "knob_001", "plain_001", "bracket_001", "t_001",
                                 "la_001", "lb_001", "lc_001", "left_001", "right_001"})
            Item(name);
    }
    // This hides the base class's Make, hence the qualified call. The default kind is the plain
    // trigger lock; tests of the turning and moving forms name their own class, which has to agree
    // with the Type column of the row.
    template <typename Kind = HOMMinigameCombiSwitch> std::unique_ptr<Kind> Make(const std::string& row)
    {
        return LockTest::Make<Kind>(kSwitchLists, kSwitchRows, row);
    }
};

// The "lever" list holds a valid example of each kind of text along with two entries that must be
// left out. A bracket makes a trigger only when a name stands before it, so "lever[a:1,b:-1]" is
// one while "lever" and "[a:1]" are not.
TEST_F(CombiSwitchTest, OnlyBracketedTextsAfterAHeadAreTriggers)
{
    auto lock = Make("lever");
    ASSERT_TRUE(lock);
    // These are lever and knob, in the order of the list. The tests below rely on that order when
    // they use triggers[0].
    ASSERT_EQ(lock->triggers.size(), 2u);
    EXPECT_EQ(lock->triggers[0].item, Find("lever_001"));
    using Targets = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(lock->triggers[0].targets, (Targets{{"a", 1}, {"b", -1}}));
    EXPECT_EQ(lock->triggers[1].targets, (Targets{{"a", 1}})) << "a target without an amount moves by one";
    std::vector<std::string> switches;
    for (const auto& info : lock->switches)
        switches.push_back(info->entry->customData);
    // The switches also keep list order, which is the order of the numbers that Variations
    // returns.
    EXPECT_EQ(switches, (std::vector<std::string>{"a", "b", "lever", "[a:1]"}))
        << "plain and bracket-first texts are switch identifiers";
    EXPECT_TRUE(log.Contains("Item few does not have enough variations for combination minigame!!!"));
    EXPECT_TRUE(log.Contains("Item blank does not have valid CustomData for switched combination minigame!!!"));
}

// A press has two halves: the click steps the trigger and returns 1, and the next Tick moves the
// target switches, changes their images and raises their events. A test that looks at the switches
// straight after Click still sees the old values.
TEST_F(CombiSwitchTest, APressMovesItsSwitchesOnTheNextTick)
{
    auto lock = Make("lever");
    ASSERT_TRUE(lock);
    EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{0, 0, 0, 0})) << "the init values";
    EXPECT_EQ(lock->triggers[0].current, 0) << "with init values the triggers stay at rest";
    // Drops the events raised so far, so that the later comparison sees only those of the one
    // press.
    TakeEvents();
    EXPECT_EQ(Click(*lock, Find("sa_001")), 0) << "a switch is not pressed";
    EXPECT_EQ(Click(*lock, Find("lever_001")), 1);
    EXPECT_EQ(lock->triggers[0].current, 1) << "the trigger steps at once";
    EXPECT_EQ(Find("lever_001")->image, "lever_002");
    EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{0, 0, 0, 0})) << "the switches wait for the tick";
    lock->Tick(0.01f);
    // Switch a goes from 0 to 1, and b goes from 0 to -1, which wraps to 3 among four variations.
    // The last two switches are no trigger's target and stay at 0.
    EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{1, 3, 0, 0}));
    // Image numbers are one above the variation: variation 1 shows sa_002 and variation 3 shows
    // sb_004.
    EXPECT_EQ(Find("sa_001")->image, "sa_002");
    EXPECT_EQ(Find("sb_001")->image, "sb_004");
    // One event comes for each switch that moved, in target order. Both are "wrong" because
    // neither ended on variation 0, and the untouched switches raise nothing.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"wrong sa_001", "wrong sb_001"}));
    EXPECT_EQ(Click(*lock, Find("knob_001")), 1);
    EXPECT_EQ(Click(*lock, Find("knob_001")), 1);
    lock->Tick(0.01f);
    // The knob moves a by 1 at each press, so 1 + 1 + 1 gives 3. Presses add up until the tick; a
    // later one does not replace an earlier one.
    EXPECT_EQ(Switch(*lock, 0)->current, 3) << "two presses in one frame move twice";
}

TEST_F(CombiSwitchTest, AmountsWrapIntoTheVariations)
{
    // With four variations from a start of 0: -4 wraps to 0, -5 to 3 and 9 to 1. The -5 case
    // matters because the C++ remainder of -5 by 4 is -1, which is no valid variation, so a bare
    // remainder would fail here.
    const std::pair<const char*, int32_t> cases[] = {{"minus4", 0}, {"minus5", 3}, {"plus9", 1}};
    for (const auto& [row, expected] : cases) {
        auto lock = Make(row);
        ASSERT_TRUE(lock) << row;
        ASSERT_EQ(Switch(*lock, 0)->current, 0) << row;
        EXPECT_EQ(Click(*lock, Find("t_001")), 1) << row;
        lock->Tick(0.01f);
        EXPECT_EQ(Switch(*lock, 0)->current, expected) << row;
    }
}

TEST_F(CombiSwitchTest, TheShuffleMovesSwitchesAsIfTheTriggersHadBeenPressed)
{
    auto lock = Make("third");
    ASSERT_TRUE(lock);
    // InitialVariation counts from 1, so 3 becomes 2. Giving the trigger a fixed start takes
    // chance out of the result.
    EXPECT_EQ(lock->triggers[0].current, 2) << "the entry's start variation 3";
    EXPECT_EQ(Switch(*lock, 0)->current, 1) << "moved by (2 x 2) mod 3";
    // The shuffled value is recorded as well as shown, so saved agrees with current before the
    // first press.
    EXPECT_EQ(Switch(*lock, 0)->saved, 1);
}

TEST_F(CombiSwitchTest, AShuffleThatCannotLeaveTheLockWrongTriesFiveTimesAndSaysSo)
{
    // Every start of the two-way trigger moves the switch by a multiple
    // of 4: each shuffle draws one number, and the lock starts solved.
    math::CrtSrand(11);
    auto lock = Make("stuck");
    ASSERT_TRUE(lock);
    // The number drawn here shows how far building the lock has moved the random sequence. Seeding
    // again with 11 and throwing away five numbers must lead to the same one. Any further draw
    // while the lock is built would shift the sequence and fail the test.
    const int drawnNext = math::CrtRand();
    math::CrtSrand(11);
    for (int shuffle = 0; shuffle < 5; ++shuffle)
        math::CrtRand();
    EXPECT_EQ(math::CrtRand(), drawnNext) << "five shuffles in all";
    // The message comes once, after the last try, and not once per try. The lock is still built
    // and usable.
    EXPECT_EQ(log.Count("Cannot shuffle items to non-correct combination!"), 1);
    EXPECT_TRUE(lock->AllSwitchesCorrect());
    // Called for its effect: this is the call that notices the solved state and sets done, so done
    // must not be read before it.
    lock->IsRoundComplete();
    EXPECT_TRUE(lock->done) << "the lock starts solved";
}

TEST_F(CombiSwitchTest, TheTurningFormTurnsItsSwitchesAfterThePress)
{
    auto lock = Make<hom::HOMMinigameCombiSwitchRot>("turn");
    ASSERT_TRUE(lock);
    hom::HOMItem* switchItem = Find("sa_001");
    EXPECT_EQ(Click(*lock, Find("t_001")), 1);
    // The tick carries out the press and starts a turn, but is too short to finish it, so the job
    // can still be seen in the queue.
    lock->Tick(0.05f);
    ASSERT_EQ(lock->jobs.size(), 1u) << "the move queued a turn";
    // A reset is refused as long as a turn is under way.
    EXPECT_FALSE(lock->CanReset());
    EXPECT_TRUE(TickUntil(*lock, [&] { return lock->jobs.empty(); }));
    // One step of a switch with four variations is a quarter turn, 360 / 4 = 90 degrees.
    EXPECT_FLOAT_EQ(switchItem->rotation, 90.0f);
    EXPECT_EQ(switchItem->image, "sa_001") << "a turning switch keeps its first image";
}

TEST_F(CombiSwitchTest, HintsAndCompletionPressTheTriggersHome)
{
    auto lock = Make("dial");
    ASSERT_TRUE(lock);
    const int32_t start = lock->triggers[0].current;
    // The start is random but never 0, since that would leave both switches solved.
    ASSERT_GE(start, 1);
    // The amounts are 1 for a and 2 for b. A start of 3 gives 3 and 6 mod 4 = 2; one more press
    // then brings a to 4 and b to 4, both of which wrap to 0. So pressing the trigger home also
    // solves the switches.
    EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{start, (2 * start) % 4}));
    EXPECT_EQ(lock->ShowHint(0), 2);
    EXPECT_EQ(hintRoom.hinted, std::vector<hom::HOMItem*>{Find("t_001")});
    ASSERT_EQ(lock->automators.size(), 1u);
    // Both conditions are needed, because the queue can be empty one tick before the last press
    // has moved the switches.
    EXPECT_TRUE(TickUntil(*lock, [&] { return lock->automators.empty() && lock->AllSwitchesCorrect(); }));
    EXPECT_EQ(lock->triggers[0].current, 0) << "pressed on to its first variation";

    auto completed = Make("dial");
    // Completion works through presses too, so the lock is solved only after some ticks and not
    // when this call returns.
    completed->OnComplete();
    EXPECT_TRUE(TickUntil(*completed, [&] { return completed->AllSwitchesCorrect(); }));
    EXPECT_EQ(completed->triggers[0].current, 0);

    auto still = Make("still");
    ASSERT_TRUE(still);
    // Needed for the count below: with both switches wrong, exactly one 0 after the hint proves
    // that the hint set one switch and left the other alone.
    ASSERT_TRUE(still->NoSwitchCorrect());
    EXPECT_EQ(still->ShowHint(0), 2);
    EXPECT_TRUE(still->automators.empty()) << "static triggers: the hint sets a switch right at once";
    const std::vector<int32_t> after = Variations(*still);
    EXPECT_EQ(std::count(after.begin(), after.end(), 0), 1);
    EXPECT_EQ(Click(*still, Find("t_001")), 1);
    EXPECT_EQ(Find("t_001")->image, "t_001") << "a static trigger keeps its look";
}

// With "init" starts the triggers all stand at rest: pressing them home
// would do nothing, and pressing one back would undo the player's work.
TEST_F(CombiSwitchTest, WithInitStartsHintsAndTheSkipTakeAShortestWayToTheSolution)
{
    auto skipped = Make("lamps");
    ASSERT_TRUE(skipped);
    // The left lever flips the first two lamps and the right one the last two. Left turns 1,0,1
    // into 0,1,1 and right turns that into 0,0,0, so two presses solve it, in either order.
    ASSERT_EQ(Variations(*skipped), (std::vector<int32_t>{1, 0, 1}));
    skipped->OnComplete();
    EXPECT_TRUE(TickUntil(*skipped, [&] { return skipped->AllSwitchesCorrect(); })) << "the skip solves the lock";
    // The lock is destroyed before the next one is built, as both work on the same items of the
    // room.
    skipped.reset();

    auto hinted = Make("lamps");
    ASSERT_TRUE(hinted);
    size_t left = hinted->SolvingPresses().size();
    EXPECT_EQ(left, 2u);
    // Two passes are expected; the limit of four ends the test if hints stop making progress.
    for (int hint = 0; hint < 4 && !hinted->AllSwitchesCorrect(); ++hint) {
        hintRoom.hinted.clear();
        EXPECT_EQ(hinted->ShowHint(0), 2);
        ASSERT_EQ(hintRoom.hinted.size(), 1u);
        EXPECT_TRUE(hintRoom.hinted[0] == Find("left_001") || hintRoom.hinted[0] == Find("right_001"));
        EXPECT_EQ(hinted->ShowHint(0), 0) << "no second hint while the first one's press is to come";
        EXPECT_TRUE(TickUntil(*hinted, [&] { return hinted->automators.empty(); }));
        // An empty queue means only that the press was made. This extra tick moves the switches,
        // and without it SolvingPresses would still count the old state.
        hinted->Tick(0.01f);
        const size_t now = hinted->SolvingPresses().size();
        EXPECT_EQ(now + 1, left) << "each hint brings the lock a press closer";
        left = now;
    }
    EXPECT_TRUE(hinted->AllSwitchesCorrect()) << "two hints from the start solve it";
    EXPECT_EQ(hinted->ShowHint(0), 0) << "nothing to hint on a solved lock";
    hinted.reset();

    // The right lever pressed first: the hint names the left one, never the
    // right one back.
    auto played = Make("lamps");
    ASSERT_TRUE(played);
    EXPECT_EQ(Click(*played, Find("right_001")), 1);
    played->Tick(0.01f);
    // The right lever flipped the second and third lamps, and left alone now leads to 0,0,0.
    // Pressing right again would go back to the start, which is two presses away.
    ASSERT_EQ(Variations(*played), (std::vector<int32_t>{1, 1, 0}));
    hintRoom.hinted.clear();
    EXPECT_EQ(played->ShowHint(0), 2);
    EXPECT_EQ(hintRoom.hinted, std::vector<hom::HOMItem*>{Find("left_001")});
    played.reset();

    // No press lights both lamps here: the skip sets them right itself.
    auto stuck = Make("unsolvable");
    ASSERT_TRUE(stuck);
    // Lamp a is wrong and the only trigger moves b, so no way exists. The result is empty for a
    // solved lock as well; AllSwitchesCorrect tells the two cases apart.
    EXPECT_TRUE(stuck->SolvingPresses().empty());
    EXPECT_EQ(stuck->ShowHint(0), 0);
    stuck->OnComplete();
    // No tick comes in between: without a way through presses, OnComplete sets the switches within
    // the call.
    EXPECT_TRUE(stuck->AllSwitchesCorrect());
}

TEST_F(CombiSwitchTest, ATriggerGlowsWhileThePrimaryButtonIsHeldOverIt)
{
    auto lock = Make("glow");
    ASSERT_TRUE(lock);
    hom::HOMItem* trigger = Find("t_001");
    input::Mouse& mouse = input::Mouse::Instance();
    // The mouse is one shared instance, so its position is kept here and put back at the end, with
    // the button released, to leave later tests unaffected.
    const math::Vec2 saved = mouse.pointers[0].position;
    mouse.Move(trigger->GetCenter(true));
    lock->Tick(0.01f);
    EXPECT_FALSE(trigger->glowForced) << "hovering alone";
    mouse.ButtonDown(0);
    lock->Tick(0.01f);
    EXPECT_TRUE(trigger->glowForced);
    // The selection is a pointer into the triggers vector, so it holds only as long as that vector
    // does not move its elements.
    EXPECT_EQ(lock->selectedTrigger, &lock->triggers[0]);
    mouse.ButtonUp(0);
    lock->Tick(0.01f);
    EXPECT_FALSE(trigger->glowForced);
    mouse.ButtonDown(0);
    lock->Tick(0.01f);
    // The pointer leaves with the button still down, which shows that the glow needs both
    // conditions at once and not just the press that began it.
    mouse.Move(math::Vec2(-1.0f, -1.0f));
    lock->Tick(0.01f);
    EXPECT_FALSE(trigger->glowForced) << "the pointer left it";
    EXPECT_EQ(lock->selectedTrigger, nullptr);
    mouse.ButtonUp(0);
    mouse.Move(saved);
}

TEST_F(CombiSwitchTest, TheMovingFormPutsItsSwitchesOnTheirWaypoints)
{
    // The file has to be there before Make, because the layout is loaded while the lock is being
    // built.
    files.Put("layouts/panel.lua", kPanel);
    auto lock = Make<hom::HOMMinigameCombiSwitchMove>("moving");
    ASSERT_TRUE(lock);
    ASSERT_NE(lock->layout, nullptr) << "the row's layout is loaded first";
    hom::HOMItem* item = Find("sa_001");
    EXPECT_EQ(Click(*lock, Find("t_001")), 1);
    lock->Tick(0.01f);
    // One press takes the switch from variation 0 to 1, which is the second tag of its wp setting.
    hom::WaypointInfo* w1 = lock->layout->FindWaypoint("w1", false);
    ASSERT_NE(w1, nullptr);
    const math::Vec2 expected = hom::HOMItem::GetTopLeftAt(*w1, item->size);
    EXPECT_FLOAT_EQ(item->pos.x, expected.x);
    EXPECT_FLOAT_EQ(item->pos.y, expected.y);
    EXPECT_FLOAT_EQ(item->rotation, 30.0f) << "UseLayoutRotate";
}

// The item animations of the rows, made as the program makes them.
class AnimLinks : public minikit::TestLinks {
public:
    // Replaces the test links' answer with the real factory, so that the ItemAnim text of the row
    // yields a working animation bound to this minigame.
    hom::HOMMinigameItemAnim* CreateItemAnim(const std::string& text, hom::HOMMinigameBase& minigame) override
    {
        return hom::HOMMinigameItemAnimFactory::Instance().Create(text, &minigame);
    }
};

TEST_F(CombiSwitchTest, ATriggerWaitsWhileTheItemAnimationMovesItsSwitches)
{
    files.Put("layouts/panel.lua", kPanel);
    // Nothing is handed this object; being constructed is enough for it to take effect, so it must
    // stand before Make builds the animation.
    AnimLinks links;
    auto lock = Make<hom::HOMMinigameCombiSwitchMove>("blocked");
    ASSERT_TRUE(lock);
    ASSERT_NE(lock->itemAnim, nullptr);
    EXPECT_EQ(Click(*lock, Find("t_001")), 1);
    lock->Tick(0.05f);
    ASSERT_TRUE(lock->itemAnim->IsAnimatingItem(Find("sa_001"), 0)) << "the switch is on its way";
    EXPECT_EQ(Click(*lock, Find("t_001")), 0) << "its trigger waits";
    // A refused press leaves the trigger where it was, so it is not made up for later: the next
    // accepted press goes from 1 to 2.
    EXPECT_EQ(lock->triggers[0].current, 1);
    EXPECT_TRUE(TickUntil(*lock, [&] { return !lock->itemAnim->IsAnimatingItem(Find("sa_001"), 0); }));
    EXPECT_EQ(Click(*lock, Find("t_001")), 1);
    EXPECT_EQ(lock->triggers[0].current, 2);
    lock.reset();
}

} // namespace
