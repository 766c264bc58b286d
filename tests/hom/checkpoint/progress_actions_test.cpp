// The progress kinds through the action factory as the program registers
// them: keywords into the live save store of a player's profile (stored,
// temporary and room-bound, committed or cleared, listeners told), the
// achievement system's keywords, counters and timers, the action triggers
// through their links (a warning while no trigger manager is installed),
// and the message of each kind whose row lacks what it needs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/achievement_tables.h"
#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/app/window_handler_win32.h"
#include "engine/util/log.h"
#include "hom/actions/core/action_list.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/checkpoint/progress_actions.h"
#include "hom/actions/kinds/trigger_action_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/save_hooks.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

// The constructor leaves a live store with the profile Ann selected and the fixture itself
// listening, so a test starts with its rows. Row fills the table, Run sends a set through the
// room, and heard and log hold what came of it.
class ProgressActionsTest : public ::testing::Test {
protected:
    ProgressActionsTest()
    {
        // The fixture is built anew for every test, so this registration is repeated within one
        // process and has to bear that.
        hom::RegisterProgressActionKinds();
        store.Load();
        // EXPECT, since the ASSERT forms return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
        store.SelectProfile(0);
        // Comes after the profile is made and selected, so nothing those steps announce can land
        // in heard.
        store.AddKeywordListener(this, &Heard, 0, false);
        room.name = "hall";
        // Several tests compare the whole list of messages, so whatever the set-up logged has to
        // go first.
        log.Clear();
    }
    // The store knows the listener by this pointer. The destructor's body runs before the members
    // are destroyed, so the store is still there to forget it.
    ~ProgressActionsTest() override { store.RemoveKeywordListener(this); }

    // Static because the store takes a plain function. The owner is the pointer given at
    // registration; the level is ignored, and an empty name is recorded like any other.
    static void Heard(void* owner, const char* name, int32_t)
    {
        static_cast<ProgressActionsTest*>(owner)->heard.push_back(name);
    }

    // A named set of one row.
    void Row(const std::string& name, const std::string& key, const std::string& var1 = "",
             const std::string& var2 = "", const std::string& var3 = "")
    {
        // Rows added under the same name form one set: five rows called "none" further down run
        // with a single Run.
        kit.rows.Add({name, key, "", -1.0f, var1, var2, var3});
    }
    // Runs the set in the room, as a room's action list runs it.
    void Run(const std::string& name) { room.RunNamedActions(name, nullptr); }
    // Runs the set with no room.
    static void RunWithoutRoom(const std::string& name)
    {
        // The list is local and is not ticked, so the callers' checks see what the actions did by
        // the time it goes out of scope.
        hom::ActionList list;
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(name, nullptr, nullptr))
            list.Place(action, false);
    }

    // The keyword's level in the player's stored keywords, temporary ones
    // not counted.
    int32_t Stored(const std::string& name) { return store.GetKeywords().GetLevel(name, true, false); }
    // Its level as the game's tests see it.
    int32_t Level(const std::string& name) { return store.GetKeywordLevel(name); }


    // Declared ahead of the store, which is built from its path. Members are destroyed in reverse,
    // so the directory also outlives the store.
    testkit::TempDir dir;
    HOMGameRMS store{dir.Path(), "save.dat"};
    actionkit::Kit kit;
    testkit::LogCapture log;
    Lines heard;
    hom::HOMRoom room;
};

// --- Keywords -------------------------------------------------------------------------------------

TEST_F(ProgressActionsTest, SetKeywordStoresTheListInTheProfileAndTellsTheListeners)
{
    // One Var1 can carry several keywords. A bare name gets level 1 and a number in brackets sets
    // the level, so "a,b[2]" gives a=1 and b=2.
    Row("open_hall_chest", "SET_KEYWORD", "a,b[2]");
    Run("open_hall_chest");

    EXPECT_EQ(Stored("a"), 1);
    EXPECT_EQ(Stored("b"), 2);
    // One call for each keyword, in the order of the list.
    EXPECT_EQ(heard, (Lines{"a", "b"}));
    // With Var2 empty the keywords go straight into the profile and need no commit.
    EXPECT_EQ(store.GetTempKeywords().Count(), 0u);

    // They are the player's: another profile does not see them.
    ASSERT_TRUE(store.AddProfile("Bob", "english", ""));
    store.SelectProfile(1);
    EXPECT_EQ(Level("a"), 0);
    store.SelectProfile(0);
    EXPECT_EQ(Level("a"), 1);
}

