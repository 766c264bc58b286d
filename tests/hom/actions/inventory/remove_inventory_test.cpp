// Taking items out of the inventory, for good or for the time being, and
// clearing the cursor.
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/hom/actions/inventory/inventory_actions_kit.h"

namespace invactions {
namespace {

class RemoveInventory : public InventoryActionsTest {
protected:
    void SetUp() override
    {
        InventoryActionsTest::SetUp();
        for (const char* name : {"Coin", "Coin", "Coin", "Lamp", "Key"})
            ASSERT_TRUE(inventory().AddItem(name, true, 1));
        ASSERT_EQ(Counts(), "Coin 3, Lamp 1/0, Key 1");
        Journal();
        Logged();
    }
};

TEST_F(RemoveInventory, OneOfAStackOneUseOfALampOrEverythingWhenAsked)
{
    Row("drop_coin", "REMOVE_INVENTORY", "", "Coin");
    Row("drop_coins", "REMOVE_INVENTORY", "", "Coin", "", "1");
    Row("use_lamp", "REMOVE_INVENTORY", "", "Lamp");
    Row("spend_lamp", "REMOVE_INVENTORY", "", "Lamp", "yes");
    Play({
        {"drop_coin", "Coin 2, Lamp 1/0, Key 1", {"sound:Coin:4"}, {}},
        {"drop_coins", "Coin 0, Lamp 1/0, Key 1", {"sound:Coin:4"}, {}},
        {"use_lamp", "Coin 0, Lamp 1/1, Key 1", {"sound:Lamp:4"}, {}},
        {"spend_lamp", "Coin 0, Lamp 0/0, Key 1", {"sound:Lamp:4"}, {}},
        // Used up for good: nothing is held any more.
        {"drop_coin", "Coin 0, Lamp 0/0, Key 1", {}, {"drop_coin Inv remove cannot find item Coin!"}},
    });
}

TEST_F(RemoveInventory, TheRowsItemNamesWhatGoesWhenVar1IsEmpty)
{
    Row("drop_key", "REMOVE_INVENTORY", "Key");
    Row("drop_vase", "REMOVE_INVENTORY", "Vase");
    Row("drop_nothing", "REMOVE_INVENTORY", "");
    Row("drop_shard", "REMOVE_INVENTORY", "Key", "Shard");
    Play({
        {"drop_key", "Coin 3, Lamp 1/0, Key 0", {"sound:Key:4"}, {}},
        {"drop_vase", "Coin 3, Lamp 1/0, Key 0", {}, {"drop_vase Inv remove cannot find item Vase!"}},
        {"drop_nothing",
         "Coin 3, Lamp 1/0, Key 0",
         {},
         {"drop_nothing Inv remove need either a valid item or name in Var1!"}},
        {"drop_shard", "Coin 3, Lamp 1/0, Key 0", {}, {"drop_shard Inv remove cannot find item Shard!"}},
    });
}

TEST_F(RemoveInventory, ATemporaryRemovalCanBeUndoneUntilARemovalMakesItFinal)
{
    Row("lend_coin", "TEMP_REMOVE_INVENTORY", "", "Coin", "1", "1");
    Row("lend_key", "TEMP_REMOVE_INVENTORY", "Key");
    Row("drop_key", "REMOVE_INVENTORY", "", "Key");
    Row("lend_ghost", "TEMP_REMOVE_INVENTORY", "", "Ghost");
    Row("lend_nothing", "TEMP_REMOVE_INVENTORY", "");
    Play({
        // One at a time whatever the row asks.
        {"lend_coin", "Coin 2~, Lamp 1/0, Key 1", {"sound:Coin:4"}, {}},
        {"lend_key", "Coin 2~, Lamp 1/0, Key 0~", {"sound:Key:4"}, {}},
        // The key is still the player's until this, which only drops the note.
        {"drop_key", "Coin 2~, Lamp 1/0, Key 0", {"sound:Key:4"}, {}},
        {"lend_ghost", "Coin 2~, Lamp 1/0, Key 0", {}, {"lend_ghost Inv remove cannot find item Ghost!"}},
        {"lend_nothing",
         "Coin 2~, Lamp 1/0, Key 0",
         {},
         {"lend_nothing Inv remove need either a valid item or name in Var1!"}},
    });
    inventory().RestoreTemporaryUses();
    EXPECT_EQ(Counts(), "Coin 3, Lamp 1/0, Key 0") << "the coin comes back, the key was taken for good";
}

TEST_F(RemoveInventory, ClearingTheCursorDropsTheItemOrSendsItBack)
{
    hom::InventoryEntry* keyEntry = Entry("Key");
    Row("clear", "CLEAR_MOUSE", "");
    Row("clear_keep", "CLEAR_MOUSE", "", "1");
    Row("clear_zero", "CLEAR_MOUSE", "", "0");
    Row("clear_word", "CLEAR_MOUSE", "", "yes");

    Run("clear");
    EXPECT_EQ(Journal(), Lines{});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, util::MSG_COMMENT);
    EXPECT_EQ(Logged(), Lines{"Clear mouse item called but nothing to clear"});

    // A number above 0: the entry takes the item back at once and the
    // cursor drops it.
    keyEntry->onCursor = true;
    links.carried = keyEntry->item;
    Run("clear_keep");
    EXPECT_FALSE(keyEntry->onCursor);
    EXPECT_EQ(Journal(), Lines{"release:drop"});

    // Anything else: the drag item flies it back to its slot.
    for (const char* set : {"clear", "clear_zero", "clear_word"}) {
        SCOPED_TRACE(set);
        keyEntry->onCursor = true;
        links.carried = keyEntry->item;
        Run(set);
        EXPECT_TRUE(keyEntry->onCursor) << "the drag item's put-back returns it";
        EXPECT_EQ(Journal(), Lines{"release:put-back"});
    }
    EXPECT_EQ(Counts(), "Coin 3, Lamp 1/0, Key 1");
    EXPECT_EQ(Logged(), Lines{});
}

TEST_F(RemoveInventory, RowsOfEveryKindRunFromTheRoomsItemAction)
{
    // The room item's own action list is how a click reaches these kinds.
    Row("vase_click", "REMOVE_INVENTORY", "", "Coin");
    Row("vase_click", "ADD_INVENTORY_INSTANT", "", "Shard");
    Row("vase_click", "TEMP_REMOVE_INVENTORY", "", "Lamp");
    vase->RunAction("vase_click");
    EXPECT_EQ(Counts(), "Coin 2, Lamp 1/1~, Key 1, Shard 1");
    EXPECT_EQ(Journal(), (Lines{"sound:Coin:4", "found:Shard:hall", "sound:Lamp:4"}));
}

} // namespace
} // namespace invactions
