/*
 * Checks a list of object pointers that may own its objects, and a tracker that holds each pointer
 * once and calls hooks. A shared counter of destroyed items shows whether a removal, Clear or the
 * list's destructor deleted what it should. Between BeginWalk and EndWalk the list queues
 * additions and removals, so the tests compare what the walk saw with what the list holds
 * afterwards.
 */
#include "engine/num/object_list.h"
#include "engine/num/object_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/num/counted.h"

namespace {

using numtest::Counted;
using numtest::CountedDerived;

struct Item : CountedDerived {
    Item(int* deaths, int id) : CountedDerived(deaths), id(id) {}
    int id;
};

using ItemList = num::ObjectList<Counted>;

// Needs a list whose entries are all Items and none null, since each one is cast and read
// unchecked.
std::vector<int> Ids(const ItemList& list)
{
    std::vector<int> ids;
    for (uint32_t i = 0; i < list.Count(); ++i)
        ids.push_back(static_cast<Item*>(list[i])->id);
    return ids;
}

struct ObjectList : ::testing::Test {
    Item* Make(int id) { return new Item(&deaths, id); }

    int deaths = 0;
    // Owning, and declared after deaths so that it is destroyed first: items deleted by its
    // destructor can still raise the counter.
    ItemList list{true};
};

TEST_F(ObjectList, RemovesTheLastOccurrence)
{
    Item* a = Make(1);
    Item* b = Make(2);
    list.Add(a);
    list.Add(b);
    list.Add(a);
    // The list is 1, 2, 1 and loses its last entry. The object must not be deleted here, as the
    // first entry still points to it.
    EXPECT_TRUE(list.Remove(a, false));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
    EXPECT_FALSE(list.Remove(nullptr, true));
    // Lives on the stack, so a list that deleted it despite not holding it would corrupt memory.
    Item stranger(&deaths, 9);
    EXPECT_FALSE(list.Remove(&stranger, true));
    EXPECT_TRUE(list.Remove(b, true));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Ids(list), (std::vector<int>{1}));
}

TEST_F(ObjectList, BackwardWalkSeesNeitherAdditionsNorEarlyRemovals)
{
    for (int id = 1; id <= 3; ++id)
        list.Add(Make(id));
    std::vector<int> visited;
    Item* added = Make(4);
    list.BeginWalk();
    // Tests before it decrements: three entries are visited at 2, 1, 0, and the unsigned index
    // never wraps inside the body.
    for (uint32_t i = list.Count(); i-- > 0;) {
        auto* item = static_cast<Item*>(list[i]);
        visited.push_back(item->id);
        if (item->id == 3) {
            list.Add(added);
            EXPECT_TRUE(list.Remove(list[0], true)); // queued: item 1 is still walked
        }
    }
    // The refused removal does not cancel the queued addition either; item 4 is in the list after
    // EndWalk.
    EXPECT_FALSE(list.Remove(added, true)); // not held until the walk ends
    list.EndWalk();
    EXPECT_EQ(visited, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(deaths, 1);
}

TEST_F(ObjectList, RemovedAndAddedAgainInOneWalkStaysAtItsPlace)
{
    Item* a = Make(1);
    list.Add(a);
    list.Add(Make(2));
    list.BeginWalk();
    EXPECT_TRUE(list.Remove(a, false));
    // Adding a again cancels its queued removal. Carrying out both would have moved it to the end,
    // giving 2, 1.
    list.Add(a);
    list.EndWalk();
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(deaths, 0);
}

TEST_F(ObjectList, EndWalkWithoutBeginDoesNothing)
{
    list.Add(Make(1));
    list.EndWalk();
    EXPECT_EQ(Ids(list), (std::vector<int>{1}));
}

TEST_F(ObjectList, OwningListDeletesOnClearAndDestruction)
{
    {
        ItemList owned(true);
        owned.Add(Make(1));
        // An owning list accepts null; Clear passes over it and counts two deaths for three
        // entries.
        owned.Add(nullptr);
        owned.Add(Make(2));
        owned.Clear();
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(owned.Count(), 0u);
        // Left in the list so that its destructor has something to delete.
        owned.Add(Make(3));
    }
    EXPECT_EQ(deaths, 3);

    Item kept(&deaths, 4);
    {
        ItemList borrowed(false);
        borrowed.Add(&kept);
        // The true asks for deletion, but a list that does not own its objects ignores it, so
        // deaths stays at 3.
        EXPECT_TRUE(borrowed.Remove(&kept, true));
        borrowed.Add(&kept);
        borrowed.Clear();
        borrowed.Add(&kept);
    }
    EXPECT_EQ(deaths, 3);
}

struct Recorder : num::ObjectTracker<int*> {
    std::vector<std::string> events;

protected:
    void OnTracked(int* item) override { events.push_back("+" + std::to_string(*item)); }
    void OnUntracked(int* item) override
    {
        // Still held while the hook runs.
        const bool held = !Items().empty() && Items().back() == item;
        // Looks only at the last entry, so " held" can appear just for the newest item. The test
        // untracks two, which stands last.
        events.push_back("-" + std::to_string(*item) + (held ? " held" : ""));
    }
};

TEST(ObjectTracker, HoldsDistinctPointersAndCallsItsHooks)
{
    int one = 1, two = 2;
    Recorder tracker;
    tracker.Track(&one);
    tracker.Track(&two);
    // A pointer already held is neither added again nor reported to the hook; the repeated Untrack
    // below is just as silent.
    tracker.Track(&one);
    EXPECT_EQ(tracker.Items(), (std::vector<int*>{&one, &two}));
    tracker.Untrack(&two);
    tracker.Untrack(&two);
    EXPECT_EQ(tracker.Items(), (std::vector<int*>{&one}));
    EXPECT_EQ(tracker.events, (std::vector<std::string>{"+1", "+2", "-2 held"}));
}

} // namespace
