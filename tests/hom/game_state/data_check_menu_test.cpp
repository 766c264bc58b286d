// The developer menu's data checks and screen emulation as an entered
// hidden-object state offers them: what each entry logs and writes.
#include <string>

#include "engine/dd/debug_menu.h"
#include "engine/util/log.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/dev_tests/hom_soundmap_crawler.h"
#include "hom/dev_tests/screen_emulation_data.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "hom/tables/presentation/sound_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/game_state/game_state_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace gstest;

// Starts from tables in which the checks find nothing: one room whose layout and picture exist,
// one sound, and no rows elsewhere. A test then adds the rows that should be reported.
class DataCheckMenuTest : public GameStateTest {
protected:
    DataCheckMenuTest()
    {
        homkit::ReadRows<hom::RoomData>(R"(Room = { { Name = "hall", File = "hall/hall.lua" } })");
        homkit::ReadRows<hom::ActionData>("Actions = {}");
        homkit::ReadRows<HOMKeywordData>("Keywords = {}");
        homkit::ReadRows<hom::ItemData>("Items = {}");
        homkit::ReadRows<hom::MinigameData>("Minigames = {}");
        homkit::ReadRows<hom::ChapterData>("Chapters = {}");
        homkit::ReadRows<hom::ItemStateData>("ItemStates = {}");
        homkit::ReadRows<hom::CombinationData>("Combinations = {}");
        homkit::ReadRows<hom::RecipeData>("Recipe = {}");
        homkit::ReadRows<hom::ActionTriggerData>("ActionTriggers = {}");
        homkit::ReadRows<hom::ActionSequenceData>("ActionSequence = {}");
        homkit::ReadRows<checkpoint::CheckpointData>("Checkpoints = {}");
        homkit::ReadRows<hom::ItemSoundData>(R"(Sounds = { { Name = "door", OnUse = "creak" } })");
        homkit::ReadRows<hom::SimpleSoundMapData>("SimpleSoundmap = {}");
        // The layout is read as a script, the pictures are looked for on disk.
        files.Put("hall/hall.lua", "Layers = { { Name = \"hall_wall\", Image = \"hall_wall.png\" } }");
        // EXPECT and not ASSERT, because a fatal googletest assertion returns from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(dir_.WriteFile("hall/hall_wall.png", "picture"));
    }
    // The tests here enter the state once and leave the exit to this destructor, so they do not
    // call OnExit themselves.
    ~DataCheckMenuTest() override { state->OnExit(); }

    // The messages the entry's command logs.
    std::vector<std::string> Choose(const char* name, const char* category = "Data Tests")
    {
        // A missing entry is reported as a failure and then skipped by the check below, so the
        // test goes on with an empty list and does not dereference null.
        const dd::DebugMenuItem* item = dd::DebugMenu::Instance().FindItem(name, category);
        EXPECT_NE(item, nullptr) << name;
        // Capturing starts after the lookup, so only what the command itself logs is seen. The
        // result is then cut down to MSG_BADDATA, which means an empty list says that nothing was
        // logged at that level, not that the command was silent.
        testkit::LogCapture log;
        if (item)
            item->callback(item->argument1, item->argument2);
        return log.Messages(util::MSG_BADDATA);
    }

    testkit::TempDir dir_;
    // Must stay below `dir_`, whose path it is built from. Members are destroyed in reverse order,
    // so this one goes before the directory it points at.
    testkit::WorkingFolder cwd_{dir_.Path()};
    MenuPolicy menuPolicy;
};

TEST_F(DataCheckMenuTest, TheChecksLogOnlyWhenTheyFindSomething)
{
    EnterIn("hall");
    EXPECT_EQ(Choose("Test assets"), std::vector<std::string>{});
    EXPECT_EQ(Choose("Test keywords"), std::vector<std::string>{});
    // Read while the state is already entered, so the checks have to work on the tables as they
    // are when the entry is chosen. The keyword table is still empty, so "lamp_lit" has no row,
    // and "bare" names no file. Each check still sums up its findings in a single message.
    homkit::ReadRows<hom::RoomData>(R"(Room = { { Name = "hall", File = "hall/hall.lua", OnEnter = "TEST_KEYWORD[$x|lamp_lit]" },
                                                { Name = "bare" } })");
    EXPECT_EQ(Choose("Test assets"), std::vector<std::string>{"Asset check found errors; check log"});
    EXPECT_EQ(Choose("Test keywords"), std::vector<std::string>{"Keywords check found errors; check log"});
}

TEST_F(DataCheckMenuTest, RebuildingTheSoundMapWritesItsFileOrSaysItFailed)
{
    EnterIn("hall");
    EXPECT_EQ(Choose("Rebuild sound map"), std::vector<std::string>{});
    // The one data line comes from the "door" row: its OnUse sound "creak" has no entry in the
    // empty simple sound map, so it is written without a target and marked new.
    EXPECT_EQ(dir_.ReadFile(hom::HOMSoundMapCrawler::kFileName), "Name,MapTo,,Comments\ncreak,,,new\n");
    // A folder now sits at the file's name plus ".tmp", which makes the rebuild fail. ASSERT,
    // because without that obstacle the expectations below would mean nothing.
    ASSERT_TRUE(dir_.WriteFile(std::string(hom::HOMSoundMapCrawler::kFileName) + ".tmp/in_the_way", "folder"));
    EXPECT_EQ(Choose("Rebuild sound map"), std::vector<std::string>{"Failed to write CSV file!!"});
    // The failed rebuild must leave the earlier file as it was, neither emptied nor half written.
    EXPECT_EQ(dir_.ReadFile(hom::HOMSoundMapCrawler::kFileName), "Name,MapTo,,Comments\ncreak,,,new\n");
}

} // namespace
