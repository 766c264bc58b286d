// The combination lock: which entries become switches, where they start,
// how clicks, hints and resets step them, when the lock is solved, and the
// dial mode with its displays.
#include <string>
#include <vector>

#include "engine/num/combination.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/combi/hom_combination_set.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/locks/lock_kit.h"

namespace {

using hom::HOMMinigameCombi;

// An entry gets its variations in one of two ways: VariationC counts numbered images from name_001
// on, while CustomData lists image names, parted by "|" or ";". In the "turned" list CustomData
// instead describes turn controls for the wheel. No entry has the Name "missing", which the row
// "lost" relies on.
constexpr const char* kCombiLists = R"(
ItemList = {
  { Name = "four", Item = "a", VariationC = 4 }, { Name = "four", Item = "b", VariationC = 4 },
  { Name = "four", Item = "c", VariationC = 4 }, { Name = "four", Item = "d", VariationC = 4 },
  { Name = "odd", Item = "single", VariationC = 1 }, { Name = "odd", Item = "ghost", VariationC = 3 },
  { Name = "odd", Item = "lamp", CustomData = "lamp_red|lamp_gone" },
  { Name = "odd", Item = "vase", CustomData = "vase_gone;vase_lost" },
  { Name = "odd", Item = "a", VariationC = 4, InitialVariation = 2 },
  { Name = "none", Item = "single", VariationC = 1 },
  { Name = "dial", Item = "wheel", VariationC = 10 },
  { Name = "turned", Item = "wheel", VariationC = 10 },
  { Name = "turned", Item = "back", CustomData = "turn[wheel:-1]" },
  { Name = "turned", Item = "on", CustomData = "turn[wheel]" },
  { Name = "turned", Item = "stray", CustomData = "turn[]" },
  { Name = "turned", Item = "absent", CustomData = "Turn[wheel]" },
}
)";

// InitialVariation counts from 1: [1] starts the switches solved at 0, [2] starts them at 1 with
// room to step either way, and [4] starts them at 3, one forward click from home. [9] lies beyond
// the four variations on purpose.
constexpr const char* kCombiRows = R"(
Minigames = {
  { Name = "plain", Type = "combi", ItemList = "four" },
  { Name = "odd", Type = "combi", ItemList = "odd" },
  { Name = "none", Type = "combi", ItemList = "none" },
  { Name = "lost", Type = "combi", ItemList = "missing" },
  { Name = "start1", Type = "combi", ItemList = "four", Parameters = "InitialVariation[1]" },
  { Name = "start9", Type = "combi", ItemList = "four", Parameters = "InitialVariation[9]" },
  { Name = "locked", Type = "combi", ItemList = "four", Parameters = "LockCorrect,InitialVariation[4]" },
  { Name = "alternate", Type = "combi", ItemList = "four", Parameters = "AlternateDirection,InitialVariation[2]" },
  { Name = "both", Type = "combi", ItemList = "four",
    Parameters = "AlternateDirection,ReverseDirection,InitialVariation[2]" },
  { Name = "alt", Type = "combi", ItemList = "four", Parameters = "AltClick,InitialVariation[2]" },
  { Name = "cont", Type = "combi", ItemList = "four", Parameters = "InitialVariation[4]", ClickContinue = 1 },
  { Name = "dial", Type = "combi", ItemList = "dial", CustomData = "locks/wheel.lua",
    Parameters = "IsCombinationLock,InitialVariation[1]" },
  { Name = "dial8", Type = "combi", ItemList = "dial", CustomData = "locks/wheel8.lua",
    Parameters = "IsCombinationLock" },
  { Name = "turned", Type = "combi", ItemList = "turned", CustomData = "locks/wheel.lua",
    Parameters = "IsCombinationLock,InitialVariation[1]" },
  { Name = "nodialfile", Type = "combi", ItemList = "dial", Parameters = "IsCombinationLock" },
  { Name = "baddialfile", Type = "combi", ItemList = "dial", CustomData = "locks/none.lua",
    Parameters = "IsCombinationLock" },
}
)";

