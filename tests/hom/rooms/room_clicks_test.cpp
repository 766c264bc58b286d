// Scripted clicks on a room: picking items up, using the carried item on a
// room item, releasing it over nothing, click-through targets, the retry
// rings, prerequisites that stop a click, and the combination test.
#include "engine/lang/str_man.h"
#include "engine/util/log.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "tests/hom/support/clicks_kit.h"
#include "tests/support/log_capture.h"

namespace clicks {
namespace {

// Plays presses and releases on a room and compares the journal of sounds, texts, actions and
// effects they cause. Click does a full press and release, while Up sends the release alone, which
// is where a carried item gets used. Add places room items, Carry puts an item on the pointer, and
// the policy's switches open or close optional behaviour. Take() empties the journal, so each
// comparison covers just the steps since the last one. Screen positions go through At, as the room
// takes fractions of the screen.
class RoomClicks : public ClicksTest {
protected:
    void Up(int32_t x, int32_t y) { room.OnClick(0, At(x, y), false); }
    // Null when nothing is on the pointer; otherwise the item's record, which the tests compare by
    // address with Record().
    const hom::ItemInfo* Carried() { return hom::HOMDragItem::Get().GetItem(); }
};

TEST_F(RoomClicks, AnInventoryItemInTheRoomIsPickedUp)
{
    Add("gem", 100, 100);
    Click(150, 150);
    EXPECT_EQ(Take(), (Journal{"pressed gem", "released gem", "sound 0 gem", "transition fly_in gem",
                               "action HIDE_ITEM on gem"}))
        << "without a fly-in transition the item reaches the bar at once";
    // The room item was hidden by an action, and the piece is counted in the inventory as well.
    EXPECT_EQ(Inventory().GetCount("gem", false), 1);

    Add("coin", 300, 100);
    Click(350, 150);
    EXPECT_EQ(Take(), (Journal{"pressed coin", "released coin", "action pick_act on coin"}))
        << "an OnPickup list takes over the pick-up";
    // The coin's own action list ran in place of the pick-up, so nothing was added.
    EXPECT_EQ(Inventory().GetCount("coin", false), 0);
}

TEST_F(RoomClicks, APickedPieceOfASetTellsHowManyAreLeft)
{
    // Texts for the first two messages only: the whole set's names a key
    // without a text, which the player would read as it stands.
    struct Texts {
        Texts()
        {
            for (const char* key : keys)
                lang::StrMan::Instance().Add(key, new lang::StrEntry{u"pieces", key});
        }
        // The string table is shared, so the texts must go before the next test. As a destructor
        // this also runs when the ASSERT below leaves the test early.
        ~Texts()
        {
            for (const char* key : keys)
                lang::StrMan::Instance().Remove(key, true);
        }
        const char* const keys[2] = {"FIND_MORE_shard", "FOUND_PARTIAL_shard"};
    } texts;
    Add("shard", 100, 100);
    Add("shard", 300, 100);
    Click(150, 150);
    const Journal first = Take();
    // Stops before back() is called on an empty journal.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), "text FIND_MORE_shard 4 0") << ::testing::PrintToString(first);
    Click(350, 150);
    EXPECT_EQ(Take().back(), "text FOUND_PARTIAL_shard 4 0");

    // The third piece completes the set, and its message key, FOUND_ALL_shard, was deliberately
    // given no text.
    Add("shard", 500, 100);
    testkit::LogCapture log;
    Click(550, 150);
    EXPECT_EQ(Inventory().GetCount("shard", false), 3);
    // rfind with position 0 matches at the start alone: it gives 0 for a line beginning with "text
    // " and npos for one such as "sound 0 shard".
    for (const std::string& line : Take())
        EXPECT_NE(line.rfind("text ", 0), 0u) << "nothing shown for the missing text: " << line;
    EXPECT_EQ(log.Count("text FOUND_ALL_shard is missing", util::MSG_BADDATA), 1) << log.All();
}

TEST_F(RoomClicks, TheCarriedItemIsUsedOnTheReleaseOnly)
{
    Add("door", 100, 100);
    Carry("key");
    // The press alone, to show that it neither combines nor drops the key.
    room.OnClick(0, At(150, 150), true);
    EXPECT_EQ(Take(), (Journal{"pressed door"}));
    EXPECT_EQ(Carried(), Record("key")) << "the press of a click keeps the carried item on the pointer";

    Up(150, 150);
    EXPECT_EQ(Take(), (Journal{"released door", "sound 12 key", "inv combined key", "combined door",
                               "effect sparks door", "journal door_opened", "sound 4 key",
                               "action open_door on door", "sound 4 key"}))
        << "the used-up key is dropped with its sound, not given back to the bar with the bar's";
    EXPECT_EQ(Carried(), nullptr);
}

TEST_F(RoomClicks, ReleasingOverNothingGivesTheItemBackWithTheFailureText)
{
    Carry("key");
    Up(900, 700);
    EXPECT_EQ(Take(), (Journal{"sound 3 key", "text DEFAULT_COMBINE_FAILED 4 0"}));
    EXPECT_EQ(Carried(), nullptr);
    // The key was given back, not used up: its inventory entry is still there and no longer marked
    // as on the cursor.
    EXPECT_FALSE(Inventory().FindEntry("key")->onCursor);

    // With this switch off, the same release over nothing leaves the item on the pointer.
    policy.releasesOnEmpty = false;
    Carry("key");
    Up(900, 700);
    EXPECT_EQ(Carried(), Record("key")) << "kept while the inventory holds it";
}

TEST_F(RoomClicks, AClickThroughTargetThatDoesNotCombineGetsTheClick)
{
    Add("vase", 100, 100);
    Carry("gem");
    Up(150, 150);
    // Just the first line matters here: the release reached the vase although the gem does not
    // combine with it.
    const Journal journal = Take();
    EXPECT_EQ(journal.front(), "released vase");
    EXPECT_EQ(Carried(), Record("gem")) << "the carried item stays on the cursor";
}

TEST_F(RoomClicks, TheRetryRingsFindAnItemTwentyPixelsToTheRight)
{
    // Fixes the screen size, because the click is given as a fraction of it and the retry distance
    // is in pixels.
    itemkit::ScreenSize wide(1366, 768);
    // Covers the point 20 pixels right of the click only: the fifth sample
    // of the inner ring.
    hom::HOMItem* small = Add("rock", 519, 399, 2, 2);
    // The rock spans 519 to 521 across and 399 to 401 down. The click at 500, 400 misses it, while
    // 20 pixels further right, at 520, 400, lies inside.
    const math::Vec2 click(500.0f / 1366.0f, 400.0f / 768.0f);
    room.OnClick(0, click, false);
    EXPECT_TRUE(Take().empty()) << "no retry without the policy's consent";
    policy.retry = true;
    room.OnClick(0, click, false);
    EXPECT_EQ(Take(), (Journal{"released rock", "sound 2 rock"}));
    // The item found by the retry also becomes the hovered one, just as if the pointer had been on
    // it.
    EXPECT_EQ(room.hoveredItems[0], small);

}

TEST_F(RoomClicks, AFailingPrerequisiteEndsTheClickWithItsFeedback)
{
    Add("p_inventory", 100, 100)->Active = true; // no item record: inactive until told
    Click(150, 150);
    // The feedback comes twice because the press and the release each run into the failing
    // prerequisite.
    EXPECT_EQ(Take(), (Journal{"text NEED_GEM 4 0", "action fail_act on p_inventory", "text NEED_GEM 4 0",
                               "action fail_act on p_inventory"}));
}

TEST_F(RoomClicks, CanCombineHonoursOneWayRows)
{
    hom::HOMItem* key = Add("key", 0, 0);
    hom::HOMItem* vase = Add("vase", 200, 0);
    hom::HOMItem* door = Add("door", 400, 0);
    // The first argument is the item used on, the second names the item being used. Swapping them
    // matters for a one-way row, as this line and the next show.
    EXPECT_FALSE(room.CanCombine(key, "vase")) << "vase on key is written one way";
    EXPECT_TRUE(room.CanCombine(vase, "key"));
    EXPECT_TRUE(room.CanCombine(door, "key")) << "key on door also counts reversed";
    // A name without a combination row gives a plain no, as does a missing item in the next line.
    EXPECT_FALSE(room.CanCombine(door, "rock_nothing"));
    EXPECT_FALSE(room.CanCombine(nullptr, "key"));
    EXPECT_FALSE(room.CanCombine(key, "chest")) << "its prerequisite does not hold";
    // The row for key and chest was there all along; the keyword fulfils the prerequisite, and the
    // same question turns to yes.
    store->SetKeywords("chest_unlocked", false, nullptr, true);
    EXPECT_TRUE(room.CanCombine(key, "chest"));
}

TEST_F(RoomClicks, MessageKeysTakeTheExplicitFormWhenAsked)
{
    // The last argument asks for the explicit form: 1 appends "_explicit" to the key, 0 leaves it
    // as it is.
    room.ShowMessageKey("HELLO", 4.0f, 0, 1);
    room.ShowMessageKey("HELLO", 4.0f, 0, 0);
    EXPECT_EQ(Take(), (Journal{"text HELLO_explicit 4 0", "text HELLO 4 0"})) << "no hint record: the key itself";
}

TEST_F(RoomClicks, AMovedItemDroppedOnAnotherCombinesWithIt)
{
    policy.carriedCombination = true;
    hom::HOMItem* rock = Add("rock", 0, 0, 50, 50);
    Add("door", 400, 400);
    // The target is found by this hit point, not by where the rock stands: the rock stays at 0, 0
    // while the point lies on the door at 400, 400.
    rock->AddHitPoint(At(450, 450), true, false);
    room.DropMovedItem(rock);
    // Hidden for its own hit test and shown again, each refreshed.
    EXPECT_EQ(Take(), (Journal{"sound 6 rock", "sound 5 rock", "sound 18 rock", "sound 12 rock", "combined rock",
                               "combined door", "action HIDE_ITEM on rock"}));
    EXPECT_FALSE(rock->TempInvisible) << "shown again after its own hit test";

    policy.carriedCombination = false;
    // The same drop on the same door as above, so the empty journal is down to the switch.
    room.DropMovedItem(rock);
    EXPECT_TRUE(Take().empty()) << "the policy allows no moved-item combinations";
}

TEST_F(RoomClicks, HoverShowsTheDescriptionOrTheCarriedItemsCombineText)
{
    hom::HOMItem* door = Add("door", 100, 100);
    room.ShowHoverInfo(nullptr, door);
    EXPECT_EQ(Take(), (Journal{"text DOOR_DESC 4 -1"}));
    // With a carried record and no room item under the pointer, the text comes from the record.
    room.ShowHoverInfo(Record("key"), nullptr);
    EXPECT_EQ(Take(), (Journal{"text KEY_DESC 4 -1"}));
}

TEST_F(RoomClicks, TheGameStatesEventsReachTheRoom)
{
    Add("door", 100, 100);
    hom::StateInput release;
    release.kind = hom::StateInput::Kind::Release;
    release.position = At(150, 150);
    hom::HOMStateRooms::Get().Input(&room, release);
    EXPECT_EQ(Take(), (Journal{"released door", "sound 2 door"}));
    // The same input is sent again with just the button changed, so the door's silence can come
    // from nothing else.
    release.button = 1;
    hom::HOMStateRooms::Get().Input(&room, release);
    EXPECT_TRUE(Take().empty()) << "the right button clicks nothing";
}

} // namespace
} // namespace clicks
