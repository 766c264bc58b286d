// The room flow kinds through the action factory as the program registers
// them: the room change asked of the game state, sets run in another open
// room or handed to the action buffer, random and macro sets, sequences and
// script functions through their links (a warning while none is
// installed), and the click that TRIGGER_ITEM queues, carried out by the
// room's own click handling.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/kinds/room_flow_action_links.h"
#include "hom/actions/kinds/room_flow_actions.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/game_state/hom_scene_links_impl.h"
#include "hom/sys_opt/scene_links.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/actions/kinds/kinds_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using Lines = std::vector<std::string>;

// Shared by all NoteAction objects, because the factory makes them and a test has no hold on them.
// It outlives each test, so SetUp empties it.
Lines& Journal()
{
    static Lines journal;
    return journal;
}

// Notes "<set> on <item>" (or on its room) and finishes; made from action
// text, which names no set, it notes its Var1 instead.
class NoteAction : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    // Only one half of the name is filled in the rows used here: a table row made by SetUp has an
    // empty Var1 and gives its set name, while action text such as NOTE[red,2] gives "red,2". The
    // item wins over the room, so "on hall" means that no item was passed.
    void Execute() override
    {
        Journal().push_back(row->Name + row->Var1 + " on " + (item ? item->name : room ? room->name : "-"));
        done = true;
    }
};

// The action buffer, the sequences, the script functions and the minigame
// stack, recorded.
class RecordingLinks : public hom::RoomFlowActionLinks {
public:
    // Installed for as long as the object lives. Tests of the warnings simply do not declare one.
    RecordingLinks() { Install(this); }
    ~RecordingLinks() override { Install(nullptr); }
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;

    // Only notes the request; the set is not run, so the journal stays unchanged when a room
    // action ends up here.
    void BufferRoomAction(const std::string& roomName, const std::string& set, const std::string& itemName,
                          bool deferred) override
    {
        calls.push_back("buffer " + set + " for " + roomName + " item '" + itemName + "'" +
                        (deferred ? " deferred" : ""));
    }
    bool RunsSequenceAction() override { return inSequence; }
    void AddSequence(hom::HOMRoom* room, const std::string& name) override
    {
        calls.push_back("sequence " + name + " in " + room->name);
    }
    void StartFunction(hom::HOMRoom* room, hom::HOMItem* item, const std::string& call, bool isVolatile) override
    {
        calls.push_back("function " + call + " in " + room->name + " for " + (item ? item->name : "-") +
                        (isVolatile ? " volatile" : ""));
    }
    // Null by default, which stands for no open minigame: a triggered click then goes to the room.
    hom::HOMMinigameHolder* OpenMinigameHolder(hom::HOMRoom*) override { return holder; }

    Lines calls;
    bool inSequence = false;
    hom::HOMMinigameHolder* holder = nullptr;
};

class RoomFlowActionsTest : public kindskit::KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        hom::RegisterRoomFlowActionKinds();
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<NoteAction>, true);
        // Each of these sets holds a single NOTE with an empty Var1, so running it leaves its own
        // name in the journal.
        for (const char* set : {"first", "second", "third", "clicked", "missed", "use_set"})
            Row(set, "NOTE", "");
        // Read before the log is looked at: this program has no macro file.
        hom::ActionMacroData::Get();
        Journal().clear();
        log.Clear();
    }
    // The queue, the factory and the room cache are shared by the whole program. The queue is
    // emptied and the cached rooms are closed while the fixture's room, items and records still
    // exist, and the base class is torn down last.
    void TearDown() override
    {
        hom::TriggerItemQueue::Get().Clear();
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        hom::HOMRoomCache::Get().Shutdown();
        KindsTest::TearDown();
    }

    // Runs the set in the room, as a room's action list runs it.
    void Run(const std::string& set) { room.RunNamedActions(set, nullptr); }

    // A room the room cache holds open, with the record of that name.
    hom::HOMRoom* OpenRoom(const std::string& name)
    {
        hom::HOMRoom* open = hom::HOMRoomCache::Get().AcquireRoom(nullptr, false);
        records.push_back(hom::RoomInfo{});
        records.back().name = name;
        // The room keeps a bare pointer to its record, so the record must stay where it is for as
        // long as the room is open.
        open->info = &records.back();
        open->name = name;
        return open;
    }


    hom::HOMSysOpt policy;
    // A deque, because push_back leaves the addresses of its existing elements valid. A vector
    // could move them when a second room is opened and leave the first room's info dangling.
    std::deque<hom::RoomInfo> records;
    testkit::LogCapture log;
};

