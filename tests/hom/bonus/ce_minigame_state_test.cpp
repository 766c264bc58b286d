// The minigame replay state over the game state's doubles: entering it
// guards the player's progress (temporary keywords, no item records, a
// locked inventory without counts, minigame saves off) and leaving gives
// every guard its old value back and drops what the replay set; the entry's
// room beats its minigame's; a replay without a room says so and, switched
// to through the game flow, goes back to the state it came from at its
// first frame.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/ui_state.h"
#include "engine/util/frame_timer.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/bonus_replay.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_minigame_state.h"
#include "hom/game_state/hom_game_ui.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/item_save_data.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/bonus/bonus_kit.h"
#include "tests/hom/game_state/game_state_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/test_clock.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr const char* kGames = R"(Minigames = {
  { Name = "cards", Type = "pair", Room = "cards_room" },
  { Name = "roomless", Type = "pair" },
})";
constexpr const char* kReplays = R"(MinigameReplay = {
  { Name = "cards", Room = "replay_room" },
  { Name = "roomless" },
})";

// Rooms that cannot be had: the replay stops before a minigame opens.
class NoRooms : public gstest::Rooms {
public:
    using Rooms::Rooms;
    hom::HOMRoom* Acquire(const std::string& name, hom::HOMGameState*) override
    {
        asked.push_back(name);
        return nullptr;
    }
    std::vector<std::string> asked;
};

class Display : public hom::HOMGameUI {
public:
    void OnEnter() override { replayOnEnter = replay; }
    void Update(float) override {}
    void Load() override {}
    int32_t replayOnEnter = -1;
};

// The guards as they read now.
struct Guards {
    int32_t keywordMode = -1;
    int32_t itemSaveMode = -1;
    bool inventoryLocked = false;
    bool countShown = false;
    bool minigameSavesDisabled = false;

    static Guards Read()
    {
        return {HOMGameRMS::Get()->GetKeywordMode(), hom::HOMItemSaveData::Current().GetMode(),
                hom::HOMInventory::s_locked, hom::HOMInventory::s_countShown,
                hom::HOMMinigameSaveData::Instance().disabled};
    }
    bool operator==(const Guards&) const = default;
};

class MinigameReplayStateTest : public gstest::GameStateTest {
protected:
    MinigameReplayStateTest() : store_(std::make_unique<bonustest::Store>(dir_.Path()))
    {
        EXPECT_TRUE(store_->AddProfile("Ann", "english", ""));
        store_->SelectProfile(0);
        homkit::ReadRows<hom::MinigameData>(kGames);
        homkit::ReadRows<hom::MinigameReplayData>(kReplays);
        hom::GameStateRooms::Install(&noRooms_);
    }
    ~MinigameReplayStateTest() override
    {
        // The states a test gave the game flow go with it; leaving a replay
        // tells the bonus menu it comes back from one.
        gameflow::GameFlowManager::Get().Shutdown();
        hom::g_bonusReturningFromReplay = false;
        // The kit's rooms again before this test's go; its state asks them
        // as it goes.
        hom::GameStateRooms::Install(&rooms);
    }

    testkit::TempDir dir_;
    std::unique_ptr<bonustest::Store> store_;
    NoRooms noRooms_{journal};
    testkit::LogCapture log_;
    hom::HOMCEMinigameState replay_{hom::HOMCEMinigameState::kStateName, nullptr, ""};
};

TEST_F(MinigameReplayStateTest, TheGuardsHoldWhileEnteredAndComeBackOnLeaving)
{
    const Guards before = Guards::Read();
    ASSERT_EQ(before, (Guards{0, hom::HOMItemSaveData::kRecord, false, true, false}));
    store_->SetKeywords("pending_before", true, nullptr, true);
    Display display;

    replay_.SetNextRoom("cards", -1.0f, false);
    replay_.OnEnter();
    EXPECT_EQ(hom::HOMCEMinigameState::Registered(), &replay_);
    EXPECT_EQ(Guards::Read(), (Guards{HOMGameRMS::kReplayKeywordMode, hom::HOMItemSaveData::kSuspended, true,
                                      false, true}));
    EXPECT_EQ(display.replayOnEnter, 1) << "the display knows of the replay as the state enters";
    EXPECT_EQ(store_->GetKeywordLevel("pending_before"), 1) << "what was pending before is the player's";
    store_->SetKeywords("set_in_replay", false, nullptr, true);
    EXPECT_TRUE(store_->TestKeywords("set_in_replay", false, nullptr)) << "the replay sees its own keyword";

    replay_.OnExit();
    EXPECT_EQ(Guards::Read(), before);
    EXPECT_EQ(display.replay, 0);
    EXPECT_FALSE(store_->TestKeywords("set_in_replay", false, nullptr)) << "gone with the replay";
    EXPECT_EQ(store_->GetKeywordLevel("pending_before"), 1);
    for (int32_t value : replay_.saved)
        EXPECT_EQ(value, hom::HOMCEMinigameState::kNotSaved);
}

TEST_F(MinigameReplayStateTest, TheEntrysRoomBeatsTheMinigamesOwn)
{
    replay_.SetNextRoom("cards", -1.0f, false);
    replay_.OnEnter();
    EXPECT_EQ(noRooms_.asked, (std::vector<std::string>{"replay_room"}));
    EXPECT_EQ(replay_.replayEntry, hom::MinigameReplayData::Get().Find("cards"));
    replay_.OnExit();
}

TEST_F(MinigameReplayStateTest, AReplayWithoutARoomSaysSoAndGoesBackAtItsFirstFrame)
{
    // The game flow the program runs: a state the list was shown in, and
    // the replay state the list switches to.
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    testkit::TestClock clock;
    testkit::ScopedProcessClock processClock{clock};
    testkit::SettleFrameTimer(clock, kFrame);
    auto frame = [&] {
        clock.Advance(kFrame);
        util::FrameTimer::Instance().Update();
        flow.Tick();
    };
    flow.AddState("menu", new gameflow::UIState(nullptr, "", "", ""));
    auto* replay = static_cast<hom::HOMCEMinigameState*>(flow.AddState(
        "flow_replay", new hom::HOMCEMinigameState("flow_replay", nullptr, "")));
    ASSERT_NE(replay, nullptr);

    struct Case {
        const char* name;
        const char* line;
    };
    const Case cases[] = {
        {"roomless", "Unable to replay minigame 'roomless', there is no valid room!!"},
        {"nowhere", "Unable to replay minigame 'nowhere', it has no replay entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flow.JumpToState("menu");
        log_.Clear();
        hom::StartReplay(*replay, c.name);
        EXPECT_TRUE(flow.IsChanging()) << "no hidden-object state is active: the switch starts at once";
        for (int i = 0; i < 10 && flow.GetCurrentState() != replay; ++i)
            frame();
        ASSERT_EQ(flow.GetCurrentState(), replay);
        EXPECT_EQ(replay->returnState, "menu");
        EXPECT_TRUE(noRooms_.asked.empty());
        EXPECT_EQ(log_.Count(c.line, util::MSG_BADDATA), 1);
        EXPECT_FALSE(replay->done);

        frame();
        EXPECT_TRUE(replay->done) << "nothing is open: the replay asks for the way back";
        EXPECT_EQ(replay->nextStateName, "menu");
        frame();
        EXPECT_EQ(flow.GetCurrentStateName(), "menu") << "the next frame is back where the replay was started";
        EXPECT_EQ(Guards::Read(), (Guards{0, hom::HOMItemSaveData::kRecord, false, true, false}));
    }
}

} // namespace
