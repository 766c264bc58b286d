// Setting up a hidden-object scene from its rows: the rows of one "unique"
// value give one row a round, fixed items over ItemC are all listed with a
// warning, a room item named twice is listed once, drawn items of one group
// make one group entry, group entries stop at the ItemC budget (and the
// set-up ends when the rows cannot use the budget up), an external group
// needs its GroupC, a saved scene comes back with its found items hidden,
// and a difficulty override above 3 counts as 2.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/support/log_capture.h"

namespace {

using hokit::HOSceneTest;

using SetupTest = HOSceneTest;

TEST_F(SetupTest, RowsOfOneUniqueValueGiveOneRowPerRound)
{
    std::set<std::string> seen;
    for (int round = 0; round < 30; ++round) {
        auto scene = Make("ho_unique");
        ASSERT_NE(scene, nullptr);
        const std::vector<std::string> entries = Entries(*scene);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_NE(std::find(entries.begin(), entries.end(), "plate"), entries.end()) << "a row without unique";
        EXPECT_NE(std::find(entries.begin(), entries.end(), "vase"), entries.end()) << "alone in its bucket";
        const bool bowl = std::find(entries.begin(), entries.end(), "bowl") != entries.end();
        const bool spoon = std::find(entries.begin(), entries.end(), "spoon") != entries.end();
        EXPECT_NE(bowl, spoon) << "one row of the bucket";
        seen.insert(bowl ? "bowl" : "spoon");
    }
    EXPECT_EQ(seen.size(), 2u) << "either row of the bucket comes up";
}

TEST_F(SetupTest, FixedItemsBeyondItemCAreAllListedWithAWarning)
{
    testkit::LogCapture log;
    auto scene = Make("ho_fixed");
    ASSERT_NE(scene, nullptr);
    std::vector<std::string> entries = Entries(*scene);
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"bowl", "plate", "spoon"})) << "no random item is drawn";
    EXPECT_TRUE(log.Contains("Warning: minigame ho_fixed has more items to find than specified ItemC!",
                             util::MSG_BADDATA));
}

TEST_F(SetupTest, AnItemNamedTwiceIsListedOnce)
{
    testkit::LogCapture log;
    auto scene = Make("ho_dupes");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Entries(*scene), (std::vector<std::string>{"plate"}));
    EXPECT_TRUE(log.Contains("More than one plate found in ho_dupes ItemList! Redundant items will be ignored.",
                             util::MSG_BADDATA));
}

TEST_F(SetupTest, DrawnItemsOfOneGroupMakeOneGroupEntry)
{
    auto scene = Make("ho_grouped");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Entries(*scene), (std::vector<std::string>{"plate", "cups:2"}));
    ASSERT_EQ(scene->groups.size(), 1u);
    EXPECT_EQ(scene->groups[0].roomItems.size(), 2u) << "the two cups drawn are its members";
    EXPECT_EQ(scene->groupsUsed, 1);
}

TEST_F(SetupTest, GroupEntriesStopAtTheBudgetAndEndWhenRowsCannotUseItUp)
{
    // ItemC 3, one single entry: the cups need 2 of their 3, the gems none.
    auto budget = Make("ho_budget");
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(Entries(*budget), (std::vector<std::string>{"plate", "cups:2"}));
    ASSERT_EQ(budget->groups.size(), 1u);
    EXPECT_EQ(budget->groups[0].counters[2], 3) << "available in the room";

    // ItemC 10 and only three visible members over the rows (the first
    // shell counts for its first group only): each row is
    // taken once, a row without items is dropped, and the set-up ends.
    auto shortOf = Make("ho_short");
    ASSERT_NE(shortOf, nullptr);
    EXPECT_EQ(Entries(*shortOf), (std::vector<std::string>{"gems:1", "shells:2"}));
}

TEST_F(SetupTest, AnExternalGroupNeedsItsGroupC)
{
    testkit::LogCapture log;
    auto scene = Make("ho_external");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Entries(*scene), (std::vector<std::string>{"vase", "cups:5"}));
    EXPECT_EQ(scene->items[0].item, nullptr) << "an external entry has no room item";
    EXPECT_EQ(scene->groups[0].counters[2], 5) << "available is at least GroupC";
    EXPECT_TRUE(log.Contains("Warning: Must specify GroupC for external group gems !!!", util::MSG_BADDATA));
}

TEST_F(SetupTest, AMissingListIsReported)
{
    testkit::LogCapture log;
    auto scene = Make("ho_missing");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Entries(*scene).empty());
    EXPECT_TRUE(log.Contains("Warning! Could not find itemlist no_such_list for minigame ho_missing !!!",
                             util::MSG_BADDATA));
}

TEST_F(SetupTest, ASavedSceneComesBackWithItsFoundItemsUnlessItAlwaysResets)
{
    for (const char* row : {"ho_kept", "ho_fresh"}) {
        SCOPED_TRACE(row);
        {
            auto first = Make(row);
            ASSERT_NE(first, nullptr);
            first->Open();
            EXPECT_EQ(Click(*first, Item("bowl")), 1);
            ASSERT_TRUE(first->SaveState(first->data));
            first->Close();
        }
        Item("bowl")->SetVisible(true);
        auto again = Make(row);
        ASSERT_NE(again, nullptr);
        again->Open();
        const bool kept = std::string(row) == "ho_kept";
        int32_t flags = 0;
        ASSERT_TRUE(again->GetItemState(Item("bowl"), flags));
        EXPECT_EQ((flags & hom::HOMMinigameBase::kItemDone) != 0, kept) << "the bowl's found flag";
        EXPECT_EQ(Item("bowl")->IsVisible(), !kept) << "a found item stays hidden";
        flags = 0;
        ASSERT_TRUE(again->GetItemState(Item("plate"), flags));
        EXPECT_EQ(flags, hom::HOMMinigameBase::kItemClickable);
        EXPECT_TRUE(Item("plate")->IsVisible());
        again->Close();
    }
}

class OverriddenScene : public hom::HOMMinigameHO {
public:
    OverriddenScene(hom::HOMRoom* room, int32_t level) : HOMMinigameHO(room), level_(level) {}
    int32_t GetDifficultyOverride() override { return level_; }
    int32_t Level() { return DifficultyLevel(); }

private:
    int32_t level_;
};

TEST_F(SetupTest, ADifficultyOverrideAboveThreeCountsAsTwo)
{
    for (const auto& [given, used] : std::vector<std::pair<int32_t, int32_t>>{{5, 2}, {3, 3}, {1, 1}, {-1, 0}}) {
        OverriddenScene scene(&room, given);
        EXPECT_EQ(scene.Level(), used) << given;
    }
}

TEST_F(SetupTest, TheItemListRowLookUpTakesTheFirstRowThatAcceptsTheName)
{
    auto scene = Make("ho_budget");
    ASSERT_NE(scene, nullptr);
    const hom::ItemListEntry* row = nullptr;
    EXPECT_TRUE(scene->FindListRow("cup_2", &row, true));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->item, "cups");
    const hom::ItemListEntry* untouched = row;
    EXPECT_FALSE(scene->FindListRow("cup_2", &row, false)) << "groups only with the flag";
    EXPECT_EQ(row, untouched);
}

} // namespace
