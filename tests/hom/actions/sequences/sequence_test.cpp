// Action sequences in a room as the room runs them: each step after its
// delay, waiting for the actions it started and the items it names; an
// Instant step lets the next one run in the same tick; a run left
// unfinished is remembered per profile with its step and delay time left
// (a Repeat step runs again), kept in the save file's sequence block and
// resumed when its room is entered again; the block read back, and blocks
// that are refused or that name what the data no longer has.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/services/hom_room_flow_links.h"
#include "hom/actions/kinds/room_flow_actions.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/actions/sequences/hom_action_sequence_run.h"
#include "hom/services/hom_item_use_links.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/action_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;
using hom::HOMActionSequenceManager;

// The block tests name "hall" as a second known room and "cellar" as one that is missing here.
constexpr const char* kRooms = R"(Room = { { Name = "study", File = "study.lua" }, { Name = "hall", File = "hall.lua" } })";

// Rows of the same name are the steps of one sequence, in this order. Delay holds back the step it
// stands on, while WaitForItem holds back the step after it: w1 is marked at once and w2 only when
// the lamp is hidden. "empty" has a row but no action, which makes it a sequence that cannot be
// added.
constexpr const char* kSequences = R"(
ActionSequence = {
  { Name = "three", Action = "MARK[one] HOLD" },
  { Name = "three", Action = "MARK[two] HOLD", Instant = true },
  { Name = "three", Action = "MARK[three]" },
  { Name = "delayed", Action = "MARK[a]" },
  { Name = "delayed", Action = "MARK[b]", Delay = 2 },
  { Name = "again", Action = "MARK[r1] HOLD", Repeat = true },
  { Name = "again", Action = "MARK[r2]" },
  { Name = "watch", Action = "MARK[w1]", WaitForItem = "lamp; nothing" },
  { Name = "watch", Action = "MARK[w2]" },
  { Name = "idle", Action = "MARK[i1]", Delay = 1, IsPassive = true },
  { Name = "idle", Action = "MARK[i2]", Delay = 1 },
  { Name = "nested", Action = "start_idle" },
  { Name = "empty" },
}
)";

// Stays until the test lets it go.
class HoldAction : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    // Ends only through the done flag, which Release sets, so a test decides in which tick a
    // step's action is over.
    bool IsFinished() const override { return done; }
};

// The player "Ann" in a store of the game's layout.
class Store : public HOMGameRMS {
public:
    // The profile has to be selected before a run is left, because runs are remembered under the
    // current profile's slot.
    explicit Store(const std::string& folder) : HOMGameRMS(folder, "save.dat")
    {
        Load();
        AddProfile("Ann", "english", "");
        SelectProfile(0);
    }
    // The chunked layout is the one in which the tests look for the sequence block as a chunk of
    // its own.
    bool UsesChunkedLayout() const override { return true; }
};