class CombiTest : public lockkit::LockTest {
protected:
    // Adds the items of the list "four". Tests call it before Make, since a switch whose item is
    // not in the room is reported and left out.
    void FourSwitches()
    {
        for (const char* name : {"a_001", "b_001", "c_001", "d_001"})
            Item(name);
    }
    // Hides the base class's Make to fill in this file's tables. A test that needs a row of its
    // own calls LockTest::Make directly.
    std::unique_ptr<HOMMinigameCombi> Make(const std::string& row, bool open = true)
    {
        return LockTest::Make(kCombiLists, kCombiRows, row, open);
    }
};

TEST_F(CombiTest, EntriesBecomeSwitchesWithTheirItemsAndImages)
{
    Item("single_001");
    Item("lamp");
    Item("vase");
    Item("a_001");
    // Of the image names listed in CustomData, only this one can be loaded. The other lamp image
    // and both vase images are reported and dropped.
    sprites.known = {"lamp_red"};
    auto lock = Make("odd");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(log.Contains("Item single does not have enough variations for combination minigame!!!"));
    EXPECT_TRUE(log.Contains("Warning: Could not find switch ghost_001 in room!!!"));
    EXPECT_TRUE(log.Contains("Warning: could not load and use sprite image lamp_gone !!"));
    EXPECT_TRUE(log.Contains("Warning: could not load and use sprite image vase_gone !!"));
    EXPECT_TRUE(log.Contains("Warning: could not load and use sprite image vase_lost !!"));
    // Of the five entries only lamp and a remain: single has too few variations, and ghost has no
    // item in the room.
    ASSERT_EQ(lock->switches.size(), 2u) << "the vase has no image left and is no switch";
    const hom::CombiSwitchInfo& lamp = *Switch(*lock, 0);
    EXPECT_EQ(lamp.item, Find("lamp"));
    EXPECT_EQ(lamp.count, 2) << "the room's own image and the one good image";
    EXPECT_EQ(lamp.images, (std::vector<std::string>{"lamp", "lamp_red"}));
    // The entry sets no start, so it is drawn among the wrong variations. With two variations that
    // leaves just 1, which makes the result certain.
    EXPECT_EQ(lamp.current, 1) << "the only wrong variation";
    EXPECT_EQ(Find("lamp")->image, "lamp_red");
    const hom::CombiSwitchInfo& a = *Switch(*lock, 1);
    EXPECT_EQ(a.item, Find("a_001"));
    EXPECT_EQ(a.current, 1) << "the entry's InitialVariation 2";
    EXPECT_EQ(Find("a_001")->image, "a_002") << "variation 1 shows the name's second image";
    EXPECT_EQ(Click(*lock, Find("lamp")), 1);
    // The click steps from 1 to 2, which wraps to 0 among two variations.
    EXPECT_EQ(Find("lamp")->image, "lamp") << "variation 0 is the item as the room showed it";
}

TEST_F(CombiTest, ALockWithoutSwitchesIsReportedAndSolvedAtOnce)
{
    Item("single_001");
    // The two rows reach an empty lock by different ways: "none" has a list whose one entry is
    // turned down, and "lost" names a list that does not exist. Make returns a lock in both cases,
    // not null.
    for (const char* row : {"none", "lost"}) {
        // Clearing in each pass means that the messages checked after the loop come from "lost"
        // alone, which is why "none" is built once more below.
        log.Clear();
        auto lock = Make(row);
        ASSERT_TRUE(lock) << row;
        EXPECT_TRUE(lock->switches.empty()) << row;
        EXPECT_TRUE(lock->IsRoundComplete()) << row;
    }
    EXPECT_TRUE(log.Contains("Warning! Could not find itemlist missing for minigame lost !!!"));
    EXPECT_TRUE(log.Contains("Warning: No valid list missing for minigame lost !!!"));
    Make("none");
    EXPECT_TRUE(log.Contains("Warning: No switches found for minigame none !!!"));
}

