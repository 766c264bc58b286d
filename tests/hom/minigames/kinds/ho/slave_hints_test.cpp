// The hints that lead to a slave scene: its activator is hinted while the
// slave's room, as its layout and the saved item states have it, holds an
// object the master still lists; IgnoreItems hints it without looking at
// the objects, and DisableVerify counts an object the save has hidden. The
// rooms the master's room leads to are hinted through the items that lead
// there when the rooms are searched.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/kinds/ho/slave_hints.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/minigames/slave_activator_data.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

class SlaveHintTest : public hokit::HOSceneTest {
protected:
    SlaveHintTest()
    {
        homkit::ReadRows<hom::RoomData>(R"(Room = { { Name = "closet", File = "rooms/closet.lua" },
                                                    { Name = "pantry", File = "rooms/pantry.lua" } })");
        files.Put("rooms/closet.lua",
                  R"(Layers = { { Name = "spoon[pic]", Width = 8, Height = 8, ImageWidth = 8, ImageHeight = 8 } })");
        files.Put("rooms/pantry.lua", R"(Layers = { { Name = "hatch" } })");
        room.info = hom::RoomData::Get().Find("pantry");
        itemkit::AddTestItem(room, "hatch", 600, 100, 40, 40);
    }
    ~SlaveHintTest() override { hom::HOMItemSaveData::Current().RemoveRecord(SpoonKey()); }

    static std::string SpoonKey() { return hom::HOMItemSaveData::MakeSaveKey("closet", "spoon"); }
    // The closet's spoon saved hidden, as a room left with it hidden saves it.
    static void SaveSpoonHidden()
    {
        auto* record = new hom::ItemSave;
        record->name = SpoonKey();
        record->room = "closet";
        record->active = true;
        record->visible = false;
        hom::HOMItemSaveData::Current().AddRecord(record);
    }

    testkit::MemoryScriptSource files;
    testkit::TempDir folder;
    savedkit::PlayerStore store{folder.Path()};
};

TEST_F(SlaveHintTest, TheActivatorIsHintedByWhatTheSlavesRoomStillHolds)
{
    const struct {
        const char* name;
        const char* flags; // the activator row's switches
        bool spoonHidden;  // saved hidden in the closet
        bool spoonFound;   // found by the master
        bool hinted;
    } cases[] = {
        {"an open object in the closet", "", false, false, true},
        {"the only object hidden", "", true, false, false},
        {"hidden, without verification", "DisableVerify = true", true, false, true},
        {"nothing open, items ignored", "IgnoreItems = true", false, true, true},
        {"nothing open", "DisableVerify = true", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        homkit::ReadRows<hom::HOSlaveActivatorData>(
            std::string(R"(SlaveActivators = { { Name = "ho_basic", Item = "knife", Minigame = "slave_closet",)") +
            R"( HintID = "HINT_CLOSET", )" + c.flags + " } }");
        hom::HOMItemSaveData::Current().RemoveRecord(SpoonKey());
        if (c.spoonHidden)
            SaveSpoonHidden();
        auto master = Make("ho_basic");
        ASSERT_NE(master, nullptr);
        master->Open();
        ASSERT_TRUE(Item("knife")->IsVisible());
        if (c.spoonFound) {
            ASSERT_EQ(Click(*master, Item("spoon")), 1);
        }

        std::vector<hom::SlaveHintTarget> targets;
        EXPECT_TRUE(hom::CollectSlaveHintTargets(master.get(), targets, false)) << "the row has an activator";
        ASSERT_EQ(targets.size(), c.hinted ? 1u : 0u);
        if (c.hinted) {
            EXPECT_EQ(targets[0].item, Item("knife"));
            EXPECT_EQ(targets[0].hintId, "HINT_CLOSET");
        }
        master->Close();
    }
}

TEST_F(SlaveHintTest, AMasterWithoutActivatorsHasNoSlaveHints)
{
    homkit::ReadRows<hom::HOSlaveActivatorData>("SlaveActivators = {}");
    auto master = Make("ho_basic");
    ASSERT_NE(master, nullptr);
    std::vector<hom::SlaveHintTarget> targets;
    EXPECT_FALSE(hom::CollectSlaveHintTargets(master.get(), targets, false));
    EXPECT_TRUE(targets.empty());
}

TEST_F(SlaveHintTest, TheRoomsNextDoorAreHintedThroughTheItemsThatLeadThere)
{
    const struct {
        const char* name;
        const char* activators;
        bool searchRooms;
        const char* hintId; // of the one target; null for none
    } cases[] = {
        {"rooms searched", "", true, ""},
        {"rooms not searched", "", false, nullptr},
        {"the hatch already an activator",
         R"({ Name = "ho_basic", Item = "hatch", Minigame = "closet", HintID = "H" })", true, "H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        homkit::ReadRows<hom::HOSlaveActivatorData>(std::string("SlaveActivators = { ") + c.activators + " }");
        auto master = Make("ho_basic");
        ASSERT_NE(master, nullptr);
        master->Open();
        std::vector<hom::SlaveHintTarget> targets;
        EXPECT_EQ(hom::CollectSlaveHintTargets(master.get(), targets, c.searchRooms), c.hintId != nullptr);
        ASSERT_EQ(targets.size(), c.hintId ? 1u : 0u);
        if (c.hintId) {
            EXPECT_EQ(targets[0].item, Item("hatch"));
            EXPECT_EQ(targets[0].minigame, "closet");
            EXPECT_EQ(targets[0].hintId, c.hintId);
        }
        master->Close();
    }
}

} // namespace
