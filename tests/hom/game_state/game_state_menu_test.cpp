// The developer menu entries a hidden-object state adds while it is entered.
#include <string>

#include "engine/dd/debug_menu.h"
#include "tests/hom/game_state/game_state_kit.h"

namespace {

using namespace gstest;

class GameStateMenuTest : public GameStateTest {
protected:
    // Runs before menuPolicy and the base fixture are torn down, so the state leaves, and its
    // entries are removed, while the options and doubles still exist. Each test must therefore end
    // with an existing state.
    ~GameStateMenuTest() override { state->OnExit(); }
    const dd::DebugMenuItem* Item(const char* name, const char* category)
    {
        return dd::DebugMenu::Instance().FindItem(name, category);
    }
    // Built after the plain policy of the base fixture; the tests rely on the state reading its
    // options from this one.
    MenuPolicy menuPolicy;
};

// Compares both ends of the life of an entry: present with its order number after entering, gone
// after leaving.
TEST_F(GameStateMenuTest, EnteringAddsTheEntriesInOrderAndLeavingRemovesThem)
{
    EnterIn("hall");
    const struct {
        const char* name;
        const char* category;
        int32_t order;
    } cases[] = {{"Save Game", "System", 9001},
                 {"Output Log", "System", 9007},
                 {"Render Guide Lines", "Render Debug", 9013},
                 {"Toggle global/teleport hint debug", "Goals and hints", 9015},
                 {"Reload action scripts", "Data Tests", 9021},
                 {"Registered versions", "SysInfo", 9024},
                 {"Reset Positions", "Room Debugging", 9027}};
    for (const auto& c : cases) {
        const dd::DebugMenuItem* item = Item(c.name, c.category);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->order, c.order) << c.name;
    }
    EXPECT_EQ(Item("Add all achievements", "Achievements"), nullptr) << "no application, no achievements";

    const dd::DebugMenuItem* room = Item("Current Room", "Room Debugging");
    ASSERT_TRUE(room && room->valueCallback);
    EXPECT_EQ(room->valueCallback(*room, room->valueUser), "hall");
    const dd::DebugMenuItem* debug = Item("Toggle Debug Rendering", "Render Debug");
    // Passes the two arguments stored in the item, as the callback expects them to identify its
    // target.
    debug->callback(debug->argument1, debug->argument2);
    EXPECT_TRUE(state->debugDraw);
    const dd::DebugMenuItem* lines = Item("Render Guide Lines", "Render Debug");
    EXPECT_EQ(lines->valueCallback(*lines, lines->valueUser), "DISABLED");

    state->OnExit();
    for (const auto& c : cases)
        EXPECT_EQ(Item(c.name, c.category), nullptr) << c.name;
    // Entered again because the fixture's destructor leaves the state once more.
    state->OnEnter();
}

TEST_F(GameStateMenuTest, DeveloperEntriesNeedDeveloperMode)
{
    // Set before entering, since the entries are chosen when the state is entered; a later change
    // would not show here.
    menuPolicy.developer = false;
    EnterIn("hall");
    EXPECT_NE(Item("Take Screenshot", "System"), nullptr);
    EXPECT_EQ(Item("Test data", "Data Tests"), nullptr);
    EXPECT_EQ(Item("Current Room", "Room Debugging"), nullptr);
}

} // namespace
