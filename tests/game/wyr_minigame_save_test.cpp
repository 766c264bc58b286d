// Minigame state in the save file: files written before minigames kept any
// load with every profile, room and find and no minigame record, and a
// record the game holds when it writes the file is there when it reads it
// again.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/data/wyr_subset_save_data.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/game/game_run.h"
#include "tests/support/hex_fixture.h"

namespace {

using namespace gametest;

class WyrMinigameSaveTest : public GameRunTest {
protected:
    void TearDown() override
    {
        // The registry is one instance for the whole process, so records left in it would reach
        // the next test, where a count of 0 is expected.
        hom::HOMMinigameSaveData::Instance().Clear();
        GameRunTest::TearDown();
    }
    void PutSave(const std::string& fixture)
    {
        // The fixture is hex text and is turned back into the bytes of a save file before it is
        // written.
        const std::string bytes = testkit::ReadHexFixture(fixture);
        ASSERT_FALSE(bytes.empty());
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        // The file name is fixed, so each call replaces the save put there before. The unnamed
        // stream closes at the end of this statement, which leaves the file complete before a game
        // reads it.
        std::ofstream(dir_.Join(kSaveFolder + "emberlorn3_quillfen.rms"), std::ios::binary) << bytes;
    }
    static size_t RecordCount() { return hom::HOMMinigameSaveData::Instance().Records().size(); }
};

TEST_F(WyrMinigameSaveTest, SavesFromBeforeMinigameStateLoadWholeWithNoRecords)
{
    // The last field tells whether the oil can must be found and in the bar once the save is
    // loaded. Bea's file is the one that expects it missing.
    const struct {
        const char* fixture;
        const char* profile;
        bool oilCan;
    } saves[] = {{"saves/hall_to_study.sav.rms.hex", "Ada", true},
                 {"saves/study_intro_running.sav.rms.hex", "Bea", false},
                 {"saves/study_before_minigame_saves.sav.rms.hex", "Cleo", true}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.fixture);
        PutSave(save.fixture);
        Player player;
        ThroughBootToMenu(player);
        std::string profile, savedRoom;
        // Starts at a value that can't pass, so a step that never ran isn't taken for a save
        // without records.
        size_t records = 99;
        // The lambdas run inside PlayLogged further down and write to these locals by reference,
        // so the results can be compared only after that call.
        player.Add("the profile from the file", [&] {
            profile = GameApp::GetRMS()->GetCurrentProfileName();
            savedRoom = SavedRoom();
            records = RecordCount();
            return true;
        });
        AddPlay(player);
        player.Add("standing in the study", [] { return RoomName() == "study"; });
        bool oilCan = false;
        player.Add("the bar", [&] {
            // The find has to be both recorded and given a slot in the bar, so losing either one
            // on load fails the check.
            oilCan = HasFind("hall_oil_can") && SlotOf("hall_oil_can");
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
        EXPECT_EQ(profile, save.profile);
        EXPECT_EQ(savedRoom, "study");
        EXPECT_EQ(records, 0u);
        EXPECT_EQ(oilCan, save.oilCan);
    }
}

TEST_F(WyrMinigameSaveTest, RecordsHeldWhenTheGameWritesComeBackWhenItReads)
{
    // The other test shows that this file brings no records, so whatever the second run reads back
    // was written by the first.
    PutSave("saves/study_before_minigame_saves.sav.rms.hex");
    // The type picks the class of the record: timer gives a ValueSaveData and wy_pickycustomer a
    // WyrSubsetSaveData. Both infos live outside the two runs, so the same name and type are used
    // to store and to look up.
    hom::MinigameInfo timer;
    timer.Name = "study_timer";
    timer.Type = "timer";
    // The game's own kind: the subset record under the game's class.
    hom::MinigameInfo customer;
    customer.Name = "shop_customer";
    customer.Type = "wy_pickycustomer";
    hom::HOMMinigameSaveData& registry = hom::HOMMinigameSaveData::Instance();
    {
        Player player;
        ThroughBootToMenu(player);
        player.Add("the states stored", [&] {
            auto* value = dynamic_cast<hom::ValueSaveData*>(registry.GetRecord(&timer));
            auto* subset = dynamic_cast<WyrSubsetSaveData*>(registry.GetRecord(&customer));
            if (!value || !subset)
                return false;
            value->value = 42;
            value->empty = false;
            // Within each list the two entries carry opposite flags, so a flag that is lost, fixed
            // or swapped on the way through the file changes the text compared at the end.
            subset->items = {{"teapot", true, false}, {"ribbon", false, false}};
            subset->subset = {{"ribbon", false, true}, {"buttons", true, false}};
            subset->empty = false;
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL}), "");
    }
    // The registry outlives the first run. Without this the second run could find the values still
    // in memory and pass without reading them from the file.
    registry.Clear();
    Player player;
    ThroughBootToMenu(player);
    // Both start values differ from the expected 42 and false, and -1 below marks a record that
    // isn't a ValueSaveData.
    int32_t value = 0;
    bool empty = true;
    std::string profile, subset;
    player.Add("the records read back", [&] {
        profile = GameApp::GetRMS()->GetCurrentProfileName();
        auto* record = dynamic_cast<hom::ValueSaveData*>(registry.GetRecord(&timer));
        value = record ? record->value : -1;
        empty = record ? record->empty : true;
        if (auto* customerRecord = dynamic_cast<WyrSubsetSaveData*>(registry.GetRecord(&customer))) {
            // Each entry becomes a name with marks: + or - for found, (group) for a group and *
            // for active. The text ends in a space because every entry adds one.
            for (const auto& item : customerRecord->items)
                subset += item.name + (item.found ? "+ " : "- ");
            for (const auto& entry : customerRecord->subset)
                subset += entry.name + (entry.isGroup ? "(group)" : "") + (entry.active ? "* " : " ");
        }
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(profile, "Cleo");
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(empty);
    EXPECT_EQ(subset, "teapot+ ribbon- ribbon* buttons(group) ");
}

} // namespace
