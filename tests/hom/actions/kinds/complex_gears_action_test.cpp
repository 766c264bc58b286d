// COMPLEX_GEARS run as a room's action list runs it, with a player's save
// store for the keywords: continuous trains at their ratios, stepped trains
// that turn in the first part of each step and rest, starts and stops by
// keyword levels, by START_GEAR and STOP_GEAR and by hiding a gear, the end
// keyword that lets the step finish, and the lines of bad data.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/action_list.h"
#include "hom/actions/kinds/complex_gears_action.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/effects/complex_gears_data.h"
#include "tests/hom/actions/kinds/kinds_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kTrains = R"(
Mill = {
  Gears = {
    { Item = "wheel", AutoStart = true },
    { Item = "pinion", Link = "wheel", GearRatio = 2 },
    { Item = "back", Link = "wheel", GearRatio = -1 },
  },
}
Clock = {
  StepC = 2, RotateTime = 2, StepRatio = 0.25, RotateSpeed = 30, KeywordDone = "clock_done",
  Gears = {
    { Item = "escapement", AutoStart = true },
    { Item = "hand", Link = "escapement", GearRatio = 0.5 },
  },
}
Winch = {
  Gears = { { Item = "drum", KeywordStart = "crank", KeywordStop = "brake" } },
}
Loose = {
  Gears = {
    { Item = "late", Link = "early" },
    { Item = "early" },
    { Item = "ghost" },
    { Item = "orphan", Link = "nowhere" },
  },
}
)";

// The trains above for one test, and none after it.
class Trains {
public:
    Trains() { Read(kTrains); }
    ~Trains() { Read(""); }
    Trains(const Trains&) = delete;
    Trains& operator=(const Trains&) = delete;

private:
    static void Read(const std::string& text)
    {
        testkit::MemoryScriptSource files;
        files.Put(hom::ComplexGearsData::kFile, text);
        homkit::Rebuild(hom::ComplexGearsData::Get());
    }
};

class ComplexGearsTest : public kindskit::KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        store.Load();
        ASSERT_TRUE(store.AddProfile("Ann", "english", ""));
        store.SelectProfile(0);
        for (const char* name : {"wheel", "pinion", "back", "escapement", "hand", "drum", "late", "early", "orphan"})
            AddItem(name);
        log.Clear();
    }

    hom::HOMItem* Item(const std::string& name) { return room.FindItem(name, false, nullptr); }
    float Angle(const std::string& name) { return Item(name)->rotation; }

    // Starts the set as a room's action list starts it.
    void Run(const std::string& set)
    {
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(set, &room, nullptr))
            actions.Place(action, false);
    }
    void Ticks(float dt, int count)
    {
        for (int i = 0; i < count; ++i)
            actions.Tick(dt);
    }
    void Keywords(const std::string& text) { store.SetKeywords(text, false, nullptr, true); }

    testkit::TempDir dir;
    HOMGameRMS store{dir.Path(), "save.dat"};
    Trains trains;
    testkit::LogCapture log;
    // Before the room's items go, so that its trains let go of them first.
    hom::ActionList actions;
};

TEST_F(ComplexGearsTest, AContinuousTrainTurnsEachGearAtItsRatio)
{
    Row("mill", "COMPLEX_GEARS", "", "Mill");
    Run("mill");
    ASSERT_EQ(hom::HOMComplexGears::Live().size(), 1u);
    struct Step {
        float seconds;
        float wheel, pinion, back;
    };
    // 360 degrees a second, twice that, and the other way.
    for (const Step& s : {Step{0.25f, 90, 180, 270}, Step{0.25f, 180, 0, 180}, Step{0.125f, 225, 90, 135}}) {
        Ticks(s.seconds, 1);
        EXPECT_NEAR(Angle("wheel"), s.wheel, 1e-3f);
        EXPECT_NEAR(Angle("pinion"), s.pinion, 1e-3f);
        EXPECT_NEAR(Angle("back"), s.back, 1e-3f);
    }
    EXPECT_FALSE(actions.Empty()) << "it turns until it is ended";
    EXPECT_FALSE(Item("wheel")->IsBusy()) << "a train does not keep its gears busy";
}

