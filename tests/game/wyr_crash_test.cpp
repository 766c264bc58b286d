// Progress that outlives a killed game: the game runs in a process of its
// own, played by clicks and keys as a player plays it, and is killed
// (SIGKILL, as `kill -9` does) once the player has found the oil can and
// either walked into the study or gone back to the main menu by Escape and
// the pause menu's "Main menu". Started again in the same user folder, the
// game brings the player back with the find and the room, and the credits
// show the time played up to the last save. Killed in the hall tour right
// after the oil can is taken, the game started again does not ask for the
// can a second time: the tour goes on at the door.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/util/log.h"
#include "game/data/wyr_play_clock.h"
#include "game/states/wyr_credit_state.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tutorial/hom_tutorial.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/child_runs.h"
#include "tests/game/steps/tutorial_lookups.h"


namespace {

using namespace gametest;

// The user-data folder the killed process plays in: its parent's.
constexpr const char* kParentDataHome = "WYR_KILLED_RUN_DATA_HOME";

// The current step of the running tutorial; "-" for none.
// The tutorial message of that record is open.
bool MessageOpen(const std::string& record)
{
    const hom::HOMOverlay* shown = HOMPopupManager::Get().FindOverlay(record, hom::HOMOverlay::kTutorial, nullptr);
    return shown && shown->opened;
}

class WyrCrashTest : public GameRunTest {
protected:
    // Runs one of the cases below in a process of its own with this test's
    // user folder; true when that process was killed by SIGKILL.
    bool KilledChild(const std::string& testCase)
    {
        const int status = RunCaseInChild("WyrCrashTest." + testCase,
                                          {std::string(kParentDataHome) + "=" + dir_.Join("data")});
        return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // In the killed process: plays in the parent's user folder.
    bool InKilledProcess()
    {
        const char* dataHome = std::getenv(kParentDataHome);
        if (!dataHome)
            return false;
        setenv("XDG_DATA_HOME", dataHome, 1);
        return true;
    }

    // A new player, the play button, and the oil can from the hall's floor
    // into the inventory bar.
    void AddFindSteps(Player& player)
    {
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        player.Add("in the hall", [] { return RoomName() == "hall"; });
        player.Add("the oil can clicked", [&player] {
            player.Click(kOilCanX, kOilCanY);
            return true;
        });
        player.Add("the oil can in the bar", [] { return HasFind("hall_oil_can") && SlotOf("hall_oil_can") && Settled(); });
    }

    // The chest opened, as its key would open it, the door clicked, and
    // the process killed the moment the study is entered.
    static void AddKilledEnteringTheStudy(Player& player)
    {
        player.Add("the chest is open", [] {
            HOMGameRMS* store = HOMGameRMS::Get();
            return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
        });
        player.Add("the door clicked", [&player] {
            player.Click(kHallDoorX, kHallDoorY);
            return true;
        });
        AddKill(player, "killed in the study", [] { return RoomName() == "study"; });
    }

    // The process killed from one of its frames, at once.
    static void AddKill(Player& player, std::string what, std::function<bool()> when)
    {
        player.Add(std::move(what), [when] {
            if (!when())
                return false;
            raise(SIGKILL);
            return true;
        });
    }

    // Starts the game again: the room the profile's save names, and the
    // play button into it with what the inventory holds.
    void PlayAgain(std::string& savedRoom, std::string& room, bool& oilCan)
    {
        Player player;
        ThroughBootToMenu(player);
        AddSavedRoom(player, savedRoom);
        AddPlay(player);
        player.Add("back in the room", [&room, &oilCan] {
            room = RoomName();
            oilCan = HasFind("hall_oil_can");
            return !room.empty();
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR}), "");
    }
};

TEST_F(WyrCrashTest, DISABLED_KilledInTheStudyAfterAFind)
{
    if (!InKilledProcess())
        GTEST_SKIP() << "run by AFindAndARoomChangeOutliveAKill";
    Player player;
    AddFindSteps(player);
    AddKilledEnteringTheStudy(player);
    Play(player);
}

TEST_F(WyrCrashTest, DISABLED_KilledOnTheMenuAfterAFindAndEscape)
{
    if (!InKilledProcess())
        GTEST_SKIP() << "run by AFindAndEscapeToTheMenuOutliveAKill";
    Player player;
    AddFindSteps(player);
    AddPauseToMenu(player);
    AddKill(player, "killed on the menu", [] { return OnMenu(); });
    Play(player);
}

// The calendar clock the play time is counted by, moved on by the steps:
// minutes of play take no minutes.
int64_t g_playNow = 1000000;
int64_t PlayNow() { return g_playNow; }

// A find, three minutes of play in the hall, and the study: killed the
// moment it is entered.
TEST_F(WyrCrashTest, DISABLED_KilledAfterThreeMinutesOfPlay)
{
    if (!InKilledProcess())
        GTEST_SKIP() << "run by ThePlayTimeOutlivesAKill";
    WyrPlayClock::SetClock(&PlayNow);
    Player player;
    AddFindSteps(player);
    for (int minute = 1; minute <= 3; ++minute)
        player.Add("minute " + std::to_string(minute) + " of play", [] {
            g_playNow += 60;
            return true;
        });
    AddKilledEnteringTheStudy(player);
    Play(player);
}

// Killed in play, the game starts again with the time played up to its
// last save, which the room change made: the credits show three minutes.
TEST_F(WyrCrashTest, ThePlayTimeOutlivesAKill)
{
    ASSERT_TRUE(KilledChild("DISABLED_KilledAfterThreeMinutesOfPlay")) << "the game reached the study";
    Player player;
    ThroughBootToMenu(player);
    player.Add("the menu's credits button", [&player] {
        player.Click(Widget("credits"));
        return true;
    });
    std::string shown;
    player.Add("the credits show the play time", [&shown] {
        auto* credits = dynamic_cast<gameflow::CreditState*>(Flow().GetCurrentState());
        if (Flow().GetCurrentStateName() != WyrCreditState::kName || !credits || !credits->playTimeWidget ||
            !Settled())
            return false;
        shown = credits->playTimeWidget->GetDisplayText();
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR}), "");
    EXPECT_EQ(shown, "0:03:00");
}

