// A save file with the hidden-object blocks of the hall, made by a real
// start that enters the hall and quits, damaged at random places a thousand
// times. Each damaged copy is read by the game's own store as a start reads
// it: the store either restores the backup or begins fresh with the reset
// message, and never crashes.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/rms/game_rms.h"
#include "game/wyr_game_rms.h"
#include "game/wyr_play_state.h"
#include "hom/save/profile_data.h"
#include "tests/game/game_run.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace gametest;

constexpr int kCopies = 1000;
// Where the per-profile layout keeps the file's checksum.
constexpr size_t kChecksumOffset = 20;
const std::string kRestored = "Your profile has been corrupted and successfully restored from backup.";
const std::string kReset = "Your profile has been corrupted, and is being reset.";

class WyrSaveDamageTest : public GameRunTest {
protected:
    // Plays into the hall with a new profile and quits; the save file's name.
    std::string MakeSave()
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        player.Add("the play button", [&player] {
            player.Click(Widget("PLAY"));
            return true;
        });
        player.Add("in the hall", [] {
            auto* play = dynamic_cast<WyrPlayState*>(Flow().GetCurrentState());
            return play && play->currentRoom && Settled();
        });
        player.Add("the window closes", [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return true;
        });
        EXPECT_EQ(Play(player), 0);
        return SaveFileName();
    }

    // Loads the folder's save as the program's start does; the message the
    // player would see (empty when none).
    static std::string Load(const std::string& folder, const std::string& name)
    {
        WyrGameRMS store(folder, name);
        store.OnCreated();
        std::string shown;
        store.SetMessageHandler([&shown](const std::string&, const std::string& text) { shown = text; });
        store.Load();
        return shown;
    }

    static void Write(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // A file made consistent again after the damage, so that the readers
    // behind the checksum meet it.
    static void Restamp(std::vector<uint8_t>& bytes)
    {
        if (bytes.size() < kChecksumOffset + 4)
            return;
        std::memset(bytes.data() + kChecksumOffset, 0, 4);
        const uint32_t sum = num::HashBytes(bytes.data(), bytes.size());
        std::memcpy(bytes.data() + kChecksumOffset, &sum, 4); // little-endian, as the file is
    }
};

// A player's data that this program cannot read (a version from a later
// program, the checksum intact) is left out of the game; the file that
// holds it is kept beside the save before any save replaces it, and the
// player is told.
TEST_F(WyrSaveDamageTest, APlayerThatCannotBeReadIsKeptAsideAndThePlayerIsTold)
{
    Player first;
    ThroughBootToMenu(first);
    AddProfileSteps(first, "Ada");
    first.Add("the players' screen", [&first] {
        first.Click(Widget("CHANGE_USER"));
        return true;
    });
    first.Add("a new player", [&first] {
        if (!Shown("NewProfile") || !Settled())
            return false;
        first.Click(Widget("NewProfile"));
        return true;
    });
    AddNameSteps(first, "Bo");
    first.Add("two players", [] { return GameApp::GetRMS()->GetProfileCount() == 2 && OnMenu(); });
    first.AddQuit();
    EXPECT_EQ(Play(first), 0);
    const std::string name = SaveFileName();
    ASSERT_FALSE(name.empty());

    // The second player's data says it was written by a later program.
    std::string bytes = dir_.ReadFile(kSaveFolder + name);
    const std::string tag = {'\x03', 'R', 'P', 'H'}; // the hidden-object profile block, version 3
    const size_t firstTag = bytes.find(tag);
    const size_t secondTag = bytes.find(tag, firstTag + 1);
    ASSERT_NE(secondTag, std::string::npos);
    bytes[secondTag] = '\x09';
    std::vector<uint8_t> damaged(bytes.begin(), bytes.end());
    Restamp(damaged);
    const std::string written(damaged.begin(), damaged.end());
    ASSERT_TRUE(dir_.WriteFile(kSaveFolder + name, written));

    Player second;
    ThroughBootToMenu(second);
    std::string told;
    second.Add("the player told", [&told] {
        if (!Shown("messagebox") || !Settled())
            return false;
        told = Widget("messagebox")->GetDisplayText();
        return true;
    });
    second.Add("the prompt's OK", [&second] {
        second.Click(Widget("btn_ok"));
        return true;
    });
    std::vector<std::string> players;
    second.Add("the players left", [&players] {
        if (Shown("messagebox") || !OnMenu())
            return false;
        const GameRMS* store = GameApp::GetRMS();
        for (int32_t i = 0; i < store->GetProfileCount(); ++i)
            players.push_back(store->GetProfileName(i));
        return true;
    });
    second.AddQuit();
    const auto lines = PlayLogged(second);
    ASSERT_FALSE(second.failed);
    EXPECT_NE(TextsAt(lines, {util::MSG_WARNING}).find("Skipping profile 1 because it failed to load!!"),
              std::string::npos);
    EXPECT_EQ(told, "Some players could not be read from the saved games and are left out. "
                    "The file that still holds them is kept beside the saved games.");
    EXPECT_EQ(players, std::vector<std::string>{"Ada"});
    // The saves of the run, at its end the last, left the kept file alone.
    EXPECT_EQ(dir_.ReadFile(kSaveFolder + name + ".bad"), written);
}

