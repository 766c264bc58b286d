// A save file with the game's own records, made by a real start: a new game
// on medium (the difficulty variable) whose hall chooses the companion
// ("elsinpet"), the study desk's memory game left while its skip charges
// (the skip's progress) and opened again and skipped, and the gallery customer's guess scene half played (its
// record), then quit. Damaged at random places a thousand times, half of
// the places in those records, each copy read by the game's own store as a
// start reads it restores the backup or begins fresh, with the player told
// and a log line, and never crashes. A few copies whose damaged records the
// readers take as data are started for real and reach the play screen.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rms/game_rms_blocks.h"
#include "engine/rms/gen_string_data.h"
#include "engine/rms/load_damage.h"
#include "engine/util/log.h"
#include "game/data/wyr_game_rms.h"
#include "game/data/wyr_subset_save_data.h"
#include "game/flex/wyr_flex_skip_module.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "game/minigames/wyr_minigame_hoguess.h"
#include "game/rules/wyr_start_rules.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/steps/desk_memory_steps.h"
#include "tests/game/steps/gallery_steps.h"
#include "tests/game/steps/save_damage.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace gametest;

constexpr int kCopies = 1000;
// Damaged copies started for real.
constexpr size_t kRealStarts = 4;
// The customer's middle in the gallery (data/gallery/gallery.lua).
constexpr float kGameSaveDamageCustomerX = 560.0f / kWidth;
constexpr float kGameSaveDamageCustomerY = 645.0f / kHeight;
constexpr const char* kCustomer = "gallery_customer";
constexpr const char* kDesk = "desk_memory";
constexpr const char* kSkipSet = "wyr_skip_savedata";
// The profile variables the game keeps its switches and counts in, from 0
// up to the last of the run's counts.
constexpr int32_t kGameVariables = WyrGameRMS::kLastRunVariable + 1;

// The game's records as a store holds them; an empty text is a record
// that is not there.
struct GameRecords {
    int32_t difficulty = -1;
    int32_t extraTime = -1;
    std::string companion;
    std::string skipCharge;
    std::string guess; // the customer's items and what is asked for

    bool operator==(const GameRecords&) const = default;
    bool AllThere() const { return !companion.empty() && !skipCharge.empty() && !guess.empty(); }
    std::string Missing() const
    {
        std::string missing;
        missing += companion.empty() ? " the companion (elsinpet)" : "";
        missing += skipCharge.empty() ? " the skip's progress" : "";
        missing += guess.empty() ? " the guess scene's record" : "";
        return missing;
    }
};

class WyrGameSaveDamageTest : public GalleryRun {
protected:
    void TearDown() override
    {
        hom::HOMMinigameSaveData::Instance().Clear();
        GalleryRun::TearDown();
    }

    static std::string Text(GenStringData& strings, const std::string& set, const std::string& key)
    {
        std::string value;
        strings.Get(set, key, &value, nullptr, nullptr, GenStringData::kKeep);
        return value;
    }

    // What the store and the minigame records it read hold of the game's
    // records.
    static GameRecords Records(HOMGameRMS& store)
    {
        GameRecords records;
        if (!store.GetCurrentProfile())
            return records;
        records.difficulty = store.GetIntVar(WyrGameRMS::kDifficultyVariable);
        records.extraTime = store.GetIntVar(WyrFlexUISkipModule::kExtraTimeVariable);
        records.companion = Text(store.GetStringData(), WyrElsinWidget::kSaveSet, WyrElsinWidget::kSaveKey);
        records.skipCharge = Text(store.GetStringData(), kSkipSet, kDesk);
        for (const auto& record : hom::HOMMinigameSaveData::Instance().Records()) {
            const auto* guess = dynamic_cast<const WyrSubsetSaveData*>(record.get());
            if (!guess || record->name != kCustomer || record->empty)
                continue;
            std::ostringstream held;
            for (const hom::HOSaveData::Item& item : guess->items)
                held << item.name << (item.found ? "+" : "-") << " ";
            held << "|";
            for (const hom::HOSubsetSaveData::Entry& entry : guess->subset)
                held << " " << entry.name << (entry.active ? "+" : "-");
            records.guess = held.str();
        }
        return records;
    }

    // The customer's scene once it has started and settled, null before.
    static WyrMinigameHOGuess* Counter()
    {
        auto* scene = dynamic_cast<WyrMinigameHOGuess*>(hom::HOMMinigameEventHub::Get().FindByName(kCustomer));
        return scene && scene->holder && scene->holder->started && Settled() ? scene : nullptr;
    }
    // The one thing the customer asks for now; empty when none is.
    static std::string Asked()
    {
        WyrMinigameHOGuess* scene = Counter();
        if (!scene || scene->subset.size() != 1 || !scene->subset.front().item || !scene->subset.front().item->info)
            return std::string();
        return scene->subset.front().item->info->name;
    }
    static bool Found(const std::string& name)
    {
        if (WyrMinigameHOGuess* scene = Counter())
            for (const hom::HOItemEntry& entry : scene->items)
                if (entry.info && entry.info->name == name)
                    return entry.found;
        return false;
    }

