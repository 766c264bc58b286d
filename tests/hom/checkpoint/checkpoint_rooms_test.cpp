// A completed checkpoint's actions run where its event happened, through
// the room and item links the program installs: in the room the event came
// from, also while another room is active, and on the item an item event
// names.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/actions/core/hom_action_factory.h"
#include "hom/game_state/hom_progress_links.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/checkpoint/checkpoint_kit.h"
#include "tests/hom/items/item_kit.h"

namespace cptest {
namespace {

class CheckpointRoomsTest : public CheckpointTest {
protected:
    CheckpointRoomsTest()
    {
        actionkit::notes = &calls;
        hom::InstallProgressLinks();
        hom::HOMActionFactory::Get().RegisterAction("WHERE", &actionkit::Make<actionkit::NoteAction>, true);
        for (const char* set : {"GREET", "OPEN_CHEST"})
            kit.rows.Add({set, "WHERE", "", -1.0f, set, "", ""});
        hall.name = "Hall";
        vault.name = "Vault";
        itemkit::LoadItemTable();
        chest = itemkit::AddTestItem(vault, "plain", 10, 10, 20, 20);
    }
    ~CheckpointRoomsTest() override
    {
        hom::HOMActionFactory::Get().RegisterAction("WHERE", nullptr, true);
        hom::RemoveProgressLinks();
        actionkit::notes = nullptr;
    }

    actionkit::Kit kit;
    hom::HOMRoom hall;
    hom::HOMRoom vault;
    hom::HOMItem* chest = nullptr;
};

TEST_F(CheckpointRoomsTest, ActionsRunInTheRoomOrOnTheItemOfTheEvent)
{
    // c_enter (room[Hall]) runs GREET in the hall.
    manager_.PostEvent("room", "Hall", nullptr, &hall, false);
    EXPECT_TRUE(manager_.IsDone("c_enter", false, false));
    EXPECT_EQ(calls, std::vector<std::string>{"GREET@Hall"});

    // c_mile's keyword event, delivered with an item of the vault: it runs
    // OPEN_CHEST on that item.
    calls.clear();
    store_.SetKeywords("chest", false, nullptr, false);
    manager_.PostEvent("keyword", "chest", chest, nullptr, false);
    EXPECT_TRUE(manager_.IsDone("c_mile", false, false));
    EXPECT_EQ(calls, std::vector<std::string>{"OPEN_CHEST@Vault:plain"});
    EXPECT_FALSE(log_.Contains("unable to run action")) << log_.All();
}

} // namespace
} // namespace cptest