// Runs sequences in one room against the program-wide manager, factory and links. The actions
// write to marks, and the destructor undoes each installation so that the next test starts from
// nothing.
class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() : store(dir.Path()), sequences(HOMActionSequenceManager::Get())
    {
        itemkit::LoadItemTable();
        homkit::ReadRows<hom::RoomData>(kRooms);
        homkit::ReadRows<hom::ActionSequenceData>(kSequences);
        // A global pointer to this fixture's list; the MARK actions write through it.
        actionkit::notes = &marks;
        hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
        factory.RegisterAction("MARK", &actionkit::Make<actionkit::NoteAction>, true);
        factory.RegisterAction("HOLD", &actionkit::Make<HoldAction>, true);
        hom::RegisterRoomFlowActionKinds();
        // As the policy object installs them.
        hom::RoomFlowActionLinks::Install(&hom::HOMRoomFlowLinks::Get());
        hom::ItemUseLinks::Install(&hom::HOMItemUseLinks::Get());
        // Gives the "nested" sequence its action: a row that tries to add "idle" from inside a
        // running step.
        kit.rows.Add({"start_idle", "ADD_SEQUENCE", "", -1.0f, "idle", "", ""});
        room.name = "study";
        // Points to the row read from kRooms above, so the tables have to be read first.
        room.info = hom::RoomData::Get().Find("study");
        // Throws away whatever the setup logged, since the tests compare whole message lists.
        log.Clear();
    }
    // The manager, links and factory outlive the fixture. Runs, actions and links that refer to
    // this room are cleared while it still exists, and notes is set to null because marks is about
    // to go.
    ~SequenceTest() override
    {
        for (hom::HOMActionSequenceRun* run : sequences.RoomRuns(&room))
            sequences.Remove(run);
        room.runningActions.DeleteAll();
        sequences.ClearAll();
        hom::RoomFlowActionLinks::Install(nullptr);
        hom::ItemUseLinks::Install(nullptr);
        hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
        // Registering null under the same name takes the maker away again.
        factory.RegisterAction("MARK", nullptr, true);
        factory.RegisterAction("HOLD", nullptr, true);
        actionkit::notes = nullptr;
        store.Reset();
    }

    // Goes through the installed links rather than straight to the manager, so these tests cover
    // the linking as well.
    void Add(const std::string& name) { hom::RoomFlowActionLinks::Current().AddSequence(&room, name); }
    // One room tick: its actions, then its sequences.
    void Tick(float dt = 0.25f)
    {
        room.RefreshItems();
        // The actions go before the sequences so that a run sees, in the same tick, that the
        // action it waited for has ended. That is why one Release and one Tick are enough to reach
        // the next step.
        room.TickActions(dt);
        sequences.TickRoom(&room, dt);
    }
    // Lets every HOLD action go.
    void Release()
    {
        // Reaches only the actions running now; a HOLD started by a later step needs another call.
        for (hom::HOMAction* action : room.runningActions.Actions())
            if (action->type == "HOLD")
                action->done = true;
    }
    // Empties the list while returning it, so each check sees only the marks made since the one
    // before.
    Lines Marks()
    {
        Lines taken;
        taken.swap(marks);
        return taken;
    }
    // The room is left, then entered again.
    void LeaveAndReturn()
    {
        // This call is what remembers the unfinished runs, so it has to come before the resume.
        // The actions are deleted in between: a held action is not carried over, and only a Repeat
        // step starts its own again.
        sequences.RemoveAllForRoom(&room);
        room.runningActions.DeleteAll();
        sequences.ResumeForRoom(&room);
    }
    // The store written to its bytes and read back.
    void SaveAndLoad()
    {
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(store.Serialize(file));
        // The memory is cleared, and checked to be empty, so that whatever Saved() holds after the
        // parse can only have come from the bytes.
        store.Reset();
        ASSERT_TRUE(sequences.Saved().empty());
        vfs::FileData data;
        std::memcpy(data.Allocate(file.GetSize()), file.GetData(), file.GetSize());
        ASSERT_TRUE(store.Parse(data));
    }

    itemkit::ScreenSize screen{1366, 768};
    // Declared before store, which takes its path: members are built in the order of declaration
    // and destroyed in the reverse one.
    testkit::TempDir dir;
    Store store;
    // The one manager of the program, not a copy; its runs and remembered entries stay until they
    // are cleared.
    HOMActionSequenceManager& sequences;
    actionkit::Kit kit;
    testkit::LogCapture log;
    Lines marks;
    hom::HOMRoom room;
};

TEST_F(SequenceTest, AnInstantStepLetsTheNextRunInTheSameTick)
{
    // Adding runs a first step without a delay at once, before any tick.
    Add("three");
    EXPECT_EQ(Marks(), Lines{"one@study"}) << "the first step runs at the start";
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_TRUE(Marks().empty()) << "it waits for its action";
    Release();
    // Ends the first HOLD and runs step two. That step is instant, so step three follows in this
    // tick, although the HOLD of step two is still going.
    Tick();
    EXPECT_EQ(Marks(), (Lines{"two@study", "three@study"})) << "without waiting for the instant step's action";
    EXPECT_TRUE(sequences.RoomRuns(&room).empty()) << "finished and removed";
    EXPECT_TRUE(sequences.Saved().empty());
}

TEST_F(SequenceTest, ADelayRunsOnFromWhereItWasWhenTheRoomWasLeft)
{
    Add("delayed");
    EXPECT_EQ(Marks(), Lines{"a@study"});
    // The 0.25 s of this tick do not count towards the delay of 2 s. Only the following 0.5 s do,
    // which leaves 1.5 s.
    Tick(); // the first step's actions are over: the delay starts
    Tick(0.5f);
    LeaveAndReturn();
    ASSERT_EQ(sequences.RoomRuns(&room).size(), 1u);
    EXPECT_FLOAT_EQ(sequences.RoomRuns(&room).front()->GetRemaining(), 1.5f);
    // Brings the remaining 1.5 s down to 0.25 s, so nothing runs yet; the next 0.5 s go past it.
    Tick(1.25f);
    EXPECT_TRUE(Marks().empty());
    Tick(0.5f);
    EXPECT_EQ(Marks(), Lines{"b@study"});
}