// --- Room changes and other rooms' sets -----------------------------------------------------------

TEST_F(RoomFlowActionsTest, GoRoomLeavesTheChangeToTheGameState)
{
    Row("go_study", "GO_ROOM", "", "study");
    Row("go_nowhere", "GO_ROOM", "");
    // Run before go_study, while pendingRoom is still empty; the other way round, the check would
    // see "study".
    Run("go_nowhere");
    EXPECT_EQ(room.pendingRoom, "") << "an empty Var1 changes nothing";
    Run("go_study");
    EXPECT_EQ(room.pendingRoom, "study");

    hom::ActionList list;
    // A null room is logged as an error, not as bad data, and the action still finishes, so
    // nothing stays behind in the list.
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("go_study", nullptr, nullptr))
        EXPECT_EQ(list.Place(action, false), nullptr) << "finished at once";
    EXPECT_EQ(log.Messages(util::MSG_ERROR), (Lines{"No valid room passed to Go_room study"}));
}

TEST_F(RoomFlowActionsTest, RoomActionRunsTheSetInTheOpenRoomOrHandsItToTheBuffer)
{
    RecordingLinks links;
    hom::HOMRoom* cellar = OpenRoom("Cellar");
    itemkit::AddTestItem(*cellar, "plain", 0, 0, 10, 10);
    // The rows write the name as "cellar" and "CELLAR" while the room is "Cellar", so the lookup
    // ignores case. The third value decides about deferring: empty runs at once, "1" and "yes"
    // defer, "0" does not.
    Row("now", "ROOM_ACTION", "plain", "cellar", "first");
    Row("later", "ROOM_ACTION", "", "CELLAR", "second", "1");
    Row("elsewhere", "ROOM_ACTION", "plain", "attic", "third", "yes");
    Row("not_deferred", "ROOM_ACTION", "", "attic", "third", "0");

    Run("now");
    EXPECT_EQ(Journal(), (Lines{"first on plain"})) << "on the open room's item of that name";
    Run("later");
    EXPECT_EQ(Journal().size(), 1u) << "deferred to the room's next active tick";
    // For an open room the deferred set waits in that room's own list and the buffer is not asked;
    // the calls checked below hold only the two attic rows.
    ASSERT_EQ(cellar->delayedActions.size(), 1u);
    EXPECT_EQ(cellar->delayedActions[0].listName, "second");

    Run("elsewhere");
    Run("not_deferred");
    EXPECT_EQ(links.calls, (Lines{"buffer third for attic item 'plain' deferred", "buffer third for attic item ''"}));
}

TEST_F(RoomFlowActionsTest, WithoutTheActionBufferARoomActionForAClosedRoomWarns)
{
    // No links are declared here, and attic is not open, so the set has nowhere to go: it is
    // dropped with a warning and not run in the current room instead.
    Row("elsewhere", "ROOM_ACTION", "", "attic", "third");
    Run("elsewhere");
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(log.Messages(util::MSG_WARNING),
              (Lines{"The action buffer is not available: cannot keep action set 'third' for room 'attic'"}));
}

// --- Other sets -----------------------------------------------------------------------------------

