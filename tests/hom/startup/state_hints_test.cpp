// The game state's global hint pick reads the real hints table through the
// services the policy installs: version tags, the profile's keywords, the
// current chapter's checkpoints and the current inventory.
#include "hom/sys_opt/game_state_services.h"
#include "hom/inventory/hom_inventory.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

using StateHintsTest = WiredTest;

std::string Picked(hom::HOMGameState& state)
{
    const hom::GlobalHintView* record = state.PickGlobalHint();
    return record ? record->name : "none";
}

TEST_F(StateHintsTest, ThePickFollowsKeywordsChaptersAndCheckpoints)
{
    Enter("");
    hom::GameStateHints& hints = hom::GameStateHints::Current();
    ASSERT_EQ(hints.Count(), 3);
    // No version tag holds, the map is not found, the door belongs to the next chapter.
    EXPECT_EQ(Picked(*state), "none");

    store->SetKeywords("map", false, nullptr, true);
    EXPECT_EQ(Picked(*state), "find_lamp");
    EXPECT_EQ(hints.CurrentIndex(), 1);

    store->SetKeywords("lamp", false, nullptr, true);
    EXPECT_EQ(Picked(*state), "none");
    EXPECT_EQ(hints.CurrentIndex(), 2) << "a hint done moves the walk on";

    store->SetKeywords("ch1_done", false, nullptr, true);
    EXPECT_EQ(Picked(*state), "open_door") << "its checkpoint is the next of the current chapter";
}

TEST_F(StateHintsTest, AHintWhoseConditionFailsIsSkipped)
{
    Enter("Bare");
    ASSERT_NE(state->currentRoom, nullptr);
    store->SetKeywords("map", false, nullptr, true);
    EXPECT_EQ(Picked(*state), "none") << "its condition names the room";
    EXPECT_EQ(hom::GameStateHints::Current().CurrentIndex(), 0) << "a hint not taken does not move the walk on";

    state->SwapRoom("Study");
    EXPECT_EQ(Picked(*state), "find_lamp");
    store->SetKeywords("lamp_hint_off", false, nullptr, true);
    EXPECT_EQ(Picked(*state), "none");
    EXPECT_FALSE(log.Contains("expression")) << log.All();
}

TEST_F(StateHintsTest, TheHintsCountTheCurrentInventorysItems)
{
    hom::GameStateHints& hints = hom::GameStateHints::Current();
    EXPECT_EQ(hints.InventoryCount("Coin"), 0);
    ASSERT_TRUE(hom::HOMInventory::Current().AddItem("Coin", true, 3));
    EXPECT_EQ(hints.InventoryCount("Coin"), 3);
    EXPECT_EQ(hints.InventoryCount("Key"), 0);
}

} // namespace
} // namespace wirekit