    // In the study, the desk's cards opened and lying still.
    static void AddOpenTheCards(Player& player, const std::string& what)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what + ": standing in the study",
                   [frames] { return RoomName() == "study" && Settled() && ++*frames > 10; });
        AddClick(player, what + ": the box of cards clicked", kBoxX, kBoxY);
        auto quiet = std::make_shared<int>(0);
        player.Add(what + ": the cards dealt and lying still", [quiet] {
            hom::HOMMinigameColMemory* memory = Memory();
            return memory && memory->pieces.size() == 6 && Settled() && !memory->IsBusy() && !Animating() &&
                   ++*quiet > 30;
        });
    }

    // A new game on medium, the companion chosen in the hall, the desk's
    // game left while its skip charges, then opened again and skipped, the
    // customer's first wish served and the counter left, then quit; the
    // save file's name.
    std::string MakeSave()
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        IntoTheStudy(player, "DIFF_NORMAL");

        AddOpenTheCards(player, "first");
        player.Add("the skip charging", [] {
            const ui::UIWidget* skip = DeskPanelChild("minigame_skip");
            return skip && skip->IsVisibleInTree() && !skip->IsActive();
        });
        player.Add("left by the back button while it charges", [&player] {
            const ui::UIWidget* back = DeskPanelChild("minigame_close");
            if (!back || !back->IsVisibleInTree())
                return false;
            player.Click(CentreX(back), CentreY(back));
            return true;
        });
        player.Add("back in the study, the charge kept", [] {
            return !Memory() && RoomName() == "study" && Settled() && !Shown("desk_cards") &&
                   !Records(*HOMGameRMS::Get()).skipCharge.empty();
        });

        AddOpenTheCards(player, "again");
        player.Add("the skip charged and clicked", [&player] {
            const ui::UIWidget* skip = DeskPanelChild("minigame_skip");
            if (!skip || !skip->IsActive() || !Settled())
                return false;
            player.Click(CentreX(skip), CentreY(skip));
            return true;
        });
        auto skipped = std::make_shared<bool>(false);
        player.Add("the game skipped, back in the study", [skipped] {
            if (hom::HOMMinigameColMemory* memory = Memory())
                *skipped = *skipped || (memory->skipped && memory->done);
            return *skipped && !Memory() && RoomName() == "study" && Settled() && !Shown("desk_cards");
        });

        AddIntoGallery(player, "study");
        AddGalleryClick(player, "the customer clicked", kGameSaveDamageCustomerX, kGameSaveDamageCustomerY);
        auto first = std::make_shared<std::string>();
        player.Add("the first thing asked for clicked", [&player, first] {
            *first = Asked();
            WyrMinigameHOGuess* scene = Counter();
            const hom::HOMItem* item = scene ? hom::FindItemByName(scene->room->items, *first) : nullptr;
            if (!item)
                return false;
            player.Click(item->pos.x + item->size.x / 2, item->pos.y + item->size.y / 2);
            return true;
        });
        player.Add("found, and the next asked for", [first] {
            return Found(*first) && !hom::HOMItemTransitionManager::Get().IsBusy() && !Asked().empty();
        });
        player.Add("the counter left", [&player] {
            if (!Shown("ho_leave") || !Settled())
                return false;
            player.Click(Widget("ho_leave"));
            return true;
        });
        player.Add("back in the gallery",
                   [] { return !hom::HOMMinigameEventHub::Get().FindByName(kCustomer) && RoomName() == "gallery"; });
        player.AddQuit();
        const auto lines = PlayLogged(player);
        EXPECT_FALSE(player.failed) << player.failedStep;
        EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
        return SaveFileName();
    }

    // The intact save, its records checked as a start reads them.
    std::vector<uint8_t> GoodSave(const std::string& name, GameRecords& records)
    {
        const std::string intact = dir_.ReadFile(kSaveFolder + name);
        testkit::TempDir folder;
        EXPECT_TRUE(folder.WriteFile(name, intact));
        LoadSave(folder.Path(), name, [&records](WyrGameRMS& store) { records = Records(store); });
        EXPECT_EQ(records.Missing(), "") << "missing from the save:" << records.Missing();
        EXPECT_EQ(records.difficulty, WyrGameRMS::kMediumDifficulty);
        EXPECT_NE(records.guess.find("gallery_customer_key+"), std::string::npos) << records.guess;
        return std::vector<uint8_t>(intact.begin(), intact.end());
    }

    // Where the game's records lie in the file: the game's profile
    // variables of the first profile, its text data (the companion and the
    // skip's progress) and the customer's record.
    static std::vector<Span> GameRecordSpans(const std::vector<uint8_t>& bytes)
    {
        // The first profile's block follows the two sizes, the header and
        // its section's chunk head.
        GameRMSProfile probe;
        probe.Clear();
        probe.SetIntVar(0, 0x7A7B7C7D);
        const std::string block(probe.Bytes(), probe.Bytes() + GameRMSProfile::kSize);
        const size_t variables = block.find(AsText(0x7A7B7C7D));
        const size_t profile = 8 + GameRMSHeader::kSize + 8;
        const Span spans[] = {
            {profile + variables, profile + variables + 4 * kGameVariables},
            SpanBetween(bytes, AsText(GenStringData::kTag), AsText(GenStringData::kEndMarker)),
            SpanBetween(bytes, WyrSubsetSaveData::kKind, AsText(hom::HOMMinigameSaveData::kEndMark)),
        };
        std::vector<Span> found;
        for (const Span& span : spans)
            if (!span.Empty() && span.end <= bytes.size())
                found.push_back(span);
        return found;
    }
};

