// A save file written by an earlier build of the game (tests/data/saves,
// which says how it was made) loads into this one without an error: the
// profile comes back with its room, its inventory, its keywords and its
// checkpoints, and Play returns to the study, with no sequence remembered
// and no script to resume. Later work that adds save data loads the same
// file.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"
#include "tests/support/hex_fixture.h"

namespace {

using namespace gametest;

class WyrOldSaveTest : public GameRunTest {
protected:
    // The fixture, as the user's save file.
    void PutSave(const std::string& fixture)
    {
        const std::string bytes = testkit::ReadHexFixture(fixture);
        ASSERT_FALSE(bytes.empty());
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        std::ofstream(dir_.Join(kSaveFolder + "emberlorn3_profiles.sav.rms"), std::ios::binary) << bytes;
    }
};

TEST_F(WyrOldSaveTest, AProfileThatPlayedTheHallComesBackInTheStudy)
{
    PutSave("saves/hall_to_study.sav.rms.hex");
    Player player;
    ThroughBootToMenu(player);
    std::string profile;
    std::string savedRoom;
    player.Add("the profile from the file", [&] {
        profile = GameApp::GetRMS()->GetCurrentProfileName();
        savedRoom = SavedRoom();
        return true;
    });
    player.Add("the play button", [&player] {
        player.Click(Widget("PLAY"));
        return true;
    });
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    bool oilCan = false, keyHalves = true, keywords = false, checkpoints = false, triggers = false;
    bool sequences = false, scripts = false;
    player.Add("what the profile kept", [&] {
        oilCan = HasFind("oil_can") && SlotOf("oil_can");
        keyHalves = HasFind("key_bow") || HasFind("key_blade") || HasFind("chest_key");
        HOMGameRMS* store = HOMGameRMS::Get();
        keywords = store->GetKeywordLevel("hall_chest_open") > 0 && store->GetKeywordLevel("chest_key_made") > 0;
        const hom::HOMCheckpointManager& tracker = hom::HOMCheckpointManager::Get();
        checkpoints = true;
        for (const char* name : {"enter_hall", "make_chest_key", "open_hall_chest", "enter_study"})
            checkpoints = checkpoints && tracker.IsDone(name, false, false);
        triggers = hom::HOMActionTriggerManager::Get().Primed(store->GetCurrentProfileIndex()).empty();
        sequences = hom::HOMActionSequenceManager::Get().Saved().empty();
        scripts = hom::HOMActionScriptManager::Get().Running().empty();
        return true;
    });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "")
        << "the file loads without an error";
    EXPECT_EQ(TextsAt(lines, {util::MSG_WARNING}).find("sequence"), std::string::npos)
        << "nor a warning about sequences";
    EXPECT_EQ(profile, "Ada");
    EXPECT_EQ(savedRoom, "study");
    EXPECT_TRUE(oilCan) << "the oil can stays in the bar";
    EXPECT_FALSE(keyHalves) << "the key was made and used";
    EXPECT_TRUE(keywords);
    EXPECT_TRUE(checkpoints);
    EXPECT_TRUE(triggers) << "the empty trigger chunk reads as no triggers";
    EXPECT_TRUE(sequences) << "the empty sequence chunk reads as no remembered sequences";
    EXPECT_TRUE(scripts) << "a study saved without scripts resumes none";
}

} // namespace
