// The room's queries on its items: the items of a group or an item list,
// a random pick among them, the items of a record, the item under each
// pointer, the pointers whose item state drags an item, the item list that
// takes items out of the room, the background bounds, the dump of the
// items under a point, and whether the room is busy with its actions,
// sequences and item transitions, which the game state asks before a hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/actions/core/hom_action.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/items/hom_item_state.h"
#include "hom/items/hom_item_state_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/services/hom_item_use_links.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/transitions/hom_transition_factory.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"
#include "tests/hom/support/design_rows.h"

namespace {

// The tests fill a bare room from two small record tables and put its queries to it directly.
// SetUp reads the tables before each test, so the records are there when items are added by name.
// The touch policy and the two link classes replace the program's own answers, and a test changes
// their fields to steer what the room is told. TearDown completes the item transitions first and
// then clears the room.
constexpr const char* kQueryItems = R"(
Items = {
  { Name = "cup", Group = "crockery", IsVisible = 1, IsActive = 1 },
  { Name = "plate", Group = "crockery,round", IsVisible = 1, IsActive = 1 },
  { Name = "coin", Group = "round", IsVisible = 1, IsActive = 1 },
  { Name = "vase", IsVisible = 1, IsActive = 1 },
  { Name = "shard_001", IsVisible = 1, IsActive = 1 },
  { Name = "shard_002", IsVisible = 1, IsActive = 1 },
  { Name = "shard_003", IsVisible = 1, IsActive = 1 },
}
)";

// The clutter list takes the cup and the first two shards out of a room.
constexpr const char* kItemLists = R"(
ItemList = {
  { Name = "clutter", Item = "cup" },
  { Name = "clutter", Item = "shard", VariationC = 2 },
}
)";

void LoadQueryTables()
{
    homkit::ReadRows<hom::ItemData>(kQueryItems);
    homkit::ReadRows<hom::ItemListData>(kItemLists);
}

// The flag is read at each call, so a test can switch it between two queries on the same room.
class TouchPolicy : public hom::HOMSysOpt {
public:
    bool UsesMultiTouch() override { return multiTouch; }
    bool multiTouch = false;
};

// Drags the items it is told to drag.
class DragLinks : public hom::ItemStateLinks {
public:
    // The object installs itself for its lifetime. Copying is deleted because the destructor of a
    // copy would remove the links while the first object was still in use.
    DragLinks() { hom::SetItemStateLinks(this); }
    ~DragLinks() override { hom::SetItemStateLinks(nullptr); }
    DragLinks(const DragLinks&) = delete;
    DragLinks& operator=(const DragLinks&) = delete;
    // The lookup goes by the state's item, so a test names the item and need not keep track of its
    // state object.
    bool IsDragging(const hom::HOMItemState& state) override { return dragged.count(state.item) > 0; }
    std::set<const hom::HOMItem*> dragged;
};

// The program's item-use links, through which the room asks about item
// transitions, with the sequences that the test says are there and whether
// one of them runs.
class SequenceLinks : public hom::HOMItemUseLinks {
public:
    SequenceLinks() { Install(this); }
    ~SequenceLinks() override { Install(nullptr); }
    SequenceLinks(const SequenceLinks&) = delete;
    SequenceLinks& operator=(const SequenceLinks&) = delete;
    // A strict question asks whether a sequence is running, the other whether there is one at all.
    // The two flags are independent, so a test can have a sequence that exists but is idle.
    bool SequencesBusy(hom::HOMRoom*, bool strict) override { return strict ? running : exists; }
    bool exists = false;
    bool running = false;
};

// A transition that lasts until the test ends it, blocking input or not.
class WaitingTransition : public hom::HOMItemTransition {
public:
    WaitingTransition(hom::HOMItem* item, hom::HOMRoom* room) : HOMItemTransition(item, room) {}
    bool IsBlocking() override { return blocking; }
    // It is static because the factory function creates the transitions and the test has no object
    // to set beforehand. One change therefore affects every WaitingTransition, including those
    // already started.
    static bool blocking;
};
bool WaitingTransition::blocking = false;

class RoomQueriesTest : public ::testing::Test {
protected:
    void SetUp() override { LoadQueryTables(); }
    void TearDown() override
    {
        // The manager is shared by the whole program and its transitions were given pointers to
        // this room and its items, so they must end before the items go.
        hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
        room.Clear();
    }

