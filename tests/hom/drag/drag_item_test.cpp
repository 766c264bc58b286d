// The item on the pointer: picking it, giving it back with its fly-back to
// the slot (half a second, or at once when it is already close), what may
// be picked from the bar, the minigame's sticky hold, and the room's
// clicks on the bar.
#include "engine/input/mouse.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/inventory/hom_inventory.h"
#include "tests/hom/support/clicks_kit.h"

namespace clicks {
namespace {

// The drag item and the mouse are singletons, so what one test does to them would be seen by the
// next.
class DragItem : public ClicksTest {
protected:
    void TearDown() override
    {
        // Puts the pointer back at the origin, since the tests move it across the bar.
        input::Mouse::Instance().Move({0.0f, 0.0f});
        ClicksTest::TearDown();
    }
    hom::HOMDragItem& Drag() { return hom::HOMDragItem::Get(); }
    // Stands in for a loaded icon 0.04 wide, so that a return animates.
    void GiveIcon()
    {
        // A width of 0.04 makes half the width 0.02, the offset and the distance limit the return
        // tests count with.
        Drag().sprite.ownsImage = true;
        Drag().size = {0.04f, 0.04f};
    }
    void OnCursor(const std::string& name) const
    {
        EXPECT_TRUE(hom::HOMInventory::Current().FindEntry(name)->onCursor);
    }
};

TEST_F(DragItem, StartingTheSameItemTwiceDoesNothingAndAnotherSendsTheFirstBack)
{
    int picked = 0;
    // The callback gets the subscriber key as its second argument, so the address of picked is
    // both key and counter.
    Drag().GetEvent(hom::HOMDragItem::kPicked).Subscribe(
        &picked, [](hom::ItemInfo*, void* count, void*) { ++*static_cast<int*>(count); }, nullptr);
    Give("gem");
    Carry("key");
    // Starting the key again raises no event: the count stays 1 until the gem makes it 2.
    Drag().Start(Record("key"));
    EXPECT_EQ(picked, 1);
    OnCursor("key");
    Drag().Start(Record("gem"));
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(Take(), (Journal{"sound 3 key"})) << "an icon-less item lands at once";
    EXPECT_FALSE(Inventory().FindEntry("key")->onCursor);
    EXPECT_EQ(Drag().GetItem(), Record("gem"));
    // The counter is a local and the event belongs to a singleton, so the subscription must not
    // outlast this test.
    Drag().GetEvent(hom::HOMDragItem::kPicked).Unsubscribe(&picked);
}

TEST_F(DragItem, AReturnedItemFliesToItsSlotInHalfASecond)
{
    ShowBar();
    Carry("key");
    GiveIcon();
    // Well away from the slot; a pointer within 0.02 of it would make the key land without a
    // flight.
    input::Mouse::Instance().Move({0.5f, 0.3f});
    Drag().Release(true, true);
    ASSERT_EQ(Drag().returnAnims.size(), 1u);
    const hom::HOMDragItem::RETURN_ITEM& flight = *Drag().returnAnims.front();
    // Positions are the icon's corner, not its centre: half of 0.04 is taken off, so a pointer at
    // y 0.3 starts the flight at 0.28.
    EXPECT_NEAR(flight.target.x, SlotCentre(1).x - 0.02f, 1e-5f) << "centred over the slot";
    EXPECT_NEAR(flight.start.y, 0.3f - 0.02f, 1e-5f);
    Drag().Tick(0.49f);
    EXPECT_TRUE(Take().empty());
    // The entry counts as on the cursor until the landing, which is also why it cannot be picked
    // from its slot meanwhile.
    OnCursor("key");
    EXPECT_EQ(Drag().PickableEntryAt(SlotCentre(1), nullptr), nullptr) << "not while it flies";
    // 0.49 + 0.02 = 0.51 seconds, just past the half second; sound and landing come with this
    // tick.
    Drag().Tick(0.02f);
    EXPECT_EQ(Take(), (Journal{"sound 3 key"}));
    EXPECT_FALSE(Inventory().FindEntry("key")->onCursor);
    EXPECT_FALSE(Drag().HasReturnAnims());
}

TEST_F(DragItem, AnItemWithoutASlotOrCloserThanHalfItsWidthLandsAtOnce)
{
    const auto release = [this](const math::Vec2& pointer) {
        Carry("key");
        GiveIcon();
        input::Mouse::Instance().Move(pointer);
        Drag().Release(true, true);
        ASSERT_EQ(Drag().returnAnims.size(), 1u);
        // A negative rest lets even a tick of zero seconds finish the return.
        EXPECT_LT(Drag().returnAnims.front()->timer.remaining, 0.0f) << "ends on the next tick, unseen";
        Drag().Tick(0.0f);
        EXPECT_EQ(Take(), (Journal{"sound 3 key"}));
    };
    release({0.5f, 0.3f}); // no bar: no slot shows the key
    ShowBar();
    // 0.019 is just under half the icon's width, 0.02, so no flight is shown.
    release(SlotCentre(1) + math::Vec2(0.019f, 0.0f));
}

TEST_F(DragItem, TheLastUnitOnTheCursorCannotBePickedAgain)
{
    ShowBar();
    Carry("key");
    EXPECT_EQ(Drag().PickableEntryAt(SlotCentre(1), nullptr), nullptr);
    // Unlike the single key on the cursor, the shards are all still in the bar, so slot 2 gives
    // both the record and its inventory entry.
    Give("shard", 2);
    hom::InventoryEntry* entry = nullptr;
    EXPECT_EQ(Drag().PickableEntryAt(SlotCentre(2), &entry), Record("shard"));
    EXPECT_EQ(entry, Inventory().FindEntry("shard"));
}

TEST_F(DragItem, AStickyItemStaysWhileTheInventoryStillHoldsIt)
{
    Carry("key");
    Drag().stickyInMinigame = true;
    Drag().Release(true, true);
    EXPECT_EQ(Drag().GetItem(), Record("key"));
    // Using up the key removes the reason to hold on to it: the next release lets go and also
    // clears the sticky flag.
    Inventory().UseItem("key", true, false);
    Drag().Release(true, true);
    EXPECT_EQ(Drag().GetItem(), nullptr);
    EXPECT_FALSE(Drag().stickyInMinigame);
}

TEST_F(DragItem, TheRoomPicksFromTheBarAndRefusesAnIncompleteSet)
{
    ShowBar();
    Give("key");
    Give("shard", 2);
    room.OnInventoryClick(SlotCentre(2), false);
    EXPECT_EQ(Take(), (Journal{"text NEED_COMPLETE_SET 4 0"}));
    // The refusal has to leave the pointer empty, not just show its text.
    EXPECT_EQ(Drag().GetItem(), nullptr);

    room.OnInventoryClick(SlotCentre(1), false);
    EXPECT_EQ(Take(), (Journal{"sound 0 key", "text KEY_TIP 4 0"}));
    EXPECT_EQ(Drag().GetItem(), Record("key"));

    // Only slots 1 and 2 are filled, so this click meets no item to pick.
    room.OnInventoryClick(SlotCentre(4), false);
    EXPECT_EQ(Take(), (Journal{"sound 3 key", "sound 3 key"})) << "a click on an empty slot sends it back";
    EXPECT_EQ(Drag().GetItem(), nullptr);
}

} // namespace
} // namespace clicks
