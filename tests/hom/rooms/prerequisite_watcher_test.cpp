// The prerequisite watcher: which items of a loaded room it watches and
// with which bits, which events mark which bits, that an update re-tests
// only what the marks concern and tells the room and its minigame, and
// that detaching forgets everything.
#include <functional>

#include <gtest/gtest.h>

#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/prerequisite_watcher.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/items/prerequisite_data.h"
#include "tests/hom/rooms/trigger_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/temp_dir.h"

namespace {

using trigkit::Holder;
using trigkit::Journal;
using trigkit::State;
using W = hom::PrerequisiteWatcher;

// Drives the one shared watcher through a small room and checks which items it watches, which
// events mark it dirty and what an update reports. These rows give the items their rules, and each
// kind of rule maps to a bit. An event ORs its bit into the dirty marks, and Update() re-tests the
// watched items whose mask meets those marks, then clears them. Answers come from a scripted
// service, where results sets the verdict and asked counts the questions. A room has to be
// announced as loaded after the watcher is attached, which LoadRoom does.
constexpr const char* kPrerequisites = R"(
Prerequisites = {
  { Item = "chest", Inventory = "crowbar" },
  { Item = "door", Keyword = "door_open", MouseItem = "key" },
  { Item = "gate", ItemHidden = "guard" },
  { Item = "lever", ItemState = "lever" },
  { Item = "vase", ItemVolume = "shelf" },
  { Item = "note", MouseItem = "pen" },
  { Item = "rug", FailTooltip = "TIP" },
})";

void LoadPrerequisites() { homkit::ReadRows<hom::PrerequisiteData>(kPrerequisites); }

class PrerequisiteWatcherTest : public ::testing::Test {
protected:
    PrerequisiteWatcherTest()
    {
        itemkit::LoadItemTable();
        LoadPrerequisites();
        hom::SetItemServices(&services);
        // The links are held by reference and live outside the fixture, so lines from an earlier
        // test could still be in their journal.
        links.journal.clear();
        room.name = "hall";
        for (const char* name : {"chest", "door", "gate", "lever", "vase", "note", "rug", "guard", "plain"})
            itemkit::AddTestItem(room, name, 0, 0, 10, 10);
    }
    ~PrerequisiteWatcherTest() override
    {
        // The watcher outlives the test while the state and the room do not, so it is detached
        // before the services and links are taken away. Detach acts just for the attached state,
        // hence the question to the watcher itself.
        watcher.Detach(watcher.AttachedState());
        hom::SetItemServices(nullptr);
        hom::SceneLinks::Install(nullptr);
    }
    hom::HOMItem* Item(const char* name) { return room.FindItem(name, false, nullptr); }
    // As the room's refresh does after the flag changed.
    static void Show(hom::HOMItem* item, bool visible)
    {
        item->SetVisible(visible);
        item->RefreshVisibility(true);
    }
    // Attaches first, because the watcher hears of the room through the link it subscribes to
    // there. The counts are cleared last, so questions asked during loading do not blur what a
    // later update asks.
    void LoadRoom()
    {
        watcher.Attach(&state, state.WatchesPrerequisites());
        links.roomLoaded.Notify(&room);
        services.asked.clear();
    }

    trigkit::Links& links = trigkit::InstalledLinks();
    trigkit::Services services;
    W& watcher = W::Get();
    State state;
    hom::HOMRoom room;
};

TEST_F(PrerequisiteWatcherTest, EachRuleKindHasItsBit)
{
    const hom::PrerequisiteData& table = hom::PrerequisiteData::Get();
    EXPECT_EQ(W::MaskOf(*table.Find("chest")), W::kInventory);
    // Two rules on one item give the union of their bits, so either kind of change re-tests the
    // door.
    EXPECT_EQ(W::MaskOf(*table.Find("door")), W::kKeyword | W::kMouseItem);
    EXPECT_EQ(W::MaskOf(*table.Find("gate")), W::kVisibility);
    EXPECT_EQ(W::MaskOf(*table.Find("lever")), W::kItemState);
    EXPECT_EQ(W::MaskOf(*table.Find("vase")), W::kItemVolume);
    // A tooltip is no condition that can change, so the row yields no bits.
    EXPECT_EQ(W::MaskOf(*table.Find("rug")), 0u);
}

