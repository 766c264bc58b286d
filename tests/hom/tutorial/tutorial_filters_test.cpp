// The hidden-object tutorial's input filters on the current and the top
// interrupt step, and the current-tutorial pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hom/tutorial/hom_tutorial.h"
#include "tests/hom/tutorial/tutorial_kit.h"
#include "tests/support/memory_script_source.h"

namespace homtut {
namespace {

// Starts a tutorial at a step with a white list, a black list or neither and asks which names it
// lets through, alone and with an interrupt step on top. The questions go to HOMTutorial, which
// reads the lists from the table that TutorialData loads, so the data must be in place before
// StartAt. The last test follows the static Current() pointer through construction, Start and
// deletion.
class TutorialFiltersTest : public ::testing::Test {
protected:
    TutorialFiltersTest()
    {
        // 'Key' is capitalised on purpose, so that refusing "key" below also covers case in a
        // black list; a semicolon separates two names of one list.
        data.Use("{ Name = 'lamp_only', Type = 'wait', WhiteList = 'lamp;key' },"
                 "{ Name = 'no_door', Type = 'wait', BlackList = 'door' },"
                 "{ Name = 'open', Type = 'wait' },"
                 "{ Name = 'only_key', Type = 'wait', WhiteList = 'key' },"
                 "{ Name = 'no_key', Type = 'wait', BlackList = 'Key' }");
    }
    hom::HOMTutorial& StartAt(const std::string& name)
    {
        // The new tutorial is built before the old one is deleted, so a reference from an earlier
        // StartAt is dead after the next call.
        runner = std::make_unique<hom::HOMTutorial>(&state);
        runner->Start(name);
        runner->Update(0.1f);
        return *runner;
    }

    testkit::MemoryScriptSource files;
    // Declared after files because its destructor still writes an empty table there; runner comes
    // last so that it goes before the state it points to.
    TutorialData data{files};
    State state;
    std::unique_ptr<hom::HOMTutorial> runner;
};

TEST_F(TutorialFiltersTest, TheCurrentStepsListsDecideWhatItAllows)
{
    struct Case {
        const char* step;
        const char* name;
        bool allowed;
    };
    const Case cases[] = {
        {"lamp_only", "lamp", true}, {"lamp_only", "LAMP", true}, {"lamp_only", "door", false},
        {"no_door", "lamp", true},   {"no_door", "door", false},  {"open", "door", true},
    };
    for (const Case& c : cases) {
        hom::HOMTutorial& tutorial = StartAt(c.step);
        ASSERT_NE(tutorial.GetCurrentEvent(), nullptr) << c.step;
        EXPECT_EQ(tutorial.IsNameAllowed(c.name), c.allowed) << c.step << " " << c.name;
        EXPECT_EQ(tutorial.IsAllowed(c.name), c.allowed) << c.step << " " << c.name;
    }
    hom::HOMTutorial idle(&state);
    EXPECT_TRUE(idle.IsNameAllowed("door")) << "no step: everything";
    EXPECT_TRUE(idle.IsAllowed("door"));
}

TEST_F(TutorialFiltersTest, AnInterruptStepsListsRefuseToo)
{
    struct Case {
        const char* current;
        const char* interrupt;
        const char* name;
        bool allowed;
    };
    // Both steps must agree. With "lamp_only" under "only_key" the lamp is refused although the
    // current step lists it, since the interrupt's white list names the key alone.
    const Case cases[] = {
        {"open", "only_key", "lamp", false},     {"open", "only_key", "key", true},
        {"lamp_only", "no_key", "key", false},   {"lamp_only", "no_key", "lamp", true},
        {"lamp_only", "only_key", "lamp", false}, {"no_door", "only_key", "door", false},
    };
    for (const Case& c : cases) {
        hom::HOMTutorial& tutorial = StartAt(c.current);
        ASSERT_TRUE(tutorial.StartInterrupt(c.interrupt)) << c.interrupt;
        EXPECT_EQ(tutorial.IsAllowed(c.name), c.allowed) << c.current << "+" << c.interrupt << " " << c.name;
    }
}

TEST_F(TutorialFiltersTest, TheCurrentTutorialIsTheLastMadeOrStartedUntilItGoes)
{
    // Holds only if no earlier test left a tutorial alive, as the pointer is shared by the whole
    // process.
    EXPECT_EQ(hom::HOMTutorial::Current(), nullptr);
    auto first = std::make_unique<hom::HOMTutorial>(&state);
    EXPECT_EQ(hom::HOMTutorial::Current(), first.get());
    auto second = std::make_unique<hom::HOMTutorial>(&state);
    EXPECT_EQ(hom::HOMTutorial::Current(), second.get());
    // Takes the pointer back from second, so that deleting second next is the case of a tutorial
    // going while another is current.
    first->Start("open");
    EXPECT_EQ(hom::HOMTutorial::Current(), first.get());
    second.reset();
    EXPECT_EQ(hom::HOMTutorial::Current(), first.get()) << "only the tutorial it names clears it";
    first.reset();
    EXPECT_EQ(hom::HOMTutorial::Current(), nullptr);
}

} // namespace
} // namespace homtut