TEST_F(WyrSaveDamageTest, ADamagedSaveRestoresItsBackupOrBeginsFresh)
{
    const std::string name = MakeSave();
    ASSERT_FALSE(name.empty());
    const std::string intact = dir_.ReadFile(kSaveFolder + name);
    const std::vector<uint8_t> good(intact.begin(), intact.end());
    ASSERT_GT(good.size(), kChecksumOffset + 4);

    testkit::TempDir folder;
    const std::string savePath = folder.Join(name);
    const std::string backupPath = savePath + "_";
    auto clear = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry.path());
    };

    // The intact file is read with its hidden-object blocks: the profile
    // stands in the hall.
    Write(savePath, good);
    EXPECT_EQ(Load(folder.Path(), name), "");
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->currentSubgame, nullptr);
    EXPECT_EQ(profile->currentSubgame->currentRoom, WyrPlayState::kFirstRoom);

    std::mt19937 random(20261216);
    auto at = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
    // Bytes changed at random places, or the file cut short at one.
    auto damage = [&](std::vector<uint8_t> bytes) {
        if (random() % 4 == 0) {
            bytes.resize(at(bytes.size()));
            return bytes;
        }
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i)
            bytes[at(bytes.size())] ^= static_cast<uint8_t>(1 + random() % 255);
        return bytes;
    };

    int refused = 0, readAnyway = 0; // of the copies the readers meet
    testkit::LogCapture capture; // the store's complaints stay out of the test's output
    for (int copy = 0; copy < kCopies; ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        clear();
        const int kind = copy % 3;
        std::vector<uint8_t> damaged = damage(good);
        if (kind == 2)
            Restamp(damaged);
        Write(savePath, damaged);
        // The backup is intact, except for a third of the copies where it
        // is damaged too.
        Write(backupPath, kind == 1 ? damage(good) : good);

        const std::string shown = Load(folder.Path(), name);
        switch (kind) {
        case 0: // the checksum finds the damage: the backup comes back
            EXPECT_EQ(shown, kRestored);
            break;
        case 1: // nothing usable: a fresh start, and the player is told
            EXPECT_EQ(shown, kReset);
            break;
        default: // the readers meet the damage: a refused file begins fresh
            EXPECT_TRUE(shown.empty() || shown == kReset) << shown;
            refused += shown == kReset;
            readAnyway += shown.empty();
            break;
        }
    }
    // Damage that the readers cannot tell from data (a changed letter of a
    // name, a volume) is read as it stands; the rest is refused.
    EXPECT_GT(refused, 0);
}

} // namespace
