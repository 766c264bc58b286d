// A stepped gear train sounds its step at the first tick of every step in
// which a gear turns, on the hidden-object audio manager, and is silent
// while none turns.
#include <string>

#include <gtest/gtest.h>

#include "hom/actions/core/action_list.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/item_action_kinds.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/effects/complex_gears_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/audio/audio_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/memory_script_source.h"

namespace {

class GearStepSoundTest : public audiokit::AudioKitTest {
protected:
    GearStepSoundTest()
    {
        InitBank();
        hom::RegisterItemActionKinds();
        Trains(R"(Clock = { StepC = 2, RotateTime = 2, RotateSpeed = 30, StepSound = "step",
                           Gears = { { Item = "escapement" } } })");
        room.name = "study";
        itemkit::AddTestItem(room, "escapement", 100, 100, 50, 50);
        kit.rows.Add({"clock", "COMPLEX_GEARS", "", -1.0f, "Clock", "", ""});
        kit.rows.Add({"start", "START_GEAR", "", -1.0f, "escapement", "", ""});
    }
    ~GearStepSoundTest() override
    {
        actions.DeleteAll();
        Trains("");
    }

    static void Trains(const std::string& text)
    {
        testkit::MemoryScriptSource files;
        files.Put(hom::ComplexGearsData::kFile, text);
        homkit::Rebuild(hom::ComplexGearsData::Get());
    }
    void Run(const std::string& set)
    {
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(set, &room, nullptr))
            actions.Place(action, false);
    }
    // Frames of 0.5 s, the audio ticked with them: a step is four frames,
    // and its end one more.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            actions.Tick(0.5f);
            layer_.Tick(0.5f);
        }
    }

    actionkit::Kit kit;
    audiokit::KindSounds sounds{manager_};
    hom::HOMRoom room;
    hom::ActionList actions;
};

TEST_F(GearStepSoundTest, EachStepOfATurningGearSoundsOnceAtItsStart)
{
    Run("clock");
    Ticks(6);
    EXPECT_EQ(Heard("step"), 0) << "no gear turns yet";
    Run("start");
    Ticks(4);
    EXPECT_EQ(Heard("step"), 0) << "the gear waits for the next step";
    Ticks(1);
    EXPECT_EQ(Heard("step"), 1);
    Ticks(4);
    EXPECT_EQ(Heard("step"), 1) << "the rest of the step";
    Ticks(1);
    EXPECT_EQ(Heard("step"), 2) << "the next step's first tick";
    Ticks(10);
    EXPECT_EQ(Heard("step"), 4);
}

} // namespace
