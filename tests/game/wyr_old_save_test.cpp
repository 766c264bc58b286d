// A save file written by an earlier build of the game (tests/data/saves,
// which says how it was made) loads into this one without an error: the
// profile comes back with its room, its inventory, its keywords and its
// checkpoints, and Play returns to the study, with no sequence remembered
// and no script to resume. Play goes on from it and from a file written
// before minigames kept state: the chest's lock is worked open, its search
// runs, and the next start finds the chest unlocked and the minigames'
// state in the file. Later work that adds save data loads the same
// file: it and a file written just before the companion kept a chunk have
// no companion saved, so one made from the demo's packed tables starts from
// its own needs, and so does it after the game wrote the file again.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/pet/pet.h"
#include "engine/pet/pet_save_chunk.h"
#include "engine/pet/pet_tables.h"
#include "engine/util/log.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"
#include "tests/support/hex_fixture.h"

namespace {

using namespace gametest;

class WyrOldSaveTest : public GameRunTest {
protected:
    void TearDown() override
    {
        hom::HOMMinigameSaveData::Instance().Clear();
        GameRunTest::TearDown();
    }
    // The fixture, as the user's save file.
    void PutSave(const std::string& fixture)
    {
        const std::string bytes = testkit::ReadHexFixture(fixture);
        ASSERT_FALSE(bytes.empty());
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        std::ofstream(dir_.Join(kSaveFolder + "emberlorn3_quillfen.rms"), std::ios::binary) << bytes;
    }

    // What the profile holds of a companion: whether one is saved, and what
    // the demo's companion made and restored then shows.
    struct Seen {
        std::string profile;
        bool saved = true;
        bool restored = true;
        std::vector<float> needs;
        std::string playing;
        std::string body;
        std::string hat;
    };
    // The picture a part shows, when it has one.
    static std::string PictureOn(const pet::Pet& companion, const char* part)
    {
        const bones::BipedPart* found = companion.body.FindPart(part);
        return found && found->HasImage() ? found->sprite.name : std::string();
    }
    static void AddLook(Player& player, Seen& seen)
    {
        player.Add("the profile's companion", [&seen] {
            GameRMS* store = GameApp::GetRMS();
            const int32_t index = store->GetCurrentProfileIndex();
            seen.profile = store->GetCurrentProfileName();
            seen.saved = pet::PetSaveChunk::Get().HasCompanion(index);
            pet::Pet companion(pet::PetInfoStore::Get().Find("elsin"));
            companion.SetMode(0);
            seen.restored = pet::PetSaveChunk::Get().Restore(index, companion);
            for (int32_t need = 0; need < pet::Pet::kNeedCount; ++need)
                seen.needs.push_back(companion.GetNeed(need));
            seen.playing = companion.body.GetAnimationName();
            companion.WearClothing("pet_hat_straw");
            seen.body = PictureOn(companion, "Body");
            seen.hat = PictureOn(companion, "Hat");
            return true;
        });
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
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    bool oilCan = false, keyHalves = true, keywords = false, checkpoints = false, triggers = false;
    bool sequences = false, scripts = false;
    player.Add("what the profile kept", [&] {
        oilCan = HasFind("hall_oil_can") && SlotOf("hall_oil_can");
        keyHalves = HasFind("hall_key_bow") || HasFind("hall_key_blade") || HasFind("chest_key");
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

TEST_F(WyrOldSaveTest, SavesFromBeforeTheCompanionLoadSilentlyAndItStartsFromItsDefaults)
{
    const struct {
        const char* fixture;
        const char* profile;
    } saves[] = {{"saves/hall_to_study.sav.rms.hex", "Ada"}, {"saves/study_intro_running.sav.rms.hex", "Bea"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.fixture);
        PutSave(save.fixture);
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "the old file" : "the file written on the way out");
            Player player;
            ThroughBootToMenu(player);
            Seen seen;
            AddLook(player, seen);
            player.AddQuit();
            EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
            EXPECT_EQ(seen.profile, save.profile);
            EXPECT_FALSE(seen.saved);
            EXPECT_FALSE(seen.restored);
            EXPECT_EQ(seen.needs, (std::vector<float>{500.0f, 600.0f, 300.0f, 400.0f})) << "elsin's own";
            EXPECT_TRUE(seen.playing == "pet_sit" || seen.playing == "pet_look") << seen.playing;
            EXPECT_EQ(seen.body, "bones/pet_body_amber.png");
            EXPECT_EQ(seen.hat, "bones/pet_hat_straw.png");
        }
    }
}

TEST_F(WyrOldSaveTest, PlayGoesOnFromOldSavesThroughTheChestsLock)
{
    const struct {
        const char* fixture;
        const char* profile;
    } saves[] = {{"saves/hall_to_study.sav.rms.hex", "Ada"},
                 {"saves/study_before_minigame_saves.sav.rms.hex", "Cleo"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.fixture);
        PutSave(save.fixture);
        Player player;
        ThroughBootToMenu(player);
        // The first room the old profile enters now earns an achievement,
        // whose notice would wait for a click over the chest.
        AddAchievementNotices(player, false);
        AddPlay(player);
        player.Add("the chest clicked once the study stands", [&player] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (RoomName() != "study" || !state || state->roomTransition)
                return false;
            player.Click(kChestLockX, kChestLockY);
            return true;
        });
        AddWorkTheChestLock(player);
        bool searchRuns = false;
        player.Add("the chest's search runs", [&] {
            const auto* scene = hom::HOMMinigameEventHub::Get().FindByName("chest_search");
            searchRuns = scene && scene->holder && scene->holder->started;
            return searchRuns;
        });
        AddLeaveTheChestSearch(player);
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
        ASSERT_FALSE(player.failed);
        EXPECT_TRUE(searchRuns);

        hom::HOMMinigameSaveData::Instance().Clear();
        Player next;
        ThroughBootToMenu(next);
        std::string profile;
        bool unlocked = false;
        std::vector<std::string> records;
        next.Add("what the file now holds", [&] {
            profile = GameApp::GetRMS()->GetCurrentProfileName();
            unlocked = HOMGameRMS::Get()->GetKeywordLevel("chest_unlocked") > 0;
            for (const auto& record : hom::HOMMinigameSaveData::Instance().Records())
                records.push_back(record->name);
            return true;
        });
        next.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(next), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
        EXPECT_EQ(profile, save.profile);
        EXPECT_TRUE(unlocked);
        EXPECT_NE(std::find(records.begin(), records.end(), "chest_search"), records.end())
            << "the search's state is kept";
    }
}

} // namespace