TEST_F(RoomFlowActionsTest, RandomActionDrawsOneCandidateWithTheCLibrarysGenerator)
{
    // An empty Var3 is left out of the draw rather than counted as a blank candidate, so the first
    // case divides by two and the second by three.
    struct Case {
        const char* var3;
        Lines candidates;
    };
    const Case cases[] = {{"", {"first", "second"}}, {"third", {"first", "second", "third"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.var3);
        const std::string set = std::string("pick_") + c.var3;
        Row(set, "RANDOM_ACTION", "", "first", "second", c.var3);
        Lines seen;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Seeded twice with the same value: once to work out the pick, once more so that the
            // action meets the same number. This holds only while the action draws with CrtRand
            // and takes the remainder by the candidate count. A draw of 5 gives 5 % 2 = 1,
            // "second", for two candidates and 5 % 3 = 2, "third", for three.
            math::CrtSrand(seed);
            const std::string expected = c.candidates[static_cast<size_t>(math::CrtRand()) % c.candidates.size()];
            math::CrtSrand(seed);
            Journal().clear();
            Run(set);
            ASSERT_EQ(Journal(), (Lines{expected + " on hall"}));
            // Collects the distinct picks, so the count after the loop shows that the 40 seeds
            // reached every candidate. A change to the seed range has to keep that true.
            if (std::find(seen.begin(), seen.end(), expected) == seen.end())
                seen.push_back(expected);
        }
        EXPECT_EQ(seen.size(), c.candidates.size()) << "every candidate is drawn, and only those";
    }
    // The generator is shared, so it goes back to seed 1, the state the C library starts with.
    math::CrtSrand(1);

    // On the item that ran it.
    hom::HOMItem* lamp = AddItem("plain");
    // Both candidates are the same, so the result does not depend on the draw.
    lamp->RunAction("RANDOM_ACTION[first|first]");
    EXPECT_EQ(Journal().back(), "first on plain");
}

TEST_F(RoomFlowActionsTest, ActionMacroRunsItsCallWithTheParametersInBrackets)
{
    // Var1 and Var2 are joined to NOTE[red,2]. The comma does not split the parameters, only a bar
    // does, so the whole "red,2" arrives as Var1. Without a Var2, as in the next row, Var1 alone
    // is run and may name a set.
    Row("open_door", "ACTION_MACRO", "", "NOTE", "red,2");
    Row("bare", "ACTION_MACRO", "", "first");
    Run("open_door");
    Run("bare");
    AddItem("plain")->RunAction("bare");
    EXPECT_EQ(Journal(), (Lines{"red,2 on hall", "first on hall", "first on plain"}))
        << "NOTE[red,2] ran as action text";
}

// --- Sequences and script functions ---------------------------------------------------------------

TEST_F(RoomFlowActionsTest, AddSequenceGoesToTheNamedOpenRoomOrTheActionsRoom)
{
    RecordingLinks links;
    OpenRoom("Cellar");
    Row("here", "ADD_SEQUENCE", "", "tick_tock");
    Row("there", "ADD_SEQUENCE", "", "drip", "cellar");
    Row("nowhere", "ADD_SEQUENCE", "", "drip", "attic");
    Run("here");
    Run("there");
    Run("nowhere");
    EXPECT_EQ(links.calls, (Lines{"sequence tick_tock in hall", "sequence drip in Cellar"}));
    // An unknown room gives two messages, one for the failed search and one for the room that is
    // then missing. There is no fall back to the action's own room, which is why the calls above
    // hold no third sequence.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), (Lines{"nowhere Add Sequence could not find an open room 'attic' !!",
                                                       "nowhere Add Sequence needs a valid room!"}));

    // Not from an action that a sequence started.
    links.inSequence = true;
    log.Clear();
    Run("here");
    // Still the two calls from before: the check for a running sequence comes ahead of the
    // request.
    EXPECT_EQ(links.calls.size(), 2u);
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"here Add Sequence must not be spawned from another sequence!"}));
}