TEST_F(ProgressActionsTest, TemporaryKeywordsAreWrittenByACommitAndDroppedByAClear)
{
    // Var2 set to "1" makes the keyword temporary. Level counts it along with the stored ones,
    // while Stored leaves it out, and the checks below rest on that difference.
    Row("try", "SET_KEYWORD", "lid_open", "1");
    Row("commit", "COMMIT_KEYWORDS");
    Row("clear", "CLEAR_KEYWORDS");

    Run("try");
    EXPECT_EQ(Level("lid_open"), 1) << "a temporary keyword counts at once";
    EXPECT_EQ(Stored("lid_open"), 0);
    Run("commit");
    EXPECT_EQ(Stored("lid_open"), 1);
    // The commit moves the keyword rather than copying it: nothing temporary is left behind.
    EXPECT_EQ(store.GetTempKeywords().Count(), 0u);

    Row("try_again", "SET_KEYWORD", "lever_down", "1");
    Run("try_again");
    // Setting lever_down has just told the listeners, so the record is emptied to leave the
    // clear's own call alone in it.
    heard.clear();
    Run("clear");
    EXPECT_EQ(Level("lever_down"), 0);
    EXPECT_EQ(Stored("lever_down"), 0);
    // The call carries an empty name, not that of the keyword dropped, so a listener must be ready
    // for a change without a name.
    EXPECT_EQ(heard, (Lines{""})) << "the clear tells the listeners once";
}

TEST_F(ProgressActionsTest, RoomKeywordsCountWhileTheirRoomIsActiveAndAreNeverCommitted)
{
    bool roomActive = true;
    hom::SaveHooks& hooks = hom::SaveHooks::Get();
    // The store asks this hook whether a keyword's room is current. The lambda holds references to
    // two things that end with the test, the local flag and the fixture's room, while the hooks
    // object is shared by the process.
    hooks.isRoomActive = [&](hom::HOMRoom* asked) { return roomActive && asked == &room; };

    // Var2 makes the keyword temporary and Var3 ties it to the room that runs the row. For the
    // commit and the clear it is Var1 that narrows them to the room's keywords.
    Row("lit", "SET_KEYWORD", "lamp_lit", "1", "1");
    Row("commit_room", "COMMIT_KEYWORDS", "1");
    Row("clear_room", "CLEAR_KEYWORDS", "1");

    Run("lit");
    EXPECT_EQ(Level("lamp_lit"), 1);
    roomActive = false;
    EXPECT_EQ(Level("lamp_lit"), 0) << "another room is current";
    // The room has to be current again, or the level of 0 after the commit would follow from the
    // inactive room and say nothing about the drop.
    roomActive = true;

    Run("commit_room");
    EXPECT_EQ(Stored("lamp_lit"), 0);
    EXPECT_EQ(Level("lamp_lit"), 0) << "a commit drops what it may not write";

    // A clear of the room's keywords leaves the others.
    Run("lit");
    // Temporary as well, but with Var3 empty it belongs to no room, so clear_room has to pass it
    // by.
    Row("note", "SET_KEYWORD", "note_read", "1");
    Run("note");
    Run("clear_room");
    EXPECT_EQ(Level("lamp_lit"), 0);
    EXPECT_EQ(Level("note_read"), 1);
    // Must be reached before the test returns, as the lambda refers to its locals. The checks
    // above are EXPECTs, which carry on after a failure; an ASSERT there would return past this
    // line.
    hooks.isRoomActive = nullptr;
}


// --- Achievements ---------------------------------------------------------------------------------

// An application whose start-up is never run: it only carries the
// achievement system, as the game's does.
class AchievementApp : public GameApp {
public:
    explicit AchievementApp(const std::string& logPath) : GameApp(new WindowHandlerWin32(), "", logPath) {}
    // The log file lies in the fixture's temporary directory. It is closed here, before that
    // directory is removed, because Windows does not normally delete a file that is still open.
    ~AchievementApp() override { util::Log::Instance().Close(); }
    bool InitFonts() override { return true; }
    bool InitScripts() override { return true; }
    bool PostInit() override { return true; }
    std::string GetSaveFileName() const override { return "save.dat"; }
    bool MountArchives() override { return true; }
};

// Without a popup manager: no notification popup is made.
class QuietAchievements : public Achievements {
public:
    using Achievements::Achievements;
    void CreatePopup() override {}
};

// Adds an application that carries an achievement system over the same store. The action kinds
// find it while this fixture lives; tests on the base fixture run without one.
class AchievementActionsTest : public ProgressActionsTest {
protected:
    AchievementActionsTest()
    {
        // The source is needed just for the two reloads, so it may end with the constructor. Both
        // tables are empty, so the tests see bare keywords, counters and timers with no
        // achievement defined on them.
        testkit::MemoryScriptSource files;
        files.Put(AchievementData::kFile, "Achievements = {}");
        files.Put(AchievementTriggerData::kFile, "AchievementTriggers = {}");
        table.Reload();
        triggers.Reload();
        // Built after the reloads. It is given pointers to both tables, not copies, so they have
        // to stay in place for as long as it exists.
        app.achievements = std::make_unique<QuietAchievements>(store, &table, &triggers);
    }

