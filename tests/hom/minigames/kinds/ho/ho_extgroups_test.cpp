// External-group scenes. Every group row of the list becomes a group entry
// needing its GroupC, whatever the room holds now; other rows are logged
// and left out. A group whose visible items left in the room are fewer
// than it still needs shows its list entry in the unavailable colour.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_extgroups.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/support/log_capture.h"

namespace {

using hom::HOMMinigameHOExtGroups;

// The first test only makes the scene, as the groups and their counts are settled by then. The
// second opens it with a list interface, since the colour is read from the entries shown there.
class ExtGroupsTest : public hokit::ListSceneTest {
protected:
    ~ExtGroupsTest() override { hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr); }

    std::unique_ptr<HOMMinigameHOExtGroups> Open()
    {
        auto scene = ListSceneTest::Open<HOMMinigameHOExtGroups>("ext");
        // The colours are worked out by UpdateProgress, so it runs once before a test reads them.
        // A scene that failed to open is handed on as null.
        if (scene)
            scene->UpdateProgress();
        return scene;
    }
    int32_t Colour(const std::string& entry) const
    {
        const hom::HOListEntry* listed = ui.Entry(entry);
        // An entry that is not listed gives 0, which cannot pass for the ordinary colour, -1.
        return listed ? listed->colour : 0;
    }

};

TEST_F(ExtGroupsTest, EveryGroupRowNeedsItsCountAndOtherRowsAreLeftOut)
{
    // Must exist before the scene is made, because the messages checked below are logged during
    // that call.
    testkit::LogCapture log;
    auto scene = Make<HOMMinigameHOExtGroups>("ext");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Entries(*scene), (std::vector<std::string>{"cups:2", "ghosts:1", "gems:1"}));
    ASSERT_EQ(scene->groups.size(), 3u);
    EXPECT_EQ(scene->groups[0].counters[2], 3) << "the three cups of the room";
    EXPECT_EQ(scene->groups[1].counters[2], 1) << "no ghost in the room: its count";
    EXPECT_EQ(scene->groupsUsed, 3);
    EXPECT_EQ(scene->groupRows, 3);
    for (const char* line : {"Warning! Non-group entry plate found in itemlist for ho_extgroups variant!!! Ignoring...",
                             "Warning: group nosuch does not exist in groups data!!!",
                             "Warning: must specify GroupC for group shells !!!"})
        EXPECT_TRUE(log.Contains(line, util::MSG_BADDATA)) << line;
    // The list provides 2 cups, 1 ghost and 1 gem, which makes 4 against the 5 asked for.
    for (const char* line : {"Note: ho_extgroups ignores HideIfUnused for gems and assumes unbound groups.",
                             "Note: Minigame ext wants to find 5 items, but its ItemList provides 4 items"})
        EXPECT_TRUE(log.Contains(line, util::MSG_COMMENT)) << line;
}

TEST_F(ExtGroupsTest, AGroupWithTooFewItemsLeftIsColoured)
{
    auto scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Colour("ghosts"), hom::HOMMinigameHO::kUnavailableColour) << "none in the room";
    EXPECT_EQ(Colour("cups"), -1) << "three left, two needed";
    EXPECT_EQ(Colour("gems"), -1);

    EXPECT_EQ(Click(*scene, Item("cup_1")), 1);
    // The first counter holds the items found, so the cups now need 2 - 1 = 1 more.
    EXPECT_EQ(scene->groups[0].counters[0], 1);
    Item("cup_2")->SetVisible(false);
    // The found cup is hidden too, so that only cup_3 is left and the count compares 1 left with 1
    // needed. Changing visibility does not refresh the list by itself, hence the call after it.
    Item("cup_1")->SetVisible(false);
    scene->UpdateProgress();
    EXPECT_EQ(Colour("cups"), -1) << "one left, one needed";
    Item("cup_3")->SetVisible(false);
    scene->UpdateProgress();
    EXPECT_EQ(Colour("cups"), hom::HOMMinigameHO::kUnavailableColour) << "none left, one needed";
    scene->Close();
}

} // namespace