TEST_F(RoomFlowActionsTest, StartFunctionBuildsTheCallAndItsOptions)
{
    RecordingLinks links;
    hom::HOMRoom outer;
    outer.name = "manor";
    hom::HOMRoom middle;
    middle.name = "hall_upstairs";
    // Builds the chain hall, hall_upstairs, manor. With two levels above the hall, "root" has to
    // climb to the topmost room; stopping at the direct parent would give hall_upstairs.
    middle.parentRoom = &outer;
    room.parentRoom = &middle;
    hom::HOMItem* lamp = AddItem("plain");

    lamp->RunAction("START_FUNCTION[light|2,fast]");
    lamp->RunAction("START_FUNCTION[light||volatile]");
    // Options are separated by commas and may carry a value in brackets: volatile[1] is on, like
    // plain volatile, and root[0] is off. When root moves the call to the manor, the item is not
    // passed along, hence "for -".
    lamp->RunAction("START_FUNCTION[light||root,volatile[1]]");
    lamp->RunAction("START_FUNCTION[light||root[0]]");
    // With no parent the hall is its own root, and the item is kept. Clearing the pointer also
    // matters for lifetime: the fixture's room outlives the two local rooms.
    room.parentRoom = nullptr;
    lamp->RunAction("START_FUNCTION[light||root]");
    const Lines expected = {
        "function light[2,fast] in hall for plain",
        "function light in hall for plain volatile",
        "function light in manor for - volatile",
        "function light in hall for plain",
        "function light in hall for plain",
    };
    EXPECT_EQ(links.calls, expected);
}

TEST_F(RoomFlowActionsTest, WithoutTheirLinksSequencesAndFunctionsWarn)
{
    Row("seq", "ADD_SEQUENCE", "", "tick_tock");
    Row("fn", "START_FUNCTION", "", "light", "2");
    Run("seq");
    Run("fn");
    // The warning quotes the finished call, light[2], so the text is put together before the links
    // are asked.
    EXPECT_EQ(log.Messages(util::MSG_WARNING),
              (Lines{"Action sequences are not available: cannot add sequence 'tick_tock'",
                     "Action scripts are not available: cannot start function 'light[2]'"}));
}

// --- Clicks on the player's behalf ----------------------------------------------------------------

class TriggerItemTest : public RoomFlowActionsTest {
protected:
    // The room's click asks the prerequisites: none hold the items back.
    static void SetUpTestSuite()
    {
        homkit::ReadRows<hom::PrerequisiteData>("Prerequisites = {}");
    }
    void SetUp() override
    {
        RoomFlowActionsTest::SetUp();
        hom::SceneLinks::Install(&hom::HOMSceneLinks::Get());
        // Var1 is the item to click, Var2 the set to run once the click was carried out, and Var3
        // the set to run if it was not.
        Row("press", "TRIGGER_ITEM", "", "user", "clicked", "missed");
    }
    // Undone in the reverse order of SetUp: the scene links and the drag item go before the base
    // class closes the rooms.
    void TearDown() override
    {
        hom::SceneLinks::Install(nullptr);
        hom::HOMDragItem::Destroy();
        RoomFlowActionsTest::TearDown();
    }

    // One frame of the game: the queue delivers its click, then the room's
    // actions run their pass.
    void Frame()
    {
        // The queue goes first so that an action waiting in the room hears its click before the
        // room's pass looks at it. An action whose item has left the queue without a click is
        // settled in that pass.
        hom::TriggerItemQueue::Get().Run();
        room.TickActions(0.016f);
    }

    // An item that runs its own set, use_set, when it is clicked, and that
    // the pointer hits anywhere in its rectangle.
    hom::HOMItem* Door()
    {
        hom::HOMItem* door = AddItem("user");
        door->hitClass = 0;
        return door;
    }
};

