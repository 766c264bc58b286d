// Inventory-driven scenes: an object that turns into an inventory item
// taking part in a combination reopens that item's entry when it is found,
// and the scene stays incomplete until the item is combined; an item that
// combines with nothing stays done. A scene saved and read back while an
// item is pending still waits for it.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_inventory.h"
#include "hom/tables/items/combination_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"

namespace {

using hom::HOMMinigameHOInventory;

// The key part and the rope each turn into an inventory item that is not placed in the room. They
// are alike except that only key_inv has a combination, so the rope serves as the counterexample.
constexpr const char* kInventoryItems = R"(
Items = {
  { Name = "key_part", IsVisible = true, IsActive = true, AddInventory = "key_inv" },
  { Name = "rope", IsVisible = true, IsActive = true, AddInventory = "rope_inv" },
  { Name = "vase", IsVisible = true, IsActive = true },
  { Name = "lock", IsVisible = true, IsActive = true },
  { Name = "key_inv" },
  { Name = "rope_inv" },
}
)";

// The scene asks for the three objects on its list. The entries for the two inventory items come
// on top of these, which makes five.
constexpr const char* kInventoryMinigames = R"(
Minigames = {
  { Name = "drawer", Type = "ho_inv", ItemList = "drawer", ItemC = 3 },
}
)";

// Counts the lists that showed the key's inventory item still to place,
// which an inventory bar would hand out to the player.
class WatchingUI : public hokit::ListUI {
public:
    using ListUI::ListUI;
    void UpdateItemList(hom::HOListEntry* entries, int32_t count, bool flag) override
    {
        // The base class stores the new list first. Entry would otherwise look the key up in the
        // list shown before.
        ListUI::UpdateItemList(entries, count, flag);
        const hom::HOListEntry* key = Entry("key_inv");
        keyOpen += key && !key->found ? 1 : 0;
    }
    int keyOpen = 0;
};

// The scene is tested without overlays: the fixture supplies the tables, the room, a list
// interface and save links that keep the records in memory, which lets a test replace a record
// between two scenes.
class InventorySceneTest : public ::testing::Test {
protected:
    InventorySceneTest()
    {
        homkit::ReadRows<hom::ItemData>(kInventoryItems);
        homkit::ReadRows<hom::ItemGroupData>("Groups = {}");
        homkit::ReadRows<hom::ItemListData>(R"(ItemList = {
            { Name = "drawer", Item = "key_part", IsStatic = true },
            { Name = "drawer", Item = "rope", IsStatic = true },
            { Name = "drawer", Item = "vase", IsStatic = true } })");
        homkit::ReadRows<hom::MinigameData>(kInventoryMinigames);
        // The only combination, so it alone decides which found item has to wait. The lock stands
        // in the room but is not on the scene's list.
        homkit::ReadRows<hom::CombinationData>(
            R"(Combinations = { { ItemA = "key_inv", ItemB = "lock", DeleteA = true } })");
        room.name = "hall";
        hokit::FillRoom(room, {"key_part", "rope", "vase", "lock"});
    }
    // Ends the remaining flights while the room and the interface are still alive, since members
    // are destroyed only after this body has run.
    ~InventorySceneTest() override { hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr); }

    std::unique_ptr<HOMMinigameHOInventory> Open()
    {
        return hokit::OpenWithList(hokit::MakeScene<HOMMinigameHOInventory>("drawer", room), ui);
    }
    int32_t Click(hom::HOMMinigameBase& scene, const std::string& name)
    {
        hom::HOMGameItem click(hom::FindItemByName(room.items, name));
        return scene.OnItemClick(&click);
    }
    static const hom::ItemInfo* Record(const std::string& name) { return hom::ItemData::Get().Find(name); }
    // The found flag the interface was last shown for the entry; false when not listed.
    bool ShownFound(const std::string& name)
    {
        const hom::HOListEntry* entry = ui.Entry(name);
        // A missing entry fails the test here. Otherwise its false result would satisfy a check
        // that the entry is still open.
        EXPECT_NE(entry, nullptr) << name;
        return entry && entry->found;
    }
    // Ticks the item transitions until every flight has landed.
    static void Land()
    {
        hom::HOMItemTransitionManager& flights = hom::HOMItemTransitionManager::Get();
        // Stops after 1000 steps of 0.1, so a flight that does not land fails the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 1000 && flights.IsBusy(); ++frame)
            flights.Tick(0.1f);
        EXPECT_FALSE(flights.IsBusy());
    }
    // What a successful combination tells the current inventory.
    static void Combine(const std::string& name)
    {
        // Sends the notice directly, without a real combination, so only the scene's reaction is
        // tested. The cast is needed because the tables hand out constant records and the notice
        // takes a plain pointer.
        hom::HOMInventory::Current().combined.Notify(const_cast<hom::ItemInfo*>(Record(name)));
    }

    itemkit::ScreenSize screen{1000, 1000};
    hokit::SaveLinks links;
    hom::HOMRoom room;
    // Built from the address of room, so it must stay declared after it.
    WatchingUI ui{&room};
};

