// Action scripts, sequences and the action buffer through the services the
// policy object installs, as a game state moves between rooms: the scripts
// loaded through the action-script store; a room action for a room that is
// not open waits until that room loads, and a change of profile drops it;
// scripts and sequences left unfinished in a room are stored when it is
// left, kept in the save file and go on when it is entered again; the room
// takes the pointer while its sequence waits at a passive step.
#include <memory>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/actions/hom_action_buffer.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/action_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

using Lines = std::vector<std::string>;

// A chime marks its first step at once, since that row has no delay, and its second after 2
// seconds. Both steps are passive, while the gong's step is not, and the pointer test depends on
// that difference.
constexpr const char* kSequences = R"(
ActionSequence = {
  { Name = "chime", Action = "MARK[first]", IsPassive = true },
  { Name = "chime", Action = "MARK[second]", Delay = 2, IsPassive = true },
  { Name = "gong", Action = "MARK[gong]", Delay = 1 },
}
)";

// No test sets the keyword bright, so once go is set a script takes the else branch and waits
// there for late. That puts the wait inside a nested branch, which is the position a save has to
// bring back.
constexpr const char* kScripts = R"(
:function watch($what)
MARK[watching $what]
:wait keyword[go]
:if keyword[bright]
   MARK[bright $what]
:else
   :wait keyword[late]
   MARK[dark $what]
:end
:end
)";

class ScriptsAndSequencesTest : public WiredTest {
protected:
    ScriptsAndSequencesTest()
    {
        homkit::ReadRows<hom::ActionSequenceData>(kSequences);
        // The MARK action writes through this global pointer into the fixture's own vector, so the
        // destructor has to reset it before that vector is gone.
        actionkit::notes = &marks;
        hom::HOMActionFactory::Get().RegisterAction("MARK", &actionkit::Make<actionkit::NoteAction>, true);
    }
    // This body runs before the members and the base fixture are destroyed, so the state can still
    // be used here.
    ~ScriptsAndSequencesTest() override
    {
        // The room goes first because leaving a room stores its unfinished sequences. Clearing the
        // managers before that could leave entries behind for the next test.
        if (state && state->currentRoom)
            state->DropRoom();
        hom::HOMActionSequenceManager::Get().ClearAll();
        hom::HOMActionBuffer::Get().ClearAll();
        hom::HOMActionFactory::Get().RegisterAction("MARK", nullptr, true);
        actionkit::notes = nullptr;
    }

    hom::HOMRoom* Room() const { return state->currentRoom; }
    // The room is dereferenced without a check, so a test asserts that Room() is not null after
    // Enter before it calls this.
    void Run(const std::string& text) { Room()->RunNamedActions(text, false, "", false); }
    // With the default step four frames make one second, and 0.25 is exact in binary, so frame
    // counts turn into delays without rounding.
    void Frames(int count, float dt = 0.25f)
    {
        for (int i = 0; i < count; ++i)
            state->Tick(dt);
    }
    // A failed assertion here returns from this helper but not from the calling test. The single
    // frame after the swap gives the new room a tick in which waiting actions can run.
    void GoTo(const std::string& room)
    {
        ASSERT_TRUE(state->SwapRoom(room)) << log.All();
        Frames(1);
    }
    // Swapping empties the record, so each check sees just the marks made since the previous call.
    // The vector keeps its address, so the action's pointer stays good.
    Lines Marks()
    {
        Lines taken;
        taken.swap(marks);
        return taken;
    }
    // The program ends and starts again on its save file.
    void Restart()
    {
        // Saving comes before the room is dropped, so a test that wants a room's unfinished work
        // in the file must leave that room first, as both callers do by going to Bare.
        ASSERT_TRUE(store->Save());
        state->DropRoom();
        store = std::make_unique<GameStore>(folder.Path());
        ASSERT_TRUE(store->Load()) << log.All();
        store->SelectProfile(0);
    }

    Lines marks;
};

TEST_F(ScriptsAndSequencesTest, TheDevelopersReloadReadsTheScriptsThroughTheProgramsStore)
{
    EXPECT_TRUE(log.Contains("Loaded 0/0 scripts with 0 errors")) << "the data stage loads them";
    files.PutInArchive("actions/watch.txt", kScripts);
    policy.ReloadActionScripts();
    EXPECT_TRUE(log.Contains("Loaded 1/1 scripts with 0 errors")) << log.All();
    EXPECT_NE(hom::HOMActionScriptManager::Get().Find("watch"), nullptr);
}

