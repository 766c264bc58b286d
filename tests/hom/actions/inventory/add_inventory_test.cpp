// Adding to the inventory: by name (at once, or through the fly-in
// transition), by picking up the row's room item, and without transition.
#include <string>
#include <vector>

#include "hom/items/hom_item.h"
#include "tests/hom/actions/inventory/inventory_actions_kit.h"

namespace invactions {
namespace {

using AddInventory = InventoryActionsTest;

// The steps share one inventory, so each count builds on the steps before it: Coin goes from 1 to
// 4 through the three names of take_coins. An empty Var2 is skipped without a message, and an
// unknown name does not stop the names after it.
TEST_F(AddInventory, NamedItemsGoInAtOnceInRowOrderWhenNoTransitionFlies)
{
    Row("take_key_coin", "ADD_INVENTORY", "", "Key", "", "Coin");
    Row("take_ghost", "ADD_INVENTORY", "", "Ghost", "Shard");
    Row("take_key", "ADD_INVENTORY", "", "Key");
    // The lower-case name still finds the record. The room hears the name as the row spells it,
    // while the sound carries the record's own spelling.
    Row("take_coins", "ADD_INVENTORY", "", "Coin", "Coin", "coin");
    Play({
        {"take_key_coin", "Key 1, Coin 1", {"found:Key:hall", "sound:Key:3", "found:Coin:hall", "sound:Coin:3"}, {}},
        {"take_ghost",
         "Key 1, Coin 1, Shard 1",
         {"found:Shard:hall", "sound:Shard:3"},
         {"take_ghost Can't add Ghost to inventory because item data doesn't exist!!!"}},
        // A full entry: the inventory says why, and the room hears nothing.
        {"take_key", "Key 1, Coin 1, Shard 1", {}, {"Unable to add new Item Key. Already full!"}},
        {"take_coins",
         "Key 1, Coin 4, Shard 1",
         {"found:Coin:hall", "sound:Coin:3", "found:Coin:hall", "sound:Coin:3", "found:coin:hall", "sound:Coin:3"},
         {}},
    });
    EXPECT_TRUE(key->IsVisible()) << "a named add leaves the room's item alone";
}

TEST_F(AddInventory, NamedItemsFlyInWithTheirTransitionWhichAddsThemWhenItLands)
{
    links.transitions = true;
    Row("take_key_coin", "ADD_INVENTORY", "", "Key", "", "Coin");
    Play({
        {"take_key_coin",
         "",
         {"fly:Key:sparkle[0.5]:hall", "sound:Key:0", "fly:Coin::hall", "sound:Coin:0"},
         {}},
    });

    // Without a room nothing can fly: the items go in at once and no room
    // hears of them.
    RunWithoutRoom("take_key_coin", nullptr);
    // Transitions are still switched on here, so it is the missing room alone that sends the items
    // straight in.
    EXPECT_EQ(Counts(), "Key 1, Coin 1");
    EXPECT_EQ(Journal(), (Lines{"sound:Key:3", "sound:Coin:3"}));
    EXPECT_EQ(Logged(), Lines{});
}

TEST_F(AddInventory, PickingUpTheRowsItemFliesItHidesItAndClearsTheHover)
{
    // Hover and press are set at different indices, 0 and 2, so clearing just the first slot would
    // not pass.
    links.transitions = true;
    room.hoveredItems[0] = key;
    room.pressedItems[2] = key;
    // The name stands in the item ID field and Var1 is empty, which selects the pick-up of the
    // room's item instead of an add by name.
    Row("pick_key", "ADD_INVENTORY", "Key");
    Play({{"pick_key", "", {"sound:Key:0", "fly-item:Key:sparkle[0.5]:hall", "hide:Key"}, {}}});
    EXPECT_EQ(room.hoveredItems[0], nullptr);
    EXPECT_EQ(room.pressedItems[2], nullptr);

    // An item not under the pointer keeps the others' hover.
    room.hoveredItems[1] = vase;
    Row("pick_coin", "ADD_INVENTORY", "Coin");
    Play({{"pick_coin", "", {"sound:Coin:0", "fly-item:Coin::hall", "hide:Coin"}, {}}});
    EXPECT_EQ(room.hoveredItems[1], vase);
}

TEST_F(AddInventory, APickedUpItemWithNoTransitionToCarryItGoesInAtOnce)
{
    // Transitions are off by default, so the flight is refused and leaves no journal line. The
    // item is hidden first and then added, which is why both sound events appear. On the second
    // run the refusal comes before the sound and the hiding, so the item is not lost from the
    // room.
    Row("pick_key", "ADD_INVENTORY", "Key");
    Play({
        {"pick_key", "Key 1", {"sound:Key:0", "hide:Key", "found:Key:hall", "sound:Key:3"}, {}},
        // The inventory holds its most already: the item stays in the room.
        {"pick_key", "Key 1", {}, {"pick_key Inv adds can't add this item!"}},
    });
}

TEST_F(AddInventory, PickUpsWithoutAnItemARoomOrARecordOnlyLog)
{
    // Each row stops at a different check: no item at all, an ID the room does not know, and an
    // item without a record. The unknown ID logs twice, once for the failed lookup and once for
    // the missing item.
    Row("pick_nothing", "ADD_INVENTORY", "");
    Row("pick_ghost", "ADD_INVENTORY", "Ghost");
    Row("pick_vase", "ADD_INVENTORY", "Vase");
    Play({
        {"pick_nothing", "", {}, {"pick_nothing Inv adds need a valid item!"}},
        {"pick_ghost", "", {}, {"pick_ghost could not find ItemID Ghost", "pick_ghost Inv adds need a valid item!"}},
        {"pick_vase", "", {}, {"pick_vase Inv adds need valid item data!"}},
    });
    // A real item is passed in, so the check for an item succeeds and the one for a room is what
    // logs.
    RunWithoutRoom("pick_nothing", key);
    EXPECT_EQ(Logged(), Lines{"pick_nothing Inv adds need a valid room!"});
    EXPECT_EQ(Counts(), "");
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(AddInventory, InstantAddsNeedOnlyAName)
{
    // Only Var1 counts for this kind: the Key in Var2 and Var3 is ignored, and an item ID without
    // Var1 is refused. A successful add reports to the room but plays no sound.
    Row("give_coin", "ADD_INVENTORY_INSTANT", "", "Coin", "Key", "Key");
    Row("give_nothing", "ADD_INVENTORY_INSTANT", "Key");
    Row("give_ghost", "ADD_INVENTORY_INSTANT", "", "Ghost");
    Play({
        {"give_coin", "Coin 1", {"found:Coin:hall"}, {}},
        {"give_coin", "Coin 2", {"found:Coin:hall"}, {}},
        {"give_nothing", "Coin 2", {}, {"give_nothing AddInventoryInstant needs a Var1"}},
        {"give_ghost", "Coin 2", {}, {"Unable to add new Item Ghost. Does not exist in data!"}},
    });
    RunWithoutRoom("give_coin", nullptr);
    EXPECT_EQ(Counts(), "Coin 3");
    // The coin was added, but with no room there is nobody to tell, so the journal stays empty.
    EXPECT_EQ(Journal(), Lines{});
}

} // namespace
} // namespace invactions