    Achievements& Got() { return *app.achievements; }

    // The two tables stand before the application, so they are destroyed after it and the
    // achievements it owns.
    AchievementData table;
    AchievementTriggerData triggers;
    AchievementApp app{dir.Path() + "/game.log"};
};

TEST_F(AchievementActionsTest, KeywordsAndCountersReachTheAchievementSystem)
{
    Row("found_map", "SET_ACHIEV_KEYWORD", "map_seen");
    Row("lost_map", "DROP_ACHIEV_KEYWORD", "map_seen");
    Row("coin", "INC_ACHIEV_COUNTER", "coins");
    Row("spent", "DEC_ACHIEV_COUNTER", "coins");
    Row("hoard", "SET_ACHIEV_COUNTER", "coins", "12");
    // Var2 is left out on purpose; this row is the source of the one message expected at the end.
    Row("bad_hoard", "SET_ACHIEV_COUNTER", "coins");

    Run("found_map");
    EXPECT_TRUE(Got().TestKeyword("map_seen"));
    Run("lost_map");
    EXPECT_FALSE(Got().TestKeyword("map_seen"));

    Run("coin");
    Run("coin");
    Run("spent");
    // Up twice and down once from nothing: 1 + 1 - 1 = 1.
    EXPECT_EQ(Got().GetCounter("coins"), 1);
    Run("hoard");
    // The value replaces the counter: 12, not 1 + 12.
    EXPECT_EQ(Got().GetCounter("coins"), 12);
    Run("bad_hoard");
    EXPECT_EQ(Got().GetCounter("coins"), 12) << "no value: the counter stays";
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"bad_hoard Achievement counter requires counter value in VAR2."}));
}

TEST_F(AchievementActionsTest, TimersRestartAndKeepTheirValueWhenVar2SaysSo)
{
    // Var2 means something different for the two kinds: on a start it forces a restart, on a stop
    // it keeps the value.
    Row("start", "START_ACHIEV_TIMER", "dark");
    Row("restart", "START_ACHIEV_TIMER", "dark", "1");
    Row("stop", "STOP_ACHIEV_TIMER", "dark");
    Row("stop_keep", "STOP_ACHIEV_TIMER", "dark", "1");

    Run("start");
    Got().Tick(2.0f);
    const float running = Got().GetTimerValue("dark");
    // A timer just started reads 1.0. It must have moved past that, or the next checks could not
    // tell running on from starting over.
    EXPECT_GT(running, 1.0f);
    Run("start");
    // No tick lies between the two readings, so exact equality of floats holds.
    EXPECT_EQ(Got().GetTimerValue("dark"), running) << "a running timer runs on";
    Run("restart");
    EXPECT_EQ(Got().GetTimerValue("dark"), 1.0f);

    Run("stop_keep");
    EXPECT_EQ(Got().GetTimerValue("dark"), 1.0f) << "kept for the achievement tests";
    // The plain stop needs a running timer to act on, since stop_keep has ended it.
    Run("start");
    Run("stop");
    EXPECT_EQ(Got().GetTimerValue("dark"), 0.0f);
}

