// The game state in the real program: play time counted by a calendar clock
// the test sets, the first tutorial of a new game (skipped but counted on
// hard, waiting for an open popup to close on easy), the pending switches
// an in-room sequence may drop, and the save written by a room change.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/tutorial/tutorial_event.h"
#include "game/data/wyr_game_rms.h"
#include "game/journal/wyr_tutorial.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_map_state.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/tutorial/hom_tutorial.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

int64_t g_now = 1'000'000;
int64_t FakeNow() { return g_now; }

// The hall's stay step runs, and with it the tutorial blocks navigation.
bool Staying()
{
    hom::HOMTutorial* running = hom::HOMTutorial::Current();
    const tutorial::TutorialEvent* step = running ? running->GetCurrentEvent() : nullptr;
    return step && step->GetInfo()->Name == "hall_stay" && running->BlocksNavigation();
}

class WyrGameStateTest : public GameRunTest {
protected:
    WyrGameStateTest() { WyrPlayClock::SetClock(&FakeNow); }
    ~WyrGameStateTest() override { WyrPlayClock::SetClock(nullptr); }

    static int32_t Var(int32_t index) { return GameApp::GetRMS()->GetIntVar(index); }
    static WyrGameState* Game() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }

    // In the room, playing, nothing on its way.
    static bool Playing(const char* room)
    {
        const WyrGameState* game = Game();
        return RoomName() == room && game && game->phase == hom::HOMGameState::kPhasePlaying;
    }

    // Escape and the pause menu's "Main menu" in the hall; back on the menu.
    static void AddEscapeToMenu(Player& player)
    {
        player.Add("playing in the hall", [] { return Playing("hall"); });
        AddPauseToMenu(player);
    }
};