TEST_F(SequenceTest, EachKindSavedMidwayGoesOnAfterTheSaveFileIsReadBack)
{
    struct Case {
        const char* sequence;
        std::function<void()> before; // up to the point where the room is left
        Lines afterResume;            // marks once resumed and ticked to the end
    };
    // "delayed" is left inside its delay and "again" while its first action is held, so its Repeat
    // step marks r1 a second time. "three" is already finished when the room is left, so nothing
    // is kept. "watch" is left waiting for the lamp and goes on with w2 without repeating w1.
    const Case cases[] = {
        {"delayed", [this] { Tick(), Tick(0.5f); }, {"b@study"}},
        {"again", [] {}, {"r1@study", "r2@study"}},
        {"three", [this] { Release(), Tick(); }, {}},
        {"watch", [this] { Tick(); }, {"w2@study"}},
    };
    hom::HOMItem* lamp = itemkit::AddTestItem(room, "lamp", 0, 0, 10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        // The previous pass hid the lamp; "watch" needs it visible to be still waiting when the
        // room is left.
        lamp->Visible = true;
        Add(c.sequence);
        c.before();
        // Drops the marks made before the room was left, so that a step run twice shows up in the
        // comparison below.
        Marks();
        sequences.RemoveAllForRoom(&room);
        room.runningActions.DeleteAll();
        SaveAndLoad();
        ASSERT_EQ(sequences.Saved().size(), c.afterResume.empty() ? 0u : 1u) << "finished runs are not kept";
        sequences.ResumeForRoom(&room);
        // Hidden only after the resume, so the wait itself has to survive the save.
        lamp->Visible = false;
        // Twenty ticks of 0.25 s make 5 s, well past the 1.5 s left of the delay. Release is
        // called in each pass because the repeated step starts a new HOLD.
        for (int i = 0; i < 20; ++i) {
            Release();
            Tick();
        }
        EXPECT_EQ(Marks(), c.afterResume);
        EXPECT_TRUE(sequences.RoomRuns(&room).empty());
        EXPECT_TRUE(sequences.Saved().empty());
    }
    // The log is not cleared between the cases, so this is the only such message of the whole
    // loop: the missing item is reported once, not again in each tick or after the resume.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), (Lines{"study: Could not find item: nothing"}));
}

TEST_F(SequenceTest, AStepWaitsUntilTheItemsItNamesAreHidden)
{
    hom::HOMItem* lamp = itemkit::AddTestItem(room, "lamp", 0, 0, 10, 10);
    Add("watch");
    // One second with the lamp visible. The other name in the list, "nothing", has no item and
    // does not hold the step back for good.
    for (int i = 0; i < 4; ++i)
        Tick();
    EXPECT_EQ(Marks(), Lines{"w1@study"});
    lamp->SetVisible(false);
    Tick();
    Tick();
    EXPECT_EQ(Marks(), Lines{"w2@study"});
}

TEST_F(SequenceTest, TheRoomIsBusyWhileItHasARunAndHeldBackWhileItsStepIsNotPassive)
{
    hom::ItemUseLinks& links = hom::ItemUseLinks::Current();
    Add("idle");
    EXPECT_TRUE(links.SequencesBusy(&room, false));
    // With true, a run whose coming step is passive does not count. With false, the run counts
    // whatever its step is.
    EXPECT_FALSE(links.SequencesBusy(&room, true)) << "waiting to run a passive step";
    // Goes past the first step's delay of 1 s. The coming step is then i2, which is not passive,
    // so the stricter question is answered with yes as well.
    Tick(1.25f);
    EXPECT_EQ(Marks(), Lines{"i1@study"});
    EXPECT_TRUE(links.SequencesBusy(&room, true));
    EXPECT_TRUE(room.IsBusy(true));
    // Needed because the delay of i2 starts only once the action of i1 is seen to be over; the
    // 1.25 s that follow then cover it in full.
    Tick(0.25f); // the second step's delay starts
    Tick(1.25f);
    EXPECT_EQ(Marks(), Lines{"i2@study"});
    EXPECT_FALSE(links.SequencesBusy(&room, false));
}