TEST_F(PrerequisiteWatcherTest, ALoadedRoomIsWatchedForItsItemsWithChangingRules)
{
    // An item whose prerequisite fails at loading is watched like the others; the count below
    // still includes the chest.
    services.results["chest"] = false;
    LoadRoom();
    EXPECT_EQ(watcher.WatchedCount(&room), 6u) << "rug has no changing rule, guard and plain none at all";
    // The union over the six watched items: chest, door with two bits, gate, lever and vase fill
    // all six low bits, 0x3F, and note repeats the door's mouse-item bit.
    EXPECT_EQ(watcher.RoomMask(&room), 0x3Fu);

    hom::HOMRoom bare;
    itemkit::AddTestItem(bare, "plain", 0, 0, 10, 10);
    links.roomLoaded.Notify(&bare);
    EXPECT_EQ(watcher.WatchedCount(&bare), 0u);
    EXPECT_EQ(watcher.RoomMask(&bare), 0u) << "a room without watched items gets no record";
}

TEST_F(PrerequisiteWatcherTest, EventsMarkTheirBits)
{
    LoadRoom();
    struct Case {
        const char* what;
        std::function<void()> fire;
        uint32_t bits;
    };
    hom::HOMItemRegistry& registry = hom::HOMItemRegistry::Get();
    hom::HOMItem* guard = Item("guard");
    const Case cases[] = {
        {"item added to the inventory", [&] { links.inventory[0].Notify(nullptr); }, W::kInventory},
        {"item used from the inventory", [&] { links.inventory[1].Notify(nullptr); }, W::kInventory},
        {"visibility", [&] { Show(guard, false); }, W::kVisibility},
        {"item state set up", [&] { registry.Notify(hom::HOMItemRegistry::kStateReady, guard); }, W::kItemState},
        {"item state drag ended", [&] { registry.Notify(hom::HOMItemRegistry::kDragEnded, guard); },
         W::kItemVolume},
    };
    for (const Case& c : cases) {
        // Clears the marks of the row before, since the check below compares the whole mask and
        // not one bit.
        watcher.Update();
        c.fire();
        EXPECT_EQ(watcher.Dirty(), c.bits) << c.what;
    }
    watcher.Update();
    EXPECT_EQ(watcher.Dirty(), 0u);
}

TEST_F(PrerequisiteWatcherTest, AKeywordChangeInTheSaveStoreMarksItsBit)
{
    testkit::TempDir dir;
    HOMGameRMS store(dir.Path(), "save.dat");
    ASSERT_EQ(HOMGameRMS::Get(), &store);
    LoadRoom();
    // The verdict is switched after the load, so the re-test differs from what the watcher knows
    // and the update has something to tell.
    services.results["door"] = false;
    store.SetKeywords("door_open", false, nullptr, true);
    EXPECT_EQ(watcher.Dirty(), W::kKeyword);
    EXPECT_TRUE(watcher.Update());
    EXPECT_EQ(links.journal, (Journal{"changed in hall: door"})) << "the door's mouse-item rule goes along";
    // Detached while the local store still exists; the fixture's own Detach runs after the store
    // is gone.
    watcher.Detach(&state);
    store.SetKeywords("door_open", false, nullptr, true);
    EXPECT_EQ(watcher.Dirty(), 0u) << "no longer listening";
}

TEST_F(PrerequisiteWatcherTest, AnUpdateReTestsOnlyWhatTheChangesConcernAndTellsTheRoom)
{
    LoadRoom();
    services.results["gate"] = false;
    // The guard has no rule of its own. Its visibility matters because the gate's row names it, so
    // the gate is what gets re-tested.
    Show(Item("guard"), false);
    EXPECT_TRUE(watcher.Update());
    EXPECT_EQ(links.journal, (Journal{"changed in hall: gate"}));
    // Six items are watched, yet one question is asked: the visibility bit meets the gate's mask
    // and no other.
    EXPECT_EQ(services.asked, (std::map<std::string, int>{{"gate", 1}}));

    EXPECT_FALSE(watcher.Update()) << "nothing marked";
    // This marks the visibility bit again, but the scripted verdict for the gate is still false.
    // Update returns whether a result changed, not whether something was tested.
    Show(Item("guard"), true);
    EXPECT_FALSE(watcher.Update()) << "the result stays false: nothing to tell";
    EXPECT_EQ(links.journal.size(), 1u);
}

