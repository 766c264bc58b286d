// The action trigger manager as the program drives it: ADD_TRIGGER,
// REMOVE_TRIGGER and FORCE_TRIGGER rows through the links the policy
// object installs, keyword changes asking for test runs, the room's run
// after a load and its runs on ticks. What fires and what waits, priming
// and withdrawing deferred while a list is tested, the count of requested
// runs, the profile slots following the save store's profiles, and the
// save record in both layouts, including the files written before the
// record existed and a record of another version.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/checkpoint/progress_actions.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/services/hom_room_services_impl.h"
#include "hom/save/save_hooks.h"
#include "hom/tables/action_data.h"
#include "tests/hom/actions/logic/logic_kit.h"

namespace {

using hom::HOMActionTriggerManager;
using logickit::Lines;

// The manager is reached through a static Get() and outlives each fixture, so whatever one test
// leaves in it meets the next. The constructor brings it to a known state and the destructor takes
// the links out again; a test that adds manager state of another kind has to think of both ends.
class TriggerTest : public logickit::LogicTest {
protected:
    TriggerTest() : triggers(HOMActionTriggerManager::Get())
    {
        hom::RegisterProgressActionKinds();
        // The ADD_TRIGGER, REMOVE_TRIGGER and FORCE_TRIGGER rows reach the manager through these
        // links, so they are installed before a test can run such a row.
        hom::TriggerActionLinks::Install(&triggers);
        // Requests left by earlier tests are used up on a room without triggers.
        while (triggers.PendingTests() > 0)
            triggers.TestCurrent(&room, false, true);
        // Each set marks its own name, so a note such as "either@study" tells both which set ran
        // and in which room. The trigger and its set need not share a name: lid_opens runs
        // open_lid.
        for (const char* set : {"open_lid", "in_hall", "after_load", "either", "both", "quiet", "dark", "loaded"})
            Row(set, "MARK", "", set);
        log.Clear();
    }
    ~TriggerTest() override { hom::TriggerActionLinks::Install(nullptr); }

    // The current profile's primed trigger names.
    Lines Primed() const
    {
        Lines names;
        // The slot is looked up from the store on each call, so SelectProfile alone changes what
        // this returns, with no call to the manager in between.
        for (const hom::ActionTriggerInfo* trigger : triggers.Primed(store.GetCurrentProfileIndex()))
            names.push_back(trigger->Name);
        return names;
    }
    // Goes straight to AddTrigger, without rows. The names land in the slot of whichever profile
    // is current, and priming by itself asks for no test run, which is why tests follow it with a
    // keyword change or RequestTest.
    void Prime(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            triggers.AddTrigger(name);
    }
    // One room tick's run.
    void Tick(bool running = true) { triggers.TestCurrent(&room, false, running); }