TEST_F(ScriptsAndSequencesTest, ARoomActionForARoomThatIsNotOpenRunsWhenItLoads)
{
    Enter("Study");
    ASSERT_NE(Room(), nullptr) << log.All();
    Run("ROOM_ACTION[bare|MARK[one]]");
    // The different case is deliberate: both spellings must reach the room Bare, in the order they
    // were queued.
    Run("ROOM_ACTION[BARE|MARK[two]]");
    Run("ROOM_ACTION[Loft|MARK[loft]]");
    Frames(2);
    EXPECT_TRUE(Marks().empty());

    GoTo("Bare");
    EXPECT_EQ(Marks(), (Lines{"one@Bare", "two@Bare"})) << "in order, with the room's ticks";
    // Leaving and coming back shows that the buffered actions were used up by the first visit.
    GoTo("Study");
    GoTo("Bare");
    EXPECT_TRUE(Marks().empty()) << "once";

    // A change of profile drops what waits for the loft.
    ASSERT_TRUE(store->AddProfile("Bob", "english", ""));
    store->SelectProfile(0);
    GoTo("Loft");
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(hom::HOMActionBuffer::Get().Find("loft"), nullptr);
}

TEST_F(ScriptsAndSequencesTest, ScriptsLeftUnfinishedGoOnWhenTheRoomIsEnteredAgain)
{
    files.PutInArchive("actions/watch.txt", kScripts);
    policy.ReloadActionScripts();
    Enter("Study");
    ASSERT_NE(Room(), nullptr) << log.All();
    Run("START_FUNCTION[watch|lamp]");
    Run("START_FUNCTION[watch|desk|volatile]");
    Frames(2);
    // The script started last marks first, so desk comes before lamp.
    EXPECT_EQ(Marks(), (Lines{"watching desk@Study", "watching lamp@Study"}));
    store->SetKeywords("go", false, nullptr, true);
    Frames(3);

    // Both scripts now wait for late, and leaving the room stores the lamp script and ends the
    // volatile one.
    GoTo("Bare");
    const hom::RoomSaveInfo* saved =
        hom::HOMRoomSaveData::Get().GetRoomInfo(hom::RoomData::Get().Find("Study"), false);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->actionScripts.size(), 1u) << "not the volatile one";
    EXPECT_EQ(saved->actionScripts[0].name, "watch");
    EXPECT_EQ(saved->actionScripts[0].params, "lamp");
    EXPECT_EQ(hom::HOMActionScriptManager::Get().Running().size(), 0u);

    Restart();
    Enter("Study");
    ASSERT_NE(Room(), nullptr) << log.All();
    EXPECT_EQ(hom::HOMActionScriptManager::Get().RoomScripts(Room()).size(), 1u) << "resumed inside its branch";
    store->SetKeywords("late", false, nullptr, true);
    Frames(3);
    // A script begun again from its top would have marked "watching lamp" a second time, so this
    // single mark shows it went on from its wait.
    EXPECT_EQ(Marks(), Lines{"dark lamp@Study"});
    EXPECT_TRUE(hom::HOMActionScriptManager::Get().Running().empty());
    EXPECT_FALSE(log.Contains("hom_action_script", util::MSG_WARNING)) << log.All();
    EXPECT_FALSE(log.Contains("hom_action_script", util::MSG_BADDATA)) << log.All();
}

TEST_F(ScriptsAndSequencesTest, ASequenceLeftMidwayGoesOnAfterARestart)
{
    Enter("Study");
    ASSERT_NE(Room(), nullptr) << log.All();
    Run("ADD_SEQUENCE[chime]");
    // No frame has run yet: the first step acts inside the call that adds the sequence.
    EXPECT_EQ(Marks(), Lines{"first@Study"});
    Frames(3); // the second step's delay starts, and half a second passes
    GoTo("Bare");
    ASSERT_EQ(hom::HOMActionSequenceManager::Get().Saved().size(), 1u);

    Restart();
    ASSERT_EQ(hom::HOMActionSequenceManager::Get().Saved().size(), 1u) << "read from the file";
    Enter("Study");
    // Five frames are 1.25 seconds, short of the 1.5 left from the delay of 2. The next two bring
    // it to 1.75, and the second step runs.
    Frames(5);
    EXPECT_TRUE(Marks().empty()) << "about 1.5 seconds were left";
    Frames(2);
    EXPECT_EQ(Marks(), Lines{"second@Study"});
    EXPECT_TRUE(hom::HOMActionSequenceManager::Get().Saved().empty());
}

TEST_F(ScriptsAndSequencesTest, TheRoomTakesThePointerWhileItsSequenceWaitsAtAPassiveStep)
{
    Enter("Study");
    ASSERT_NE(Room(), nullptr) << log.All();
    Run("ADD_SEQUENCE[chime]");
    Frames(1);
    EXPECT_TRUE(Room()->HasPendingWork(false)) << "the room counts as busy";
    EXPECT_TRUE(Room()->MayHover()) << "the pointer hovers its items";
    // These 2.5 seconds outlast the chime's delay of 2, so the gong is alone when the pointer is
    // checked.
    Frames(10);
    Run("ADD_SEQUENCE[gong]");
    EXPECT_FALSE(Room()->MayHover()) << "a step that is not passive holds the pointer back";
    // 1.25 seconds pass the gong's delay of 1, which frees the pointer again.
    Frames(5);
    EXPECT_TRUE(Room()->MayHover());
}

} // namespace
} // namespace wirekit