TEST_F(CombiTest, StartVariationsComeFromTheSettingOrAtRandomNeverCorrect)
{
    FourSwitches();
    auto start1 = Make("start1");
    EXPECT_EQ(Variations(*start1), (std::vector<int32_t>{0, 0, 0, 0}));
    // A start that is set explicitly may leave the lock solved; only random starts keep away from
    // variation 0.
    EXPECT_TRUE(start1->AllSwitchesCorrect());
    // A start of 9 is neither cut down to 4 nor wrapped, but treated like no setting at all: each
    // switch draws 1, 2 or 3.
    for (const char* row : {"start9", "plain"}) {
        auto lock = Make(row);
        for (const auto& info : lock->switches) {
            EXPECT_GE(info->current, 1) << row << ": beyond the count, or no setting: a random wrong one";
            EXPECT_LT(info->current, 4) << row;
        }
        EXPECT_TRUE(lock->NoSwitchCorrect()) << row;
    }
}

TEST_F(CombiTest, ClicksStepSwitchesByTheirDirectionAndRaiseTheirEvents)
{
    FourSwitches();
    struct Case {
        const char* row;
        bool reverse;
        std::vector<int32_t> after; // each switch clicked once from variation 1
    };
    // From variation 1 a step forwards gives 2 and a step backwards gives 0. AlternateDirection
    // turns the switches at odd positions back, which gives 2,0,2,0, and adding ReverseDirection
    // swaps the two groups. With AltClick the direction depends on which click path is used.
    const Case cases[] = {
        {"alternate", false, {2, 0, 2, 0}},
        {"both", false, {0, 2, 0, 2}},
        {"alt", false, {2, 2, 2, 2}},
        {"alt", true, {0, 0, 0, 0}},
        {"plain", true, {1, 1, 1, 1}}, // the release path does nothing without AltClick
    };
    for (const Case& c : cases) {
        auto lock = Make(c.row);
        // This row starts at random, so the switches are set to 1 by hand to make the expected
        // values the same as for the other rows.
        if (std::string(c.row) == "plain")
            for (const auto& info : lock->switches)
                info->current = 1;
        TakeEvents();
        for (const char* name : {"a_001", "b_001", "c_001", "d_001"})
            EXPECT_EQ(Click(*lock, Find(name), c.reverse), std::string(c.row) == "plain" ? 0 : 1) << c.row;
        EXPECT_EQ(Variations(*lock), c.after) << c.row << (c.reverse ? " released" : "");
        std::vector<std::string> expected;
        // Each accepted click raises one event, judged by the variation it ends on: 0 is
        // "correct", anything else "wrong". For "plain" the expected list stays empty, so a
        // refused click must raise nothing.
        if (std::string(c.row) != "plain")
            for (size_t i = 0; i < 4; ++i)
                expected.push_back((c.after[i] == 0 ? "correct " : "wrong ") + lock->switches[i]->item->name);
        EXPECT_EQ(TakeEvents(), expected) << c.row;
    }
}

// Before the lock steps a switch, the row's rules may refuse the click or
// take it, and locked item input or a click on no item steps nothing.
TEST_F(CombiTest, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    FourSwitches();
    // The checks come from a table shared with the tests of other minigames. The trace names the
    // entry at work, since a failure inside the loop would otherwise not tell which one it was.
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        auto lock = LockTest::Make(kCombiLists,
                                   "Minigames = { { Name = 'ruled', Type = 'combi', ItemList = 'four', "
                                   "Parameters = 'InitialVariation[1]'" +
                                       c.RulesColumn() + " } }",
                                   "ruled");
        ASSERT_NE(lock, nullptr);
        // A fresh lock is built for each check and starts at 0, so one step leads to 1. With four
        // variations a single step always shows as a change.
        const int32_t before = Switch(*lock, 0)->current;
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*lock, c.onItem ? Find("a_001") : nullptr); }), c.answer);
        // Looks at the switch itself besides the return value, because a click may be answered
        // without stepping anything.
        EXPECT_EQ(Switch(*lock, 0)->current != before, c.Played());
    }
}

