// The game's numbers and counters: the tunables read by difficulty from the
// constants table, the run's variables cleared in every profile slot, and
// the map areas' states in the profile's variables, a new player starting
// with the first area open and visited.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/script/script_constants.h"
#include "game/data/wyr_game_rms.h"
#include "game/data/wyr_map_areas.h"
#include "game/app/wyr_sys_opt.h"
#include "game/data/wyr_tunables.h"
#include "hom/map/hom_map_data.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

// A loaded store with one player, the map of the demo and the tunables of
// the test; the folder's tunables come back afterwards.
class WyrProfileVariablesTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so files, dir and store already exist here, and
    // each test starts with the area table filled and one player added.
    WyrProfileVariablesTest()
    {
        files.Put(hom::HOMMapAreaData::kFile, testkit::ReadDemoFile(hom::HOMMapAreaData::kFile));
        // The table is read once a program; one an earlier test built
        // without the file reads it now.
        if (hom::HOMMapAreaData& areas = hom::HOMMapAreaData::Get(); areas.Areas().empty()) {
            areas.LoadData();
            areas.ReleaseState();
        }
        // The player comes after the area table is filled: the tests below read the first area's
        // state from this new profile without setting it themselves.
        store.Load();
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
    }
    ~WyrProfileVariablesTest() override { script::ScriptConstants::Instance().LoadData(); }

    // Puts a constants file holding only `rows`, which are Lua table entries separated by commas,
    // and loads it at once. A name left out of `rows` therefore reads as missing, which the checks
    // of the defaults depend on.
    void Tunables(const std::string& rows)
    {
        files.Put("infos/constants.lua", "Constants = { " + rows + " }");
        script::ScriptConstants::Instance().LoadData();
    }

    testkit::MemoryScriptSource files;
    testkit::TempDir dir;
    // Has to stand after dir, whose path its initialiser reads: members are built in the order
    // they are declared and destroyed in reverse.
    WyrGameRMS store{dir.Path() + "/", "wyr_test.rms"};
};