TEST_F(WyrGameStateTest, PlayTimeFollowsTheCalendarClockAndAClockPutBackAddsNothing)
{
    int32_t total = -1, run = -1, totalAfterBack = -1, runAfterBack = -1;
    int32_t totalBefore = 0, runBefore = 0;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("90 seconds in the hall", [&] {
        if (!Playing("hall"))
            return false;
        totalBefore = Var(WyrGameState::kPlayTimeVariable);
        runBefore = Var(WyrGameState::kRunPlayTimeVariable);
        g_now += 90;
        return true;
    });
    AddEscapeToMenu(player);
    player.Add("the time counted", [&] {
        total = Var(WyrGameState::kPlayTimeVariable) - totalBefore;
        run = Var(WyrGameState::kRunPlayTimeVariable) - runBefore;
        return true;
    });
    AddPlay(player);
    player.Add("the clock put back an hour in the hall", [] {
        if (!Playing("hall"))
            return false;
        g_now -= 3600;
        return true;
    });
    AddEscapeToMenu(player);
    player.Add("nothing more counted", [&] {
        totalAfterBack = Var(WyrGameState::kPlayTimeVariable) - totalBefore;
        runAfterBack = Var(WyrGameState::kRunPlayTimeVariable) - runBefore;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_EQ(total, 90);
    EXPECT_EQ(run, 90);
    EXPECT_EQ(totalAfterBack, 90);
    EXPECT_EQ(runAfterBack, 90);
}

TEST_F(WyrGameStateTest, ANewGameOnHardCountsTheTutorialOfferedWithoutShowingIt)
{
    bool noTutorial = false;
    int32_t stage = -1;
    Player player;
    ThroughBootToMenu(player);
    AddNewProfile(player, "Ada");
    AddPlay(player, "DIFF_HARD");
    AddWait(player, "playing in the hall", [&] {
        if (!Playing("hall") || Game()->pendingTutorial)
            return false;
        noTutorial = hom::HOMTutorial::Current() == nullptr;
        stage = Var(WyrTutorial::kTutorialStageVar);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_TRUE(noTutorial);
    EXPECT_EQ(stage, 1);
}

TEST_F(WyrGameStateTest, WithAPopupOpenAtTheStartTheTutorialWaitsForItToClose)
{
    bool waited = true;
    int32_t stageWhileOpen = -1;
    bool started = false;
    int32_t stage = -1;
    auto frames = std::make_shared<int>(0);
    Player player;
    ThroughBootToMenu(player);
    AddNewProfile(player, "Ada");
    player.Add("the play button", [&player] {
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    AddDifficultyChosen(player, "DIFF_EASY");
    player.Add("a popup opened as play begins", [] {
        if (Flow().GetCurrentStateName() != WyrGameState::kName)
            return false;
        hom::ShowPrompt("", "OK_TXT", "OK_TXT", {}, true, true);
        return true;
    });
    player.Add("the hall plays on under the popup", [&] {
        const WyrGameState* game = Game();
        if (!game)
            return false;
        waited = waited && game->pendingTutorial && hom::HOMTutorial::Current() == nullptr;
        stageWhileOpen = Var(WyrTutorial::kTutorialStageVar);
        return RoomName() == "hall" && ++*frames > 20;
    });
    player.Add("the popup closed", [] {
        gameflow::UIPopupManager::Get().HideAll(false, {});
        return true;
    });
    // The story the new game opens with holds the tutorial too.
    AddStorySkipped(player);
    AddWait(player, "the tutorial started", [&] {
        started = hom::HOMTutorial::Current() != nullptr;
        stage = Var(WyrTutorial::kTutorialStageVar);
        return started;
    });
    player.Add("the tutorial stopped", [] {
        WyrGameState* game = Game();
        // The tutorial and its message end here, so that nothing of them
        // waits for the next run in this process.
        game->StopTutorial();
        hom::GameStateOverlays::Current().CloseAll(false);
        return true;
    });
    AddWait(player, "the tutorial gone", [] { return hom::HOMTutorial::Current() == nullptr && Settled(); });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_TRUE(waited) << "no tutorial while the popup is open";
    EXPECT_EQ(stageWhileOpen, 0);
    EXPECT_TRUE(started);
    EXPECT_EQ(stage, 1);
}

// The hall's stay step blocks navigation while it waits for the key halves:
// a switch to the map asked for meanwhile is dropped and the hall plays on;
// a return to the main menu asked for under the same step goes through.
TEST_F(WyrGameStateTest, UnderAStepThatKeepsThePlayerInTheRoomOnlyAReturnToTheMenuGoesOn)
{
    std::string mapAskedIn, afterMap = "-";
    bool stayingAfterMap = false, stillPlaying = false;
    auto frames = std::make_shared<int>(0);
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("in the hall, settled", [] { return Playing("hall") && Settled(); });
    player.Add("the stay step started", [] {
        Game()->StartTutorial("hall_stay");
        return Staying();
    });
    player.Add("a switch to the map asked for", [&] {
        mapAskedIn = Flow().GetCurrentStateName();
        Game()->SetNextState(WyrMapState::kName, -1.0f, false);
        return true;
    });
    player.Add("the switch gone", [&] {
        WyrGameState* game = Game();
        if (!game || !game->nextStateName.empty())
            return false;
        afterMap = Flow().IsChanging() ? "changing" : Flow().GetCurrentStateName();
        stayingAfterMap = Staying();
        return true;
    });
    // Nothing asks for the map again: a few frames on the hall still plays.
    player.Add("the hall plays on", [&] {
        stillPlaying = Playing("hall") && !Flow().IsChanging() && Staying();
        return !stillPlaying || ++*frames > 10;
    });
    player.Add("a return to the menu asked for under the same step", [] {
        if (!Staying())
            return false;
        Game()->SetNextState(WyrMainMenuState::kName, -1.0f, false);
        return true;
    });
    player.Add("back on the menu", [] { return OnMenu(); });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_EQ(mapAskedIn, WyrGameState::kName);
    EXPECT_EQ(afterMap, WyrGameState::kName) << "the switch to the map was made, not dropped";
    EXPECT_TRUE(stayingAfterMap);
    EXPECT_TRUE(stillPlaying);
}

TEST_F(WyrGameStateTest, ARoomChangeWritesTheSaveAtOnce)
{
    std::string onDisk;
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("the save file as a kill in the study would leave it", [&] {
        if (RoomInPlay() == nullptr || RoomInPlay()->GetName() != "study")
            return false;
        onDisk = SaveFileBytes();
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    ASSERT_FALSE(onDisk.empty());
    ASSERT_TRUE(dir_.WriteFile(kSaveFolder + SaveFileName(), onDisk));

    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    second.Add("the study again", [] { return RoomName() == "study"; });
    second.AddQuit();
    EXPECT_EQ(Play(second), 0);
}

} // namespace
