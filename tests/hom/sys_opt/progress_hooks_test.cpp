// The checkpoint code and the save store see the running game state, its
// rooms and the global hints through the hooks the policy fills.
#include "hom/checkpoint/progress_hooks.h"
#include "hom/save/save_hooks.h"
#include "hom/tables/hint_data.h"
#include "tests/hom/sys_opt/wiring_kit.h"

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

} // namespace
} // namespace wirekit