TEST_F(SequenceTest, SequencesAreRefusedWhileAStepRunsAndWhileTheRoomRemembersThem)
{
    // The step runs inside this call, so the refusal is logged at once. The outer sequence is not
    // stopped by it and finishes on the next tick.
    Add("nested");
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"start_idle Add Sequence must not be spawned from another sequence!"}));
    Tick();
    EXPECT_TRUE(sequences.RoomRuns(&room).empty());

    log.Clear();
    Add("idle");
    LeaveAndReturn();
    // The resume took the remembered entry back out, so the room is left once more to have one. No
    // run is going when "idle" is added below, yet it is refused as already active.
    sequences.RemoveAllForRoom(&room);
    Add("idle");
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), (Lines{"Action sequence 'idle' is already active in room study !!",
                                                       "Failed to add action sequence 'idle' to room!!"}));
    log.Clear();
    // One name has a row without an action, the other has no row at all; both end in the same
    // single message.
    for (const char* name : {"empty", "unknown"}) {
        Add(name);
        EXPECT_EQ(log.Messages(util::MSG_BADDATA), Lines{"Failed to add action sequence '" + std::string(name) +
                                                         "' to room!!"});
        log.Clear();
    }
}

TEST_F(SequenceTest, RememberedRunsFollowTheProfiles)
{
    ASSERT_TRUE(store.AddProfile("Bob", "english", ""));
    ASSERT_TRUE(store.AddProfile("Cy", "english", ""));
    for (int32_t slot : {0, 1, 2}) {
        store.SelectProfile(slot);
        // Works for each of the three profiles although the ones before have "idle" remembered: an
        // entry blocks only its own profile.
        Add("idle");
        sequences.RemoveAllForRoom(&room);
    }
    auto slots = [this] {
        std::vector<int32_t> out;
        for (const auto& entry : sequences.Saved())
            out.push_back(entry.slot);
        return out;
    };
    ASSERT_EQ(slots(), (std::vector<int32_t>{0, 1, 2}));
    // The entry of slot 1 goes with its profile, and the one of slot 2 becomes slot 1.
    store.DeleteProfile(1);
    EXPECT_EQ(slots(), (std::vector<int32_t>{0, 1})) << "the later slot moves down";
    store.SelectProfile(0);
    sequences.ResumeForRoom(&room);
    EXPECT_EQ(sequences.RoomRuns(&room).size(), 1u) << "only the current profile's";
    // The resumed entry of slot 0 is no longer remembered; the other profile's stays untouched.
    EXPECT_EQ(slots(), (std::vector<int32_t>{1}));
}

TEST_F(SequenceTest, AFileWrittenBeforeSequencesWereKeptRemembersNone)
{
    Add("idle");
    sequences.RemoveAllForRoom(&room);
    ASSERT_EQ(sequences.Saved().size(), 1u);
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    ASSERT_TRUE(store.Serialize(file));
    std::string bytes(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
    // Such a file ends with the sequence chunk empty: its header alone.
    const size_t chunk = bytes.rfind("KNHC");
    ASSERT_NE(chunk, std::string::npos);
    // A chunk starts with four bytes of tag and four of size, so its contents begin at 8. This
    // makes sure that the chunk found is the sequence one before it is cut off.
    ASSERT_EQ(bytes.substr(chunk + 8, 4), "QESA");
    bytes.resize(chunk);
    // The size of 8 counts the header itself, so the chunk has no contents. The length is passed
    // because the text holds zero bytes, at which the string would otherwise end.
    bytes += std::string("KNHC\x08\0\0\0", 8);

    log.Clear();
    vfs::FileData data;
    std::memcpy(data.Allocate(static_cast<uint32_t>(bytes.size())), bytes.data(), bytes.size());
    ASSERT_TRUE(store.Parse(data));
    EXPECT_EQ(store.GetCurrentProfileName(), "Ann");
    EXPECT_TRUE(sequences.Saved().empty());
    // An empty chunk is a normal case and has to be read without any message of these levels.
    for (const int32_t level : {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA})
        EXPECT_TRUE(log.Messages(level).empty()) << log.All();
}

// --- The block ------------------------------------------------------------------------------------

class SequenceBlockTest : public SequenceTest {
protected:
    // Writes a two-byte length that counts the closing zero, then the text with that zero: "study"
    // gives the length 6 and six bytes. An empty name still has the length 1.
    static void Name(std::string& bytes, const std::string& name)
    {
        const uint16_t length = static_cast<uint16_t>(name.size() + 1);
        bytes.append(reinterpret_cast<const char*>(&length), 2);
        bytes.append(name.c_str(), name.size() + 1);
    }
    static void Word(std::string& bytes, uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), 4); }
    // Builds a block by hand, independent of SaveBlock: tag, version and entry count, then for
    // each entry the two names, the slot, the step index and the delay time left. The step is
    // fixed at 1 and the time at 0.75 for every entry.
    static std::string Block(uint32_t version, const std::vector<std::pair<std::string, std::string>>& entries,
                             uint32_t slot = 0)
    {
        std::string bytes;
        Word(bytes, HOMActionSequenceManager::kTag);
        Word(bytes, version);
        Word(bytes, static_cast<uint32_t>(entries.size()));
        for (const auto& [sequence, roomName] : entries) {
            Name(bytes, sequence);
            Name(bytes, roomName);
            Word(bytes, slot);
            Word(bytes, 1);
            float remaining = 0.75f;
            uint32_t bits = 0;
            // Copies the bits of the float; a plain conversion to an integer would turn 0.75 into
            // 0.
            std::memcpy(&bits, &remaining, 4);
            Word(bytes, bits);
        }
        return bytes;
    }
    // Hands the bytes straight to the manager, without a save file around them.
    bool Read(const std::string& bytes)
    {
        vfs::FileData data;
        std::memcpy(data.Allocate(static_cast<uint32_t>(bytes.size())), bytes.data(), bytes.size());
        return sequences.LoadBlock(data);
    }
};

