// The hidden-object tutorial conditions and the "action" action as the
// tutorial tables run them: against an active room of the room cache, the
// profile's keywords and the real logic evaluator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tutorial/tutorial_conditions.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/action_info.h"
#include "hom/tutorial/hom_tutorial_conditions.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/tutorial/tutorial_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace homtut {
namespace {

// Asks the global condition tester and action handler the way a tutorial table does, by type and
// data text, and compares the answers with a room, a lamp and keywords set up by hand. The room
// cache, action factory and note pointer outlive a test, so the destructor takes back what the
// constructor and the test left in them. EnterHall must come before questions that need a room;
// without it the room conditions are false and an action does nothing.
class TutorialConditionsTest : public ::testing::Test {
protected:
    TutorialConditionsTest()
    {
        hom::RegisterTutorialKinds();
        store.AddProfile("Ann", "english", "");
        store.SelectProfile(0);
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        // NoteAction writes through this global pointer into the fixture's own vector, so it is
        // cleared in the destructor before that vector goes.
        actionkit::notes = &notes;
    }
    ~TutorialConditionsTest() override
    {
        actionkit::notes = nullptr;
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        cache.Shutdown();
    }

    // The active room "Hall" with a lamp in its middle.
    hom::HOMRoom* EnterHall()
    {
        hom::HOMRoom* room = cache.AcquireRoom(nullptr, false);
        room->name = "Hall";
        // The test never deletes the lamp: it hands it to the room and keeps a plain pointer for
        // hiding and moving it later.
        lamp = new Item(room);
        lamp->name = "lamp";
        lamp->pos = {0.4f, 0.4f};
        lamp->size = {0.1f, 0.1f};
        room->AddItem(lamp);
        return room;
    }
    static bool Holds(const std::string& type, const std::string& data)
    {
        return tutorial::TutorialConditionTester::Get().Test(type, data, nullptr, false);
    }

    testkit::LogCapture log;
    testkit::TempDir dir;
    hom::HOMSysOpt policy;
    // Built from dir.Path(), so dir has to stay declared above it.
    HOMGameRMS store{dir.Path(), "save.dat"};
    hom::HOMRoomCache& cache = hom::HOMRoomCache::Get();
    actionkit::Kit kit;
    std::vector<std::string> notes;
    Item* lamp = nullptr;
};

TEST_F(TutorialConditionsTest, RoomConditionsAreFalseWithoutAnActiveRoom)
{
    // Even "roomitem", which holds for a name the active room lacks, is false here: being absent
    // counts only against a room that is there.
    for (const char* type : {"room", "roomitem", "logic"})
        EXPECT_FALSE(Holds(type, "lamp")) << type;
}

TEST_F(TutorialConditionsTest, TheRoomAndItsItemsAsTheConditionsSeeThem)
{
    EnterHall();
    struct Case {
        const char* type;
        const char* data;
        bool holds;
    };
    // "hall" matches the room named "Hall", so case is ignored. The lamp is on screen, so
    // "roomitem" is false, while "door" names nothing in the room and counts as gone.
    const Case cases[] = {
        {"room", "hall", true},        {"room", "study", false},
        {"roomitem", "lamp", false},   {"roomitem", "door", true},
        {"keyword", "met_guard", false}, {"logic", "keyword[met_guard]", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Holds(c.type, c.data), c.holds) << c.type << "[" << c.data << "]";

    store.SetKeywords("met_guard", 0u, nullptr);
    EXPECT_TRUE(Holds("keyword", "met_guard"));
    EXPECT_TRUE(Holds("logic", "keyword[met_guard]"));
    EXPECT_FALSE(Holds("logic", "!keyword[met_guard]"));
}

TEST_F(TutorialConditionsTest, ARoomItemCountsOnceItIsGoneFromTheScreen)
{
    EnterHall();
    ASSERT_FALSE(Holds("roomitem", "lamp"));
    lamp->SetVisible(false); // taken: the room hides it
    EXPECT_TRUE(Holds("roomitem", "lamp"));
    lamp->SetVisible(true);
    lamp->pos = {1.2f, 0.4f};
    EXPECT_TRUE(Holds("roomitem", "lamp")) << "outside the screen";
    // The lamp is 0.1 wide and now spans 0.95 to 1.05, so its left half still shows; at 1.2 above
    // it began past the right edge at 1.0.
    lamp->pos = {0.95f, 0.4f};
    EXPECT_FALSE(Holds("roomitem", "lamp")) << "partly on screen";
}

TEST_F(TutorialConditionsTest, TheActionRunsTheNamedListOnTheTargetOrOnTheRoom)
{
    kit.rows.Add(hom::ActionInfo{"point", "NOTE", "", -1.0f, "pointed", "", ""});
    const tutorial::TutorialActionHandler& actions = tutorial::TutorialActionHandler::Get();
    actions.Run("action", "point", "lamp", nullptr);
    EXPECT_TRUE(notes.empty()) << "no room: nothing";

    EnterHall();
    actions.Run("action", "point", "lamp", nullptr);
    actions.Run("action", "point", "", nullptr);
    actions.Run("action", "point", "door", nullptr);
    // Three runs leave two notes: an empty target means the room itself, and "door", which the
    // room lacks, runs nothing rather than falling back to the room.
    EXPECT_EQ(notes, (std::vector<std::string>{"pointed@Hall:lamp", "pointed@Hall"}));
}

} // namespace
} // namespace homtut
