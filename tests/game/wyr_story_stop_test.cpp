// The story played on after the game stops in the middle of the study
// chest's search. A new player works the chest's lock, and in the search
// that the solved lock opens finds the brass key; then the game stops, in a
// process of its own, in one of three ways: by the pause menu's "Main menu"
// and the menu's Quit with Yes; by SIGTERM, as a desktop's log-out asks
// programs to end; or killed (SIGKILL, as `kill -9` does) once the find is
// saved. Started again in the same user folder, Play brings the player back
// into the search with the key found and in the bar (once), the ink pot
// still to find; and from there the story is played to the credits: the
// search finished and its locket handed over, the garden's chapter done,
// the scarecrow's lamp lit, the end scene and the credits. Nothing logs an
// error on the way.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/child_runs.h"
#include "tests/game/steps/story_end_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// What the parent hands the process that stops: its user folder and how it stops.
constexpr const char* kStoryStopDataHomeVar = "WYR_STOP_DATA_HOME";
constexpr const char* kStopVar = "WYR_STOP_KIND";

constexpr const char* kQuit = "quit";
constexpr const char* kTerm = "term";
constexpr const char* kKill = "kill";

class WyrStoryStopTest : public StoryEndRun {
protected:
    // Runs the first part in a process of its own with this test's user
    // folder; its wait status.
    int RunStopped(const std::string& kind)
    {
        return RunCaseInChild("WyrStoryStopTest.DISABLED_HalfTheSearchThenAStop",
                              {std::string(kStoryStopDataHomeVar) + "=" + dir_.Join("data"), std::string(kStopVar) + "=" + kind});
    }

    // The brass key clicked in the search until it is found and has landed
    // in the bar, nothing in flight any more.
    static void AddTheBrassKeyFound(Player& player)
    {
        auto frames = std::make_shared<int>(0);
        player.Add("the brass key found, in the bar", [&player, frames] {
            const hom::HOItemEntry* key = ChestSearchEntry("chest_inside_brass_key");
            if (!Running("chest_search") || !key || !key->item)
                return false;
            if (key->found)
                return SlotOf("chest_inside_brass_key") && !hom::HOMItemTransitionManager::Get().IsBusy();
            // A click while the scene still zooms in is not taken: given again after a while.
            if ((*frames)++ % 30 == 0)
                player.Click(key->item->pos.x + key->item->size.x / 2, key->item->pos.y + key->item->size.y / 2);
            return false;
        });
    }

    // How the game stops, as the last steps of the run.
    static void AddTheStop(Player& player, const std::string& kind)
    {
        if (kind == kQuit) {
            AddPauseToMenu(player);
            player.Add("the menu's Quit", [&player] {
                if (!OnMenu())
                    return false;
                player.Click(Widget("QUIT_GAME"));
                return true;
            });
            player.Add("Yes", [&player] {
                if (!Shown("YesWidget") || !Settled())
                    return false;
                player.Click(Widget("YesWidget"));
                return true;
            });
            return;
        }
        if (kind == kTerm) {
            player.Add("SIGTERM", [] {
                raise(SIGTERM);
                return true;
            });
            return;
        }
        // Killed once a save has followed the find.
        auto stamp = std::make_shared<std::string>();
        player.Add("the save file as the key lands", [stamp] {
            *stamp = SaveFileStamp();
            return true;
        });
        player.Add("killed once the find is saved", [stamp] {
            if (SaveFileStamp() == *stamp)
                return false;
            raise(SIGKILL);
            return true;
        });
    }
};

// The first part, run by the stop kinds below in a process of their own.
TEST_F(WyrStoryStopTest, DISABLED_HalfTheSearchThenAStop)
{
    const char* dataHome = std::getenv(kStoryStopDataHomeVar);
    const char* kind = std::getenv(kStopVar);
    if (!dataHome || !kind)
        GTEST_SKIP() << "run by WyrStoryStopKindsTest";
    setenv("XDG_DATA_HOME", dataHome, 1);
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddInTheStudy(player);
    AddClick(player, "the study's chest clicked", kChestLockX, kChestLockY);
    AddWorkTheChestLock(player);
    player.Add("the chest's search runs", [] { return Running("chest_search") != nullptr; });
    AddTheBrassKeyFound(player);
    AddTheStop(player, kind);
    Play(player);
}

class WyrStoryStopKindsTest : public WyrStoryStopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WyrStoryStopKindsTest, TheSearchComesBackAndTheStoryPlaysToTheCredits)
{
    const std::string kind = GetParam();
    const int status = RunStopped(kind);
    if (kind == kKill)
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed, status " << status;
    else
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended as a player ends it, status " << status;

    Player player;
    ThroughBootToMenu(player);
    AddPlay(player);
    bool keyFound = false, keyHidden = false, potToFind = false;
    int32_t keys = -1;
    player.Add("back in the search as it was left", [&] {
        const hom::HOItemEntry* key = ChestSearchEntry("chest_inside_brass_key");
        const hom::HOItemEntry* pot = ChestSearchEntry("chest_inside_ink_pot");
        if (!Running("chest_search") || !key || !pot)
            return false;
        keyFound = key->found;
        keyHidden = key->item && !key->item->IsVisible();
        potToFind = !pot->found;
        keys = hom::HOMInventory::Current().GetCount("chest_inside_brass_key", false);
        return true;
    });
    ChestSearchEnd searchEnd;
    AddChestSearchPlayedOut(player, searchEnd);
    int32_t gardenDone = -1;
    player.Add("back in the study, the search done", [&gardenDone] {
        if (!Gone("chest_search") || RoomName() != "study" || !Settled())
            return false;
        gardenDone = Keyword("garden_done");
        return true;
    });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddChapterCardAway(player);
    AddTheScarecrowsLamp(player);
    StoryEndSeen storyEnd;
    AddTheLampLitToTheCredits(player, storyEnd);
    player.AddQuit();

    const auto lines = PlayLogged(player);
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(TextsAt(lines, {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR}), "");
    EXPECT_TRUE(keyFound) << "the key stays found";
    EXPECT_TRUE(keyHidden) << "and gone from the chest";
    EXPECT_TRUE(potToFind) << "the ink pot is still to find";
    EXPECT_EQ(keys, 1) << "one brass key in the bar";
    EXPECT_EQ(searchEnd.offered.empty(), false) << "the locket handed over";
    EXPECT_EQ(gardenDone, 1) << "the finished search counts towards the garden's chapter";
    EXPECT_EQ(storyEnd.lit, 1) << "the lamp lit the garden";
    EXPECT_FALSE(storyEnd.shownTime.empty()) << "the credits came";
}

INSTANTIATE_TEST_SUITE_P(StopKinds, WyrStoryStopKindsTest, ::testing::Values(kQuit, kTerm, kKill),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
