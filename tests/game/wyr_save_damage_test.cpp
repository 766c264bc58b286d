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
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rms/game_rms.h"
#include "game/states/wyr_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/save/profile_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/save_damage.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

constexpr int kSaveDamageCopies = 1000;
// Damaged copies started for real.
constexpr size_t kSaveDamageRealStarts = 4;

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
    AddToldOnTheMenu(second, told);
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
    EXPECT_EQ(told, kLeftOut);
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
    const Span block = MinigameBlock(good);
    ASSERT_FALSE(block.Empty()) << "the file holds a minigame block";

    // The profile stands in the study with the chest's scene half done and
    // every puzzle's record.
    auto inTheStudyWithTheKeyFound = [](WyrGameRMS&) {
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
    SaveDamager damager(20261216, {block});
    const DamageTally tally = LoadDamagedCopies(good, name, damager, kSaveDamageCopies, inTheStudyWithTheKeyFound);
    // Damage that the readers cannot tell from data (a changed letter of a
    // name, a volume, a found flag) is read as it stands; the rest is
    // refused.
    EXPECT_GT(tally.refused, 0);
    EXPECT_GT(tally.readAnyway, 0);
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
    const Span block = MinigameBlock(good);
    ASSERT_FALSE(block.Empty());

    // Copies whose damage changes the records the store reads, every record
    // still read.
    SaveDamager damager(20261217, {block});
    const auto copies = ReadableDamagedCopies(good, name, damager, kSaveDamageRealStarts,
                                              [](WyrGameRMS&) { return ChestRecord() && HoldsEveryPuzzleRecord(); });
    ASSERT_EQ(copies.size(), kSaveDamageRealStarts);

    for (size_t copy = 0; copy < copies.size(); ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        std::filesystem::remove_all(dir_.Join(kSaveFolder));
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        WriteBytes(dir_.Join(kSaveFolder + name), copies[copy]);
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
