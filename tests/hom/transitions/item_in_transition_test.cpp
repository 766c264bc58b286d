// Whether a running item transition carries what an entry of a
// hidden-object list stands for: the entry's record, the record a flying
// item becomes, an item or record of the entry's group, or, asked by name,
// any transition of that name.
#include <gtest/gtest.h>

#include <string>

#include "hom/items/ho_list_entry.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/transitions/hom_transition_factory.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

// The quill lands in the bar as a pen; its first group is the tools.
constexpr const char* kItems = R"(
Items = {
  { Name = "feather", Group = "birds", IsVisible = 1, IsActive = 1 },
  { Name = "quill", Group = "tools,birds", AddInventory = "pen", IsVisible = 1, IsActive = 1 },
  { Name = "pen", IsInventory = 1 },
  { Name = "stone", IsVisible = 1, IsActive = 1 },
}
)";

// Fills the item table from the rows above. Record looks its names up there, so this has to run
// before an entry is built or a flight is started by record.
void LoadTables() { homkit::ReadRows<hom::ItemData>(kItems); }

class ItemInTransition : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadTables();
        // Registers one kind with two makers, one for a room item and one for a bare record. Both
        // build the plain base transition, so the answers checked below come from the base class
        // and not from a special kind.
        hom::HOMTransitionFactory::Get().Register(
            "plain", [](hom::HOMItem* item, hom::HOMRoom* room) { return new hom::HOMItemTransition(item, room); },
            [](const hom::ItemInfo* record, hom::HOMRoom* room) { return new hom::HOMItemTransition(record, room); },
            true);
    }
    void TearDown() override
    {
        // Running transitions were started with this room and, in Fly, with an item placed in it,
        // so they are finished before the room is cleared.
        Manager().CompleteAll(nullptr, nullptr);
        room.Clear();
    }

    static hom::HOMItemTransitionManager& Manager() { return hom::HOMItemTransitionManager::Get(); }
    static const hom::ItemInfo* Record(const char* name) { return hom::ItemData::Get().Find(name); }
    static hom::HOListEntry ItemEntry(const char* name)
    {
        hom::HOListEntry entry;
        entry.name = name;
        entry.kind = hom::HOListEntry::kItem;
        entry.source = Record(name);
        return entry;
    }
    // The entry keeps the group's address, so the group has to outlive it. The fixture's birds and
    // tools do; a temporary passed here would not.
    static hom::HOListEntry GroupEntry(const hom::ItemGroupInfo& group)
    {
        hom::HOListEntry entry;
        entry.name = group.name;
        entry.kind = hom::HOListEntry::kGroup;
        entry.source = &group;
        return entry;
    }
    // The ASSERT sits in a helper, so a failed start leaves only Fly; the calling test goes on and
    // fails at its own checks.
    void Fly(const char* item)
    {
        hom::HOMItem* flying = itemkit::AddTestItem(room, item, 0, 0, 10, 10);
        ASSERT_NE(Manager().StartForItem("plain", flying, &room, nullptr), nullptr);
    }

    static hom::ItemGroupInfo Group(const char* name)
    {
        hom::ItemGroupInfo group;
        group.name = name;
        return group;
    }

    hom::HOMRoom room;
    // These groups carry just a name and are separate objects from the item rows, so an entry can
    // match the quill only through the names in its Group column.
    const hom::ItemGroupInfo birds = Group("birds");
    const hom::ItemGroupInfo tools = Group("tools");
};

TEST_F(ItemInTransition, AnItemEntryByItsRecordOrTheRecordAFlyingItemBecomes)
{
    const hom::HOListEntry quill = ItemEntry("quill");
    const hom::HOListEntry pen = ItemEntry("pen");
    const hom::HOListEntry stone = ItemEntry("stone");
    EXPECT_FALSE(Manager().IsItemInTransition(&quill, false)) << "nothing flies";
    Fly("quill");
    EXPECT_TRUE(Manager().IsItemInTransition(&quill, false));
    EXPECT_TRUE(Manager().IsItemInTransition(&pen, false)) << "the quill becomes a pen";
    EXPECT_FALSE(Manager().IsItemInTransition(&stone, false));
    // Ends the item's flight, so that the next match can come only from the flight started by
    // record.
    Manager().CompleteAll(nullptr, nullptr);
    ASSERT_NE(Manager().StartForInfo("plain", Record("quill"), &room, nullptr, 1), nullptr);
    EXPECT_TRUE(Manager().IsItemInTransition(&pen, false)) << "a record's flight as well";
}

TEST_F(ItemInTransition, AGroupEntryByTheItemsFirstGroupOrTheRecordsGroups)
{
    const hom::HOListEntry birdEntry = GroupEntry(birds);
    const hom::HOListEntry toolEntry = GroupEntry(tools);
    Fly("quill");
    EXPECT_TRUE(Manager().IsItemInTransition(&toolEntry, false));
    // The quill's groups read "tools,birds". Flying as a room item it answers for tools alone,
    // though birds is listed too; the same quill flying as a record answers for birds below.
    EXPECT_FALSE(Manager().IsItemInTransition(&birdEntry, false)) << "a flying item by its first group";
    Manager().CompleteAll(nullptr, nullptr);
    ASSERT_NE(Manager().StartForInfo("plain", Record("quill"), &room, nullptr, 1), nullptr);
    EXPECT_TRUE(Manager().IsItemInTransition(&birdEntry, false)) << "a flying record by any of its groups";
}

TEST_F(ItemInTransition, ByNameAnyTransitionOfTheEntrysName)
{
    // The entry points at the stone's record but bears the feather's name in capitals. Matching by
    // record therefore fails, and matching by name succeeds whatever the case of the letters.
    hom::HOListEntry entry = ItemEntry("stone");
    entry.name = "FEATHER";
    Fly("feather");
    EXPECT_FALSE(Manager().IsItemInTransition(&entry, false));
    EXPECT_TRUE(Manager().IsItemInTransition(&entry, true));
    // The name still fits, yet without a record the entry matches nothing, even when asked by
    // name. A null entry gives false as well.
    entry.source = nullptr;
    EXPECT_FALSE(Manager().IsItemInTransition(&entry, true)) << "an entry without its record";
    EXPECT_FALSE(Manager().IsItemInTransition(nullptr, true));
}

} // namespace
