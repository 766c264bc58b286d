// What the inventory's operations do to its entries: adds past the
// maximum, multi-use items, temporary uses, reservations and containers.
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/inventory/inventory_kit.h"
#include "tests/support/log_capture.h"

namespace invtest {
namespace {

using Operations = InventoryTest;

// The second parameter is the pointer given last to Subscribe, so that must be the address of an
// int.
void CountCall(hom::ItemInfo*, void* counter, void*) { ++*static_cast<int*>(counter); }

TEST_F(Operations, AnAddMayPassTheMaximumButAFullEntryRefusesTheNext)
{
    testkit::LogCapture log;
    ASSERT_TRUE(inventory.AddItem("Pair", true, 1));
    // One pair is held, below the maximum of 2, so the add is accepted whole and gives 1 + 3 = 4.
    // The limit is checked before the add and does not clip it. The lower-case name finds the same
    // entry.
    ASSERT_TRUE(inventory.AddItem("pair", true, 3));
    EXPECT_EQ(inventory.GetCount("Pair", false), 4) << "one add is not clipped";
    EXPECT_FALSE(inventory.AddItem("Pair", true, 1));
    EXPECT_EQ(inventory.GetCount("Pair", false), 4);
    EXPECT_EQ(log.Count("Unable to add new Item Pair. Already full!", util::MSG_ERROR), 1) << log.All();
    EXPECT_FALSE(inventory.CanAddMore("Pair"));

    EXPECT_FALSE(inventory.AddItem("Nothing", true, 1));
    EXPECT_EQ(log.Count("Unable to add new Item Nothing. Does not exist in data!", util::MSG_ERROR), 1);
    // The unknown name was refused before any entry was made, so only the pair is listed.
    EXPECT_EQ(inventory.GetEntryCount(), 1);
}

TEST_F(Operations, AHugeAddToAStackStopsAtTheLargestCount)
{
    ASSERT_TRUE(inventory.AddItem("Coin", true, 3));
    // A plain sum of 3 + INT32_MAX would overflow. The stack holds less than its maximum of 200,
    // so the add is allowed, and the sum stops at the largest value.
    ASSERT_TRUE(inventory.AddItem("Coin", true, INT32_MAX));
    EXPECT_EQ(inventory.GetCount("Coin", false), INT32_MAX) << "no wrap to a negative count";
}

TEST_F(Operations, AnItemOfThreeUsesIsKeptTwiceAndGoesOnTheThird)
{
    int usedEvents = 0;
    // The first argument identifies the subscriber and the last is handed back to CountCall. Here
    // both are the counter's address.
    inventory.used.Subscribe(&usedEvents, &CountCall, &usedEvents);
    ASSERT_TRUE(inventory.AddItem("Lamp", true, 1));
    // Lamp has ReuseQuantity 3. The first two uses raise its counter to 1 and 2 and return false.
    // The third returns true, takes the unit and sets the counter back to 0.
    EXPECT_FALSE(inventory.UseItem("Lamp", false, false));
    EXPECT_FALSE(inventory.UseItem("Lamp", false, false));
    EXPECT_EQ(usedEvents, 0) << "an unfinished use tells nobody";
    EXPECT_EQ(inventory.FindEntry("Lamp")->uses, 2);
    EXPECT_TRUE(inventory.UseItem("Lamp", false, false));
    EXPECT_EQ(usedEvents, 1);
    EXPECT_EQ(inventory.GetCount("Lamp", false), 0);
    EXPECT_EQ(inventory.FindEntry("Lamp")->uses, 0);
    // With false as the second argument an entry is enough, even at count 0. With true, as in the
    // next check, a unit must be held.
    EXPECT_TRUE(inventory.HasItem("Lamp", false, false)) << "a used-up entry keeps its place";
    EXPECT_FALSE(inventory.HasItem("Lamp", true, false));
}

TEST_F(Operations, AStackLosesOneUnitAndASetGoesWhole)
{
    ASSERT_TRUE(inventory.AddItem("Coin", true, 3));
    ASSERT_TRUE(inventory.AddItem("Shard", true, 2));
    // The result tells whether the item is used up: the coins go from 3 to 2, so it is false. The
    // shards go from 2 to 0 in one use, although the set of three was not complete.
    EXPECT_FALSE(inventory.UseItem("Coin", false, false));
    EXPECT_EQ(inventory.GetCount("Coin", false), 2);
    EXPECT_TRUE(inventory.UseItem("Shard", false, false));
    EXPECT_EQ(inventory.GetCount("Shard", false), 0);
}

TEST_F(Operations, ATemporaryUseIsUndoneByARestoreOrMadeFinalByTheNextUse)
{
    ASSERT_TRUE(inventory.AddItem("Coin", true, 3));
    ASSERT_TRUE(inventory.AddItem("Lamp", true, 1));
    // A temporary use changes the live numbers at once: coins go from 3 to 2 and the lamp's
    // counter from 0 to 1. The restore below brings back both.
    EXPECT_FALSE(inventory.UseItemTemporarily("Coin", false));
    EXPECT_FALSE(inventory.UseItemTemporarily("Lamp", false));
    EXPECT_EQ(inventory.GetCount("Coin", false), 2);
    inventory.RestoreTemporaryUses();
    EXPECT_EQ(inventory.GetCount("Coin", false), 3);
    EXPECT_EQ(inventory.FindEntry("Lamp")->uses, 0);

    // With true the whole stack is taken, 3 to 0, where the call with false took one coin.
    inventory.UseItemTemporarily("Coin", true);
    EXPECT_EQ(inventory.GetCount("Coin", false), 0);
    // This use takes no further unit. It confirms the pending one, so the later restore has
    // nothing to give back.
    EXPECT_TRUE(inventory.UseItem("Coin", false, false)) << "the temporary use becomes final";
    EXPECT_EQ(inventory.GetCount("Coin", false), 0);
    inventory.RestoreTemporaryUses();
    EXPECT_EQ(inventory.GetCount("Coin", false), 0) << "nothing is left to undo";
}

TEST_F(Operations, AReservedUnitIsHeldButNotShownUntilReleased)
{
    auto panel = MakeBarPanel(8);
    inventory.CreateSlots(panel.get(), 0);
    // Passing false adds the unit as reserved: it counts as held, but 1 held less 1 reserved
    // leaves nothing for the slot to show.
    ASSERT_TRUE(inventory.AddItem("Key", false, 1));
    const hom::InventoryEntry* key = inventory.FindEntry("Key");
    EXPECT_EQ(key->reserved, 1);
    EXPECT_TRUE(inventory.HasItem("Key", true, true));
    EXPECT_EQ(Shown()[0], "") << "the unit is still flying to the bar";

    // The second argument chooses the direction: false reserves a unit and true releases it.
    inventory.AdjustReserved("Key", false, false);
    EXPECT_EQ(key->reserved, 1) << "a reserve happens only while nothing is reserved";
    inventory.AdjustReserved("Key", true, false);
    EXPECT_EQ(key->reserved, 0);
    EXPECT_EQ(Shown()[0], "Key");

    ASSERT_TRUE(inventory.AddItem("Coin", true, 4));
    inventory.FindEntry("Coin")->onCursor = true;
    inventory.AdjustReserved("Coin", false, false);
    // Four coins less one on the cursor and one reserved leave two. GetCount with true gives the
    // same reduced number.
    EXPECT_EQ(inventory.FindEntry("Coin")->ShownCount(), 2) << "one on the cursor, one reserved";
    EXPECT_EQ(inventory.GetCount("Coin", true), 2);
}

TEST_F(Operations, UsingUpAContainerEjectsItsContentsOneLevelUp)
{
    // The base policy refuses a container inside another, so the box could not go into the bag
    // without this.
    policy.nested = true;
    AddAll({"Bag", "Box", "Key", "Saw"});
    hom::InventoryEntry* bag = inventory.FindEntry("Bag");
    hom::InventoryEntry* box = inventory.FindEntry("Box");
    ASSERT_TRUE(inventory.MoveIntoContainer(box, bag, true));
    ASSERT_TRUE(inventory.MoveIntoContainerByName("Key", box, true));
    ASSERT_TRUE(inventory.MoveIntoContainerByName("Saw", bag, true));
    // The count goes through nested containers: box and saw directly, and the key through the box.
    // An entry that is no container gives -1, which keeps it apart from an empty one at 0.
    EXPECT_EQ(inventory.CountContained(bag), 3) << "the box and its key count in the bag";
    EXPECT_EQ(inventory.CountContained(box), 1);
    EXPECT_EQ(inventory.CountContained(inventory.FindEntry("Key")), -1);

    EXPECT_TRUE(inventory.UseItem("Box", false, false));
    EXPECT_EQ(inventory.FindEntry("Key")->container, bag) << "into the box's own container";
    EXPECT_TRUE(inventory.UseItem("Bag", false, false));
    EXPECT_EQ(inventory.FindEntry("Key")->container, nullptr);
    EXPECT_EQ(inventory.FindEntry("Saw")->container, nullptr);
}

TEST_F(Operations, MovesKeepToCapacityAndNeverPutAContainerInsideItself)
{
    AddAll({"Bag", "Box", "Item01", "Item02", "Item03"});
    hom::InventoryEntry* bag = inventory.FindEntry("Bag");
    hom::InventoryEntry* box = inventory.FindEntry("Box");
    EXPECT_FALSE(inventory.MoveIntoContainer(box, bag, true)) << "nesting is off in the base policy";
    EXPECT_FALSE(inventory.MoveIntoContainerByName("Item01", inventory.FindEntry("Item02"), true))
        << "not a container";
    ASSERT_TRUE(inventory.MoveIntoContainerByName("Item01", box, true));
    ASSERT_TRUE(inventory.MoveIntoContainerByName("Item02", box, true));
    EXPECT_FALSE(inventory.MoveIntoContainerByName("Item03", box, true)) << "the box holds two";
    // Moving an item into the container it is already in works as a toggle, so it succeeds even
    // though the box is full.
    EXPECT_TRUE(inventory.MoveIntoContainerByName("Item02", box, true)) << "the same container moves it out";
    EXPECT_EQ(inventory.FindEntry("Item02")->container, nullptr);

    policy.nested = true;
    ASSERT_TRUE(inventory.MoveIntoContainer(box, bag, true));
    // The box already lies in the bag, so this move would close a loop of container links, and a
    // walk along them would not end.
    EXPECT_FALSE(inventory.MoveIntoContainer(bag, box, true)) << "the bag would be inside its own box";
    EXPECT_FALSE(inventory.MoveIntoContainer(bag, bag, true));
    EXPECT_EQ(bag->container, nullptr);
    // The bag holds the box and, through it, Item01. Item02 was moved out earlier.
    EXPECT_EQ(inventory.CountContained(bag), 2) << "the count ends";
}

TEST_F(Operations, ALockedInventoryChangesNothing)
{
    ASSERT_TRUE(inventory.AddItem("Coin", true, 2));
    // The lock is static and so applies to all inventories. TearDown releases it.
    hom::HOMInventory::s_locked = true;
    EXPECT_FALSE(inventory.AddItem("Key", true, 1));
    EXPECT_FALSE(inventory.UseItem("Coin", false, false));
    EXPECT_FALSE(inventory.ReplaceItem("Coin", "Key", 1));
    // Key is not held at all, so the lock alone makes this false.
    EXPECT_FALSE(inventory.CanAddMore("Key"));
    EXPECT_EQ(inventory.GetCount("Coin", false), 2);
    EXPECT_EQ(inventory.GetEntryCount(), 1);
}

TEST_F(Operations, AReplacementKeepsThePlaceAndClipsToTheNewMaximum)
{
    AddAll({"Key", "Item01"});
    ASSERT_TRUE(inventory.AddItem("Coin", true, 5));
    // Coin is the third entry, and Shard takes over index 2. The count of 5 is clipped to the
    // set's maximum of 3, while an add would have let it pass.
    EXPECT_TRUE(inventory.ReplaceItem("Coin", "Shard", 5));
    EXPECT_EQ(inventory.GetEntry(2)->item->name, "Shard");
    EXPECT_EQ(inventory.GetCount("Shard", false), 3);
    EXPECT_FALSE(inventory.ReplaceItem("Coin", "Key", 1)) << "no entry of that name any more";
}

void RecordRoot(hom::HOMInventory* root, hom::ItemInfo*, void* seen, void*)
{
    // The cast must match the vector that the test gives to SubscribeEx as its last argument.
    static_cast<std::vector<hom::HOMInventory*>*>(seen)->push_back(root);
}

void RecordFilled(hom::HOMInventory* root, hom::ItemInfo* item, void* seen, void*)
{
    static_cast<std::vector<std::pair<hom::HOMInventory*, std::string>>*>(seen)->emplace_back(root, item->name);
}

// What the checkpoints hear as the event "invitem": an add that brings the
// entry to its maximum, told once, with the root inventory.
TEST_F(Operations, AnEntryReachingItsMaximumIsToldOnce)
{
    std::vector<std::pair<hom::HOMInventory*, std::string>> filled;
    // The registry is shared by the whole program, so the test unsubscribes before its local
    // vector goes away.
    hom::InventoryRegistry::Get().filled.SubscribeEx(&filled, &RecordFilled, &filled);
    hom::HOMInventory mirror(false, &inventory);
    ASSERT_TRUE(inventory.AddItem("Shard", true, 1));
    ASSERT_TRUE(inventory.AddItem("Shard", true, 1));
    EXPECT_TRUE(filled.empty()) << "two of three";
    // The third shard arrives through the mirror but lands in the root's entry, so the event names
    // the root.
    ASSERT_TRUE(mirror.AddItem("Shard", true, 1));
    EXPECT_FALSE(inventory.AddItem("Shard", true, 1)) << "full";
    // Key gives no MaxQuantity, and its first unit already fills it.
    ASSERT_TRUE(inventory.AddItem("Key", true, 1));
    hom::InventoryRegistry::Get().filled.Unsubscribe(&filled);
    const std::vector<std::pair<hom::HOMInventory*, std::string>> expected{{&inventory, "Shard"}, {&inventory, "Key"}};
    EXPECT_EQ(filled, expected);
}

TEST_F(Operations, AMirrorForwardsAddsToItsRootAndSharesItsEntries)
{
    std::vector<hom::HOMInventory*> roots;
    hom::InventoryRegistry::Get().added.SubscribeEx(&roots, &RecordRoot, &roots);
    hom::HOMInventory mirror(false, &inventory);
    EXPECT_TRUE(mirror.AddItem("Key", true, 1));
    hom::InventoryRegistry::Get().added.Unsubscribe(&roots);
    EXPECT_EQ(roots, std::vector<hom::HOMInventory*>{&inventory}) << "every add is told with the root";
    EXPECT_EQ(inventory.GetCount("Key", false), 1);
    mirror.UpdateSlots(false, true);
    EXPECT_EQ(mirror.GetEntryCount(), 1);
    inventory.SetActiveChild(&mirror);
    EXPECT_EQ(inventory.GetActive(), &mirror);
    // An inventory without an active child stands for itself.
    EXPECT_EQ(mirror.GetActive(), &mirror);

    inventory.Clear(false);
    // No UpdateSlots comes between the clear and this check, so the mirror must drop the root's
    // entries at once.
    EXPECT_EQ(mirror.GetEntryCount(), 0) << "the root's entries are gone from the mirror too";
    ASSERT_TRUE(inventory.AddItem("Key", true, 1));
    mirror.UpdateSlots(false, true);
    inventory.RemoveChild(&mirror);
    // Leaving also ends the mirror's role as active child, so the root stands for itself again.
    EXPECT_EQ(inventory.GetActive(), &inventory);
    EXPECT_EQ(mirror.GetEntryCount(), 0) << "a mirror that leaves its root keeps none of its entries";
}

} // namespace
} // namespace invtest