TEST_F(WyrGameSaveDamageTest, ADamagedSaveOfTheGamesRecordsRestoresItsBackupOrBeginsFresh)
{
    const std::string name = MakeSave();
    ASSERT_FALSE(name.empty());
    GameRecords records;
    const std::vector<uint8_t> good = GoodSave(name, records);
    ASSERT_TRUE(records.AllThere()) << "missing from the save:" << records.Missing();
    const std::vector<Span> spans = GameRecordSpans(good);
    ASSERT_EQ(spans.size(), 3u) << "the variables, the text data and the customer's record";

    SaveDamager damager(20261220, spans);
    const DamageTally tally = LoadDamagedCopies(good, name, damager, kCopies,
                                                [&records](WyrGameRMS& store) { return Records(store) == records; });
    EXPECT_GT(tally.refused, 0);
    EXPECT_GT(tally.readAnyway, 0);
}

// Copies whose damage changes the game's records while the readers still
// take them as data start for real and reach the play screen, the player
// told first when a damaged section was passed over; the customer's
// counter opens from its damaged record when the record leaves anything to
// ask for.
TEST_F(WyrGameSaveDamageTest, AStartFromDamagedGameRecordsReachesThePlayScreen)
{
    const std::string name = MakeSave();
    ASSERT_FALSE(name.empty());
    GameRecords records;
    const std::vector<uint8_t> good = GoodSave(name, records);
    const std::vector<Span> spans = GameRecordSpans(good);
    ASSERT_EQ(spans.size(), 3u);

    // Copies that mark the main game finished are left out: the menu then
    // refuses to play, as it should.
    SaveDamager damager(20261221, spans);
    const auto copies = ReadableDamagedCopies(good, name, damager, kRealStarts, [&records](WyrGameRMS& store) {
        const GameRecords read = Records(store);
        return read.AllThere() && !(read == records) && store.GetIntVar(wyr_start::kMainFinished) == 0;
    });
    ASSERT_EQ(copies.size(), kRealStarts);

    size_t opened = 0;
    for (size_t copy = 0; copy < copies.size(); ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        std::filesystem::remove_all(dir_.Join(kSaveFolder));
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        WriteBytes(dir_.Join(kSaveFolder + name), copies[copy]);
        // A copy whose readers passed over a damaged section tells the
        // player once the menu is up.
        bool leftOut = false;
        {
            testkit::TempDir folder;
            testkit::LogCapture quiet;
            WriteBytes(folder.Join(name), copies[copy]);
            LoadSave(folder.Path(), name, [&leftOut](WyrGameRMS& store) { leftOut = rms::LeftDataOut(store); });
        }
        Player player;
        ThroughBootToMenu(player);
        std::string told;
        if (leftOut)
            AddToldOnTheMenu(player, told);
        AddPlay(player);
        player.Add("the play screen in the gallery", [] {
            return WyrGameUI::Get() && RoomName() == "gallery" && Settled();
        });
        AddGalleryClick(player, "the customer clicked", kGameSaveDamageCustomerX, kGameSaveDamageCustomerY);
        auto frames = std::make_shared<int>(0);
        player.Add("the counter open, or a while without it", [&player, frames, &opened] {
            if (Counter() && Shown("ho_leave")) {
                ++opened;
                player.Click(Widget("ho_leave"));
                return true;
            }
            return !hom::HOMMinigameEventHub::Get().FindByName(kCustomer) && ++*frames > 120;
        });
        player.Add("in the gallery", [] {
            return !hom::HOMMinigameEventHub::Get().FindByName(kCustomer) && RoomName() == "gallery" && Settled();
        });
        player.AddQuit();
        const auto lines = PlayLogged(player);
        EXPECT_FALSE(player.failed) << player.failedStep << "\n"
                                    << TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING});
        if (leftOut) {
            EXPECT_EQ(told, kLeftOut);
        }
    }
    EXPECT_GT(opened, 0u) << "the counter opens from a damaged record";
}

} // namespace