TEST_F(SequenceBlockTest, TheBlockReadsBackWhatItWrote)
{
    // Slot 3 is kept although the store has only one profile, so the reader does not ask whether
    // the slot is in use.
    ASSERT_TRUE(Read(Block(0, {{"delayed", "study"}, {"again", "hall"}}, 3)));
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    ASSERT_TRUE(sequences.SaveBlock(file));
    // The string is built with its size because the block contains zero bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize()),
              Block(0, {{"delayed", "study"}, {"again", "hall"}}, 3))
        << "byte for byte";
    ASSERT_EQ(sequences.Saved().size(), 2u);
    EXPECT_EQ(sequences.Saved()[1].sequence->Name, "again");
    EXPECT_EQ(sequences.Saved()[1].slot, 3);
    EXPECT_EQ(sequences.Saved()[1].stepIndex, 1);
    EXPECT_FLOAT_EQ(sequences.Saved()[1].remaining, 0.75f);
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(SequenceBlockTest, DamagedOrStaleBlocksAreRefusedOrPassedOver)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool read;
        size_t kept;
        int32_t level;
        Lines messages;
    };
    std::string shortName = Block(0, {{"delayed", "study"}});
    // Takes three of the four bytes of the last value, so the block ends in the middle of its only
    // entry.
    shortName.resize(shortName.size() - 3);
    std::string longName = Block(0, {});
    // Byte 8 follows the tag and the version and is the low byte of the entry count; setting it to
    // 1 announces the entry added next.
    longName[8] = 1;
    // 1023 characters and the closing zero make a stored length of 1024.
    Name(longName, std::string(1023, 'x'));
    // A damaged block is refused as a whole, without an error message. A bad entry in a sound
    // block is reported and passed over, and reading goes on: after the empty name, "delayed" is
    // still kept.
    const Case cases[] = {
        {"version 1", Block(1, {{"delayed", "study"}}), false, 0, util::MSG_ERROR, {}},
        {"another tag", std::string("XXXX") + Block(0, {}).substr(4), false, 0, util::MSG_ERROR, {}},
        {"cut short", shortName, false, 0, util::MSG_ERROR, {}},
        {"a name too long", longName, false, 0, util::MSG_ERROR, {}},
        {"an empty name", Block(0, {{"", "study"}, {"delayed", "study"}}), true, 1, util::MSG_ERROR,
         {"Failed to restore action sequence ,study !!"}},
        {"a slot past the last", Block(0, {{"delayed", "study"}}, 7), true, 0, util::MSG_ERROR,
         {"Failed to restore action sequence delayed,study !!"}},
        {"a sequence and a room the data lacks", Block(0, {{"gone", "study"}, {"delayed", "cellar"}}), true, 0,
         util::MSG_WARNING,
         {"Failed to restore action sequence gone,study due to data that may no longer exist!!",
          "Failed to restore action sequence delayed,cellar due to data that may no longer exist!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        EXPECT_EQ(Read(c.bytes), c.read);
        // The count also shows that each read starts afresh: the case after the empty name expects
        // 0, although that one left an entry behind.
        EXPECT_EQ(sequences.Saved().size(), c.kept);
        EXPECT_EQ(log.Messages(c.level), c.messages);
    }
}

} // namespace
