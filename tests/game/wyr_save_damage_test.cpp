// A save file with the hidden-object blocks and the minigame records, made
// by a real start that walks into the study, opens the chest's hidden-object
// scene, finds an item in it, opens and leaves one puzzle of each kind that
// keeps a record (an exchange, a colour drop, and the one number of a timer,
// an untangle, a sequencer and a trace line) and quits, damaged at random
// places a thousand times, half of the places in the minigame block. Each
// damaged copy is read by the game's own store as a start reads it: the
// store either restores the backup or begins fresh with the reset message,
// and never crashes. A few copies whose damaged records the readers take as
// data are started for real, and the chest's scene and each puzzle open
// from them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/rms/game_rms.h"
#include "game/data/wyr_game_rms.h"
#include "game/states/wyr_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/holder/hom_minigame_holder_links.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/save/profile_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/game_run.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace gametest;

constexpr int kCopies = 1000;
// Damaged copies started for real.
constexpr size_t kRealStarts = 4;
// The front of the chest's body, below its lock (data/study/study.lua).
constexpr float kChestFrontX = 988.0f / kWidth;
constexpr float kChestFrontY = 635.0f / kHeight;
// Where the per-profile layout keeps the file's checksum.
constexpr size_t kChecksumOffset = 20;
const std::string kRestored = "Your profile has been corrupted and successfully restored from backup.";
const std::string kReset = "Your profile has been corrupted, and is being reset.";

// The demo's puzzles whose kinds keep a record, and what the record holds.
enum class Held { kPieces, kDrops, kNumber };
const std::vector<std::pair<std::string, Held>> kPuzzleRecords = {
    {"attic_picture", Held::kPieces},  {"attic_paint", Held::kDrops},     {"attic_clocks", Held::kNumber},
    {"gallery_untangle", Held::kNumber}, {"attic_keypad", Held::kNumber}, {"gallery_trace", Held::kNumber},
};

class WyrSaveDamageTest : public GameRunTest {
protected:
    void TearDown() override
    {
        hom::HOMMinigameSaveData::Instance().Clear();
        GameRunTest::TearDown();
    }

    // The chest's scene once it has started, null before.
    static hom::HOMMinigameHO* Scene()
    {
        auto* scene = dynamic_cast<hom::HOMMinigameHO*>(hom::HOMMinigameEventHub::Get().FindByName("chest_search"));
        return scene && scene->holder && scene->holder->started && Settled() ? scene : nullptr;
    }

    // In the study, the chest's front clicked until its scene runs.
    static void AddOpenTheScene(Player& player)
    {
        auto frames = std::make_shared<int>(0);
        player.Add("standing in the study a while", [frames] { return RoomName() == "study" && ++*frames > 10; });
        AddChestUnlocked(player);
        AddClick(player, "the chest's front clicked", kChestFrontX, kChestFrontY);
        player.Add("the chest's scene runs", [] { return Scene() != nullptr; });
    }

    // The scene left by its button, back in the study.
    static void AddLeaveTheScene(Player& player)
    {
        player.Add("the scene left", [&player] {
            if (!Shown("ho_leave") || !Settled())
                return false;
            player.Click(Widget("ho_leave"));
            return true;
        });
        player.Add("back in the study", [] {
            return !hom::HOMMinigameEventHub::Get().FindByName("chest_search") && RoomName() == "study";
        });
    }

    // The record of that row that the store holds, null when none.
    static const hom::AbstractMinigameSave* RecordOf(const std::string& row)
    {
        for (const auto& record : hom::HOMMinigameSaveData::Instance().Records())
            if (record->name == row && !record->empty)
                return record.get();
        return nullptr;
    }

    // Every puzzle's record is held, of its kind: the exchanges' pieces,
    // the colour drops, the one number.
    static bool HoldsEveryPuzzleRecord()
    {
        for (const auto& [row, held] : kPuzzleRecords) {
            const hom::AbstractMinigameSave* record = RecordOf(row);
            const auto* swap = dynamic_cast<const hom::HOMSwapSaveData*>(record);
            const bool kind = held == Held::kPieces  ? swap && !swap->pieces.empty()
                              : held == Held::kDrops ? dynamic_cast<const hom::DropSaveData*>(record) != nullptr
                                                     : dynamic_cast<const hom::ValueSaveData*>(record) != nullptr;
            if (!kind)
                return false;
        }
        return true;
    }

