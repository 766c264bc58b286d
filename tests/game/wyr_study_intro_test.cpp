// The study's first visit as a player makes it, by clicks through the
// window: half a second in, the study's sequence lights its lamp, and the
// lamp's light shows on the wall a second later, while the study's script
// waits for the lamp and then watches the old chest until the player opens
// it. A player who leaves before the lamp lights finds the sequence and the
// script going on when they come back, also after the game was closed in
// between. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/room_data.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// The old chest's and the lamp's middles in screen fractions, and places in pixels: the
// lamp's flame and the glass above it, the wall its light falls on and wall
// beyond the light (data/study/study.lua).
std::vector<double> StudyIntroAt(const Shot& shot, float x, float y, float w, float h)
{
    return shot.Mean(x / kWidth, y / kHeight, w / kWidth, h / kHeight);
}
std::vector<double> AtFlame(const Shot& shot) { return StudyIntroAt(shot, 378.0f, 502.0f, 8.0f, 10.0f); }
std::vector<double> AtGlass(const Shot& shot) { return StudyIntroAt(shot, 378.0f, 466.0f, 8.0f, 8.0f); }
std::vector<double> AtLight(const Shot& shot) { return StudyIntroAt(shot, 362.0f, 375.0f, 40.0f, 60.0f); }
std::vector<double> BeyondLight(const Shot& shot) { return StudyIntroAt(shot, 470.0f, 240.0f, 40.0f, 70.0f); }

class WyrStudyIntroTest : public GameRunTest {
protected:
    static hom::HOMItem* StudyItem(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room && room->GetName() == "study" ? hom::FindItemByName(room->items, name) : nullptr;
    }
    // The play state's room, also while the change into it is being shown.
    static hom::HOMRoom* LoadedRoom()
    {
        auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
        return play ? play->currentRoom : nullptr;
    }
    static std::string LampState()
    {
        hom::HOMRoom* room = LoadedRoom();
        const hom::HOMItem* lamp = room ? hom::FindItemByName(room->items, "study_lamp") : nullptr;
        return lamp && lamp->state ? lamp->state->GetStateName() : std::string();
    }
    static int32_t Keyword(const char* name)
    {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store ? store->GetKeywordLevel(name) : 0;
    }
    static size_t StudyScripts()
    {
        hom::HOMRoom* room = RoomInPlay();
        return room ? hom::HOMActionScriptManager::Get().RoomScripts(room).size() : 0;
    }
    static size_t StudyRuns()
    {
        hom::HOMRoom* room = RoomInPlay();
        return room ? hom::HOMActionSequenceManager::Get().RoomRuns(room).size() : 0;
    }

    // Waits for the lamp to burn and its light to have faded in.
    static void AddLampLit(Player& player)
    {
        player.Add("the lamp lit and its light on the wall", [] {
            const hom::HOMItem* light = StudyItem("study_lamp_light");
            return LampState() == "study_lamp_lit" && light && light->IsVisible() && light->actions.Empty() &&
                   StudyRuns() == 0;
        });
    }

    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL});
    }
};

TEST_F(WyrStudyIntroTest, TheFirstVisitLightsTheLampAndTheScriptWatchesTheChest)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    int32_t litOnArrival = -1;
    player.Add("the study loaded", [&] {
        hom::HOMRoom* room = LoadedRoom();
        if (!room || room->GetName() != "study")
            return false;
        litOnArrival = Keyword("study_lamp_lit");
        MoveTo(0.6f, 0.05f);
        return true;
    });
    AddLampLit(player);
    Shot lit;
    auto frames = std::make_shared<int>(0);
    size_t scriptsWaiting = 0;
    player.Add("the lit study shot", [&, frames] {
        if (++*frames == 5) {
            scriptsWaiting = StudyScripts();
            player.RequestShot(&lit);
        }
        return !lit.pixels.empty();
    });
    // The lit lamp still rocks when clicked: its states let the click through.
    player.Add("the lamp clicked", [&player] {
        player.Click(kStudyLampX, kStudyLampY);
        return true;
    });
    player.Add("the lamp rocks", [] {
        const hom::HOMItem* lamp = StudyItem("study_lamp");
        return lamp && lamp->rotation != 0.0f;
    });
    player.Add("the chest clicked", [&player] {
        player.Click(kChestLockX, kChestLockY);
        return true;
    });
    AddWorkTheChestLock(player);
    AddLeaveTheChestSearch(player);
    player.Add("the script saw the chest opened", [] { return Keyword("study_chest_late") > 0 && StudyScripts() == 0; });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_EQ(Problems(lines), "") << "no error or warning in the study";
    EXPECT_EQ(litOnArrival, 0) << "the lamp is dark when the player comes in";
    EXPECT_EQ(scriptsWaiting, 1u) << "the script waits for the chest";
    ASSERT_EQ(lit.width, static_cast<uint32_t>(kWidth));
    EXPECT_GT(Distance(AtFlame(lit), AtGlass(lit)), 60.0) << "a flame burns in the lamp";
    EXPECT_GT(Distance(AtLight(lit), BeyondLight(lit)), 10.0) << "its light shows on the wall";
}