    // The layer also sets the left edge, 10 pixels for each layer. With the default layer 0 the
    // items lie on top of each other, which does no harm to queries that go by name or record.
    hom::HOMItem* Add(const std::string& name, int32_t layer = 0)
    {
        return itemkit::AddTestItem(room, name, 10 * layer, 0, 10, 10, layer);
    }
    // Sorting makes the comparison independent of the order in which a query returns its items.
    static std::vector<std::string> Names(const std::vector<hom::HOMItem*>& list)
    {
        std::vector<std::string> names;
        for (const hom::HOMItem* item : list)
            names.push_back(item->name);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are destroyed in reverse order, so the policy, declared before the room, outlives
    // it.
    TouchPolicy policy;
    hom::HOMRoom room;
    testkit::LogCapture log;
};

TEST_F(RoomQueriesTest, TheItemsOfAGroupAmongTheVisibleOrHiddenForNow)
{
    hom::HOMItem* cup = Add("cup");
    hom::HOMItem* plate = Add("plate");
    Add("coin");
    Add("vase");
    std::vector<hom::HOMItem*> out;
    // The group is matched without regard to case, and the plate belongs to both groups of its
    // list \"crockery,round\".
    EXPECT_EQ(room.FindItemsMatching("CROCKERY", &out, false, false, false), 2);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"cup", "plate"}));
    EXPECT_EQ(room.FindItemsMatching("round", nullptr, false, false, false), 2) << "counted without a list";
    out.clear();
    // The fourth argument limits the match to an item's first group. The plate's first is
    // crockery, so only the coin is left.
    EXPECT_EQ(room.FindItemsMatching("round", &out, false, true, false), 1) << "by the first group only";
    EXPECT_EQ(Names(out), std::vector<std::string>{"coin"});

    cup->Visible = false;
    plate->TempInvisible = true;
    // With the third argument set only visible items count, which rules out both the cup and the
    // plate. The fifth argument, used below, lets the plate back in but not the cup.
    EXPECT_EQ(room.FindItemsMatching("crockery", nullptr, true, false, false), 0);
    out.clear();
    EXPECT_EQ(room.FindItemsMatching("crockery", &out, true, false, true), 1);
    EXPECT_EQ(Names(out), std::vector<std::string>{"plate"}) << "hidden for the moment counts, hidden does not";
}

TEST_F(RoomQueriesTest, ARandomPickTakesEachMatchAtMostOnce)
{
    for (const char* name : {"cup", "plate", "coin", "vase"})
        Add(name);
    // The pick is random, so a wrong candidate might show up in only some rounds. The null entry
    // placed in the list beforehand shows that the pick is added behind it.
    for (int round = 0; round < 20; ++round) {
        std::vector<hom::HOMItem*> out{nullptr};
        EXPECT_EQ(room.PickRandomItems("round", out, 1, true, false), 1);
        ASSERT_EQ(out.size(), 2u) << "appended to what the list held";
        const std::string picked = out[1]->name;
        EXPECT_TRUE(picked == "plate" || picked == "coin") << picked;
    }
    std::vector<hom::HOMItem*> out;
    // Asking for exactly as many items as match makes the result certain despite the random order,
    // and a repeated item would show up here.
    EXPECT_EQ(room.PickRandomItems("crockery", out, 2, true, false), 2);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"cup", "plate"}));
    out.clear();
    EXPECT_EQ(room.PickRandomItems("round", out, 5, true, false), 2) << "all of them when fewer match";
    EXPECT_EQ(room.PickRandomItems("none", out, 5, true, false), 0);
}

TEST_F(RoomQueriesTest, TheItemsOfARecord)
{
    // Both coins share one record, so a query by that record must find them both.
    hom::HOMItem* first = Add("coin");
    hom::HOMItem* second = Add("coin");
    Add("cup");
    std::vector<hom::HOMItem*> out;
    EXPECT_EQ(room.FindItemsByInfo(first->info, out, true), 2);
    second->Visible = false;
    out.clear();
    EXPECT_EQ(room.FindItemsByInfo(first->info, out, true), 1);
    EXPECT_EQ(out, std::vector<hom::HOMItem*>{first});
    EXPECT_EQ(room.FindItemsByInfo(first->info, out, false), 2);
    // A null record finds nothing, rather than matching all items.
    EXPECT_EQ(room.FindItemsByInfo(nullptr, out, false), 0);
}