TEST_F(InventorySceneTest, ACombinableItemKeepsItsEntryOpenUntilItIsCombined)
{
    auto scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetFoundTransitionName(), "go_inv_ho");
    std::vector<std::string> listed;
    for (const auto& entry : scene->items)
        listed.push_back(entry.info->name + (entry.found ? " done" : ""));
    // The inventory items are listed from the start but marked as done, so nobody is asked for an
    // item that does not exist yet. Finding the object reopens its entry.
    EXPECT_EQ(listed, (std::vector<std::string>{"key_part", "rope", "vase", "key_inv done", "rope_inv done"}));
    EXPECT_EQ(ui.keyOpen, 0) << "opening never shows the key's item as one to place";

    EXPECT_EQ(Click(*scene, "key_part"), 1);
    EXPECT_EQ(scene->pendingItems, (std::vector<const hom::ItemInfo*>{Record("key_inv")}));
    EXPECT_FALSE(ShownFound("key_inv")) << "the inventory item waits to be used";
    EXPECT_TRUE(scene->AcceptsHeldItem(Record("key_inv")));
    EXPECT_FALSE(scene->AcceptsHeldItem(Record("rope_inv")));

    EXPECT_EQ(Click(*scene, "rope"), 1);
    EXPECT_TRUE(scene->pendingItems.size() == 1u) << "the rope's item combines with nothing";
    EXPECT_TRUE(ShownFound("rope_inv"));
    EXPECT_EQ(Click(*scene, "vase"), 1);
    // All three objects are found by now, so the pending key is the only thing that keeps the
    // scene incomplete.
    EXPECT_FALSE(scene->AllFound());
    EXPECT_FALSE(scene->IsRoundComplete());

    Combine("key_inv");
    EXPECT_TRUE(scene->pendingItems.empty());
    EXPECT_TRUE(ShownFound("key_inv"));
    EXPECT_TRUE(scene->AllFound());
    scene->Close();
    // Puts the item back by hand so that the second notice has something to remove. A scene still
    // listening would empty the list, as it did before the close.
    scene->pendingItems.push_back(Record("key_inv"));
    Combine("key_inv");
    EXPECT_EQ(scene->pendingItems.size(), 1u) << "a closed scene no longer listens";
}

TEST_F(InventorySceneTest, ASkipWhileAnItemIsPendingLeavesNothingWaiting)
{
    auto scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Click(*scene, "key_part"), 1);
    // Skips while the key is pending and the rope and the vase are untouched, so both kinds of
    // unfinished work have to be settled.
    scene->OnComplete();
    EXPECT_TRUE(scene->pendingItems.empty());
    EXPECT_TRUE(scene->AllFound());
    EXPECT_TRUE(ShownFound("key_inv"));
    EXPECT_TRUE(ShownFound("vase")) << "the objects left were found by the skip";
}

TEST_F(InventorySceneTest, SavedAndReadBackWhilePendingTheItemStillWaits)
{
    {
        auto scene = Open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(Click(*scene, "key_part"), 1);
        ASSERT_TRUE(scene->SaveState(scene->data));
        scene->Close();
    }
    // Through the save file: written out and read into a fresh record.
    std::unique_ptr<hom::AbstractMinigameSave>& record = links.records["drawer"];
    // The reference points into the links' own table, so replacing the record below changes what
    // the next scene reads.
    ASSERT_NE(record, nullptr);
    const auto* kind = hom::minigame_save::FindRecordKind("ho_inv");
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    ASSERT_TRUE(kind->write(file, *record));
    vfs::FileData data;
    // Copies the written bytes into the buffer type that the reader takes, with exactly the size
    // that was written.
    std::memcpy(data.Allocate(file.GetSize()), file.GetData(), file.GetSize());
    hom::HOMMinigameSaveData::MINIGAME_SAVE save{"ho_inv", kind->create, kind->read, kind->write};
    // A newly created record replaces the live one, so whatever the second scene knows must have
    // come through the written bytes.
    record.reset(kind->create(save, kind->read, kind->write));
    ASSERT_TRUE(kind->read(data, *record));

    auto again = Open();
    ASSERT_NE(again, nullptr);
    // The pending list itself has to be restored. With only the found flags, the scene would have
    // nothing to compare with a held item or a later combination.
    EXPECT_EQ(again->pendingItems, (std::vector<const hom::ItemInfo*>{Record("key_inv")}));
    EXPECT_FALSE(ShownFound("key_inv"));
    EXPECT_TRUE(ShownFound("key_part"));
    EXPECT_TRUE(again->AcceptsHeldItem(Record("key_inv"))) << "the waiting item can still be taken";
    EXPECT_EQ(Click(*again, "rope"), 1);
    EXPECT_EQ(Click(*again, "vase"), 1);
    // As in an unbroken game, finding the remaining objects is not enough while the key still
    // waits.
    EXPECT_FALSE(again->AllFound());

    Combine("key_inv");
    EXPECT_TRUE(ShownFound("key_inv"));
    EXPECT_TRUE(again->AllFound());
}

TEST_F(InventorySceneTest, TheListIsBroughtUpToDateWhenTheFlightLandsWhileTheSceneLives)
{
    auto scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Click(*scene, "key_part"), 1);
    ASSERT_TRUE(hom::HOMItemTransitionManager::Get().IsBusy()) << "the key part flies into the inventory";
    // Taken after the click, which refreshes the list itself, so the next step counts only the
    // landing.
    const int before = ui.updates;
    Land();
    EXPECT_EQ(ui.updates, before + 1);

    EXPECT_EQ(Click(*scene, "rope"), 1);
    // Destroys the scene while the rope is in flight, so the landing must not reach into it. The
    // count rises by one for the first landing and one for the second click, and by nothing for
    // the second landing.
    scene.reset();
    Land();
    EXPECT_EQ(ui.updates, before + 2) << "only the click refreshed it: a scene that is gone is not asked";
}

} // namespace
