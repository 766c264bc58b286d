// The trigger queue: which pushes it takes, which entry a step delivers and
// how, the click taking the delivered item, and the entries dropped with
// their item or their minigame holder.
#include <gtest/gtest.h>

#include "hom/rooms/hom_room.h"
#include "hom/rooms/trigger_item_queue.h"
#include "tests/hom/rooms/trigger_kit.h"

namespace {

using trigkit::Holder;
using trigkit::Journal;

// The queue, stopped as the application's shut-down stops it, starts again
// with the scene links the test installs; the test stops it again.
class TriggerItemQueueTest : public ::testing::Test {
protected:
    TriggerItemQueueTest()
    {
        // The links object lives for the whole program, so the journal and both switches still
        // hold what an earlier test left and are reset here.
        itemkit::LoadItemTable();
        links.journal.clear();
        links.takes = true;
        links.clickPushesAgain = false;
        room.name = "hall";
    }
    ~TriggerItemQueueTest() override
    {
        // Stopped while the links are still installed and, since members are destroyed after this
        // body, while the room and its items still exist.
        hom::TriggerItemQueue::ShutDown();
        hom::SceneLinks::Install(nullptr);
    }

    static hom::TriggerItemQueue& Restarted()
    {
        hom::TriggerItemQueue::ShutDown();
        return hom::TriggerItemQueue::Get();
    }

