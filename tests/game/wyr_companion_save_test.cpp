// Save files written before the companion kept a chunk in them (the two of
// tests/data/saves, which say how they were made) load into this build
// without an error: the profile has no companion saved, so one made from
// the demo's tables starts from its defaults; and the file the game writes
// on its way out reads as silently on the next start. The companion made
// there shows the demo's pictures from the packed content.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/pet/pet.h"
#include "engine/pet/pet_save_chunk.h"
#include "engine/pet/pet_tables.h"
#include "engine/util/log.h"
#include "tests/game/game_run.h"
#include "tests/support/hex_fixture.h"

namespace {

using namespace gametest;

class WyrCompanionSaveTest : public GameRunTest {
protected:
    void PutSave(const std::string& fixture)
    {
        const std::string bytes = testkit::ReadHexFixture(fixture);
        ASSERT_FALSE(bytes.empty());
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        std::ofstream(dir_.Join(kSaveFolder + "emberlorn3_profiles.sav.rms"), std::ios::binary) << bytes;
    }

    // What the profile holds of a companion: whether one is saved, and the
    // needs and animation of the demo's companion made and restored then.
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
    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA});
    }
};

TEST_F(WyrCompanionSaveTest, SavesFromBeforeTheCompanionLoadSilentlyAndItStartsFromItsDefaults)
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
            EXPECT_EQ(Problems(PlayLogged(player)), "");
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

} // namespace