TEST_F(CombiTest, ALockedCorrectSwitchIgnoresClicks)
{
    FourSwitches();
    auto lock = Make("locked");
    ASSERT_EQ(Click(*lock, Find("a_001")), 1);
    // The start is 3, and one step forwards gives 4, which wraps to 0.
    ASSERT_EQ(Switch(*lock, 0)->current, 0);
    EXPECT_EQ(Click(*lock, Find("a_001")), 0);
    EXPECT_EQ(Switch(*lock, 0)->current, 0);
    // A flag no lock sets asks for the switch's state.
    constexpr int32_t kAsked = hom::HOMMinigameBase::kItemSelected;
    int32_t flags = kAsked;
    ASSERT_TRUE(lock->GetItemState(Find("a_001"), flags));
    EXPECT_EQ(flags, kAsked | hom::HOMMinigameBase::kItemDone) << "found, and no longer clickable";
    // The call adds its flags to those passed in, so the variable is set anew before each
    // question; otherwise bits of the last answer would remain.
    flags = kAsked;
    lock->GetItemState(Find("b_001"), flags);
    // The second switch is still at 3, so it is clickable and not done.
    EXPECT_EQ(flags, kAsked | hom::HOMMinigameBase::kItemClickable);
    // Without the lock setting a correct switch can be turned away again, so it is done and
    // clickable at the same time.
    lock->lockCorrect = false;
    flags = kAsked;
    lock->GetItemState(Find("a_001"), flags);
    EXPECT_EQ(flags, kAsked | hom::HOMMinigameBase::kItemDone | hom::HOMMinigameBase::kItemClickable);
    EXPECT_FALSE(lock->GetItemState(Find("c"), flags)) << "not a switch";
    EXPECT_EQ(ui.listDone, (std::vector<bool>{true, false, false, false})) << "the list marks the correct switch";
}

TEST_F(CombiTest, AHintQueuesTheClicksThatBringTheSwitchHome)
{
    FourSwitches();
    for (const char* row : {"plain", "alternate"}) {
        auto lock = Make(row);
        for (const auto& info : lock->switches)
            info->current = info.get() == Switch(*lock, 1) ? 3 : 0;
        // The room keeps the hinted items of the row before, which would upset the comparison
        // below.
        hintRoom.hinted.clear();
        ASSERT_EQ(lock->ShowHint(0), 2) << row;
        ASSERT_EQ(lock->automators.size(), 1u);
        // The type of the queued automator is checked so that its list of clicks can be counted
        // before any of them is played.
        const auto* clicks = dynamic_cast<hom::HOMMinigameAutomateClicks*>(lock->automators.front());
        ASSERT_NE(clicks, nullptr);
        // Forwards 0 + 4 - 3; the odd switch of an alternating lock goes back 3 - 0.
        EXPECT_EQ(clicks->items.size(), std::string(row) == "plain" ? 1u : 3u) << row;
        EXPECT_EQ(hintRoom.hinted, std::vector<hom::HOMItem*>{Find("b_001")}) << row;
        // Ticks play the queued clicks. The plain lock goes from 3 to 0 in one, the alternating
        // one by 2 and 1 in three.
        EXPECT_TRUE(TickUntil(*lock, [&] { return Switch(*lock, 1)->current == 0; })) << row;
        EXPECT_EQ(lock->ShowHint(0), 0) << row << ": nothing is wrong";
    }
}