TEST_F(WyrStudyIntroTest, LeavingBeforeTheLampLightsTheSequenceAndTheScriptGoOnOnReturn)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("the study's exit clicked once its intro runs", [&player] {
        if (RoomName() != "study" || StudyRuns() == 0)
            return false;
        player.Click(kStudyExitX, kStudyExitY);
        return true;
    });
    size_t remembered = 0;
    size_t stored = 0;
    player.Add("back in the hall", [&] {
        if (RoomName() != "hall")
            return false;
        remembered = hom::HOMActionSequenceManager::Get().Saved().size();
        const hom::RoomSaveInfo* study =
            hom::HOMRoomSaveData::Get().GetRoomInfo(hom::RoomData::Get().Find("study"), false);
        stored = study ? study->actionScripts.size() : 0;
        return true;
    });
    player.AddQuit();
    const auto first = PlayLogged(player);
    EXPECT_EQ(Problems(first), "");
    EXPECT_EQ(remembered, 1u) << "the sequence is remembered";
    EXPECT_EQ(stored, 1u) << "the script is stored with the study";

    // The game starts again on its save file: the hall, then the study.
    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    second.Add("standing in the hall", [] { return RoomName() == "hall"; });
    second.Add("the door to the study clicked", [&second] {
        second.Click(kHallDoorX, kHallDoorY);
        return true;
    });
    size_t resumedScripts = 0;
    second.Add("in the study", [&] {
        if (RoomName() != "study")
            return false;
        resumedScripts = StudyScripts();
        return true;
    });
    AddLampLit(second);
    second.Add("the chest clicked", [&second] {
        second.Click(kChestLockX, kChestLockY);
        return true;
    });
    AddWorkTheChestLock(second);
    AddLeaveTheChestSearch(second);
    second.Add("the script saw the chest opened", [] { return Keyword("study_chest_late") > 0; });
    second.AddQuit();
    const auto again = PlayLogged(second);
    EXPECT_EQ(Problems(again), "");
    EXPECT_EQ(resumedScripts, 1u);
}

TEST_F(WyrStudyIntroTest, ClosingTheGameDuringTheIntroKeepsItForTheNextStart)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("the intro runs in the study", [] { return RoomName() == "study" && StudyRuns() > 0; });
    player.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(player)), "");

    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    size_t resumed = 0;
    second.Add("in the study", [&] {
        if (RoomName() != "study")
            return false;
        resumed = StudyRuns() + StudyScripts();
        return true;
    });
    AddLampLit(second);
    second.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(second)), "");
    EXPECT_GE(resumed, 1u) << "the intro and the script go on";
}

// A game killed in the study leaves only what was saved on the disk: the
// intro and the script then running must be in it, or the first visit,
// already counted, never lights the lamp again.
TEST_F(WyrStudyIntroTest, AGameKilledAfterTheLampLitStillLightsItOnTheNextStart)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddLampLit(player);
    std::string onDisk;
    player.Add("the save file as a kill would leave it", [&] {
        onDisk = SaveFileBytes();
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(player)), "");
    ASSERT_FALSE(onDisk.empty());
    ASSERT_TRUE(dir_.WriteFile(kSaveFolder + SaveFileName(), onDisk));

    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    second.Add("in the study", [] { return RoomName() == "study"; });
    AddLampLit(second);
    size_t scripts = 0;
    second.Add("the script still waits for the chest", [&] {
        scripts = StudyScripts();
        return true;
    });
    second.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(second)), "");
    EXPECT_EQ(scripts, 1u);
}

} // namespace