    // Each puzzle opened over the room in play through the holder, as its
    // object's action opens it, and left again: leaving keeps its record.
    static void AddEveryPuzzleLeft(Player& player)
    {
        for (const auto& entry : kPuzzleRecords) {
            const std::string row = entry.first;
            player.Add(row + " opened", [row] {
                hom::HOMRoom* room = RoomInPlay();
                return room && hom::OpenMinigameOverlay(room, row, std::string());
            });
            player.Add(row + " started", [row] {
                hom::HOMMinigameBase* game = hom::HOMMinigameEventHub::Get().FindByName(row);
                return game && game->holder && game->holder->started && Settled();
            });
            player.Add(row + " left", [row] {
                if (hom::HOMMinigameOverlay* overlay = hom::FindMinigameOverlay(row))
                    hom::CloseMinigameOverlay(overlay, true);
                return !hom::FindMinigameOverlay(row) && RoomName() == "study";
            });
        }
    }

    // Plays into the study with a new profile, finds the brass key in the
    // chest's scene, leaves it, leaves each puzzle that keeps a record and
    // quits; the save file's name.
    std::string MakeSave()
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        IntoTheStudy(player);
        AddOpenTheScene(player);
        player.Add("the brass key clicked", [&player] {
            hom::HOMMinigameHO* scene = Scene();
            const hom::HOMItem* key = scene ? hom::FindItemByName(scene->room->items, "chest_inside_brass_key") : nullptr;
            if (!key)
                return false;
            player.Click(key->pos.x + key->size.x / 2, key->pos.y + key->size.y / 2);
            return true;
        });
        player.Add("the key crossed off", [] {
            hom::HOMMinigameHO* scene = Scene();
            // Once its flight to the list is over.
            if (!scene || hom::HOMItemTransitionManager::Get().IsBusy())
                return false;
            for (const hom::HOItemEntry& entry : scene->items)
                if (entry.info && entry.info->name == "chest_inside_brass_key")
                    return entry.found;
            return false;
        });
        AddLeaveTheScene(player);
        AddEveryPuzzleLeft(player);
        player.Add("every puzzle's record kept", [] { return HoldsEveryPuzzleRecord(); });
        player.AddQuit();
        EXPECT_EQ(Play(player), 0);
        return SaveFileName();
    }

    // The chest scene's record that the store read, null when none.
    static const hom::HOSaveData* ChestRecord()
    {
        for (const auto& record : hom::HOMMinigameSaveData::Instance().Records())
            if (record->name == "chest_search")
                return dynamic_cast<const hom::HOSaveData*>(record.get());
        return nullptr;
    }

    // Where the minigame block begins and ends in the file (its tag, then
    // what follows up to the end mark of its last record).
    static std::pair<size_t, size_t> MinigameBlock(const std::vector<uint8_t>& bytes)
    {
        const uint32_t tag = hom::HOMMinigameSaveData::kBlockTag, mark = hom::HOMMinigameSaveData::kEndMark;
        const std::string file(bytes.begin(), bytes.end());
        const size_t begin = file.find(std::string(reinterpret_cast<const char*>(&tag), 4));
        const size_t end = file.rfind(std::string(reinterpret_cast<const char*>(&mark), 4));
        if (begin == std::string::npos || end == std::string::npos || end < begin)
            return {0, 0};
        return {begin, end + 4};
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
    EXPECT_EQ(told, "Part of the saved games could not be read and is left out. "
                    "The file that still holds it is kept beside the saved games.");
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
    const auto [blockBegin, blockEnd] = MinigameBlock(good);
    ASSERT_LT(blockBegin, blockEnd) << "the file holds a minigame block";

    testkit::TempDir folder;
    const std::string savePath = folder.Join(name);
    const std::string backupPath = savePath + "_";
    auto clear = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry.path());
    };
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // The profile stands in the study with the chest's scene half done and
    // every puzzle's record.
    auto inTheStudyWithTheKeyFound = [] {
        const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
        const hom::HOSaveData* record = ChestRecord();
        if (!profile || !profile->currentSubgame || profile->currentSubgame->currentRoom != "study" || !record ||
            !HoldsEveryPuzzleRecord())
            return false;
        for (const hom::HOSaveData::Item& item : record->items)
            if (item.name == "chest_inside_brass_key")
                return item.found;
        return false;
    };

    // The intact file is read with its hidden-object blocks and the scene's
    // record.
    Write(savePath, good);
    EXPECT_EQ(Load(folder.Path(), name), "");
    EXPECT_TRUE(inTheStudyWithTheKeyFound());

    std::mt19937 random(20261216);
    auto at = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
    // Half of the places anywhere in the file, half in the minigame block.
    auto place = [&](size_t size) {
        return random() % 2 == 0 ? at(size) : blockBegin + at(std::min(size, blockEnd) - blockBegin);
    };
    // Bytes changed at random places, or the file cut short at one.
    auto damage = [&](std::vector<uint8_t> bytes) {
        if (random() % 4 == 0) {
            bytes.resize(place(bytes.size()));
            return bytes;
        }
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i)
            bytes[place(bytes.size())] ^= static_cast<uint8_t>(1 + random() % 255);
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
        case 0: // the checksum finds the damage: the backup comes back whole
            EXPECT_EQ(shown, kRestored);
            EXPECT_TRUE(read(savePath) == good);
            EXPECT_TRUE(inTheStudyWithTheKeyFound());
            break;
        case 1: // nothing usable: a fresh start, and the player is told
            EXPECT_EQ(shown, kReset);
            break;
        default: // the readers meet the damage: a refused file begins fresh
            EXPECT_TRUE(shown.empty() || shown == kReset) << shown;
            if (shown == kReset) {
                ++refused;
                // Neither the backup nor the refused file is lost.
                EXPECT_TRUE(read(backupPath) == good);
                EXPECT_TRUE(read(savePath + ".bad") == damaged);
            }
            readAnyway += shown.empty();
            break;
        }
    }
    // Damage that the readers cannot tell from data (a changed letter of a
    // name, a volume, a found flag) is read as it stands; the rest is
    // refused.
    EXPECT_GT(refused, 0);
    EXPECT_GT(readAnyway, 0);
}