TEST_F(CombiTest, ResetRestoresTheFirstShuffleAndSolvingWaitsForTheLastSwitch)
{
    FourSwitches();
    auto lock = Make("plain");
    // The start is random, so it is noted here instead of being compared with fixed numbers.
    const std::vector<int32_t> first = Variations(*lock);
    Click(*lock, Find("a_001"));
    Click(*lock, Find("c_001"));
    Click(*lock, Find("c_001"));
    // One step on a and two on c can never return to the same variation among four, so the values
    // differ whatever the shuffle drew.
    ASSERT_NE(Variations(*lock), first);
    lock->Reset(nullptr);
    EXPECT_EQ(Variations(*lock), first);
    // The image number is one above the variation: a start of 2 shows b_003.
    EXPECT_EQ(Find("b_001")->image, "b_00" + std::to_string(first[1] + 1));
}

TEST_F(CombiTest, TheLockIsSolvedWhenEverySwitchIsCorrect)
{
    FourSwitches();
    auto lock = Make("cont");
    for (const char* name : {"a_001", "b_001", "c_001"}) {
        // Each switch starts at 3, so one click brings it home and the lock stays unsolved until
        // the fourth.
        EXPECT_EQ(Click(*lock, Find(name)), 1);
        EXPECT_FALSE(lock->IsRoundComplete());
    }
    EXPECT_TRUE(hintRoom.messages.empty()) << "no CLICK_TO_CONTINUE before the lock is solved";
    EXPECT_EQ(Click(*lock, Find("d_001")), 1);
    // The result is left aside here. The call itself notices the solved lock, sets done and puts
    // up the message, none of which the last click does alone.
    lock->IsRoundComplete();
    EXPECT_TRUE(lock->done);
    EXPECT_EQ(hintRoom.messages, std::vector<std::string>{"CLICK_TO_CONTINUE"});
    EXPECT_FALSE(lock->IsRoundComplete()) << "the end effect runs";
    // Ends the closing effect by hand, after which the same question is answered with true. Solved
    // and complete are thus two stages, and a caller has to keep asking.
    lock->FinishEndEffect(true);
    EXPECT_TRUE(lock->IsRoundComplete());
    EXPECT_EQ(Click(*lock, Find("a_001")), 0) << "a solved lock takes no clicks";

    auto skipped = Make("plain");
    skipped->OnComplete();
    // No tick is needed: this lock sets its switches and their images within OnComplete.
    EXPECT_TRUE(skipped->AllSwitchesCorrect());
    EXPECT_EQ(Find("c_001")->image, "c_001");
}

// --- Dial mode ------------------------------------------------------------------------------

constexpr const char* kWheel = "Combinations = { { Name = 'wheel_001', Positions = 10, Combination = { 3, 7 } } }";
// BaseItem and a number from 1 name the items that show the sequence, here digit1 and digit2. An
// entered place shows BaseImage with its number, such as n3, and a place still to come shows
// EmptyImage. ShowCurrent lets the next place follow the dial once the first number is in.
constexpr const char* kDisplay = R"(CombiLockDisplay = {
  { Name = "wheel_001", BaseItem = "digit", BaseImage = "n", EmptyImage = "blank", ShowCurrent = 1 },
})";