TEST_F(PrerequisiteWatcherTest, AnInventoryChangeWithoutInventoryRulesReportsNothing)
{
    hom::HOMRoom study;
    study.name = "study";
    itemkit::AddTestItem(study, "gate", 0, 0, 10, 10);
    // Attached by hand because LoadRoom would announce the hall, whose chest does have an
    // inventory rule.
    watcher.Attach(&state, state.WatchesPrerequisites());
    links.roomLoaded.Notify(&study);
    services.asked.clear();
    // If the gate were asked it would now fail and be reported, so the silence below proves that
    // it was skipped.
    services.results["gate"] = false;
    links.inventory[0].Notify(nullptr);
    EXPECT_FALSE(watcher.Update());
    EXPECT_TRUE(services.asked.empty()) << "no watched item has an inventory rule";
    EXPECT_TRUE(links.journal.empty());
}

TEST_F(PrerequisiteWatcherTest, AMinigameOpenOnTheRoomReEvaluatesUntilItCloses)
{
    LoadRoom();
    // Ties the holder to the room, so a changed result in that room also goes to the holder.
    links.opened.Notify(&room, Holder(1));
    services.results["chest"] = false;
    links.inventory[0].Notify(nullptr);
    EXPECT_TRUE(watcher.Update());
    // The open minigame is told before the room.
    EXPECT_EQ(links.journal, (Journal{"holder reevaluates 1", "changed in hall: chest"}));

    links.closing[1].Notify(Holder(1));
    links.journal.clear();
    // Flipped back to true, so there is a change to report again and the holder's absence from the
    // journal means something.
    services.results["chest"] = true;
    links.inventory[1].Notify(nullptr);
    EXPECT_TRUE(watcher.Update());
    EXPECT_EQ(links.journal, (Journal{"changed in hall: chest"}));
}

TEST_F(PrerequisiteWatcherTest, GoneItemsAndReleasedRoomsAreForgotten)
{
    LoadRoom();
    hom::HOMItem* lever = Item("lever");
    // Taken out of the room's list before the delete, so the room keeps no pointer to a dead item.
    room.items.erase(std::find(room.items.begin(), room.items.end(), lever));
    delete lever;
    EXPECT_EQ(watcher.WatchedCount(&room), 5u);
    // The vase stays alive and in the room; the registry's removal notice alone makes the watcher
    // drop it, as the lever's deletion did.
    hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kRemoved, Item("vase"));
    EXPECT_EQ(watcher.WatchedCount(&room), 4u);
    links.roomReleased.Notify(&room);
    EXPECT_EQ(watcher.WatchedCount(&room), 0u);
}

TEST_F(PrerequisiteWatcherTest, DetachingForgetsRoomsAndStopsListening)
{
    LoadRoom();
    State other;
    watcher.Detach(&other);
    EXPECT_EQ(watcher.AttachedState(), &state) << "only the attached state detaches";
    watcher.Detach(&state);
    EXPECT_EQ(watcher.AttachedState(), nullptr);
    EXPECT_EQ(watcher.WatchedCount(&room), 0u);
    // Neither an inventory event nor a newly loaded room may leave a trace once the watcher is
    // detached.
    links.inventory[0].Notify(nullptr);
    links.roomLoaded.Notify(&room);
    EXPECT_EQ(watcher.Dirty(), 0u);
    EXPECT_EQ(watcher.WatchedCount(&room), 0u);
}

TEST_F(PrerequisiteWatcherTest, AStateThatDoesNotWatchGetsNoSubscriptions)
{
    state.watches = false;
    LoadRoom();
    // The state is still recorded as attached, so a later Detach with it works as usual; just the
    // subscriptions are left out.
    EXPECT_EQ(watcher.AttachedState(), &state);
    EXPECT_EQ(watcher.WatchedCount(&room), 0u);
    links.inventory[0].Notify(nullptr);
    EXPECT_EQ(watcher.Dirty(), 0u);
}

TEST_F(PrerequisiteWatcherTest, AttachingToAnotherStateDetachesTheFirst)
{
    LoadRoom();
    State other;
    // No Detach comes before this: attaching drops the first state's rooms by itself, and the room
    // has to be announced again to be watched.
    watcher.Attach(&other, other.WatchesPrerequisites());
    EXPECT_EQ(watcher.AttachedState(), &other);
    EXPECT_EQ(watcher.WatchedCount(&room), 0u);
    links.roomLoaded.Notify(&room);
    EXPECT_EQ(watcher.WatchedCount(&room), 6u) << "subscribed again for the new state";
}

} // namespace
