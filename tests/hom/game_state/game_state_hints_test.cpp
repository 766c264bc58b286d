// The hint chain, the global hint pick, the save test and the state dump.
#include <string>

#include "engine/util/string_utils.h"
#include "tests/hom/game_state/game_state_kit.h"
#include "tests/support/log_capture.h"

namespace {

using namespace gstest;

// The hint text is derived from the name, so record "c" has the active hint "hint_c", which is
// what the journal checks look for. A record is open once its include keywords are set and is
// passed over when its exclude keyword is.
hom::GlobalHintView HintRecord(const std::string& name, std::vector<std::string> include,
                               std::vector<std::string> exclude)
{
    hom::GlobalHintView record;
    record.name = name;
    record.activeHint = "hint_" + name;
    record.includeKeywords = std::move(include);
    record.excludeKeywords = std::move(exclude);
    return record;
}

class GameStateHintTest : public GameStateTest {
protected:
    GameStateHintTest()
    {
        // Set before entering, so the save store is already reported as present while the state
        // enters.
        scene.saveStore = true;
        EnterIn("hall");
        // The phase is set by hand, so the tests start from a playing state and do not depend on
        // how entering gets there.
        state->phase = hom::HOMGameState::kPhasePlaying;
    }
};

TEST_F(GameStateHintTest, AHintDuringAPendingChangeAnswersBusyWithoutAskingAnySource)
{
    // Both the overlay and the room have a hint to give, so an answer of 3 can only come from the
    // pending room change.
    overlays.hint = 1;
    rooms.hasHint = true;
    state->SetNextRoom("cellar", 1.0f, false);
    EXPECT_EQ(state->Hint(1), 3);
    // Clearing the name withdraws the pending change without carrying it out, and the same call
    // then reaches the overlay.
    state->nextRoomName.clear();
    EXPECT_EQ(state->Hint(1), 1) << "the overlay's hint comes first once nothing is pending";
    EXPECT_FALSE(hom::IsHintInProgress());
}

TEST_F(GameStateHintTest, TheChainAsksOverlaysThenTheRoomThenTheGlobalHints)
{
    // Reading the rows in order: a nonzero overlay answer is returned as it is, a busy room gives
    // 3 even though it has a hint, a room hint gives 1, a global hint gives 1 when the room has
    // none, and with no source left the answer is 0.
    const struct {
        int32_t overlay;
        bool roomBusy;
        bool roomHint;
        bool globalHint;
        int32_t expected;
    } cases[] = {
        {2, false, true, true, 2}, {3, false, true, true, 3}, {0, true, true, true, 3},
        {0, false, true, true, 1}, {0, false, false, true, 1}, {0, false, false, false, 0},
    };
    for (const auto& c : cases) {
        overlays.hint = c.overlay;
        rooms.busy = c.roomBusy;
        rooms.hasHint = c.roomHint;
        hints.records.clear();
        // A pick can move the index forward, so it is put back along with the records. Otherwise
        // an earlier row could decide where a later one starts.
        hints.current = 0;
        if (c.globalHint)
            hints.records.push_back(HintRecord("a", {}, {}));
        EXPECT_EQ(state->Hint(0), c.expected) << c.overlay << c.roomBusy << c.roomHint << c.globalHint;
    }
}

TEST_F(GameStateHintTest, TheGlobalPickSkipsDoneHintsAndNeverGoesBack)
{
    // The first list holds keywords that must be set, the second those that retire the hint. So
    // "a" is over once a_done is set, "b" waits for b_ready, and "c" is open until c_done.
    hints.records = {HintRecord("a", {}, {"a_done"}), HintRecord("b", {"b_ready"}, {}),
                     HintRecord("c", {}, {"c_done"})};
    hints.keywords["a_done"] = true;
    // "a" is done and current: the index moves past it; "b" is not ready.
    EXPECT_TRUE(state->RunGlobalHint(1, nullptr));
    EXPECT_EQ(hints.current, 2);
    // The argument 1 selects the "_explicit" text and is repeated as the last number; the call
    // with 0 further down gives the plain "hint_c" and ends in 0.
    EXPECT_EQ(journal.back(), "hint text hint_c_explicit [] 4 99 1");
    // "b" becomes ready, but the pick starts at the current index.
    hints.keywords["b_ready"] = true;
    journal.clear();
    // The index is 2, so the search covers only "c", although "b" at index 1 would now qualify.
    EXPECT_TRUE(state->RunGlobalHint(0, nullptr));
    EXPECT_EQ(journal.back(), "hint text hint_c [] 4 99 0");
    // With "c" done as well nothing is left from index 2 on, and the run reports false.
    hints.keywords["c_done"] = true;
    EXPECT_FALSE(state->RunGlobalHint(0, nullptr));
}

TEST_F(GameStateHintTest, AReenteredPickLogsTheAssertAndYieldsNothing)
{
    testkit::LogCapture log;
    hints.records = {HintRecord("a", {}, {})};
    // Setting the flag by hand imitates a pick started from inside another one. Record "a" is
    // available, so the null result is due to the flag alone.
    state->pickingHint = true;
    EXPECT_EQ(state->PickGlobalHint(), nullptr);
    EXPECT_TRUE(log.Contains("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL));
    state->pickingHint = false;
    EXPECT_NE(state->PickGlobalHint(), nullptr);
}

TEST_F(GameStateHintTest, GlobalHintActionsRunOnlyInTheRoomsTheyName)
{
    hom::GlobalHintView record = HintRecord("a", {}, {});
    // Without hint text the journal can hold nothing but the actions, which makes the empty check
    // below exact.
    record.activeHint.clear();
    record.actions = "open_door";
    record.actionRooms = {"Cellar"};
    hints.records = {record};
    // The state is in "hall" and the record names only "Cellar", so the actions are held back, yet
    // the hint still counts as run and returns true.
    EXPECT_TRUE(state->RunGlobalHint(0, nullptr));
    EXPECT_TRUE(journal.empty());
    // One matching room in the list is enough, and "HALL" matching "hall" shows that case is
    // ignored.
    hints.records[0].actionRooms.push_back("HALL");
    EXPECT_TRUE(state->RunGlobalHint(0, nullptr));
    EXPECT_EQ(journal, Journal{"actions open_door"});
}

TEST_F(GameStateHintTest, SavingIsRefusedByBlockingOverlaysPendingOnesAndTheExit)
{
    // Kind 1 may stay open during a save, while 5 may not. The row {1, 7} shows that one blocking
    // overlay is enough, even beside a harmless one.
    const struct {
        std::vector<int32_t> open;
        bool pending;
        bool exiting;
        bool expected;
    } cases[] = {
        {{}, false, false, true},  {{1}, false, false, true}, {{5}, false, false, false}, {{1, 7}, false, false, false},
        {{}, true, false, false},  {{}, false, true, false},
    };
    for (const auto& c : cases) {
        overlays.openKinds = c.open;
        overlays.pending = c.pending;
        state->phase = c.exiting ? hom::HOMGameState::kPhaseExiting : hom::HOMGameState::kPhasePlaying;
        EXPECT_EQ(state->CanSave(), c.expected) << c.open.size() << c.pending << c.exiting;
    }
}

// The message of a captured line, without its source tag and level.
std::string Message(const std::string& line)
{
    // Takes what lies between the first "> " and the last "  [MSG_". For "x> abc  [MSG_" start is
    // 1 and end is 6, so three characters are taken from position 3, giving "abc". Both marks must
    // be in the line.
    const size_t start = line.find("> ");
    const size_t end = line.rfind("  [MSG_");
    return line.substr(start + 2, end - start - 2);
}

TEST_F(GameStateHintTest, DumpStateWritesTheBannersStateRoomAndEveryDump)
{
    scene.chapter = "one";
    rooms.withRecords = true;
    testkit::LogCapture log;
    state->DumpState();
    std::string text;
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, util::MSG_COMMENT) << line.text;
        // Each captured line becomes one row of text, so a message that itself held a line break
        // would still have to match the expected rows.
        text += Message(line.text) + "\n";
    }
    const std::string edge(80, '+');
    const std::string blank = "+" + std::string(78, ' ') + "+";
    // The rows that look empty hold one space each, as the dump logs a single blank there.
    // Stripping trailing whitespace from this literal would break the comparison. The banner rows
    // are 80 wide: a plus sign, 78 characters and a plus sign.
    const std::string expected = edge + "\n" + blank + R"(
+ START DEBUG LOG OUTPUT                                                       +
)" + blank + "\n" + edge + R"(
 
 
CURRENT STATE: play
STATE TYPE:    hom_game_state
CHAPTER:       one
CURRENT ROOM:  hall
ROOM FILE:     rooms/hall.lua
 
room dump hall
 
 
overlay dump
 
 
save store dump
 
 
trigger dump
 
 
)" + edge + "\n" + blank + R"(
+ END DEBUG LOG OUTPUT                                                         +
)" + blank + "\n" + edge + "\n";
    EXPECT_EQ(text, expected);
}

} // namespace