TEST_F(RoomQueriesTest, TheItemUnderEachPointer)
{
    hom::HOMItem* cup = Add("cup");
    hom::HOMItem* coin = Add("coin");
    room.hoveredItems[4] = coin;
    room.pressedItems[0] = cup;
    room.pressedItems[10] = coin;
    EXPECT_EQ(room.GetPointerItem(4), coin);
    // The two queries treat an index out of range differently: GetPointerItem answers null for 11
    // and -1, while GetPressedItem takes the nearest slot, so -3 reads slot 0 and 25 reads slot
    // 10.
    EXPECT_EQ(room.GetPointerItem(11), nullptr);
    EXPECT_EQ(room.GetPointerItem(-1), nullptr);
    EXPECT_EQ(room.GetPressedItem(-3), cup);
    EXPECT_EQ(room.GetPressedItem(25), coin);
    // Only slot 4 hovers an item so far. Without several pointers slot 0 alone is looked at, so
    // the coin is not found until the policy changes.
    EXPECT_EQ(room.GetHoveredItem(), nullptr) << "the mouse's own, without several pointers";
    policy.multiTouch = true;
    EXPECT_EQ(room.GetHoveredItem(), coin) << "the first pointer that hovers one";
    room.hoveredItems[0] = cup;
    policy.multiTouch = false;
    EXPECT_EQ(room.GetHoveredItem(), cup);
}

TEST_F(RoomQueriesTest, ATickNotesThePointersWhoseItemStateDrags)
{
    DragLinks links;
    hom::HOMItem* plate = Add("plate");
    auto* state = new hom::HOMItemState(plate);
    plate->state = state;
    // This is the slot in which the drag must appear; slot 0 has to stay clear.
    state->pointer = 3;
    room.Tick(0.02f);
    EXPECT_FALSE(room.IsAnyPointerDragging());
    links.dragged.insert(plate);
    room.Tick(0.02f);
    EXPECT_TRUE(room.IsAnyPointerDragging());
    EXPECT_TRUE(room.pointerDragging[3]);
    EXPECT_FALSE(room.pointerDragging[0]);
    // The flags are worked out anew on each tick, so a drag that has ended disappears without any
    // call to reset it.
    links.dragged.clear();
    room.Tick(0.0f);
    EXPECT_FALSE(room.IsAnyPointerDragging()) << "a tick that moves no time looks too";
}

TEST_F(RoomQueriesTest, AnItemListTakesItsItemsOutOfTheRoom)
{
    for (const char* name : {"cup", "plate", "shard_001", "shard_002", "shard_003"})
        Add(name);
    // The list name is matched without regard to case. The cup goes by its own row, and the shard
    // row with a VariationC of 2 covers shard_001 and shard_002, leaving shard_003.
    room.SetItemList("CLUTTER");
    EXPECT_EQ(Names(room.items), (std::vector<std::string>{"plate", "shard_003"}));
    // The question is about the name, not about items present: shard_002 has already left the room
    // and still matches.
    EXPECT_TRUE(room.MatchesItemList("shard_002"));
    EXPECT_FALSE(room.MatchesItemList("shard_003"));
    // An unknown name does not keep the earlier list; the room is left with none.
    room.SetItemList("unknown");
    EXPECT_EQ(room.itemList, nullptr);
    EXPECT_FALSE(room.MatchesItemList("cup"));
    // The list is set again so that the empty name on the next line has something to clear.
    room.SetItemList("clutter");
    room.SetItemList("");
    EXPECT_FALSE(room.MatchesItemList("cup"));
}

TEST_F(RoomQueriesTest, TheBackgroundBoundsComeFromTheBackItem)
{
    // On a screen of 100 by 100 the vase's corner at (10, 20) becomes (0.1, 0.2). Its far corner
    // at (60, 60) would give 0.6, which does not go beyond the starting maximum of 1. The cup lies
    // at the origin, so a minimum of 0 would mean the wrong item was used.
    itemkit::ScreenSize screen(100, 100);
    itemkit::AddTestItem(room, "vase", 10, 20, 50, 40, 9);
    itemkit::AddTestItem(room, "cup", 0, 0, 10, 10, 1);
    room.ComputeBounds();
    math::Vec2 min, max;
    room.GetBackgroundBounds(min, max);
    EXPECT_FLOAT_EQ(min.x, 0.1f);
    EXPECT_FLOAT_EQ(min.y, 0.2f);
    EXPECT_FLOAT_EQ(max.x, 1.0f) << "the maximum widens from (1, 1)";
    EXPECT_FLOAT_EQ(max.y, 1.0f);
}

