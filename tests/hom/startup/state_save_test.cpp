// Leaving the game state at the default save level writes the save store
// through the scene services the policy installs: what the player did in
// the room is on disk once the state is left.
#include "hom/rooms/hom_room.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

class StateSaveTest : public WiredTest {};

TEST_F(StateSaveTest, LeavingTheStateSavesTheStore)
{
    Enter("Study");
    ASSERT_NE(state->currentRoom, nullptr) << log.All();
    store->SetKeywords("drawer_open", false, nullptr, true);
    state->OnExit();

    GameStore reread(folder.Path());
    ASSERT_TRUE(reread.Load()) << log.All();
    ASSERT_EQ(reread.GetProfileCount(), 1);
    reread.SelectProfile(0);
    EXPECT_TRUE(reread.TestKeyword("drawer_open"));
}

} // namespace
} // namespace wirekit
