// Item transitions as the program starts them: a picked-up room item and a
// combination's result fly into the bar and show when they land; keys and
// their parameters, the pop and flight phases, completing a room's
// transitions, starting one from another's end, and the found kinds.
#include <memory>
#include <vector>

#include "engine/gameflow/cutscene_videos.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/inventory_actions.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/services/hom_inventory_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/services/hom_item_use_links.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/transitions/hom_item_transition_kinds.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/support/clicks_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/hom/transitions/transition_manager.h"

namespace clicks {
namespace {

using hom::HOMItemTransition;

// The program's links, with the effects they cannot start yet recorded.
class ProgramLinks : public hom::HOMItemUseLinks {
public:
    void SpawnEffect(hom::HOMRoom*, const std::string& effect, hom::HOMItem* item) override
    {
        // Goes into the same journal as the sounds and actions, so a test can check the order
        // between them as well.
        Events().push_back("effect " + effect + " " + item->name);
    }
};

class ItemTransitions : public ClicksTest {
protected:
    void SetUp() override
    {
        ClicksTest::SetUp();
        // Comes after the base SetUp so that these links are the ones in force during the test.
        hom::ItemUseLinks::Install(&programLinks);
        hom::InventoryActionLinks::Install(&hom::HOMInventoryActionLinks::Get());
        Manager().OnFinished.Subscribe(this, &CountFinished, nullptr);
    }
    void TearDown() override
    {
        // The subscription is keyed by this fixture's address, so it has to be taken off before
        // the fixture is destroyed.
        Manager().OnFinished.Unsubscribe(this);
        Manager().CompleteAll(nullptr, nullptr);
        hom::InventoryActionLinks::Install(nullptr);
        ClicksTest::TearDown();
    }
    // Counts each transition the manager reports as finished, whereas CountDone counts only for a
    // transition whose onDone was set to it. The manager passes the subscriber back as self, which
    // is how a static function reaches the fixture.
    static void CountFinished(HOMItemTransition*, void* self, void*) { ++static_cast<ItemTransitions*>(self)->finished; }
    static void CountDone(HOMItemTransition*, void* counter) { ++*static_cast<int*>(counter); }
    HOMItemTransition* Start(const std::string& key, hom::HOMItem* item)
    {
        return Manager().StartForItem(key, item, &room, nullptr);
    }
    // Ticks in small steps until nothing runs; false after a minute of them.
    bool RunAll()
    {
        // The cap of 6000 steps keeps a transition that never ends from hanging the test; the
        // caller then sees false.
        for (int i = 0; i < 6000 && Manager().IsBusy(); ++i)
            Manager().Tick(0.01f);
        return !Manager().IsBusy();
    }
    int32_t Shown(const std::string& name)
    {
        const hom::InventoryEntry* entry = Inventory().FindEntry(name);
        // -1 means the inventory has no entry of that name, which differs from 0, an entry whose
        // units are all still on their way.
        return entry ? entry->ShownCount() : -1;
    }