// Copies damaged in the minigame records that the readers still take as
// data start the game for real: the study comes back, the chest's scene
// and each puzzle open from their damaged records and are left again.
TEST_F(WyrSaveDamageTest, AStartFromADamagedSceneRecordOpensTheScene)
{
    const std::string name = MakeSave();
    ASSERT_FALSE(name.empty());
    const std::string intact = dir_.ReadFile(kSaveFolder + name);
    const std::vector<uint8_t> good(intact.begin(), intact.end());
    const auto [blockBegin, blockEnd] = MinigameBlock(good);
    ASSERT_LT(blockBegin, blockEnd);

    // Copies whose damage changes the records the store reads, every record
    // still read.
    std::mt19937 random(20261217);
    std::vector<std::vector<uint8_t>> copies;
    {
        testkit::TempDir folder;
        testkit::LogCapture capture;
        for (int tries = 0; tries < 2000 && copies.size() < kRealStarts; ++tries) {
            std::vector<uint8_t> damaged = good;
            const int changes = 1 + static_cast<int>(random() % 3);
            for (int i = 0; i < changes; ++i)
                damaged[blockBegin + random() % (blockEnd - blockBegin)] ^= static_cast<uint8_t>(1 + random() % 255);
            Restamp(damaged);
            std::filesystem::remove_all(folder.Join(name));
            Write(folder.Join(name), damaged);
            if (Load(folder.Path(), name).empty() && ChestRecord() && HoldsEveryPuzzleRecord())
                copies.push_back(std::move(damaged));
        }
    }
    ASSERT_EQ(copies.size(), kRealStarts);

    for (size_t copy = 0; copy < copies.size(); ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        std::filesystem::remove_all(dir_.Join(kSaveFolder));
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        Write(dir_.Join(kSaveFolder + name), copies[copy]);
        Player player;
        ThroughBootToMenu(player);
        AddPlay(player);
        AddOpenTheScene(player);
        AddLeaveTheScene(player);
        AddEveryPuzzleLeft(player);
        player.AddQuit();
        const auto lines = PlayLogged(player);
        EXPECT_FALSE(player.failed) << TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING});
    }
}

} // namespace