TEST_F(TriggerItemTest, TheQueuedClickIsCarriedOutThenTheTriggeredSetRuns)
{
    hom::HOMItem* door = Door();
    Run("press");
    EXPECT_TRUE(hom::TriggerItemQueue::Get().Contains(door));
    ASSERT_EQ(room.runningActions.Actions().size(), 1u) << "waits for its outcome";
    EXPECT_TRUE(Journal().empty());

    Frame();
    // The order matters: the action's Var2 set runs while the click is being handled, ahead of the
    // set of the clicked item itself.
    EXPECT_EQ(Journal(), (Lines{"clicked on hall", "use_set on user"})) << "heard as the click is carried out";
    EXPECT_TRUE(room.runningActions.Empty());
    // Further frames would add lines if the click stayed queued or the outcome were reported
    // again.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(Journal().size(), 2u) << "the outcome runs once";
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(TriggerItemTest, AnItemDroppedFromTheQueueRunsTheOtherSetOnce)
{
    hom::HOMItem* door = Door();
    Run("press");
    // Taking the item out without a click is what the waiting action reads as a miss, so its Var3
    // set runs in the next pass.
    hom::TriggerItemQueue::Get().Remove(door);
    Frame();
    EXPECT_EQ(Journal(), (Lines{"missed on hall"}));

    // A later click of the player's is no outcome of the finished action.
    room.OnClick(0, door->GetCenter(true), false);
    Frame();
    EXPECT_EQ(Journal(), (Lines{"missed on hall", "use_set on user"}));
}

TEST_F(TriggerItemTest, ItBlocksTheItemThatRanItUntilItFired)
{
    Door();
    hom::HOMItem* bell = AddItem("plain");
    bell->RunAction("press");
    EXPECT_TRUE(bell->IsBusy());
    // 300 ticks of 0.1 make 30 seconds, during which the queue is never run, so the click cannot
    // arrive.
    for (int i = 0; i < 300; ++i)
        bell->Tick(0.1f);
    EXPECT_TRUE(bell->IsBusy()) << "no timer ends it";
    // The queue is run alone, without the room's pass, because this action lives in the bell's
    // list and not in the room's. The bell's own tick afterwards clears it.
    hom::TriggerItemQueue::Get().Run();
    EXPECT_EQ(Journal(), (Lines{"clicked on plain", "use_set on user"})) << "the set runs on the item that ran it";
    bell->Tick(0.016f);
    EXPECT_FALSE(bell->IsBusy());
}

TEST_F(TriggerItemTest, ADelayedTriggerTakesTheUnclickedBranchInItsFirstFrame)
{
    hom::HOMItem* door = Door();
    // Added field by field to set a delay of 0.5. One frame lasts 0.016, so the action is still
    // waiting to start and has not queued the door. Its pass finds the item absent from the queue,
    // and that counts as a miss.
    kit.rows.Add({"press_later", "TRIGGER_ITEM", "", 0.5f, "user", "clicked", "missed"});
    Run("press_later");
    Frame();
    EXPECT_EQ(Journal(), (Lines{"missed on hall"}));
    EXPECT_FALSE(hom::TriggerItemQueue::Get().Contains(door)) << "it never started";
}

TEST_F(TriggerItemTest, AnOpenMinigameOfTheRoomTakesTheClick)
{
    RecordingLinks links;
    // A holder with no minigame open: it takes clicks and does nothing.
    hom::HOMMinigameHolder holder(nullptr);
    // The action asks the links for an open holder when it starts, so this has to be set before
    // press runs; the queue then keeps the click for the holder instead of the room.
    links.holder = &holder;
    hom::HOMItem* door = Door();
    Run("press");
    // The holder's click does not reach the room: no click, no outcome yet.
    Frame();
    // The click was handed to the holder, yet the entry stays, so the action goes on waiting and
    // neither set has run.
    EXPECT_TRUE(hom::TriggerItemQueue::Get().Contains(door));
    EXPECT_TRUE(Journal().empty());
    // The queue drops what it holds for a holder that closes.
    hom::TriggerItemQueue::Get().RemoveHolder(links.holder);
    Frame();
    EXPECT_EQ(Journal(), (Lines{"missed on hall"}));
}

TEST_F(TriggerItemTest, RowsAndItemsItCannotClickAreReported)
{
    Door();
    hom::HOMItem* hidden = AddItem("hidden_key");
    hom::HOMItem* sleeper = AddItem("sleeper");
    // Makes sure that the two items really are unclickable, each for its own reason. If the item
    // rows changed, the messages expected below would no longer test anything.
    ASSERT_FALSE(hidden->IsVisible());
    ASSERT_FALSE(sleeper->Active);
    Row("no_var1", "TRIGGER_ITEM", "");
    Row("no_item", "TRIGGER_ITEM", "", "window");
    Row("hidden", "TRIGGER_ITEM", "", "hidden_key", "clicked", "missed");
    Row("asleep", "TRIGGER_ITEM", "", "sleeper");
    // The second press fails because the first one already has the door in the queue: an item can
    // wait there only once.
    for (const char* set : {"no_var1", "no_item", "hidden", "asleep", "press", "press"})
        Run(set);
    hom::ActionList list;
    // The door cannot be looked up without a room, so this is refused at once and adds the last
    // message. Place returns null because nothing is left to wait.
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("press", nullptr, nullptr))
        EXPECT_EQ(list.Place(action, false), nullptr);

    const Lines expected = {
        "no_var1 trigger_item action requires at least Var1 set!",
        "Could not find item 'window' in room 'hall' !!",
        "hidden cannot trigger item 'hidden_key', item is not clickable!!",
        "asleep cannot trigger item 'sleeper', item is not clickable!!",
        "Failed to properly setup trigger_item action for item 'user' !!",
        "press needs a valid room!",
    };
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), expected);
    EXPECT_EQ(room.runningActions.Actions().size(), 1u) << "only the first press waits";
    EXPECT_TRUE(Journal().empty()) << "a refused trigger runs neither set";
}

