// Playing a hidden-object scene: what a click answers (found, refused by
// the list, left to the item, wrong), the group labels of the list as the
// finds go on, one click advancing two groups with Multigroup and the list
// refreshed once, which hint wins, and completing a scene that finds what
// is left.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/kinds/ho/ho_hint_info.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"

namespace {

class PlayTest : public hokit::ListSceneTest {};

TEST_F(PlayTest, AClickAnswersByWhatTheItemIsToTheScene)
{
    const struct {
        const char* item;
        bool listedInUI;
        int32_t result;
        const char* heard; // what the interface hears, "" for nothing
    } cases[] = {
        {"plate", true, 1, "correct plate,found plate"},
        {"bowl", false, 3, "wrong bowl"},  // listed by the scene, not by the interface
        {"knife", true, 0, ""},            // not listed, its OnUse acts
        {"vase", true, 0, ""},             // not listed: a wrong click without the item
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto scene = Open("ho_basic");
        ASSERT_NE(scene, nullptr);
        ui.heard.clear();
        ui.unlisted.clear();
        if (!c.listedInUI)
            ui.unlisted[c.item] = 1;
        EXPECT_EQ(Click(*scene, Item(c.item)), c.result);
        std::string heard;
        for (const std::string& line : ui.heard)
            heard += (heard.empty() ? "" : ",") + line;
        EXPECT_EQ(heard, c.heard);
        scene->Close();
    }
}

// Before a scene looks for the item among its entries, the row's rules may
// refuse the click or take it, and locked item input or a click on no item
// finds nothing; the same click otherwise finds the item.
TEST_F(PlayTest, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    minikit::RegisterRules();
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        homkit::ReadRows<hom::MinigameData>(
            "Minigames = { { Name = 'ho_ruled', Type = 'ho_normal', ItemList = 'basic', ItemC = 3" +
            c.RulesColumn() + " } }");
        auto scene = Open("ho_ruled");
        ASSERT_NE(scene, nullptr);
        ui.heard.clear();
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*scene, c.onItem ? Item("plate") : nullptr); }), c.answer);
        EXPECT_EQ(!ui.heard.empty(), c.Played());
        scene->Close();
    }
}

TEST_F(PlayTest, AFoundItemIsCrossedOffAndSwallowedWhileBusy)
{
    auto scene = Open("ho_basic");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(ui.Entry("spoon"), nullptr);
    EXPECT_FALSE(ui.Entry("spoon")->found);
    EXPECT_EQ(Click(*scene, Item("spoon")), 1);
    EXPECT_TRUE(ui.Entry("spoon")->found);
    EXPECT_EQ(Click(*scene, Item("spoon")), 0) << "found already: no longer listed";
    EXPECT_FALSE(scene->AllFound());
    scene->Close();
}

TEST_F(PlayTest, AGroupShowsItsPluralSingularAndZeroLabels)
{
    auto scene = Open("ho_labels");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(ui.Entry("cups"), nullptr);
    EXPECT_EQ(ui.Entry("cups")->remaining, 2);
    EXPECT_EQ(ui.Entry("cups")->text.substr(0, 4), u"cups");
    EXPECT_EQ(Click(*scene, Item("cup_3")), 1);
    EXPECT_EQ(ui.Entry("cups")->text.substr(0, 7), u"one cup");
    EXPECT_EQ(Click(*scene, Item("cup_1")), 1);
    EXPECT_EQ(ui.Entry("cups")->text.substr(0, 7), u"no cups");
    EXPECT_TRUE(ui.Entry("cups")->found);
    EXPECT_TRUE(scene->AllFound());
    scene->Close();
}

TEST_F(PlayTest, WithMultigroupOneClickAdvancesBothGroupsAndRefreshesOnce)
{
    auto scene = Open("ho_multi");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Entries(*scene), (std::vector<std::string>{"shells:2", "gems:1"}));
    const int before = ui.updates;
    EXPECT_EQ(Click(*scene, Item("shell_1")), 1) << "a shell and a gem";
    EXPECT_EQ(ui.updates, before + 1) << "the list is refreshed once";
    EXPECT_EQ(scene->groups[0].counters[0], 1);
    EXPECT_EQ(scene->groups[1].counters[0], 1);
    EXPECT_EQ(ui.Entry("gems")->remaining, 0);
    scene->Close();
}

TEST_F(PlayTest, ASingleHintWinsOverACombinationAndACombinationOverASlave)
{
    auto scene = Make("ho_basic");
    ASSERT_NE(scene, nullptr);
    using Kind = hom::HOHintInfo;
    const std::vector<std::vector<int32_t>> lists = {
        {Kind::kSlave, Kind::kCombination, Kind::kSingle},
        {Kind::kSlave, Kind::kCombination},
        {Kind::kSlave},
    };
    const int32_t winners[] = {Kind::kSingle, Kind::kCombination, Kind::kSlave};
    for (size_t i = 0; i < lists.size(); ++i) {
        hom::HOHintList list;
        for (int32_t kind : lists[i])
            list.push_back({kind, Item("plate"), {}, {}, 0});
        scene->ScoreHints(list);
        const hom::HOHintInfo* picked = scene->PickHint(list);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->kind, winners[i]) << i;
    }
    EXPECT_EQ(scene->PickHint({}), nullptr);
}

TEST_F(PlayTest, AHintPointsAtWhatIsLeft)
{
    auto scene = Open("ho_basic");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Click(*scene, Item("plate")), 1);
    ASSERT_EQ(Click(*scene, Item("bowl")), 1);
    hom::HOHintList list;
    scene->CollectHintTargets(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].item, Item("spoon"));
    EXPECT_EQ(list[0].kind, hom::HOHintInfo::kSingle);
    EXPECT_EQ(scene->ShowHint(0), 2);
    ASSERT_EQ(Click(*scene, Item("spoon")), 1);
    EXPECT_EQ(scene->ShowHint(0), 0) << "nothing left to hint";
    scene->Close();
}

TEST_F(PlayTest, CompletingFindsTheThreeItemsLeft)
{
    auto scene = Open("ho_basic");
    ASSERT_NE(scene, nullptr);
    ui.heard.clear();
    scene->OnComplete();
    // Each is clicked in turn: its correct event, then its found transition.
    ASSERT_EQ(ui.heard.size(), 6u);
    std::vector<std::string> found;
    for (size_t i = 0; i < ui.heard.size(); i += 2) {
        const std::string name = ui.heard[i].substr(ui.heard[i].find(' ') + 1);
        EXPECT_EQ(ui.heard[i], "correct " + name);
        EXPECT_EQ(ui.heard[i + 1], "found " + name);
        found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"bowl", "plate", "spoon"}));
    EXPECT_TRUE(scene->AllFound());
    for (const hom::HOListEntry& entry : ui.list)
        EXPECT_TRUE(entry.found) << entry.name;
    scene->Close();
}

} // namespace