// The sequence 3, 7 is entered by turning forwards to 3, then backwards to 7. A number before the
// last counts only when the direction changes on it, while the last one counts as soon as the dial
// reaches it.
TEST_F(CombiTest, TheDialIsTurnedThroughItsSequence)
{
    // The dial file and the display rows must both be in place before Make builds the lock.
    files.Put("locks/wheel.lua", kWheel);
    homkit::ReadRows<hom::CombiLockDisplayData>(kDisplay);
    Item("wheel_001");
    Item("digit1");
    Item("digit2");
    auto lock = Make("dial");
    ASSERT_TRUE(lock && lock->combinationSet);
    // Each dial belongs to a switch through the shared name wheel_001. Switch and dial move
    // together, but progress is kept by the dial.
    num::Combination* dial = lock->FindDial(Switch(*lock, 0));
    ASSERT_NE(dial, nullptr);
    EXPECT_TRUE(lock->altClick) << "the release path turns dials back";
    EXPECT_EQ(dial->GetPosition(), 0);
    EXPECT_EQ(Find("digit1")->image, "n0");
    EXPECT_EQ(Find("digit2")->image, "blank");
    EXPECT_FALSE(lock->AllSwitchesCorrect()) << "variation 0, but the dial is not entered";

    struct Step {
        bool reverse;
        int32_t clicks;
        std::vector<std::string> events;
    };
    // Three forward clicks reach 3 with no dial event; the reversal enters
    // it; every click but the completing one is also a wrong switch.
    const Step entering[] = {
        {false, 2, {"wrong wheel_001", "wrong wheel_001"}},
        {false, 1, {"wrong wheel_001"}},
        {true, 1, {"correct wheel_001", "wrong wheel_001"}},
    };
    for (const Step& step : entering) {
        for (int32_t n = 0; n < step.clicks; ++n)
            EXPECT_EQ(Click(*lock, Find("wheel_001"), step.reverse), 1);
        EXPECT_EQ(TakeEvents(), step.events);
    }
    EXPECT_EQ(dial->GetProgress(), 1);
    EXPECT_EQ(Find("digit1")->image, "n3");
    EXPECT_EQ(Find("digit2")->image, "n2") << "the dial's present position";

    // This turns forwards from 2 to 3. The direction changed before 7 was reached, so both the
    // dial and the switch report "wrong" and the entered 3 is lost.
    Click(*lock, Find("wheel_001"));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"wrong wheel_001", "wrong wheel_001"}))
        << "forwards before 7: the dial restarts";
    EXPECT_EQ(dial->GetProgress(), 0);

    // Again: on to 3 from 3, back to enter it, back on to 7.
    Click(*lock, Find("wheel_001"), true); // 2
    Click(*lock, Find("wheel_001"));       // 3
    Click(*lock, Find("wheel_001"), true); // entered, 2
    TakeEvents();
    // Five steps back from 2 go by 1, 0, 9 and 8 to 7, wrapping below 0 among ten positions.
    for (int n = 0; n < 5; ++n)
        Click(*lock, Find("wheel_001"), true);
    const std::vector<std::string> last = TakeEvents();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), "correct wheel_001");
    EXPECT_EQ(last[last.size() - 2], "correct wheel_001") << "the dial's event and the switch's";
    EXPECT_TRUE(dial->IsSolved());
    // The switch ends on 7, not on 0, yet the lock counts as solved. The rule that variation 0 is
    // correct does not hold for a switch with a dial.
    EXPECT_EQ(Switch(*lock, 0)->current, 7);
    EXPECT_TRUE(lock->AllSwitchesCorrect()) << "a dial switch is judged by its dial";
    EXPECT_EQ(lock->ShowHint(0), 0) << "a dial's hint is the row's hint action";
}