TEST_F(WyrProfileVariablesTest, DifficultyTunablesTakeTheSuffixOfVariableOne)
{
    Tunables("{ Name = 'HO_TIMER_EASY', Data = 10 }, { Name = 'HO_TIMER_MEDIUM', Data = 20 },"
             "{ Name = 'HO_TIMER_HARD', Data = 30 }, { Name = 'HO_TIMER', Data = 99 },"
             "{ Name = 'HO_MAX_MISCLICK_COUNT_EASY', Data = 7.9 }, { Name = 'SHOW_GOALS_TIME', Data = 2.5 }");
    WyrSysOpt policy; // the game's policy object: no developer mode
    const struct {
        int32_t difficulty;
        const char* suffix;
        float timer;
    } cases[] = {{0, "_EASY", 10.0f}, {1, "_MEDIUM", 20.0f}, {2, "_HARD", 30.0f}, {5, "_EASY", 10.0f},
                 {-1, "_EASY", 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // The suffix follows the variable's value at the time of the call, so it is set before
        // each read. A difficulty outside 0 to 2 counts as easy: 5 and -1 both read HO_TIMER_EASY
        // and give 10, not the 99 of the bare HO_TIMER.
        store.SetIntVar(WyrGameRMS::kDifficultyVariable, c.difficulty);
        EXPECT_EQ(WyrTunables::DifficultySuffix(), c.suffix);
        EXPECT_EQ(WyrTunables::GetHOTimer(), c.timer) << "only the suffixed name is looked up";
    }
    store.SetIntVar(WyrGameRMS::kDifficultyVariable, 0);
    // 7.9 gives 7, where rounding to the nearest would give 8.
    EXPECT_EQ(WyrTunables::GetHOMaxMisclickCount(), 7) << "the count drops the fraction";
    // Found by its bare name, so this tunable takes no difficulty suffix.
    EXPECT_EQ(WyrTunables::GetShowGoalsTime(), 2.5f);
    // Names the table lacks take their defaults.
    EXPECT_EQ(WyrTunables::GetSkipTimer(), 15.0f);
    EXPECT_EQ(WyrTunables::GetGlintTimer(), 15.0f);
    EXPECT_EQ(WyrTunables::GetHOPenalty(), 4.0f);
    EXPECT_EQ(WyrTunables::GetNpcHintTime(), 15.0f);
    EXPECT_EQ(WyrTunables::GetFloatGoalTime(), 5.0f);
    EXPECT_EQ(WyrTunables::GetHintPetScale(), 1.0f);
    // The table has only the _EASY row for the misclick count. On hard the result is the default
    // 10 and not the easy row's 7, so one difficulty does not borrow another's value.
    store.SetIntVar(WyrGameRMS::kDifficultyVariable, 2);
    EXPECT_EQ(WyrTunables::GetHOMaxMisclickCount(), 10);
}

TEST_F(WyrProfileVariablesTest, DeveloperModeGivesTheSearchAndSkipTimersOneSecond)
{
    // All three rows differ from one second, so a timer that reads 1 cannot have come from the
    // table. The _EASY names fit because a new player's difficulty is 0.
    Tunables("{ Name = 'HO_TIMER_EASY', Data = 10 }, { Name = 'SKIP_TIMER_EASY', Data = 8 },"
             "{ Name = 'GLINT_TIMER_EASY', Data = 12 }");
    // The framework's own policy object, without an application to ask:
    // developer mode.
    hom::HOMSysOpt developer;
    ASSERT_TRUE(developer.IsDeveloperMode());
    EXPECT_EQ(WyrTunables::GetHOTimer(), 1.0f);
    EXPECT_EQ(WyrTunables::GetSkipTimer(), 1.0f);
    EXPECT_EQ(WyrTunables::GetGlintTimer(), 12.0f) << "the other tunables are read as ever";
}

TEST_F(WyrProfileVariablesTest, AMisclickCountNoIntegerHoldsGivesTheDefaultWithALine)
{
    // 1e30 is far beyond the largest int32_t, about 2.1e9, and converting such a value directly
    // would be undefined behaviour in C++.
    Tunables("{ Name = 'HO_MAX_MISCLICK_COUNT_EASY', Data = 1e30 }");
    testkit::LogCapture log;
    EXPECT_EQ(WyrTunables::GetHOMaxMisclickCount(), 10);
    EXPECT_EQ(log.Count("HO_MAX_MISCLICK_COUNT_EASY", util::MSG_BADDATA), 1) << log.All();
}

TEST_F(WyrProfileVariablesTest, TheRunsVariablesAreClearedInEverySlotAndTheRestKept)
{
    EXPECT_TRUE(store.AddProfile("Bob", "english", ""));
    // Each variable holds 100 plus its own number, so a kept value shows which variable it belongs
    // to. Variables 24 and 29 lie just outside the cleared range of 25 to 28 and catch a range one
    // too wide at either end.
    for (int32_t slot = 0; slot < GameRMS::kMaxProfiles; ++slot)
        for (int32_t variable = 24; variable <= 29; ++variable)
            store.GetProfile(slot)->SetIntVar(variable, 100 + variable);
    WyrGameRMS::ClearRunVariables(store);
    for (int32_t slot = 0; slot < GameRMS::kMaxProfiles; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(store.GetProfile(slot)->GetIntVar(24), 124);
        for (int32_t variable = 25; variable <= 28; ++variable)
            EXPECT_EQ(store.GetProfile(slot)->GetIntVar(variable), 0) << variable;
        EXPECT_EQ(store.GetProfile(slot)->GetIntVar(29), 129);
    }
}

TEST_F(WyrProfileVariablesTest, ANewPlayerHasTheFirstAreaOpenAndVisited)
{
    const hom::MapAreaInfo* first = hom::HOMMapAreaData::Get().FirstArea();
    ASSERT_NE(first, nullptr);
    // An area's state lives in the variable kFirstAreaVariable plus the area's index, so a changed
    // index would point at another area's state.
    EXPECT_EQ(store.GetIntVar(WyrMapAreas::kFirstAreaVariable + first->index), WyrMapAreas::kVisited);
    EXPECT_TRUE(WyrMapAreas::IsAreaOpen(first->Name));
    EXPECT_FALSE(WyrMapAreas::IsAreaNew(first->Name));
    EXPECT_FALSE(WyrMapAreas::IsAreaOpen("Study")) << "the other areas start closed";
    EXPECT_EQ(store.GetDifficulty(), 0);
    store.SetIntVar(WyrGameRMS::kDifficultyVariable, 2);
    EXPECT_EQ(store.GetDifficulty(), 2) << "the framework asks the game's variable";
}

TEST_F(WyrProfileVariablesTest, AreaStatesRiseButNeverFallExceptWhenClosed)
{
    const hom::MapAreaInfo* study = hom::HOMMapAreaData::Get().Find("Study");
    ASSERT_NE(study, nullptr);
    // The states are 0 for closed, 1 for open but not yet visited and 2 for visited. The rows
    // below also spell the name in lower and upper case, and both must reach this same variable.
    const int32_t variable = WyrMapAreas::kFirstAreaVariable + study->index;
    // Each row: the state before, the operation, the state after.
    const struct {
        int32_t before;
        const char* what;
        // A lambda without captures converts to this plain function pointer, so each one names its
        // area literally. Closing ignores the visited argument, taking 2 to 0 even with true, and
        // marking a closed area visited does nothing unless forced.
        void (*apply)();
        int32_t after;
    } cases[] = {
        {0, "open", [] { WyrMapAreas::SetAreaState("study", true, false); }, 1},
        {0, "open visited", [] { WyrMapAreas::SetAreaState("STUDY", true, true); }, 2},
        {2, "open", [] { WyrMapAreas::SetAreaState("Study", true, false); }, 2},
        {1, "open visited", [] { WyrMapAreas::SetAreaState("Study", true, true); }, 2},
        {2, "closed", [] { WyrMapAreas::SetAreaState("Study", false, true); }, 0},
        {0, "visited", [] { WyrMapAreas::MarkAreaVisited("Study", false); }, 0},
        {1, "visited", [] { WyrMapAreas::MarkAreaVisited("Study", false); }, 2},
        {0, "visited, forced", [] { WyrMapAreas::MarkAreaVisited("Study", true); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.what);
        // Written straight to the store, so no row depends on the state the row before it left.
        store.SetIntVar(variable, c.before);
        c.apply();
        EXPECT_EQ(store.GetIntVar(variable), c.after);
        EXPECT_EQ(WyrMapAreas::IsAreaOpen("Study"), c.after > 0);
        // Only state 1 counts as new; a visited area is open but no longer new.
        EXPECT_EQ(WyrMapAreas::IsAreaNew("Study"), c.after == 1);
    }
    // An area the table does not hold reads closed and changes nothing.
    WyrMapAreas::SetAreaState("Cellar", true, true);
    WyrMapAreas::MarkAreaVisited("Cellar", true);
    EXPECT_FALSE(WyrMapAreas::IsAreaOpen("Cellar"));
    EXPECT_FALSE(WyrMapAreas::IsAreaOpen(""));
}

} // namespace