    HOMActionTriggerManager& triggers;
};

// Five sets run but two names remain: EITHER is the same trigger as either, no_such_trigger is not
// in the table, and ce_only needs a version tag that is not set. The list keeps the order of
// priming.
TEST_F(TriggerTest, PrimingTakesKnownTriggersOnceForTheCurrentProfile)
{
    Row("prime", "ADD_TRIGGER", "", "either");
    Row("prime_again", "ADD_TRIGGER", "", "EITHER");
    Row("prime_unknown", "ADD_TRIGGER", "", "no_such_trigger");
    Row("prime_ce", "ADD_TRIGGER", "", "ce_only");
    Row("prime_not_ce", "ADD_TRIGGER", "", "not_ce");
    Row("withdraw", "REMOVE_TRIGGER", "", "either");
    for (const char* set : {"prime", "prime_again", "prime_unknown", "prime_ce", "prime_not_ce"})
        Run(set);
    EXPECT_EQ(Primed(), (Lines{"either", "not_ce"})) << "once each; the version tag 'ce' is not set";

    ASSERT_TRUE(store.AddProfile("Bob", "english", ""));
    store.SelectProfile(1);
    EXPECT_EQ(Primed(), Lines{}) << "another profile primed nothing";
    store.SelectProfile(0);
    // Withdrawing works on the current profile too, so profile 0 has to be selected again before
    // this set can take out either.
    Run("withdraw");
    EXPECT_EQ(Primed(), Lines{"not_ce"});
    EXPECT_EQ(Logged(util::MSG_BADDATA), Lines{}) << "unknown names are passed over silently";
    EXPECT_EQ(Logged(util::MSG_WARNING), Lines{});
}

// The steps build on each other and cannot be reordered: keywords and item states stay as earlier
// steps left them. The b set in the second step still holds in the fourth, so adding a alone
// completes the pair that both waits for.
TEST_F(TriggerTest, ATriggerFiresOnceWhenItsConditionsHold)
{
    hom::HOMItem* lid = AddItem("lid");
    hom::HOMItem* lamp = AddItem("lamp");
    Prime({"lid_opens", "hall_only", "either", "both", "dark"});

    struct Step {
        const char* what;
        // Run once, just before the tick. Fired is what was marked since the step before, and
        // primed is the whole list left after the run, in its original order.
        std::function<void()> change;
        Lines fired;
        Lines primed;
    };
    const std::vector<Step> steps = {
        {"nothing holds yet", [] {}, {}, {"lid_opens", "hall_only", "either", "both", "dark"}},
        {"b alone: any of a,b", [this] { Keywords("b"); }, {"either@study"},
         {"lid_opens", "hall_only", "both", "dark"}},
        {"the lamp goes out", [lamp] { lamp->Visible = false; }, {"dark@study"}, {"lid_opens", "hall_only", "both"}},
        {"a too: every one of a,b", [this] { Keywords("a"); }, {"both@study"}, {"lid_opens", "hall_only"}},
        {"the lid is hidden", [this, lid] {
             // With the lid hidden the keyword is not enough, and the trigger stays primed instead
             // of being dropped. The next step changes nothing but the visibility, so that is what
             // lets it fire.
             lid->Visible = false;
             Keywords("lid_unlocked");
         }, {}, {"lid_opens", "hall_only"}},
        {"the lid shows: it runs on the lid", [lid] { lid->Visible = true; }, {"open_lid@study:lid"}, {"hall_only"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Steps that only touch an item's visibility need this request. After a keyword step it
        // adds nothing, since a request made with false does not raise a count that already stands
        // at 1, and one Tick uses it up.
        triggers.RequestTest(false);
        Tick();
        EXPECT_EQ(Marks(), step.fired);
        EXPECT_EQ(Primed(), step.primed);
    }
    // hall_only is still primed here, yet the count is 0. A trigger bound to another room does not
    // keep a request alive, unlike one that waits for a popup to close or for this room to run.
    EXPECT_EQ(triggers.PendingTests(), 0) << "the hall's trigger asks for no further runs in the study";
    EXPECT_TRUE(log.Contains("Action trigger either is to be activated, because all conditions have been met",
                             util::MSG_COMMENT));
}

TEST_F(TriggerTest, ATriggerIsWithdrawnUnfiredWhenItsRemoveKeywordsHoldOrItsItemIsDeleted)
{
    hom::HOMItem* lid = AddItem("lid");
    Prime({"lid_opens"});
    // Both keywords arrive in one call, so the condition to fire and the condition to withdraw
    // hold in the same run. No RequestTest is needed, because this way of setting keywords asks
    // for the run itself.
    Keywords("lid_unlocked, lid_gone");
    Tick();
    EXPECT_EQ(Marks(), Lines{}) << "the remove test comes first";
    EXPECT_EQ(Primed(), Lines{});
    EXPECT_TRUE(log.Contains("Action trigger lid_opens to be removed, because KeywordsRemove entry has been fulfilled",
                             util::MSG_COMMENT));

    // Takes back lid_gone without telling anyone, while lid_unlocked stays set. The keywords would
    // now let the trigger fire, so only the deleted item can explain its leaving the list unfired.
    store.SetKeywords("lid_gone[0]", false, nullptr, false);
    Prime({"lid_opens"});
    lid->Killed = true;
    // Neither priming nor the silent keyword change asked for a run, so the test has to, or the
    // Tick would find nothing to do.
    triggers.RequestTest(false);
    Tick();
    EXPECT_EQ(Marks(), Lines{});
    EXPECT_EQ(Primed(), Lines{});
    EXPECT_TRUE(log.Contains("Action trigger lid_opens to be removed, because item lid is deleted", util::MSG_COMMENT));
}

// Each of the three triggers is held back by something different: loaded goes with the run after
// the load, after_load needs the room to be running, and quiet needs the popups closed. The phases
// release them one at a time.
TEST_F(TriggerTest, TriggersWaitForTheRoomAndForPopups)
{
    Prime({"after_load", "quiet", "loaded"});
    links.popups = {"settings"};
    // The room's run after its load: only the post-load triggers, and the
    // request stays while any trigger is left.
    hom::HOMRoomServices::Get().RoomEntered(&room);
    EXPECT_EQ(Marks(), Lines{"loaded@study"});
    EXPECT_EQ(Primed(), (Lines{"after_load", "quiet"}));
    EXPECT_EQ(triggers.PendingTests(), 1);

    Tick(false);
    EXPECT_EQ(Marks(), Lines{}) << "the room is not running, a popup is open";
    EXPECT_EQ(triggers.PendingTests(), 1) << "a waiting trigger asks for another run";
    Tick(true);
    EXPECT_EQ(Marks(), Lines{"after_load@study"});
    links.popups.clear();
    // No new request is made before this tick. quiet, held back by the popup in the tick before,
    // kept one standing, and that is what this run uses.
    Tick(true);
    EXPECT_EQ(Marks(), Lines{"quiet@study"});
    EXPECT_EQ(triggers.PendingTests(), 0);
    Tick(true);
    EXPECT_EQ(Primed(), Lines{});
}

// Rows of a fired set may change the very list being walked. The manager holds such changes back
// until the walk is over, and these rows try a withdrawal, a priming, a trigger priming itself and
// a nested test in a single run.
TEST_F(TriggerTest, PrimingAndWithdrawingDuringARunTakeEffectWhenItEnds)
{
    // "chain" withdraws "both", primes "either" and tests again at once.
    Row("chain", "REMOVE_TRIGGER", "", "both");
    Row("chain", "ADD_TRIGGER", "", "either");
    Row("chain", "ADD_TRIGGER", "", "chain");
    Row("chain", "FORCE_TRIGGER", "");
    Keywords("a, b");
    // chain has to stand before both: its REMOVE_TRIGGER row then runs while both is still ahead
    // in the walk, and both firing anyway shows that the withdrawal was put off.
    Prime({"chain", "both"});
    triggers.RequestTest(false);
    Tick();
    EXPECT_EQ(Marks(), Lines{"both@study"}) << "the list walked does not change: either was not in it, both was";
    EXPECT_EQ(Primed(), (Lines{"either"})) << "chain, primed again during its own run, stays withdrawn";
    // FORCE_TRIGGER inside a run does not start a second walk. Its request is left in the count,
    // and the next Tick uses it without being asked again, which is when either gets its turn.
    EXPECT_EQ(triggers.PendingTests(), 1) << "the run asked for during the run waits for the next";
    Tick();
    EXPECT_EQ(Marks(), Lines{"either@study"});
}

// A request with false only makes sure that one is waiting, while one with true adds another. The
// calls below take the count from 0 to 1, 1, 2 and 3.
TEST_F(TriggerTest, RequestsAreCountedNotQueued)
{
    // A trigger for another room keeps the list from being empty without firing or asking for more
    // runs, so only the explicit requests show in the count.
    Prime({"hall_only"});
    triggers.RequestTest(false);
    triggers.RequestTest(false);
    EXPECT_EQ(triggers.PendingTests(), 1);
    triggers.RequestTest(true);
    triggers.RequestTest(true);
    EXPECT_EQ(triggers.PendingTests(), 3);
    // Each tick uses up one request. The second 0 checks that a tick with nothing waiting does not
    // take the count below zero.
    for (int expected : {2, 1, 0, 0}) {
        Tick();
        EXPECT_EQ(triggers.PendingTests(), expected);
    }
    // Without a room nothing is used up.
    triggers.RequestTest(false);
    // The request left over here is still in the shared manager when the test ends; the loop in
    // the fixture's constructor uses up such leftovers.
    triggers.TestCurrent(nullptr, false, true);
    EXPECT_EQ(triggers.PendingTests(), 1);
}

TEST_F(TriggerTest, ForceTriggerAsksForARunAndRunsItAtOnce)
{
    Prime({"either"});
    // Set without telling anyone: no run is asked for.
    store.SetKeywords("a", false, nullptr, false);
    EXPECT_EQ(triggers.PendingTests(), 0);
    Row("force", "FORCE_TRIGGER", "");
    // The set fires inside this call, with no Tick. The request that the row makes is used by its
    // own run, so the count goes from 0 to 1 and back to 0.
    Run("force");
    EXPECT_EQ(Marks(), Lines{"either@study"});
    EXPECT_EQ(triggers.PendingTests(), 0);
    EXPECT_EQ(Primed(), Lines{});
}

// Slots are tied to profiles by index, so deleting a profile has to shift the lists behind it.
// Deleting index 1 turns either, both, quiet, dark into either, quiet, dark and an empty slot 3;
// without the shift, later players would get each other's triggers.
TEST_F(TriggerTest, DeletingAProfileMovesTheLaterSlotsDown)
{
    const std::vector<std::string> names = {"either", "both", "quiet", "dark"};
    // Starts at 1 because the fixture's store already has a profile 0, which takes the first name.
    for (size_t i = 1; i < names.size(); ++i)
        ASSERT_TRUE(store.AddProfile("P" + std::to_string(i), "english", ""));
    for (size_t i = 0; i < names.size(); ++i) {
        store.SelectProfile(static_cast<int32_t>(i));
        Prime({names[i]});
    }
    store.DeleteProfile(1);
    auto slot = [this](int32_t index) {
        const auto& list = triggers.Primed(index);
        // The empty list is caught first, since front() on an empty vector is undefined.
        return list.empty() ? std::string() : list.front()->Name;
    };
    EXPECT_EQ(slot(0), "either");
    EXPECT_EQ(slot(1), "quiet");
    EXPECT_EQ(slot(2), "dark");
    EXPECT_EQ(slot(3), "");
    EXPECT_EQ(slot(6), "");
}

TEST_F(TriggerTest, TheDumpListsTheCurrentProfilesTriggers)
{
    Prime({"either", "dark"});
    log.Clear();
    triggers.DumpPrimed();
    // The title with its leading space is 23 characters long, so 57 spaces fill it up to the 80 of
    // the rule above. The whole comment log is compared, hence the Clear after priming.
    const Lines expected = {std::string(80, '-'),
                            " PRIMED ACTION TRIGGERS" + std::string(80 - 23, ' '),
                            " ",
                            "    * either",
                            "    * dark",
                            " ",
                            " Total Triggers Primed: 2",
                            " "};
    EXPECT_EQ(Logged(util::MSG_COMMENT), expected);
}

// --- The save record ------------------------------------------------------------------------------------

// The game's store writes each profile's triggers in its chunk; the base
// store keeps all seven lists in its global block.
class LayoutStore : public HOMGameRMS {
public:
    LayoutStore(const std::string& folder, bool chunked) : HOMGameRMS(folder, "save.dat"), chunked(chunked) {}
    // Answers from a flag that can change, so one store object can be switched between the
    // layouts. Fill sets the flag before it resets and refills the store.
    bool UsesChunkedLayout() const override { return chunked; }
    bool chunked;
};

class TriggerSaveTest : public ::testing::Test {
protected:
    TriggerSaveTest() : triggers(HOMActionTriggerManager::Get())
    {
        // Called for its effect, with the result dropped: the checkpoint manager is to exist
        // before the store loads anything.
        hom::HOMCheckpointManager::Get();
        store.Load();
    }
    // A store of the layout with Ann's triggers "either" and "dark", Bob's
    // "quiet", and Ann's first checkpoint done.
    void Fill(bool chunked)
    {
        store.chunked = chunked;
        store.Reset();
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
        EXPECT_TRUE(store.AddProfile("Bob", "english", ""));
        store.SelectProfile(0);
        triggers.AddTrigger("either");
        triggers.AddTrigger("dark");
        // AddTrigger has no profile argument, so each player is selected before his triggers are
        // primed. Ann is selected again at the end, which makes the checkpoint hers.
        store.SelectProfile(1);
        triggers.AddTrigger("quiet");
        store.SelectProfile(0);
        hom::HOMCheckpointManager::Get().CompleteByName("cp_enter", true);
        log.Clear();
    }
    ~TriggerSaveTest() override { store.Reset(); }

    // The store's whole file as it writes it, read back after a reset.
    bool RoundTrip()
    {
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns bool.
        EXPECT_TRUE(store.Serialize(file));
        // The managers keep their lists in memory, so the reset has to come between writing and
        // parsing. Otherwise names found afterwards could be those of Fill and not those of the
        // file.
        store.Reset();
        vfs::FileData data;
        std::memcpy(data.Allocate(file.GetSize()), file.GetData(), file.GetSize());
        return store.Parse(data);
    }
    Lines Names(int32_t slot) const
    {
        Lines names;
        for (const hom::ActionTriggerInfo* trigger : triggers.Primed(slot))
            names.push_back(trigger->Name);
        return names;
    }

    testkit::TempDir dir;
    LayoutStore store{dir.Path(), true};
    HOMActionTriggerManager& triggers;
    testkit::LogCapture log;
};

TEST_F(TriggerSaveTest, ThePrimedTriggersComeBackInEitherLayout)
{
    for (bool chunked : {true, false}) {
        SCOPED_TRACE(chunked ? "per profile" : "single block");
        Fill(chunked);
        ASSERT_TRUE(RoundTrip()) << log.All();
        // The layout is recognised from the file that was read: a chunked one is not legacy, a
        // single block is.
        EXPECT_EQ(store.IsLegacyLayout(), !chunked);
        EXPECT_EQ(Names(0), (Lines{"either", "dark"}));
        EXPECT_EQ(Names(1), Lines{"quiet"});
        EXPECT_EQ(log.Count("", util::MSG_ERROR) + log.Count("", util::MSG_FATAL), 0) << log.All();
    }
}

TEST_F(TriggerSaveTest, FilesWrittenWithoutTriggersLoadSilentlyWithNone)
{
    for (bool chunked : {true, false}) {
        SCOPED_TRACE(chunked ? "an empty chunk per profile" : "no block after the string data");
        Fill(chunked);
        // The store as it was before the triggers were kept: no owner.
        hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::ActionTriggers, nullptr);
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        ASSERT_TRUE(store.Serialize(file));
        // The owner is put back before parsing, so that the load does offer the block to the
        // manager and the manager has to cope with finding no record.
        hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::ActionTriggers, &triggers);

        log.Clear();
        vfs::FileData data;
        std::memcpy(data.Allocate(file.GetSize()), file.GetData(), file.GetSize());
        ASSERT_TRUE(store.Parse(data)) << log.All();
        // There was no reset after Fill, so either and dark were still primed when parsing began.
        // The empty list shows that a load without a record clears the slots and does not leave
        // the old names standing.
        EXPECT_EQ(Names(0), Lines{});
        EXPECT_EQ(Names(1), Lines{});
        EXPECT_EQ(store.GetProfileCount(), 2);
        EXPECT_TRUE(hom::HOMCheckpointManager::Get().IsDone("cp_enter", false, false)) << "what follows still loads";
        EXPECT_EQ(log.Count("", util::MSG_ERROR) + log.Count("", util::MSG_WARNING) + log.Count("", util::MSG_FATAL),
                  0)
            << log.All();
    }
}

TEST_F(TriggerSaveTest, ARecordIsReadOnlyAsItWasWritten)
{
    // Every case gets a new FileData, so reading starts at its beginning and a position left by a
    // refused record cannot carry over.
    auto buffer = [](std::initializer_list<uint8_t> bytes) {
        auto data = std::make_unique<vfs::FileData>();
        std::memcpy(data->Allocate(static_cast<uint32_t>(bytes.size())), bytes.begin(), bytes.size());
        return data;
    };
    Fill(true);
    ASSERT_TRUE(RoundTrip()) << "the store reads its own layout";

    // The expected lists show the order of work: another version is refused before the slot is
    // touched, so either and dark survive. Once the version is accepted the old list is gone, and
    // a later failure leaves just the names read up to then, which may be none.
    struct Case {
        const char* what;
        std::initializer_list<uint8_t> bytes;
        bool reads;
        Lines primed;
    };
    const Case cases[] = {
        {"one trigger", {0x00, 0x54, 0x41, 0x48, 1, 0, 0, 0, 5, 'q', 'u', 'i', 'e', 't', 0, 0x47, 0x45, 0x41, 0x48},
         true, {"quiet"}},
        {"an unknown name is passed over",
         {0x00, 0x54, 0x41, 0x48, 2, 0, 0, 0, 3, 'o', 'l', 'd', 0, 4, 'd', 'a', 'r', 'k', 0, 0x47, 0x45, 0x41, 0x48},
         true, {"dark"}},
        {"version 1", {0x01, 0x54, 0x41, 0x48, 0, 0, 0, 0, 0x47, 0x45, 0x41, 0x48}, false, {"either", "dark"}},
        {"a name of 250 bytes", {0x00, 0x54, 0x41, 0x48, 1, 0, 0, 0, 250}, false, {}},
        {"cut short, keeping what was read",
         {0x00, 0x54, 0x41, 0x48, 2, 0, 0, 0, 4, 'd', 'a', 'r', 'k', 0, 5, 'q', 'u'}, false, {"dark"}},
        {"a wrong end tag", {0x00, 0x54, 0x41, 0x48, 0, 0, 0, 0, 0x47, 0x45, 0x41, 0x00}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the same two names back before each case, so an unchanged slot can be told from one
        // that was emptied.
        triggers.ClearSlot(0);
        triggers.AddTrigger("either");
        triggers.AddTrigger("dark");
        auto data = buffer(c.bytes);
        EXPECT_EQ(triggers.LoadProfile(*data, 0), c.reads);
        EXPECT_EQ(Names(0), c.primed);
        // Holds for refused records too: a record that ends in the middle of a name must not move
        // the position past the end of the data.
        EXPECT_LE(data->Position(), data->Size());
    }
    // The log is not cleared between cases, so the message can be looked for after the loop. Its
    // level is fatal, yet LoadProfile just returns false and the program goes on.
    EXPECT_TRUE(log.Contains("Error reading action trigger length 250, too long!!", util::MSG_FATAL));
}

} // namespace