TEST_F(ProgressActionsTest, AchievementKindsDoNothingWithoutAnAchievementSystem)
{
    // The precondition of the whole test: with an application alive, the silence checked below
    // would mean something else.
    ASSERT_EQ(GameApp::Get(), nullptr);
    for (const char* key : {"SET_ACHIEV_KEYWORD", "INC_ACHIEV_COUNTER", "START_ACHIEV_TIMER", "STOP_ACHIEV_TIMER"})
        Row("none", key, "x");
    // This kind gets its value too, so every row is complete and a message about missing data
    // cannot arise.
    Row("none", "SET_ACHIEV_COUNTER", "x", "3");
    Run("none");
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

// --- Action triggers ------------------------------------------------------------------------------

class RecordingTriggers : public hom::TriggerActionLinks {
public:
    // Installing in the constructor and removing in the destructor ties the link to a local's
    // life. Copying is ruled out because the link holds this very address.
    RecordingTriggers() { Install(this); }
    ~RecordingTriggers() override { Install(nullptr); }
    RecordingTriggers(const RecordingTriggers&) = delete;
    RecordingTriggers& operator=(const RecordingTriggers&) = delete;
    void AddTrigger(const std::string& name) override { calls.push_back("add:" + name); }
    void RemoveTrigger(const std::string& name) override { calls.push_back("remove:" + name); }
    // Flags are spelled into the text, so one comparison of calls covers arguments and order
    // together.
    void RequestTest(bool force) override { calls.push_back(force ? "request:forced" : "request"); }
    void TestCurrent(hom::HOMRoom* room, bool postLoadOnly, bool running) override
    {
        // The room is dereferenced, so an action without a room has to stop before it gets here.
        calls.push_back("test:" + room->name + (postLoadOnly ? ":post-load" : "") + (running ? ":running" : ""));
    }

    Lines calls;
};

TEST_F(ProgressActionsTest, TriggerKindsReachTheTriggerManager)
{
    // A local, so the link is gone when the test ends and the next test finds no manager
    // installed.
    RecordingTriggers triggers;
    Row("prime", "ADD_TRIGGER", "chest_opens");
    Row("withdraw", "REMOVE_TRIGGER", "chest_opens");
    Row("test_here", "FORCE_TRIGGER");
    Row("test_there", "FORCE_TRIGGER", "cellar");

    Run("prime");
    Run("withdraw");
    Run("test_here");
    // Neither this run nor the one without a room leaves a trace in calls, not even a request: the
    // room is looked up before anything is asked of the manager.
    Run("test_there");
    RunWithoutRoom("test_here");

    // FORCE_TRIGGER asks for a run, then has it performed at once for its
    // room as a running room.
    EXPECT_EQ(triggers.calls, (Lines{"add:chest_opens", "remove:chest_opens", "request", "test:hall:running"}));
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), (Lines{"test_there No active room 'cellar' found!!",
                                                       "test_here Force trigger action needs a valid room!!"}));
}

TEST_F(ProgressActionsTest, WithoutTheTriggerManagerEachTriggerKindWarnsOnce)
{
    Row("prime", "ADD_TRIGGER", "chest_opens");
    Row("withdraw", "REMOVE_TRIGGER", "chest_opens");
    Row("test_here", "FORCE_TRIGGER");
    for (const char* set : {"prime", "withdraw", "test_here"})
        Run(set);
    const Lines expected = {
        "Action triggers are not available: cannot add trigger 'chest_opens'",
        "Action triggers are not available: cannot remove trigger 'chest_opens'",
        "Action triggers are not available: cannot test triggers",
    };
    // Logged as warnings, not as bad data, because the rows themselves are in order. Comparing the
    // full list also rules out repeats.
    EXPECT_EQ(log.Messages(util::MSG_WARNING), expected);
}

// --- Rows without what they need ------------------------------------------------------------------

TEST_F(ProgressActionsTest, AnEmptyVar1IsReportedWithTheRowsName)
{
    struct Case {
        const char* key;
        // Begins with a space because the row's name is put in front: "row_SET_KEYWORD Keywords
        // need at least Var1 set!".
        const char* message;
    };
    const Case cases[] = {
        {"SET_KEYWORD", " Keywords need at least Var1 set!"},
        {"SET_ACHIEV_KEYWORD", " Achievement keyword action requires achievement name in VAR1."},
        {"DROP_ACHIEV_KEYWORD", " Achievement keyword action requires achievement name in VAR1."},
        {"INC_ACHIEV_COUNTER", " Achievement counter action requires counter name in VAR1."},
        {"DEC_ACHIEV_COUNTER", " Achievement counter action requires counter name in VAR1."},
        {"SET_ACHIEV_COUNTER", " Achievement counter action requires counter name in VAR1."},
        {"START_ACHIEV_TIMER", " Achievement timer action requires timer name in VAR1."},
        {"STOP_ACHIEV_TIMER", " Achievement timer action requires timer name in VAR1."},
        {"START_CHAPTER", " Chapter start needs Var1 set!"},
        {"SET_CHECKPOINT", " Set Checkpoint needs at least Var1 set!"},
        {"ADD_TRIGGER", " Action trigger needs Var1 set!"},
        {"REMOVE_TRIGGER", " Action trigger needs Var1 set!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string name = std::string("row_") + c.key;
        // Var2 is filled so that the empty Var1 is the one thing amiss; SET_ACHIEV_COUNTER would
        // otherwise lack its value as well.
        Row(name, c.key, "", "2");
        // Made by hand instead of through Run, so that the test can start the action itself and
        // ask whether it finished.
        std::vector<hom::HOMAction*> made = hom::HOMActionFactory::Get().CreateActionSet(name, &room, nullptr);
        // An ASSERT, because made[0] is used right after.
        ASSERT_EQ(made.size(), 1u);
        log.Clear();
        made[0]->Start();
        EXPECT_TRUE(made[0]->IsFinished());
        EXPECT_EQ(log.Messages(util::MSG_BADDATA), (Lines{name + c.message}));
        // The action was not placed in a list, so the test has to delete it.
        delete made[0];
    }
    EXPECT_TRUE(heard.empty());
}

} // namespace
