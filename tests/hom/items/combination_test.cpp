// The combination engine: what a success and a refusal do, in order, for
// inventory items used on room items, two inventory items and two room
// items; the row flags; and queries, which change nothing.
#include "hom/drag/hom_drag_item.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_combination.h"
#include "tests/hom/support/clicks_kit.h"

namespace clicks {
namespace {

// The journal is compared as an ordered list, so a step that moves fails a test as surely as one
// that is missing. Take also empties the journal, which lets one test check several combinations
// in turn.
class Combination : public ClicksTest {
protected:
    hom::HOMDragItem& Drag() { return hom::HOMDragItem::Get(); }
};

TEST_F(Combination, AnInventoryItemOnARoomItemConsumesItRunsTheRowAndPlaysTheSounds)
{
    hom::HOMItem* door = Add("door", 100, 100);
    // Carry puts the record in the inventory and on the cursor; the two are checked separately
    // below, because success empties the first and leaves the second.
    Carry("key");
    EXPECT_TRUE(hom::CombineWithItem(Record("key"), door, &room, 0));
    EXPECT_EQ(Take(), (Journal{"sound 12 key", "inv combined key", "combined door", "effect sparks door",
                               "journal door_opened", "sound 4 key", "action open_door on door"}));
    EXPECT_EQ(Inventory().GetCount("key", false), 0);
    EXPECT_EQ(Drag().GetItem(), Record("key")) << "the room decides what becomes of a used-up carried item";
}

TEST_F(Combination, RefusalsAsAMatrix)
{
    // Each row names the used item, the target and the flags, with the exact journal a refusal
    // must leave. An empty journal means that not even the refusal sound or the items'
    // notifications are allowed.
    struct Case {
        const char* what;
        const char* used;
        const char* target;
        int32_t flags;
        Journal expected;
    };
    const Case cases[] = {
        {"no row: the target's own failure text", "gem", "wall", 0,
         {"sound 13 gem", "inv refused gem", "refused wall", "text WALL_NO 4 0", "sound 3 gem"}},
        {"no row, no failure texts: the room's default key", "gem", "door", 0,
         {"sound 13 gem", "inv refused gem", "refused door", "text DEFAULT_COMBINE_FAILED 4 0", "sound 3 gem"}},
        {"quiet failure: nothing but the bar refreshed", "gem", "door", hom::kCombineQuiet, {}},
        {"silent failure: no text", "gem", "door", hom::kCombineSilent,
         {"sound 13 gem", "inv refused gem", "refused door", "sound 3 gem"}},
        {"a prerequisite that fails shows the row's requisite text", "key", "chest", 0,
         {"sound 13 key", "inv refused key", "refused chest", "text CHEST_LOCKED 4 0", "sound 3 key"}},
        // IsWrong clears the quiet flag, DisableFailMsg silences it, and both
        // wrong actions run on item A (here the room, A being in the bar).
        {"a wrong row with DisableFailMsg, even when asked to be quiet", "key", "rock", hom::kCombineQuiet,
         {"sound 13 key", "inv refused key", "refused rock", "action wrong_a on room", "action wrong_b on room",
          "sound 3 key"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hom::HOMItem* target = Add(c.target, 100, 100);
        Carry(c.used);
        EXPECT_FALSE(hom::CombineWithItem(Record(c.used), target, &room, c.flags));
        EXPECT_EQ(Take(), c.expected);
        // The carried item must survive every kind of refusal, the quiet and the wrong-row ones
        // included.
        EXPECT_EQ(Inventory().GetCount(c.used, false), 1) << "nothing is consumed";
        // Running the fixture's own steps by hand gives each case a new room, inventory and
        // journal. TearDown comes first, so the pair stays balanced with the calls the test
        // framework makes around the whole test.
        TearDown();
        SetUp();
    }
}

TEST_F(Combination, TheRowsPrerequisiteLetsItHappenOnceItsKeywordHolds)
{
    hom::HOMItem* chest = Add("chest", 100, 100);
    Carry("key");
    // This is the same key and chest that the matrix refuses with CHEST_LOCKED; the keyword alone
    // turns the refusal into a success.
    store->SetKeywords("chest_unlocked", false, nullptr, true);
    EXPECT_TRUE(hom::CombineWithItem(Record("key"), chest, &room, 0));
    EXPECT_EQ(Take(), (Journal{"sound 12 key", "inv combined key", "combined chest", "sound 3 key"}))
        << "the unconsumed carried item flies back";
    EXPECT_EQ(Drag().GetItem(), nullptr);
}

TEST_F(Combination, TwoInventoryItemsGiveTheirResultAndUseBothSides)
{
    Give("oil");
    Give("lamp");
    EXPECT_TRUE(hom::CombineRecords(Record("oil"), Record("lamp"), &room, 0));
    // Neither side is a room item, so both notifications are inventory ones. The last sound and
    // the go_inv entry name the result, not the items used.
    EXPECT_EQ(Take(), (Journal{"sound 12 oil", "inv combined oil", "inv combined lamp", "sound 3 lit_lamp",
                               "go_inv lit_lamp"}));
    EXPECT_EQ(Inventory().GetCount("lit_lamp", false), 1) << "no flight started: the result is added at once";
    EXPECT_EQ(Inventory().GetCount("oil", false), 0);
    EXPECT_EQ(Inventory().GetCount("lamp", false), 1) << "the lamp has a second use";
    // The two sides are used up separately: oil loses its entry, while lamp keeps one with its use
    // count at 1.
    EXPECT_EQ(Inventory().FindEntry("lamp")->uses, 1);
}

TEST_F(Combination, KeepResultOnCursorCarriesTheResult)
{
    Give("gem");
    Carry("oil");
    EXPECT_TRUE(hom::CombineRecords(Record("oil"), Record("gem"), &room, 0));
    // The result takes the place of the carried oil on the cursor. It is still counted in the
    // inventory, with onCursor marking the entry, so carrying it does not take it out.
    EXPECT_EQ(Drag().GetItem(), Record("lit_lamp"));
    EXPECT_EQ(Inventory().GetCount("lit_lamp", false), 1);
    EXPECT_TRUE(Inventory().FindEntry("lit_lamp")->onCursor);
    EXPECT_EQ(Inventory().GetCount("oil", false), 0);
}

TEST_F(Combination, TwoRoomItemsConsumeTheNamedSideOnly)
{
    hom::HOMItem* rock = Add("rock", 0, 0);
    hom::HOMItem* door = Add("door", 300, 0);
    // The first argument is side A and the second is side B. Here A is consumed, which for a room
    // item means running HIDE_ITEM on it; door, as B, is only notified.
    EXPECT_TRUE(hom::CombineItems(rock, door, &room, 0));
    EXPECT_EQ(Take(), (Journal{"sound 12 rock", "combined rock", "combined door", "action HIDE_ITEM on rock"}));
    EXPECT_FALSE(door->Killed);

    // DeleteB with an action: the action runs on A, B being consumed.
    hom::HOMItem* chest = Add("chest", 0, 300);
    hom::HOMItem* wall = Add("wall", 300, 300);
    EXPECT_TRUE(hom::CombineItems(chest, wall, &room, 0));
    // The consumed side is hidden before the row's own action runs. The first Take emptied the
    // journal, so nothing of the rock and door pair shows up here.
    EXPECT_EQ(Take(), (Journal{"sound 12 chest", "combined chest", "combined wall", "action HIDE_ITEM on wall",
                               "action act_after on chest"}));
}

TEST_F(Combination, AQueryHasNoSideEffects)
{
    hom::HOMItem* door = Add("door", 100, 100);
    hom::HOMItem* rock = Add("rock", 300, 100);
    hom::HOMItem* wall = Add("wall", 500, 100);
    Carry("key");
    EXPECT_TRUE(hom::CombineWithItem(Record("key"), door, &room, hom::kCombineQuery));
    EXPECT_FALSE(hom::CombineWithItem(Record("key"), rock, &room, hom::kCombineQuery)) << "a wrong row";
    // The key and rock have a row, but a wrong one: a plain query answers false, while adding
    // kCombineExistsOnly asks just whether a row exists and answers true.
    EXPECT_TRUE(hom::CombineWithItem(Record("key"), rock, &room, hom::kCombineQuery | hom::kCombineExistsOnly));
    EXPECT_FALSE(hom::CombineWithItem(Record("key"), wall, &room, hom::kCombineQuery));
    // One check covers all four queries above, successful and refused: no sound, text,
    // notification or action may have been recorded.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Inventory().GetCount("key", false), 1);
    EXPECT_EQ(Drag().GetItem(), Record("key"));

    EXPECT_FALSE(hom::CombineWithItem(Record("gem"), door, &room, hom::kCombineQuery))
        << "an item the inventory does not hold";
    // A missing second item is an ordinary refusal, not a crash.
    EXPECT_FALSE(hom::CombineItems(door, nullptr, &room, hom::kCombineQuery));
}

} // namespace
} // namespace clicks