// --- Rows without what they need ------------------------------------------------------------------

TEST_F(RoomFlowActionsTest, RowsWithoutWhatTheyNeedAreReportedWithTheRowsName)
{
    struct Case {
        const char* key;
        const char* var1;
        const char* var2;
        bool withRoom;
        const char* message;
    };
    // Each kind is tried with a needed value left out and, where it depends on a room or an item,
    // with all its values but neither of those, so that the later check is reached.
    const Case cases[] = {
        {"ROOM_ACTION", "", "first", true, " Room action need at Var1 and Var2 set!"},
        {"ROOM_ACTION", "cellar", "", true, " Room action need at Var1 and Var2 set!"},
        {"RANDOM_ACTION", "first", "", true, " Random action needs at least VAR1 and VAR2 to work!"},
        {"RANDOM_ACTION", "first", "second", false, " Random action needs a valid item or room to work!"},
        {"ACTION_MACRO", "", "", true, "Action Macro needs at least Var1 set!!"},
        {"ACTION_MACRO", "first", "", false, " Action Macro needs a valid item or room!!"},
        {"ADD_SEQUENCE", "", "", true, " Add Sequencec needs at least Var1 set!"},
        {"ADD_SEQUENCE", "drip", "", false, " Add Sequence needs a valid room!"},
        {"START_FUNCTION", "", "", true, "Action script function needs at least Var1 set!!"},
        {"START_FUNCTION", "light", "", false, "Action script function needs a valid room!!"},
    };
    // Installed to catch a refused row that still reaches the links; without it, such a call would
    // only give a warning, which is not checked here.
    RecordingLinks links;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.message);
        // A new name for each case, as the rows of earlier cases stay in the table and a shared
        // name would make more than one action.
        const std::string name = "row" + std::to_string(++row);
        kit.rows.Add({name, c.key, "", -1.0f, c.var1, c.var2, ""});
        std::vector<hom::HOMAction*> made =
            hom::HOMActionFactory::Get().CreateActionSet(name, c.withRoom ? &room : nullptr, nullptr);
        ASSERT_EQ(made.size(), 1u);
        // Only messages from Start are to count, not those from building the action.
        log.Clear();
        made[0]->Start();
        EXPECT_TRUE(made[0]->IsFinished());
        // The name and the message are joined as they are, and some messages begin with a space
        // while others do not: the fifth case expects "row5Action Macro needs at least Var1
        // set!!". The texts have to match letter for letter.
        EXPECT_EQ(log.Messages(util::MSG_BADDATA), (Lines{name + c.message}));
        delete made[0];
    }
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(links.calls.empty());
}

} // namespace