TEST_F(ComplexGearsTest, ASteppedTrainTurnsInTheFirstQuarterOfEachStepAndRests)
{
    Row("clock", "COMPLEX_GEARS", "", "Clock");
    Run("clock");
    // 30 degrees in the first 0.5 s of each 2 s step; the hand at half.
    struct Sample {
        int ticks; // of 0.125 s
        float escapement, hand;
    };
    const Sample samples[] = {
        {1, 7.5f, 3.75f}, {1, 15, 7.5f}, {2, 30, 15}, {12, 30, 15},
        // The step's end, then the next step's first tick.
        {1, 30, 15}, {1, 37.5f, 18.75f}, {3, 60, 30},
    };
    for (const Sample& s : samples) {
        Ticks(0.125f, s.ticks);
        EXPECT_NEAR(Angle("escapement"), s.escapement, 1e-3f);
        EXPECT_NEAR(Angle("hand"), s.hand, 1e-3f);
    }

    // The end keyword in the middle of a step lets the step finish; then
    // the root goes back to its first angle, the hand stays where its last
    // step ended.
    Ticks(0.125f, 4);
    Keywords("clock_done");
    Ticks(0.125f, 1);
    EXPECT_FALSE(actions.Empty());
    for (int i = 0; i < 40 && !actions.Empty(); ++i)
        Ticks(0.125f, 1);
    EXPECT_TRUE(actions.Empty());
    EXPECT_EQ(Angle("escapement"), 0.0f);
    EXPECT_NEAR(Angle("hand"), 30.0f, 1e-3f);
    EXPECT_TRUE(hom::HOMComplexGears::Live().empty());
}

TEST_F(ComplexGearsTest, KeywordLevelsStartAndStopAGearTheHigherWinningAndATieStopping)
{
    Row("winch", "COMPLEX_GEARS", "", "Winch");
    Run("winch");
    Ticks(0.25f, 1);
    EXPECT_EQ(Angle("drum"), 0.0f) << "no request yet";
    Keywords("crank[2]");
    Ticks(0.25f, 1);
    EXPECT_NEAR(Angle("drum"), 90.0f, 1e-3f);
    Keywords("brake[2]");
    Ticks(0.25f, 3);
    EXPECT_NEAR(Angle("drum"), 180.0f, 1e-3f) << "turns through the tick of the request, then stops";
    Keywords("crank[3]");
    Ticks(0.25f, 1);
    EXPECT_NEAR(Angle("drum"), 270.0f, 1e-3f);

    // Hidden, it stops at the end of that step and stays stopped when shown.
    Item("drum")->SetVisible(false);
    Ticks(0.25f, 2);
    const float hiddenAt = Angle("drum");
    Item("drum")->SetVisible(true);
    Ticks(0.25f, 2);
    EXPECT_EQ(Angle("drum"), hiddenAt);
}

TEST_F(ComplexGearsTest, StartAndStopGearReachTheRootsOfEveryLiveTrain)
{
    Row("winch", "COMPLEX_GEARS", "", "Winch");
    Row("mill", "COMPLEX_GEARS", "", "Mill");
    Row("start", "START_GEAR", "", "", "DRUM", "pinion");
    Row("stop", "STOP_GEAR", "", "wheel");
    Row("nothing", "START_GEAR", "");
    Run("winch");
    Run("mill");
    Run("start");
    Ticks(0.25f, 1);
    EXPECT_NEAR(Angle("drum"), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle("pinion"), 180.0f, 1e-3f) << "driven by its root; asked for itself, it is no root";
    Run("stop");
    Ticks(0.25f, 2);
    EXPECT_NEAR(Angle("wheel"), 180.0f, 1e-3f) << "stopped after the tick of the request";
    EXPECT_NEAR(Angle("drum"), 270.0f, 1e-3f);
    Run("nothing");
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), Lines{"Start/stop gears action requires at least one VAR set!!"});
}

TEST_F(ComplexGearsTest, BadDataIsLoggedAndATrainWithoutRoomOrNameEndsAtOnce)
{
    Row("loose", "COMPLEX_GEARS", "", "Loose");
    Run("loose");
    Ticks(0.25f, 1);
    EXPECT_FALSE(actions.Empty()) << "the gears that were found make a train";
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"Link item 'early' not found or not yet declared!!", "Could not find gear item 'ghost' in room!!",
                     "Could not find link item 'nowhere' in room!!"}))
        << log.All();

    log.Clear();
    hom::ActionList roomless;
    Row("nameless", "COMPLEX_GEARS", "");
    Row("roomless", "COMPLEX_GEARS", "", "Mill");
    Row("unknown", "COMPLEX_GEARS", "", "NoSuchTrain");
    for (const char* set : {"nameless", "unknown"})
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(set, &room, nullptr))
            EXPECT_EQ(roomless.Place(action, false), nullptr) << set << " ends at once";
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("roomless", nullptr, nullptr))
        EXPECT_EQ(roomless.Place(action, false), nullptr) << "roomless ends at once";
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"Warning!!! Complex gears needs VAR1 to be set!!!",
                     "Warning!!! Complex gears requires a valid room!!!"}))
        << log.All();
}

} // namespace