TEST_F(WyrCrashTest, DISABLED_KilledInTheHallTourRightAfterTheCan)
{
    if (!InKilledProcess())
        GTEST_SKIP() << "run by AHallTourStepDoneBeforeAKillIsNotAskedAgain";
    Player player;
    ThroughBootToMenu(player);
    AddNewProfile(player, "Ada");
    AddPlay(player);
    player.Add("the tour accepted", [&player] {
        if (RoomName() != "hall" || TutorialStep() != "hall_tour" || !Shown("YesWidget") || !Settled())
            return false;
        player.Click(Widget("YesWidget"));
        return true;
    });
    // The highlight zooms the hall: the click goes where the can is shown.
    player.Add("the oil can clicked where its bubble points", [&player] {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (!state || TutorialStep() != "hall_tour_can" || !MessageOpen("hall_tour_can") || !Settled())
            return false;
        player.Click((kOilCanX - state->position.x) * state->scale, (kOilCanY - state->position.y) * state->scale);
        return true;
    });
    AddKill(player, "killed with the can in the bar", [] { return SlotOf("hall_oil_can") && Settled(); });
    Play(player);
}

TEST_F(WyrCrashTest, AHallTourStepDoneBeforeAKillIsNotAskedAgain)
{
    ASSERT_TRUE(KilledChild("DISABLED_KilledInTheHallTourRightAfterTheCan")) << "the can was taken in the tour";
    std::string asked;
    bool oilCan = false;
    Player player;
    ThroughBootToMenu(player);
    AddPlay(player);
    player.Add("a tour message shows", [&asked, &oilCan] {
        if (RoomName() != "hall" || !Settled())
            return false;
        if (MessageOpen("hall_tour_can"))
            asked = "hall_tour_can";
        else if (MessageOpen("hall_tour_door"))
            asked = "hall_tour_door";
        oilCan = HasFind("hall_oil_can");
        return !asked.empty();
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR}), "");
    EXPECT_TRUE(oilCan) << "the can taken before the kill is kept";
    EXPECT_EQ(asked, "hall_tour_door") << "the can already in the bag is not asked for again";
}

TEST_F(WyrCrashTest, AFindAndARoomChangeOutliveAKill)
{
    ASSERT_TRUE(KilledChild("DISABLED_KilledInTheStudyAfterAFind")) << "the game reached the study";
    std::string savedRoom, room;
    bool oilCan = false;
    PlayAgain(savedRoom, room, oilCan);
    EXPECT_EQ(savedRoom, "study");
    EXPECT_EQ(room, "study");
    EXPECT_TRUE(oilCan) << "the find made before the room change is kept";
}

TEST_F(WyrCrashTest, AFindAndEscapeToTheMenuOutliveAKill)
{
    ASSERT_TRUE(KilledChild("DISABLED_KilledOnTheMenuAfterAFindAndEscape")) << "Escape led to the main menu";
    std::string savedRoom, room;
    bool oilCan = false;
    PlayAgain(savedRoom, room, oilCan);
    EXPECT_EQ(savedRoom, "hall");
    EXPECT_EQ(room, "hall");
    EXPECT_TRUE(oilCan) << "the find made before Escape is kept";
}

} // namespace