    // Members are initialised in declaration order, so the links are installed before Restarted()
    // builds the queue, which subscribes to their overlay event; moving this line below the queue
    // would break that.
    trigkit::Links& links = trigkit::InstalledLinks();
    hom::TriggerItemQueue& queue = Restarted();
    hom::HOMRoom room;
    trigkit::QueueItem* lamp = trigkit::AddQueueItem(room, "lamp");
    trigkit::QueueItem* door = trigkit::AddQueueItem(room, "door");
};

TEST_F(TriggerItemQueueTest, PushesThatAreRefused)
{
    struct Case {
        const char* what;
        bool canTrigger, whenQueued, force, accepted;
    };
    // In these rows a push is taken when it is forced or when both answers are true: the third row
    // has canTrigger but not whenQueued and is refused, the fourth has neither and gets in by
    // force alone.
    const Case cases[] = {
        {"asks for queued triggering", true, true, false, true},
        {"cannot trigger, not forced", false, true, false, false},
        {"does not ask when queued, not forced", true, false, false, false},
        {"does not ask, forced", false, false, true, true},
    };
    for (const Case& c : cases) {
        // Without this the lamp accepted by one row would still be queued, and the next row would
        // meet the duplicate rule instead of its own.
        queue.Clear();
        lamp->canTrigger = c.canTrigger;
        lamp->whenQueued = c.whenQueued;
        EXPECT_EQ(queue.PushClick(lamp, {0.5f, 0.5f}, 0, c.force), c.accepted) << c.what;
        EXPECT_EQ(queue.Contains(lamp), c.accepted) << c.what;
    }
    // Force does not help a null item. The checks from here on also rely on the last row having
    // left the lamp queued.
    EXPECT_FALSE(queue.PushClick(nullptr, {}, 0, true));
    EXPECT_FALSE(queue.Contains(nullptr));
    EXPECT_FALSE(queue.PushClick(lamp, {0.1f, 0.1f}, 0, true)) << "already queued";
    EXPECT_EQ(queue.QueuedCount(), 1u);
}

TEST_F(TriggerItemQueueTest, AStepDeliversTheOldestReadyEntryAsAReleasedClick)
{
    lamp->ready = false;
    ASSERT_TRUE(queue.PushClick(lamp, {0.1f, 0.2f}, 0, false));
    ASSERT_TRUE(queue.PushClick(door, {0.3f, 0.4f}, 2, false));
    // One step delivers one entry: the older lamp answers false to Trigger() and is passed over
    // without losing its place, so the door goes with its own pointer 2 and position.
    queue.Run();
    EXPECT_EQ(links.journal, (Journal{"room click 2 (0.30,0.40) door"})) << "the busy lamp waits";
    EXPECT_FALSE(queue.Contains(door)) << "the click took it";
    EXPECT_TRUE(queue.Contains(lamp));

    queue.Run();
    EXPECT_EQ(links.journal.size(), 1u) << "nothing ready, nothing delivered";
    lamp->ready = true;
    queue.Run();
    EXPECT_EQ(links.journal.back(), "room click 0 (0.10,0.20) lamp");
    EXPECT_EQ(queue.QueuedCount(), 0u);
}

TEST_F(TriggerItemQueueTest, AForcedEntryOfAnItemThatCannotTriggerGoesOnTheNextStep)
{
    lamp->canTrigger = false;
    lamp->ready = false; // never asked: the item cannot trigger at all
    ASSERT_TRUE(queue.PushClick(lamp, {0.5f, 0.5f}, 0, true));
    queue.Run();
    EXPECT_EQ(links.journal, (Journal{"room click 0 (0.50,0.50) lamp"}));
}

TEST_F(TriggerItemQueueTest, KilledItemsAreDroppedWhenTheWalkMeetsThem)
{
    ASSERT_TRUE(queue.PushClick(lamp, {}, 0, false));
    ASSERT_TRUE(queue.PushClick(door, {}, 0, false));
    // Setting the flag tells the queue nothing; the next step finds it, drops the lamp and still
    // delivers the door in that same step.
    lamp->Killed = true;
    queue.Run();
    EXPECT_EQ(links.journal, (Journal{"room click 0 (0.00,0.00) door"}));
    EXPECT_FALSE(queue.Contains(lamp));
}

TEST_F(TriggerItemQueueTest, HolderEntriesGoThroughTheHoldersClick)
{
    // The fifth argument picks the indexed click, which carries pointer 3 into the journal; the
    // door's plain holder click has no pointer, so its 3 does not appear there.
    ASSERT_TRUE(queue.Push(lamp, Holder(1), {0.25f, 0.75f}, 3, true, false));
    ASSERT_TRUE(queue.Push(door, Holder(2), {0.5f, 0.5f}, 3, false, false));
    queue.Run();
    queue.Run();
    EXPECT_EQ(links.journal,
              (Journal{"holder indexed click 1 3 (0.25,0.75) lamp", "holder click 2 (0.50,0.50) door"}));
}

TEST_F(TriggerItemQueueTest, TheDeliveredItemIsRefusedOnceByItsOwnClick)
{
    // The click takes the lamp and then pushes it again by force. The entry has already left the
    // queue, so this refusal is not the duplicate rule, and one refused attempt uses it up.
    links.clickPushesAgain = true;
    ASSERT_TRUE(queue.PushClick(lamp, {}, 0, false));
    queue.Run();
    EXPECT_EQ(links.journal, (Journal{"room click 0 (0.00,0.00) lamp", "refused"}));
    EXPECT_TRUE(queue.PushClick(lamp, {}, 0, false)) << "refused only once";
}

TEST_F(TriggerItemQueueTest, AClickThatDoesNotTakeTheEntryLeavesItCurrent)
{
    links.takes = false;
    ASSERT_TRUE(queue.PushClick(lamp, {}, 0, false));
    queue.Run();
    // TakeCurrent(false) only looks: it returns the item and leaves the entry in place, while
    // TakeCurrent(true) below removes it, after which there is no current entry.
    EXPECT_EQ(queue.TakeCurrent(false), lamp);
    EXPECT_TRUE(queue.Contains(lamp));
    EXPECT_FALSE(queue.PushClick(lamp, {}, 0, true)) << "the current entry counts as queued";
    queue.Run();
    EXPECT_EQ(links.journal.size(), 2u) << "delivered again until a click takes it";
    EXPECT_EQ(queue.TakeCurrent(true), lamp);
    EXPECT_EQ(queue.TakeCurrent(false), nullptr);
}

TEST_F(TriggerItemQueueTest, ADestroyedItemLeavesTheQueue)
{
    ASSERT_TRUE(queue.PushClick(door, {}, 0, false));
    links.takes = false;
    ASSERT_TRUE(queue.PushClick(lamp, {}, 0, false));
    queue.Run(); // door is current now
    // The pointer leaves the room's list before the delete, so the room never holds a dangling
    // item. The door covers the current entry, the lamp below a waiting one; neither needs a step
    // to disappear.
    room.items.erase(std::find(room.items.begin(), room.items.end(), door));
    delete door;
    EXPECT_EQ(queue.TakeCurrent(false), nullptr);
    EXPECT_TRUE(queue.Contains(lamp));
    room.items.erase(std::find(room.items.begin(), room.items.end(), lamp));
    delete lamp;
    EXPECT_EQ(queue.QueuedCount(), 0u);
}

TEST_F(TriggerItemQueueTest, AQueueTheShutDownStoppedFollowsItsItemsAgainOnItsNextUse)
{
    hom::TriggerItemQueue::ShutDown();
    hom::TriggerItemQueue& next = hom::TriggerItemQueue::Get();
    // The door was created before the stop, so the restarted queue has to follow an item that
    // already existed.
    ASSERT_TRUE(next.PushClick(door, {}, 0, false));
    room.items.erase(std::find(room.items.begin(), room.items.end(), door));
    delete door;
    EXPECT_EQ(next.QueuedCount(), 0u) << "a destroyed item leaves the queue in the next run too";
}

TEST_F(TriggerItemQueueTest, ClosingAMinigameOverlayDropsEveryEntryOfItsHolder)
{
    trigkit::QueueItem* chest = trigkit::AddQueueItem(room, "chest");
    trigkit::QueueItem* vase = trigkit::AddQueueItem(room, "vase");
    links.takes = false;
    ASSERT_TRUE(queue.Push(chest, Holder(1), {}, 0, false, false));
    queue.Run(); // chest is current
    // The vase of holder 2 sits between two entries of holder 1, so the removal has to go past a
    // kept entry to reach the door. Holders are made-up addresses, compared but never
    // dereferenced.
    ASSERT_TRUE(queue.Push(lamp, Holder(1), {}, 0, false, false));
    ASSERT_TRUE(queue.Push(vase, Holder(2), {}, 0, false, false));
    ASSERT_TRUE(queue.Push(door, Holder(1), {}, 0, false, false));

    links.overlayClosed.Notify(Holder(1));
    EXPECT_FALSE(queue.Contains(chest)) << "the current entry of the holder";
    EXPECT_FALSE(queue.Contains(lamp)) << "an older entry of the holder";
    EXPECT_FALSE(queue.Contains(door)) << "the newest entry of the holder";
    EXPECT_TRUE(queue.Contains(vase)) << "another holder's entry";

    queue.RemoveHolder(nullptr);
    EXPECT_TRUE(queue.Contains(vase)) << "no holder names no entry";
}

TEST_F(TriggerItemQueueTest, ClearingForgetsTheCurrentEntryToo)
{
    links.takes = false;
    ASSERT_TRUE(queue.PushClick(lamp, {}, 0, false));
    queue.Run();
    ASSERT_TRUE(queue.PushClick(door, {}, 0, false));
    queue.Clear();
    EXPECT_FALSE(queue.Contains(lamp));
    EXPECT_FALSE(queue.Contains(door));
    // The lamp was delivered once and not taken, so a current entry that survived Clear() would be
    // delivered again here and make the journal two lines long.
    queue.Run();
    EXPECT_EQ(links.journal.size(), 1u);
}

} // namespace