TEST_F(RoomQueriesTest, TheDumpListsTheItemsUnderThePointFrontFirst)
{
    itemkit::ScreenSize screen(100, 100);
    itemkit::AddTestItem(room, "vase", 0, 0, 50, 50, 9);
    itemkit::AddTestItem(room, "cup", 20, 20, 10, 10, 1);
    itemkit::AddTestItem(room, "coin", 80, 80, 10, 10, 1);
    // The vase was added first but lies furthest back, so the expected order comes from the layers
    // and not from the order of adding.
    room.SortItems(true);
    // Names logged while the items were being added must not be found in the search below.
    log.Clear();
    // The point is pixel (25, 25): inside the vase, which spans 0 to 50, and the cup, which spans
    // 20 to 30, but outside the coin, which starts at 80.
    room.DumpItems({0.25f, 0.25f});
    const std::string all = log.All();
    ASSERT_TRUE(log.Contains("Items: ", util::MSG_COMMENT));
    const size_t cup = all.find("cup");
    const size_t vase = all.find("vase");
    ASSERT_NE(cup, std::string::npos);
    ASSERT_NE(vase, std::string::npos);
    EXPECT_LT(cup, vase) << "the front-most first";
    EXPECT_EQ(all.find("coin"), std::string::npos);
}

TEST_F(RoomQueriesTest, BusyWithActionsSequencesOrTransitions)
{
    SequenceLinks sequences;
    EXPECT_FALSE(room.IsBusy(false));
    EXPECT_FALSE(room.IsBusy(true));

    sequences.exists = true;
    EXPECT_TRUE(room.IsBusy(false)) << "a sequence is pending work";
    EXPECT_FALSE(room.IsBusy(true)) << "an idle one blocks nothing";
    sequences.running = true;
    EXPECT_TRUE(room.ActionsBusy());
    EXPECT_TRUE(room.IsBusy(true));
    // Each source of work is removed before the next is tried, so that every answer below has a
    // single cause.
    sequences.exists = sequences.running = false;

    // A queued list is pending work, but nothing of it runs yet, so the strict question still says
    // no.
    room.delayedActions.push_back({"later", "", false});
    EXPECT_TRUE(room.IsBusy(false));
    EXPECT_FALSE(room.IsBusy(true));
    room.delayedActions.clear();

    // Running actions: any is pending work, a blocking one keeps input away.
    actionkit::Kit kit;
    // The two kinds differ in what they hold up: the expectations below take FADE as running
    // without blocking, and TIMED as blocking.
    kit.rows.Add({"fading", "FADE", "", -1.0f, "", "", ""});
    kit.rows.Add({"waiting", "TIMED", "", -1.0f, "", "", ""});
    room.RunNamedActions("fading", nullptr);
    EXPECT_TRUE(room.IsBusy(false));
    EXPECT_FALSE(room.ActionsBusy());
    room.RunNamedActions("waiting", nullptr);
    EXPECT_TRUE(room.ActionsBusy());
    EXPECT_TRUE(room.IsBusy(true));
    room.runningActions.DeleteAll();

    // An item transition: any keeps the room busy, a blocking one blocks it.
    hom::HOMItem* cup = Add("cup");
    // The factory outlives the test. The function captures nothing, so it holds no reference to
    // the test's objects. The name \"waiting\" is also that of an action list above, but the two
    // are looked up separately.
    hom::HOMTransitionFactory::Get().Register(
        "waiting", [](hom::HOMItem* item, hom::HOMRoom* owner) -> hom::HOMItemTransition* {
            return new WaitingTransition(item, owner);
        },
        nullptr, true);
    ASSERT_NE(hom::HOMItemTransitionManager::Get().StartForItem("waiting", cup, &room, nullptr), nullptr);
    EXPECT_TRUE(room.IsBusy(false));
    EXPECT_FALSE(room.IsBusy(true));
    EXPECT_TRUE(hom::HOMStateRooms::Get().IsBusy(&room)) << "the hint button waits for the flight";
    // The first transition has to end before the flag changes, since the flag is shared and would
    // turn it into a blocking one as well.
    hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
    WaitingTransition::blocking = true;
    ASSERT_NE(hom::HOMItemTransitionManager::Get().StartForItem("waiting", cup, &room, nullptr), nullptr);
    EXPECT_TRUE(room.IsBusy(true));
    hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
    // The static flag outlasts the test and TearDown does not touch it, so it is put back here.
    WaitingTransition::blocking = false;
    EXPECT_FALSE(room.IsBusy(false));
}

} // namespace
