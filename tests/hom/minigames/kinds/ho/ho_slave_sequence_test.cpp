// Slave and sequence scenes. A slave scene opened over a master shows only
// the master's objects in its room, a find in it counts in both, and it
// closes once the master has found everything; one whose room holds none of
// them shows its CompletedMessage in the master's room for 4 seconds and
// does not start; under the policy's slave saves it comes back from its own
// record. A sequence scene shows its entries one at a time in
// item-list order, keeps a group shown until its last item, answers
// GetProgress by the entries done, and comes back from its save with the
// shown and waiting entries in their order.
#include <algorithm>

#include <gtest/gtest.h>

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_slave.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_subset.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"

namespace {

// Keeps the messages it is asked to show.
class MessageRoom : public hom::HOMRoom {
public:
    void ShowMessageKey(const std::string& key, float seconds, int32_t, int32_t) override
    {
        messages.push_back(key + " for " + std::to_string(static_cast<int>(seconds)) + " s");
    }
    std::vector<std::string> messages;
};

class SlaveTest : public hokit::HOSceneTest {
protected:
    SlaveTest()
    {
        cellar.name = "cellar";
        hokit::FillRoom(cellar, {"plate", "bowl", "vase", "knife"});
        attic.name = "attic";
        hokit::FillRoom(attic, {"vase", "gem_1"});
    }
    hom::HOMRoom cellar;
    hom::HOMRoom attic;
};

TEST_F(SlaveTest, AFindInTheSlaveCountsInBothAndTheSlaveClosesWhenAllIsFound)
{
    auto master = Make("ho_basic");
    ASSERT_NE(master, nullptr);
    master->Open();
    auto slave = Make<hom::HOMMinigameHOSlave>("slave_open", &cellar);
    ASSERT_NE(slave, nullptr);
    ASSERT_EQ(slave->master, master.get());
    ASSERT_FALSE(slave->initFailed);
    EXPECT_EQ(Entries(*slave), (std::vector<std::string>{"plate", "bowl"})) << "the master's objects in the cellar";
    slave->Open();
    EXPECT_FALSE(Item("vase", &cellar)->IsVisible()) << "hidden: not the master's";
    EXPECT_TRUE(Item("knife", &cellar)->IsVisible()) << "kept: it has an OnUse script";

    EXPECT_EQ(Click(*slave, Item("bowl", &cellar)), 1);
    int32_t flags = 0;
    ASSERT_TRUE(master->GetItemState(Item("bowl"), flags));
    EXPECT_TRUE(flags & hom::HOMMinigameBase::kItemDone) << "found in the master";
    EXPECT_TRUE(slave->items[1].found) << "and in the slave";

    slave->Tick(0.0f);
    EXPECT_FALSE(slave->closing);
    ASSERT_EQ(Click(*slave, Item("plate", &cellar)), 1);
    ASSERT_EQ(Click(*master, Item("spoon")), 1);
    slave->Tick(0.0f);
    EXPECT_TRUE(slave->closing) << "the master has found everything";
    slave->Close();
    master->Close();
}

TEST_F(SlaveTest, ASlaveWithNothingOfItsMasterShowsItsMessageAndDoesNotStart)
{
    MessageRoom hall;
    hall.name = "hall";
    hokit::FillRoom(hall, {"plate", "bowl", "spoon"});
    auto master = Make("ho_basic", &hall);
    ASSERT_NE(master, nullptr);
    auto slave = Make<hom::HOMMinigameHOSlave>("slave_close", &attic);
    ASSERT_NE(slave, nullptr);
    EXPECT_TRUE(slave->initFailed);
    EXPECT_EQ(hall.messages, (std::vector<std::string>{"NOTHING_HERE for 4 s"}));
}

TEST_F(SlaveTest, WithoutAMasterTheSlaveDoesNotStart)
{
    auto slave = Make<hom::HOMMinigameHOSlave>("slave_open", &cellar);
    ASSERT_NE(slave, nullptr);
    EXPECT_EQ(slave->master, nullptr);
    EXPECT_TRUE(slave->initFailed);
}

TEST_F(SlaveTest, UnderThePolicysSlaveSavesASlaveComesBackAsItWasSaved)
{
    for (const bool slaveSaves : {true, false}) {
        SCOPED_TRACE(slaveSaves ? "slave saves" : "no slave saves");
        links.records.clear();
        hom::HOMSysOpt policy;
        policy.saveSlaveHOMinigames = slaveSaves;
        auto master = Make("ho_basic");
        ASSERT_NE(master, nullptr);
        master->Open();
        {
            auto slave = Make<hom::HOMMinigameHOSlave>("slave_open", &cellar);
            ASSERT_NE(slave, nullptr);
            ASSERT_FALSE(slave->items.empty());
            // Crossed off in the slave alone, so that only its own record can bring it back.
            slave->items[0].found = true;
            EXPECT_TRUE(slave->SaveState(slave->data));
            slave->Close();
        }
        auto slave = Make<hom::HOMMinigameHOSlave>("slave_open", &cellar);
        ASSERT_NE(slave, nullptr);
        ASSERT_FALSE(slave->items.empty());
        EXPECT_EQ(slave->items[0].found, slaveSaves);
        slave->Close();
        master->Close();
    }
}

class SequenceTest : public hokit::HOSceneTest {
protected:
    // The shown entry and the waiting ones, in order.
    static std::vector<std::string> Names(const std::vector<hom::HOSubsetEntry>& list)
    {
        std::vector<std::string> out;
        for (const hom::HOSubsetEntry& entry : list)
            out.push_back(entry.item ? entry.item->info->name : entry.group->group->name);
        return out;
    }
};

TEST_F(SequenceTest, EntriesComeOneAtATimeInListOrderAndAGroupStaysUntilItsLastItem)
{
    auto scene = Make<hom::HOMMinigameHOSequence>("seq");
    ASSERT_NE(scene, nullptr);
    scene->Open();
    EXPECT_EQ(Names(scene->subset), (std::vector<std::string>{"spoon"}));
    EXPECT_EQ(Names(scene->candidates), (std::vector<std::string>{"cups", "plate", "bowl"}));

    EXPECT_EQ(Click(*scene, Item("plate")), hom::HOMMinigameBase::kClickSwallowed) << "waiting: not yet findable";
    EXPECT_EQ(Click(*scene, Item("spoon")), 1);
    int32_t done = -1;
    int32_t total = -1;
    EXPECT_FLOAT_EQ(scene->GetProgress(&done, &total), 0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(total, 4);

    EXPECT_EQ(Names(scene->subset), (std::vector<std::string>{"cups"}));
    for (const char* cup : {"cup_1", "cup_3"}) {
        EXPECT_EQ(Click(*scene, Item(cup)), 1);
        EXPECT_EQ(Names(scene->subset), (std::vector<std::string>{"cups"})) << "two of three found";
    }
    EXPECT_EQ(Click(*scene, Item("cup_2")), 1);
    EXPECT_EQ(Names(scene->subset), (std::vector<std::string>{"plate"}));
    scene->Close();
}

// Completing a scene marks each group found with its members' records; a
// member without a record (a room item named in a restored save) adds none,
// so a look-up of another record-less item does not find it among them.
TEST_F(SequenceTest, CompletingAGroupListsOnlyTheRecordsOfItsMembers)
{
    auto scene = Make<hom::HOMMinigameHOSequence>("seq");
    ASSERT_NE(scene, nullptr);
    scene->Open();
    hom::HOMItem* crumb = itemkit::AddTestItem(room, "crumb", 600, 100, 40, 40);
    ASSERT_EQ(crumb->info, nullptr);
    auto cups = std::find_if(scene->groups.begin(), scene->groups.end(),
                             [](const hom::HOMMinigameHO::HO_GROUP& entry) { return entry.group->name == "cups"; });
    ASSERT_NE(cups, scene->groups.end());
    cups->roomItems = {Item("cup_1"), crumb, Item("cup_2")};
    scene->OnComplete();
    EXPECT_EQ(cups->itemInfos, (std::vector<const hom::ItemInfo*>{Item("cup_1")->info, Item("cup_2")->info}));
    EXPECT_EQ(cups->counters[0], cups->counters[1]);
    scene->Close();
}

TEST_F(SequenceTest, AWrongClickPassesTheItem)
{
    auto scene = Make<hom::HOMMinigameHOSequence>("seq");
    ASSERT_NE(scene, nullptr);
    hokit::ListUI ui(&room);
    scene->ui = &ui;
    scene->Open();
    EXPECT_EQ(Click(*scene, Item("vase")), 0);
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"wrong vase"}));
    scene->Close();
    scene->ui = nullptr;
}

TEST_F(SequenceTest, ASavedSequenceComesBackWithItsEntriesInOrder)
{
    {
        auto scene = Make<hom::HOMMinigameHOSequence>("seq");
        ASSERT_NE(scene, nullptr);
        scene->Open();
        ASSERT_EQ(Click(*scene, Item("spoon")), 1);
        for (const char* cup : {"cup_1", "cup_2", "cup_3"})
            ASSERT_EQ(Click(*scene, Item(cup)), 1);
        ASSERT_TRUE(scene->SaveState(scene->data));
        scene->Close();
    }
    auto again = Make<hom::HOMMinigameHOSequence>("seq");
    ASSERT_NE(again, nullptr);
    again->Open();
    EXPECT_EQ(Names(again->subset), (std::vector<std::string>{"plate"}));
    EXPECT_EQ(Names(again->candidates), (std::vector<std::string>{"bowl"}));
    EXPECT_FALSE(Item("spoon")->IsVisible()) << "found before the save";
    EXPECT_EQ(Click(*again, Item("plate")), 1);
    EXPECT_EQ(Names(again->subset), (std::vector<std::string>{"bowl"}));
    again->Close();
}

} // namespace
