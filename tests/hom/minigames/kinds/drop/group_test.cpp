// The group colour dropper: group definitions from the row, targets that
// count together, the bounded deal, the reports of GlobalRefresh and
// RefreshGroupOnly with the item animation's group hook, and group hints.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "tests/hom/minigames/kinds/drop/drop_kit.h"

namespace {

using dropkit::Record;
using Group = hom::HOMMinigameColorDropperGroup;

// The recording animation that also writes down the group states it hears.
class GroupAnim : public minikit::RecordingItemAnim {
public:
    using RecordingItemAnim::RecordingItemAnim;
    // Each call becomes one line such as "group pair 0", which Heard("group") can pick out by its
    // first word; the fourth argument is left out of the line.
    bool OnGroupChanged(const std::string& kind, const std::string& name, int32_t state, int32_t) override
    {
        notes.push_back(kind + " " + name + " " + std::to_string(state));
        return false;
    }
};

hom::HOMMinigameItemAnim* MakeGroupAnim(hom::HOMMinigameBase* minigame) { return new GroupAnim(minigame); }

class ColorDropperGroup : public dropkit::DropTest {
protected:
    // Runs anew for each test. The name must be registered and put in itemAnim before a game is
    // opened, because Open writes itemAnim into the row from which the factory makes the game.
    ColorDropperGroup()
    {
        hom::HOMMinigameItemAnimFactory::Instance().Register("test_groups", &MakeGroupAnim, true);
        itemAnim = "test_groups";
    }
    // The parameters are glued straight onto "PropertyAsImage", so a non-empty value must begin
    // with a comma. The definitions stand between single quotes in the row and so can't contain
    // one.
    std::unique_ptr<Group> OpenGroups(const std::string& definitions, const std::string& parameters = "")
    {
        return Open<Group>("colordropgroup", "grouped", "ColorOnly,PropertyAsImage" + parameters,
                           ", CustomData = '" + definitions + "'");
    }
    // The first click picks up the pot, the second drops it on the board. The click results are
    // not checked here; the tests look at the records afterwards.
    void Drop(Group& game, const char* pot, const char* board)
    {
        Click(game, Item(pot));
        Click(game, Item(board));
    }
};

TEST_F(ColorDropperGroup, GroupDefinitionsKeepTheirValidEntriesOnly)
{
    // Split at the plus signs, only "pair" and "single" survive: "empty" loses its sole entry to
    // the zero count, and a part without a name, without brackets or without any text makes no
    // group.
    auto game = OpenGroups("pair[red:2,blue:0,green,a:b:c,:3,pink:x]+ empty[x:0] +[y:1]+nobody++pair[red:9]+"
                           "single[blue:1]");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->groups.Count(), 2u);
    // The lookup ignores case: the row spells the name "pair".
    const Group::DROP_GROUPSET* pair = game->groups.Find("PAIR");
    ASSERT_NE(pair, nullptr);
    // The raw text is kept whole, refused entries included; only the parsed entries are filtered.
    EXPECT_EQ(pair->definition, "red:2,blue:0,green,a:b:c,:3,pink:x");
    ASSERT_EQ(pair->entries.size(), 1u) << "the second group of the name is dropped";
    EXPECT_EQ(pair->entries[0].value, "red");
    EXPECT_EQ(pair->entries[0].required, 2);
    for (const char* line : {"Group 'pair' property 'blue' is invalid!!", "Group 'pair' property '' is invalid!!",
                             "Group 'pair' property 'pink' is invalid!!", "Group 'empty' property 'x' is invalid!!",
                             "Group 'empty' is empty!!"})
        EXPECT_TRUE(log.Contains(line, util::MSG_BADDATA)) << line;
    EXPECT_EQ(log.Count("Group 'pair' property '' is invalid!!"), 3) << "green, a:b:c and :3\n" << log.All();
    // Must come before the second game is opened, which logs this very message into the same log.
    EXPECT_FALSE(log.Contains("No groups were found"));

    game.reset(); // its row goes with the next rows read
    auto none = OpenGroups("");
    EXPECT_EQ(none->groups.Count(), 0u);
    EXPECT_TRUE(log.Contains("No groups were found for minigame 'paint' !!", util::MSG_BADDATA));
}