TEST_F(CombiTest, TurnControlsWorkTheDialWithTheLeftButtonAlone)
{
    files.Put("locks/wheel.lua", kWheel);
    for (const char* name : {"wheel_001", "back", "on", "stray"})
        Item(name);
    auto lock = Make("turned");
    ASSERT_TRUE(lock && lock->combinationSet);
    ASSERT_EQ(lock->switches.size(), 1u) << "controls are no switches";
    // These are back, with an amount of -1, and on, which gives none and so turns by 1. The other
    // two are reported and left out.
    EXPECT_EQ(lock->turnControls.size(), 2u);
    EXPECT_TRUE(log.Contains("Turn control stray of minigame turned names no switch: turn[]"));
    EXPECT_TRUE(log.Contains("Turn control absent of minigame turned is not in the room: Turn[wheel]"));
    num::Combination* dial = lock->FindDial(Switch(*lock, 0));
    ASSERT_NE(dial, nullptr);

    // On to 3, back to enter it, back on to 7: primary clicks only.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(Click(*lock, Find("on")), 1);
    EXPECT_EQ(dial->GetPosition(), 3);
    // Going back from 3 to 2 changes the direction, just as a release click on the wheel itself
    // does.
    EXPECT_EQ(Click(*lock, Find("back")), 1);
    EXPECT_EQ(dial->GetProgress(), 1) << "the reversal entered 3";
    TakeEvents();
    // From 2 the dial goes back over 0 to 7, the last number of the sequence.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Click(*lock, Find("back")), 1);
    EXPECT_TRUE(dial->IsSolved());
    EXPECT_EQ(TakeEvents().back(), "correct wheel_001") << "the events are the switch's";
    EXPECT_TRUE(lock->AllSwitchesCorrect());

    // Another button on a control takes the other way, as on the dial.
    auto again = Make("turned");
    ASSERT_TRUE(again);
    Click(*again, Find("back"), true);
    // The other button swaps the sign of the control, so -1 becomes 1 and the wheel goes from 0 to
    // 1.
    EXPECT_EQ(Switch(*again, 0)->current, 1);
    EXPECT_EQ(Click(*again, Find("stray")), 0) << "a control without a switch is no control";
}

TEST_F(CombiTest, DialFileProblemsAreReported)
{
    Item("wheel_001");
    // The returned lock is dropped at once, as only the messages logged while building matter
    // here.
    Make("nodialfile");
    EXPECT_TRUE(log.Contains("Warning!! Minigame nodialfile requires CustomData in order to use combination lock "
                             "properly!!"));
    Make("baddialfile");
    EXPECT_TRUE(log.Contains("Warning!! Minigame baddialfile unable to load combination locks/none.lua !!"));

    // This file disagrees with its row in two ways: it holds two dials for one switch, and eight
    // positions for a wheel with ten variations. Both are reported, and neither stops the lock
    // from being built.
    files.Put("locks/wheel8.lua",
              "Combinations = { { Name = 'wheel_001', Positions = 8, Combination = { 3 } },"
              " { Name = 'other', Positions = 4, Combination = { 1 } } }");
    auto lock = Make("dial8");
    EXPECT_TRUE(log.Contains("Warning!! Number of switches and combination locks for minigame dial8 do not match!!"));
    EXPECT_TRUE(log.Contains("Warning!! Number of positions for combination index 0 does not math data wheel that "
                             "has 10 variations!!"));
    // The switch's count wins over the file, so dial and switch go on wrapping at the same place.
    EXPECT_EQ(lock->FindDial(Switch(*lock, 0))->GetPositions(), 10);
}

} // namespace

namespace {

// A solved lock closes while the minigame it led on to opens over it; when
// that one goes, the closed lock's interface must not come back.
TEST_F(CombiTest, AClosedLockKeepsItsInterfaceAwayWhenTheMinigameAboveItGoes)
{
    FourSwitches();
    hom::HOMMinigameUIStack& stack = hom::HOMMinigameUIStack::Get();
    // The open case is the counterpart: it shows that the interface does come back normally, so
    // its absence in the second pass is due to Close.
    for (const bool closeFirst : {false, true}) {
        auto lock = Make("plain");
        ASSERT_TRUE(stack.IsCurrent(&ui));
        if (closeFirst)
            lock->Close();
        const hom::MinigameInfo* row = minikit::Row("start1");
        std::unique_ptr<hom::HOMMinigameBase> above(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, &hintRoom, nullptr));
        // The upper minigame was created without an interface, so having none is made current by
        // hand, as if it now covered the lock's.
        stack.SetCurrent(nullptr, false);
        // Destroying the upper minigame is the moment at which the stack decides whether the lower
        // interface returns.
        above.reset();
        EXPECT_EQ(stack.IsCurrent(&ui), !closeFirst) << (closeFirst ? "closed" : "open");
    }
}

} // namespace
