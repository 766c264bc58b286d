// Progress that outlives a killed game: the game runs in a process of its
// own, played by clicks and keys as a player plays it, and is killed
// (SIGKILL, as `kill -9` does) once the player has found the oil can and
// either walked into the study or gone back to the main menu by Escape and
// the pause menu's "Main menu". Started again in the same user folder, the
// game brings the player back with the find and the room.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/child_runs.h"


namespace {

using namespace gametest;

// The user-data folder the killed process plays in: its parent's.
constexpr const char* kParentDataHome = "WYR_KILLED_RUN_DATA_HOME";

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
    // The chest opened, as its key would open it: the door then leads on.
    player.Add("the chest is open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the door clicked", [&player] {
        player.Click(kHallDoorX, kHallDoorY);
        return true;
    });
    AddKill(player, "killed in the study", [] { return RoomName() == "study"; });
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