TEST_F(ColorDropperGroup, TwoTargetsThatNeedTwoRedsAreCorrectOnlyTogether)
{
    auto game = OpenGroups("pair[red:2]+single[blue:1]");
    ASSERT_NE(game, nullptr);
    // Two pots and four boards.
    ASSERT_EQ(game->records.size(), 6u);
    EXPECT_FALSE(game->lockCorrect);
    // The opening deal isn't known to the test, so both boards are first set to blue; the pair
    // then starts with no red at all.
    Drop(*game, "pot_blue", "board_1");
    Drop(*game, "pot_blue", "board_2");
    Record* first = Of(*game, "board_1");
    Record* second = Of(*game, "board_2");
    Drop(*game, "pot_red", "board_1");
    EXPECT_FALSE(first->correct);
    EXPECT_FALSE(second->correct);
    Drop(*game, "pot_red", "board_2");
    EXPECT_TRUE(first->correct);
    EXPECT_TRUE(second->correct);
    // board_3 keeps whatever the deal gave it. If that is blue, "single" is complete as well and
    // the count is 2, otherwise 1.
    EXPECT_EQ(game->completeGroups, 1 + (Of(*game, "board_3")->current == "blue" ? 1 : 0));
    // This works only because correct targets aren't locked. One red of two is left, so board_2
    // loses its mark although it still shows red.
    Drop(*game, "pot_blue", "board_1");
    EXPECT_FALSE(first->correct);
    EXPECT_FALSE(second->correct) << "both wrong at the next recount";
    // A target without a group is judged by its own goal.
    Drop(*game, "pot_blue", "board_4");
    EXPECT_TRUE(Of(*game, "board_4")->correct);
}

TEST_F(ColorDropperGroup, ADealThatCompletesAGroupIsTriedAtMostFiveTimes)
{
    // board_3's group wants red while its own goal is blue: every deal
    // gives it red, so every deal completes the group.
    auto game = OpenGroups("pair[red:2]+single[red:1]");
    ASSERT_NE(game, nullptr);
    // Each deal shows all four boards once, so five deals leave 20 "show" notes.
    EXPECT_EQ(Notes(*game, "show").size(), 4u * Group::kMaxDeals);
    EXPECT_GE(game->completeGroups, 1) << "the game may open with a complete group";
    EXPECT_FALSE(game->recounting);
}

TEST_F(ColorDropperGroup, GlobalRefreshReportsEveryGroupedTargetAndRefreshGroupOnlyTheDroppedOne)
{
    struct Case {
        const char* parameters;
        minikit::Journal reports;
    };
    const Case cases[] = {
        {"", {"wrong board_1"}},
        {",GlobalRefresh", {"wrong board_1", "wrong board_2", "correct board_3"}},
        {",RefreshGroupOnly", {"wrong board_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        auto game = OpenGroups("pair[red:2]+single[blue:1]", c.parameters);
        ASSERT_NE(game, nullptr);
        // Fills "single" whatever was dealt, which fixes its expected state at 1.
        Drop(*game, "pot_blue", "board_3");
        auto* anim = minikit::RecordingItemAnim::Of(*game);
        // Drops the notes of the opening and of the first drop, so that only the next drop is
        // measured.
        anim->notes.clear();
        Drop(*game, "pot_blue", "board_1");
        minikit::Journal reports;
        // Keeps the verdicts in the order they were given. board_4 has no group and is expected in
        // none of the cases.
        for (const std::string& note : anim->notes)
            if (note.rfind("wrong ", 0) == 0 || note.rfind("correct ", 0) == 0)
                reports.push_back(note);
        EXPECT_EQ(reports, c.reports);
        // Both refresh parameters contain "Refresh"; without either, the group hook must stay
        // silent.
        const bool hook = std::string(c.parameters).find("Refresh") != std::string::npos;
        minikit::Journal states = anim->Heard("group");
        // Sorted, so the order in which groups are reported doesn't matter.
        std::sort(states.begin(), states.end());
        EXPECT_EQ(states, hook ? (minikit::Journal{"group pair 0", "group single 1"}) : minikit::Journal{});
    }
}

TEST_F(ColorDropperGroup, AGroupHintNamesAPotAndATargetOfAGroupStillShort)
{
    auto game = OpenGroups("pair[red:2]+single[blue:1]");
    ASSERT_NE(game, nullptr);
    Drop(*game, "pot_blue", "board_3");
    // Clears any selection left by the drop, so the check below sees only what the hint does.
    game->SelectSource(nullptr);
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->selected, nullptr) << "the group hint only points";
    EXPECT_TRUE(game->automators.empty());
    // Every group full: the drop base's hint, which plays the drop.
    Drop(*game, "pot_red", "board_1");
    Drop(*game, "pot_red", "board_2");
    // Gives the ungrouped board a wrong colour, leaving one target to hint at while both groups
    // stay complete.
    Drop(*game, "pot_red", "board_4");
    game->SelectSource(nullptr);
    ASSERT_EQ(game->completeGroups, 2);
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->selected, Of(*game, "pot_blue")) << "board_4 wants blue";
    EXPECT_EQ(game->automators.size(), 1u);
}

} // namespace