    ProgramLinks programLinks;
    int finished = 0;
};

void ExpectNear(const math::Vec2& a, const math::Vec2& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

TEST_F(ItemTransitions, APickedUpItemFliesToItsSlotAndShowsWhenItLands)
{
    ShowBar();
    hom::HOMItem* key = Add("key", 100, 100);
    Click(150, 150);
    EXPECT_EQ(Take(), (Journal{"pressed key", "released key", "sound 0 key", "action HIDE_ITEM on key"}));
    EXPECT_FALSE(key->Visible);
    EXPECT_EQ(Inventory().GetCount("key", false), 1) << "held from the start, so a save keeps it";
    EXPECT_EQ(Shown("key"), 0) << "its slot shows nothing while it flies";
    EXPECT_TRUE(hom::ItemUseLinks::Current().TransitionOfRuns(Record("key")));
    EXPECT_TRUE(hom::ItemUseLinks::Current().TransitionHoldsInventory());
    std::vector<HOMItemTransition*> running;
    // Asks by the room item; other tests ask by record. With all the criteria null the answer is
    // false even though a transition is running, as checked below.
    ASSERT_TRUE(Manager().FindTransitions(key, nullptr, nullptr, &running));
    ASSERT_EQ(running.size(), 1u);
    EXPECT_NE(dynamic_cast<hom::HOMItemTransitionGoInv*>(running[0]), nullptr) << "the default kind";
    ExpectNear(running[0]->start, key->GetCenter(true));
    ExpectNear(running[0]->target, SlotCentre(1));
    EXPECT_FALSE(Manager().FindTransitions(nullptr, nullptr, nullptr, nullptr));

    // The 0.71 tick uses up the 0.7-second pop, and the 0.69 tick falls just short of the end of
    // the flight, so the 0.02 after it is the one that lands.
    Manager().Tick(0.71f);
    Manager().Tick(0.69f);
    EXPECT_TRUE(Take().empty()) << "popped for 0.7 seconds, then most of the 0.7-second flight";
    EXPECT_EQ(Shown("key"), 0);
    Manager().Tick(0.02f);
    EXPECT_EQ(Take(), (Journal{"sound 3 key"})) << "landed";
    EXPECT_EQ(Shown("key"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_FALSE(hom::ItemUseLinks::Current().TransitionOfRuns(Record("key")));
}

TEST_F(ItemTransitions, ACombinationsResultFliesIntoTheBar)
{
    ShowBar();
    Give("lamp");
    Carry("oil");
    // The oil is carried and the click falls on the lamp's slot, which combines the two. The
    // result counts as held at once, but its slot shows 0 until the flight lands.
    room.OnInventoryClick(SlotCentre(1), false);
    EXPECT_EQ(Inventory().GetCount("lit_lamp", false), 1);
    EXPECT_EQ(Shown("lit_lamp"), 0);
    // The result never lay in the room, so its flight is looked up by record and not by item.
    ASSERT_TRUE(Manager().FindTransitions(nullptr, Record("lit_lamp"), nullptr, nullptr));
    ASSERT_TRUE(RunAll());
    EXPECT_EQ(Shown("lit_lamp"), 1);
}

TEST_F(ItemTransitions, TheInventoryActionFliesTheNamedItemIn)
{
    ShowBar();
    actions.rows.Add({"give_oil", "ADD_INVENTORY", "", -1.0f, "oil", "", ""});
    // The kinds have to be registered before the named row runs, because the factory makes an
    // action from the kind written in its row.
    hom::RegisterInventoryActionKinds();
    room.RunNamedActions("give_oil", nullptr);
    EXPECT_EQ(Shown("oil"), 0);
    EXPECT_TRUE(Manager().IsBusy());
    EXPECT_TRUE(RunAll());
    EXPECT_EQ(Shown("oil"), 1);
    // The factory is shared with other tests, so the kinds registered above are given back a null
    // maker; otherwise they would stay in force after this test.
    for (const char* kind : {"ADD_INVENTORY", "ADD_INVENTORY_INSTANT", "REMOVE_INVENTORY", "TEMP_REMOVE_INVENTORY",
                             "CLEAR_MOUSE"})
        hom::HOMActionFactory::Get().RegisterAction(kind, nullptr, true);
}

TEST_F(ItemTransitions, AFlightTheInventoryRefusesDeliversNothing)
{
    // Three shards are as many as the inventory accepts, so the unit flown in below is refused.
    Give("shard", 3);
    // Empties the journal, so that the check for no entries at the end concerns the flight alone.
    Take();
    testkit::LogCapture log;
    HOMItemTransition* flight = hom::StartGoInvTransition(&room, Record("shard"), "", 1);
    // A refusal still gives a transition to run, not null. It heads for the fixed point (0.5,
    // 0.96) instead of a slot and settles nothing when it ends.
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(log.Contains("Already full!")) << log.All();
    ExpectNear(flight->target, {0.5f, 0.96f});
    ASSERT_TRUE(RunAll());
    EXPECT_EQ(Take(), Journal{}) << "no landing sound, nothing settled";
    EXPECT_EQ(Inventory().GetCount("shard", false), 3);
}

TEST_F(ItemTransitions, KeysNameTheKindAndItsParameters)
{
    struct Case {
        const char* key;
        const char* params;
        bool goInv;
        bool pickupAction;
    };
    // Text in brackets after the kind becomes the parameters. GO_INV2 differs from the fallback in
    // having no pickup action, which shows that capitals are matched. An unknown kind falls back
    // to go_inv, and a key that starts with a bracket gives that same result with empty
    // parameters.
    const Case cases[] = {
        {"go_inv[icon_x]", "icon_x", true, true},
        {"GO_INV2", "", true, false},
        {"[go_inv]", "", true, true},
        {"no_such_kind", "", true, true},
        {"found_item[pic]", "pic", false, false},
    };
    for (const Case& c : cases) {
        hom::HOMItem* key = Add("key", 100, 100);
        HOMItemTransition* made = Start(c.key, key);
        ASSERT_NE(made, nullptr) << c.key;
        EXPECT_EQ(made->params, c.params) << c.key;
        auto* goInv = dynamic_cast<hom::HOMItemTransitionGoInv*>(made);
        EXPECT_EQ(goInv != nullptr, c.goInv) << c.key;
        if (goInv) {
            EXPECT_EQ(goInv->runPickupAction, c.pickupAction) << c.key;
        }
        // Finishes this case's transition before the next one starts with the same item name.
        Manager().CompleteAll(nullptr, nullptr);
    }
    testkit::LogCapture log;
    // A null item and a null record each give no transition and log one assert, hence the count of
    // 2.
    EXPECT_EQ(Start("go_inv", nullptr), nullptr);
    EXPECT_EQ(Manager().StartForInfo("go_inv", nullptr, &room, nullptr, 1), nullptr);
    EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---", 1), 2);
}

TEST_F(ItemTransitions, AKindWithoutFlightEndsInTheTickAfterItsPop)
{
    hom::HOMItem* rock = Add("rock", 100, 100);
    HOMItemTransition* found = Start("found_item", rock);
    ASSERT_NE(found, nullptr);
    int done = 0;
    found->onDone = &CountDone;
    found->onDoneData = &done;
    EXPECT_FALSE(rock->Visible) << "the found item leaves the room at once";
    ExpectNear(found->target, {0.5f, 0.5f});
    // Outlasts the 0.7-second pop, but the end is noticed only by the following tick, however
    // short that is. Both onDone and the manager's OnFinished are then called once.
    Manager().Tick(0.71f);
    EXPECT_EQ(done, 0) << "the pop has just run out";
    Manager().Tick(0.001f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Manager().IsBusy());
}

TEST_F(ItemTransitions, AModalPopupTheOverlayStackCountsHoldsAllButTheTransitionsThatRunUnderPopups)
{
    testkit::MemoryScriptSource files;
    files.Put("ui/Yesno.ui", testkit::ReadDemoFile("ui/yesno.ui"));
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    ASSERT_NE(popups.ShowYesNo(u"Go on?", {}, {}, true, u"YES", u"NO", true, true), nullptr);
    // The popup manager is ticked first, so that the popup is up when the overlay stack is ticked
    // and counts it. Closing it below follows the same order.
    popups.Tick();
    HOMPopupManager::Get().Tick(0.01f);
    ASSERT_TRUE(HOMPopupManager::Get().IsModalPopupVisible());

    HOMItemTransition* held = Start("found_item", Add("rock", 100, 100));
    HOMItemTransition* running = Start("found_item", Add("shell", 300, 100));
    // Both transitions are of the same kind and have the same length, so this flag alone decides
    // which of them moves on under the popup.
    running->runsUnderPopups = true;
    Manager().Tick(0.8f);
    Manager().Tick(0.01f);
    EXPECT_EQ(finished, 1) << "only the one that runs under popups";
    EXPECT_FALSE(held->done);

    popups.HideAll(false, {});
    popups.Tick();
    HOMPopupManager::Get().Tick(0.01f);
    // The held transition now gets the same two ticks the other one had: 0.8 seconds outlast its
    // pop and the next tick ends it.
    Manager().Tick(0.8f);
    Manager().Tick(0.01f);
    EXPECT_EQ(finished, 2);
    // The popup requests, the windows and the overlay stack are shared between tests. They are
    // emptied here, and the tick of 0 lets the stack notice without any time passing.
    popups.showRequests.Clear();
    ui::UIManager::Get().ClearAll();
    HOMPopupManager::Get().Tick(0.0f);
}

TEST_F(ItemTransitions, CompletingARoomFinishesOnlyItsTransitionsWithoutCallbacks)
{
    ShowBar();
    Room other;
    hom::HOMItem* elsewhere = itemkit::AddTestItem(other, "rock", 100, 100, 100, 100);
    HOMItemTransition* there = Manager().StartForItem("found_item", elsewhere, &other, nullptr);
    HOMItemTransition* here = Start("go_inv", Add("key", 100, 100));
    ASSERT_NE(there, nullptr);
    ASSERT_NE(here, nullptr);
    int done = 0;
    here->onDone = &CountDone;
    here->onDoneData = &done;
    // Empties the journal, so that what follows holds only what completing the room caused.
    Take();

    // Completing does the landing's own work, settling the unit and playing its sound, but calls
    // neither onDone nor OnFinished. Both counters therefore stay at 0.
    Manager().CompleteAll(&room, nullptr);
    EXPECT_EQ(Shown("key"), 1) << "the landing still settles the unit";
    EXPECT_EQ(Take(), (Journal{"sound 3 key"}));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Manager().Contains(here));
    EXPECT_TRUE(Manager().Contains(there));
    // The transition left running belongs to a room local to this test, so it has to finish before
    // that room is cleared and goes out of scope.
    Manager().CompleteAll(nullptr, nullptr);
    other.Clear();
}

TEST_F(ItemTransitions, ATransitionStartedFromADoneCallbackRunsInTheSamePass)
{
    hom::HOMItem* rock = Add("rock", 100, 100);
    // The callback captures nothing, so the next item goes in and the started transition comes out
    // through these statics.
    static hom::HOMItem* next = nullptr;
    static HOMItemTransition* started = nullptr;
    next = Add("door", 300, 100);
    HOMItemTransition* found = Start("found_item", rock);
    found->onDone = [](HOMItemTransition*, void*) {
        started = Manager().StartForItem("found_drop", next, next->room, nullptr);
    };
    Manager().Tick(0.71f);
    // This tick ends the found item, whose callback starts the drop. The drop is ticked and
    // finished before the call returns, which makes two finishes; a manager that left new
    // transitions for its next tick would show one.
    Manager().Tick(0.01f);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(finished, 2) << "the drop without a picture ends at its first tick, in the same pass";
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_TRUE(next->Visible) << "a drop without a picture leaves its item alone";
}

TEST_F(ItemTransitions, AFoundItemWithoutAListToFlyToPopsInPlace)
{
    hom::HOMItem* rock = Add("rock", 100, 100);
    // The capture has to exist before Start, because the message is logged while the transition is
    // being set up.
    testkit::LogCapture log;
    auto* found = dynamic_cast<hom::HOMItemTransitionGenSprite*>(Start("found_item_ui", rock));
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(log.Contains("No hidden-object list shows 'rock'")) << log.All();
    // With no list entry to aim at, the flight is dropped and only the pop remains; the item
    // leaves the room all the same.
    EXPECT_FALSE(found->hasFlight);
    EXPECT_FALSE(rock->Visible);
    ASSERT_TRUE(RunAll());
}

// The item's fade out, with the time it was given.
class FadeNote : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override
    {
        Events().push_back("fade [" + row->Var1 + "] on " + item->name);
        // Marks the action finished in its first Execute, so the recorded fade takes no time.
        done = true;
    }
};

TEST_F(ItemTransitions, AFoundEffectPlaysOverTheItemWhileItFades)
{
    hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
    factory.RegisterAction(
        "HIDE_ITEM", [](hom::HOMItem* i, hom::ActionInfo* r, hom::HOMRoom* m) -> hom::HOMAction* {
            return new FadeNote(i, r, m);
        },
        true);
    hom::HOMItem* rock = Add("rock", 100, 100);
    ASSERT_NE(Start("found_effect[sparks]", rock), nullptr);
    hom::HOMItem* door = Add("door", 300, 100);
    ASSERT_NE(Start("found_effect", door), nullptr);
    // The effect named in brackets is noted before the fade of the same item. The door's key has
    // no brackets, so only its fade appears.
    EXPECT_EQ(Take(), (Journal{"effect sparks rock", "fade [1.00] on rock", "fade [1.00] on door"}))
        << "without an effect name the item only fades";
    EXPECT_TRUE(RunAll());
    // Takes the recording maker out of the shared factory, so that it does not answer for
    // HIDE_ITEM in later tests.
    factory.RegisterAction("HIDE_ITEM", nullptr, true);
}

TEST_F(ItemTransitions, FoundKindsWithoutAPictureStillTakeTheItemOut)
{
    struct Case {
        const char* key;
        const char* item; // one each: a hidden item is saved so
        bool hidden;
        float seconds; // how long it runs
    };
    // The two shatter kinds hide the item as they start, while the two drops leave it visible.
    // Only found_ui_shatter has a running time, its 0.7 seconds; the others are over after the
    // short ticks.
    const Case cases[] = {
        {"found_shatter", "rock", true, 0.0f},
        {"found_ui_shatter", "wall", true, 0.7f},
        {"found_drop", "vase", false, 0.0f},
        {"found_drop_jump", "chest", false, 0.0f},
    };
    for (const Case& c : cases) {
        hom::HOMItem* item = Add(c.item, 100, 100);
        ASSERT_TRUE(item->Visible) << c.key;
        HOMItemTransition* made = Start(c.key, item);
        ASSERT_NE(made, nullptr) << c.key;
        EXPECT_EQ(dynamic_cast<hom::HOMItemTransitionGoInv*>(made), nullptr) << c.key << " is a kind of its own";
        EXPECT_EQ(item->Visible, !c.hidden) << c.key;
        // The first tick outlasts the kind's time by 0.01 and the second lets it end: 0.71 and
        // 0.01 for found_ui_shatter, 0.01 twice for the rest.
        Manager().Tick(c.seconds + 0.01f);
        Manager().Tick(0.01f);
        EXPECT_FALSE(Manager().IsBusy()) << c.key;
        // Found items are only taken out of the room; none of these kinds puts its item into the
        // inventory.
        EXPECT_EQ(Inventory().GetCount(c.item, false), 0) << c.key;
    }
}

// Cutscene videos of known frame counts, and the names asked for.
class Videos : public gameflow::CutsceneVideos {
public:
    class Clip : public gameflow::CutsceneVideo {
    public:
        // Three frames of 0.1 seconds. CurrentFrame stays at 0 and Advance does nothing, so a
        // transition that waited for the clip to reach its last frame would never end; it has to
        // keep its own time.
        int32_t FrameCount() const override { return 3; }
        float FrameTime() const override { return 0.1f; }
        int32_t CurrentFrame() const override { return 0; } // loops for ever
        void Advance(float) override {}
        void Render(const math::Vec2&) override {}
    };
    gameflow::CutsceneVideo* GetVideo(const std::string& name) override
    {
        asked.push_back(name);
        // A name containing "missing" stands for a video that cannot be found. All other names
        // share the one clip.
        return name.find("missing") == std::string::npos ? &clip : nullptr;
    }
    Clip clip;
    std::vector<std::string> asked;
};

TEST_F(ItemTransitions, AVideoPlaysOnceThenTheInventoryHasTheItem)
{
    ShowBar();
    Videos videos;
    // Installed before the first start, since the video is asked for by name there. The object is
    // local to the test, so it is uninstalled again at the end.
    gameflow::CutsceneVideos::Install(&videos);
    hom::HOMItem* key = Add("key", 100, 100);
    ASSERT_NE(Start("video[key_clip]", key), nullptr);
    EXPECT_FALSE(key->Visible);
    EXPECT_EQ(Shown("key"), 0);
    EXPECT_EQ(Inventory().GetCount("key", false), 1);
    Manager().Tick(0.15f);
    EXPECT_TRUE(Manager().IsBusy()) << "two of three frames shown";
    // The total is now 0.25 seconds, which falls in the third frame (0.2 to 0.3). Reaching that
    // frame ends the transition; its 0.1 seconds are not waited out.
    Manager().Tick(0.1f);
    EXPECT_FALSE(Manager().IsBusy()) << "the third frame ends it, though the cache's clip loops";
    EXPECT_EQ(Shown("key"), 1);

    ASSERT_NE(Manager().StartForInfo("video[clips/a.ogv]", Record("oil"), &room, nullptr, 1), nullptr);
    testkit::LogCapture log;
    ASSERT_NE(Manager().StartForInfo("video[missing]", Record("lamp"), &room, nullptr, 1), nullptr);
    EXPECT_TRUE(log.Contains("Cannot find video 'missing' for video transition!!", 3)) << log.All();
    // A bare name becomes "cutscenes/" + name + ".lua", while "clips/a.ogv" is asked for as
    // written.
    EXPECT_EQ(videos.asked, (std::vector<std::string>{"cutscenes/key_clip.lua", "clips/a.ogv", "cutscenes/missing.lua"}));
    Manager().Tick(0.01f);
    EXPECT_EQ(Shown("lamp"), 1) << "without its video the item arrives at once";
    // The oil's video has had only 0.01 seconds when the lamp arrives, so it still has to be run
    // to its end.
    EXPECT_TRUE(RunAll());
    EXPECT_EQ(Shown("oil"), 1);
    gameflow::CutsceneVideos::Install(nullptr);
}

} // namespace
} // namespace clicks
