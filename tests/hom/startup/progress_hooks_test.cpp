// The checkpoint code and the save store see the running game state, its
// rooms, their items, the current inventory and the global hints through
// the hooks the policy fills; the state's developer dump lists the triggers.
#include "engine/util/log.h"
#include "hom/checkpoint/hom_checkpoint_hint.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/save_hooks.h"
#include "hom/tables/story/hint_data.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

using ProgressHooksTest = WiredTest;

TEST_F(ProgressHooksTest, TheCheckpointCodeSeesTheGameStateAndItsRoom)
{
    const hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
    ASSERT_TRUE(hooks.hasGameState);
    EXPECT_FALSE(hooks.hasGameState());
    Enter("Study");
    ASSERT_NE(state->currentRoom, nullptr);
    EXPECT_TRUE(hooks.hasGameState());
    EXPECT_EQ(hooks.currentRoom(), state->currentRoom);
    EXPECT_EQ(hooks.activeRoom(), state->currentRoom);
    EXPECT_EQ(hooks.roomName(hooks.activeRoom()), "Study");
    EXPECT_FALSE(hooks.gameStateBusy());

    hooks.setNextRoom("Bare", -1.0f, false);
    EXPECT_TRUE(hooks.gameStateBusy()) << "a room change is pending";
    // The change runs through its transition: a generous number of frames.
    for (int frame = 0; frame < 500 && hooks.gameStateBusy(); ++frame)
        state->Tick(0.1f);
    EXPECT_FALSE(hooks.gameStateBusy());
    EXPECT_EQ(hooks.roomName(hooks.currentRoom()), "Bare");
}

TEST_F(ProgressHooksTest, TheGlobalHintsAreReadAndMovedAndAProfileChangeStartsThemAgain)
{
    const hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
    const std::vector<hom::GlobalHintRow> rows = hooks.globalHints();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "find_lamp");
    EXPECT_EQ(rows[1].includeKeywords, std::vector<std::string>{"map"});
    hooks.setGlobalHintPosition(2);
    EXPECT_EQ(hom::GlobalHintData::Get().CurrentIndex(), 2);

    ASSERT_TRUE(store->AddProfile("Bob", "english", ""));
    store->SelectProfile(1);
    EXPECT_EQ(hom::GlobalHintData::Get().CurrentIndex(), 0);
}

TEST_F(ProgressHooksTest, TheCheckpointCodeReachesRoomsItemsAndTheInventory)
{
    const hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
    Enter("Study");
    hom::HOMRoom* study = state->currentRoom;
    ASSERT_NE(study, nullptr);
    hom::HOMItem* lamp = study->FindItem("lamp", false, nullptr);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(hooks.itemRoom(lamp), study);

    // Action lists run in the room and on the item.
    hooks.runRoomActions(study, "SET_KEYWORD[ran_in_room]");
    hooks.runItemActions(lamp, "SET_KEYWORD[ran_on_item]");
    EXPECT_EQ(store->GetKeywordLevel("ran_in_room"), 1);
    EXPECT_EQ(store->GetKeywordLevel("ran_on_item"), 1);

    // The scene's item test: the open room's item, then what a closed room's
    // item records say.
    // The fixture's lamp has no record: it is visible but inactive.
    EXPECT_FALSE(hooks.isItemUsable("Study", "lamp"));
    lamp->Active = true;
    EXPECT_TRUE(hooks.isItemUsable("Study", "lamp"));
    lamp->Visible = false;
    EXPECT_FALSE(hooks.isItemUsable("Study", "lamp"));
    EXPECT_FALSE(hooks.isItemUsable("Study", "nothing"));
    EXPECT_FALSE(hooks.isItemUsable("Bare", "Key")) << "a closed room: the Key's record shows it hidden";

    // The current profile's inventory: counts, a silent top-up, a removal.
    ASSERT_TRUE(hooks.hasInventory());
    EXPECT_EQ(hooks.inventoryCount("Coin"), 0);
    hooks.inventoryAdd("Coin", 3);
    EXPECT_EQ(hooks.inventoryCount("Coin"), 3);
    hooks.inventoryRemove("Coin");
    EXPECT_EQ(hooks.inventoryCount("Coin"), 0);

    // A chapter's room replaces the current one at once.
    hooks.loadRoomNow("Bare");
    ASSERT_NE(state->currentRoom, nullptr);
    EXPECT_EQ(state->currentRoom->GetName(), "Bare");
}

TEST_F(ProgressHooksTest, TheCheckpointHintsHaveReadTheTrackedCheckpointsHintData)
{
    ASSERT_TRUE(hom::ProgressHooks::Get().registerCheckpointHint);
    // "Study[lamp]" and "Study[desk]": the fixture's items have no records,
    // and were reported when the tracker built its states.
    const hom::HOMCheckpointHint::CheckpointHintSet* study = hom::HOMCheckpointHint::Get().FindSet("Study");
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->entries.empty());
}

TEST_F(ProgressHooksTest, TheDeveloperDumpListsThePrimedTriggers)
{
    hom::GameStateScene::Current().DumpActionTriggers();
    EXPECT_TRUE(log.Contains(" PRIMED ACTION TRIGGERS", util::MSG_COMMENT)) << log.All();
    EXPECT_TRUE(log.Contains(" Total Triggers Primed: 0", util::MSG_COMMENT));
}

} // namespace
} // namespace wirekit
