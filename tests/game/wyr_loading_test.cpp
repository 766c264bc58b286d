// The game's start on the demo content, in the program folder with the
// window offscreen: the boot pages, then the loading screen that preloads
// the sprite list and counts its units into the save folder, whose count
// the next start reads back (the first start assumes 53); once loading is
// complete its title slides up and its bar down, out of sight, before the
// main menu is entered.
#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/loading/loading_state.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/app/wyr_entry.h"
#include "game/states/wyr_loading_state.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/difficulty_set.h"
#include "hom/tables/effects/complex_gears_data.h"
#include "hom/tables/story/help_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/presentation/sound_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/game/game_run.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

// Where the loading screen's panels were as the main menu was entered: the
// text panel's bottom and the bar panel's top, in screen fractions.
struct Handover {
    bool seen = false;
    bool handedOver = false;
    bool behindTransition = false;
    float textBottom = 0.0f;
    float barTop = 0.0f;
};
Handover g_handover;

// Quits the game once its loading has handed over to the main menu, as a player
// closing the window would.
void QuitWhenLoaded(int32_t /*level*/, const char* text, void* /*user*/)
{
    if (std::string(text).find("Entering game state mainmenu") == std::string::npos)
        return;
    auto* loading = dynamic_cast<WyrLoadingState*>(gameflow::GameFlowManager::Get().Find("loading"));
    ui::UIWidget* textPanel = ui::UIManager::Get().FindWidget(WyrLoadingState::kTextPanel);
    ui::UIWidget* barPanel = ui::UIManager::Get().FindWidget(WyrLoadingState::kBarPanel);
    g_handover.seen = true;
    g_handover.handedOver = loading && loading->HandedOver();
    g_handover.behindTransition = gameflow::GameFlowManager::Get().IsTransitionRunning();
    g_handover.textBottom = textPanel ? textPanel->GetPos().y + textPanel->GetSize().y : 1.0f;
    g_handover.barTop = barPanel ? barPanel->GetPos().y : 0.0f;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

class WyrLoadingTest : public ::testing::Test {
protected:
    WyrLoadingTest()
    {
        mkdir(dir_.Join("data").c_str(), 0700);
        mkdir(dir_.Join("run").c_str(), 0700);
        util::Log::Instance().AddListener(&QuitWhenLoaded, nullptr);
    }
    ~WyrLoadingTest() override
    {
        util::Log::Instance().RemoveListener(&QuitWhenLoaded);
        util::Log::Instance().Close();
    }

    std::string SaveFolder() const { return "data/Quillfen/Emberlorn_Veils_of_Amber_CE/"; }

    testkit::TempDir dir_;
    testkit::ScopedEnv data_{"XDG_DATA_HOME", dir_.Join("data").c_str()};
    testkit::ScopedEnv runtime_{"XDG_RUNTIME_DIR", dir_.Join("run").c_str()};
    testkit::WorkingFolder cwd_{QUILLFEN_BIN_DIR};
};

TEST_F(WyrLoadingTest, BootPagesThenTheLoadingScreenAndItsUnitsForTheNextStart)
{
    std::string units;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        testkit::LogCapture capture;
        g_handover = {};
        EXPECT_EQ(WyrMain({}), 0);
        EXPECT_TRUE(g_handover.seen && g_handover.handedOver);
        EXPECT_FALSE(g_handover.behindTransition) << "the menu's intro, not a screen transition, takes over";
        EXPECT_LE(g_handover.textBottom, 0.001f) << "the title slid up out of sight before the menu came";
        EXPECT_GE(g_handover.barTop, 0.999f) << "the bar slid down out of sight before the menu came";
        EXPECT_TRUE(capture.Contains("Entering game state loading", util::MSG_COMMENT));
        EXPECT_TRUE(capture.Contains("distro/intro.ogv")) << "the clip page played";
        EXPECT_TRUE(capture.Contains("done thread for ui/sprites.lua", util::MSG_COMMENT));
        EXPECT_TRUE(capture.Contains("done thread for ui/skins.lua", util::MSG_COMMENT));
        EXPECT_TRUE(capture.Contains("Entering game state mainmenu", util::MSG_COMMENT)) << "loading hands over";
        EXPECT_TRUE(capture.Contains("SetVersion", util::MSG_INIT)) << "the menu is set up";
        EXPECT_FALSE(capture.Contains("No ui Widget")) << "every menu button is in the layout";
        EXPECT_FALSE(capture.Contains("Invalid bootloader state"));
        EXPECT_FALSE(capture.Contains("Unable to load Sprite set"));
        EXPECT_FALSE(capture.Contains("Unable to load UI theme"));
        EXPECT_FALSE(capture.Contains("Missing Sprite"));
        const std::string file = dir_.ReadFile(SaveFolder() + gameflow::LoadingState::kUnitFile);
        ASSERT_NE(file.find("Units = "), std::string::npos) << file;
        const std::string counted = file.substr(file.find("Units = ") + 8);
        if (run == 0) {
            units = counted.substr(0, counted.find(','));
            EXPECT_TRUE(capture.Contains(" / 53  [MSG_COMMENT]")) << "the first start assumes 53 units\n"
                                                                  << capture.All();
        } else
            EXPECT_TRUE(capture.Contains("loading units: ") && capture.Contains(" / " + units + "  [MSG_COMMENT]"))
                << "the second start measures against the first one's count, " << units << "\n" << capture.All();
    }
}

// A damaged count from the last start is no count: the bar assumes 53
// units, the log says why, and the start writes a sound one.
TEST_F(WyrLoadingTest, ADamagedUnitFileGivesTheDefaultCount)
{
    ASSERT_TRUE(dir_.WriteFile(SaveFolder() + gameflow::LoadingState::kUnitFile, "Loading = { Units = "));
    testkit::LogCapture capture;
    EXPECT_EQ(WyrMain({}), 0);
    EXPECT_TRUE(capture.Contains(" / 53  [MSG_COMMENT]")) << capture.All();
    EXPECT_GE(capture.Count("", util::MSG_SCRIPT), 1) << "the damaged file is logged\n" << capture.All();
    EXPECT_NE(dir_.ReadFile(SaveFolder() + gameflow::LoadingState::kUnitFile).find("Units = "), std::string::npos);
}

// The game's policy object runs its data stages at start-up and when the
// loading hands over; the demo's design tables are read then, whole and
// clean, and the entry ends the object after the application.
TEST_F(WyrLoadingTest, TheDemosDesignTablesAreReadWhenLoadingIsDone)
{
    testkit::LogCapture capture;
    EXPECT_EQ(WyrMain({}), 0);
    EXPECT_TRUE(capture.Contains("Loaded 1/1 scripts with 0 errors", util::MSG_COMMENT)) << capture.All();
    EXPECT_TRUE(capture.Contains("Design tables read: 696 items, 82 rooms", util::MSG_INIT)) << capture.All();
    EXPECT_TRUE(capture.Contains("Action macros read: 2", util::MSG_INIT)) << capture.All();
    EXPECT_FALSE(capture.Contains("Failed to parse macro string")) << capture.All();
    EXPECT_FALSE(capture.Contains("Unable to load Script from infos/")) << capture.All();
    EXPECT_FALSE(capture.Contains("Duplicate named set entry")) << capture.All();
    EXPECT_FALSE(capture.Contains("Room enter keyword")) << capture.All();
    // The tables built at start-up hold the demo's records.
    EXPECT_EQ(hom::ChapterData::Get().Chapters().size(), 3u);
    EXPECT_EQ(hom::ItemSoundData::Get().Records().Count(), 13u)
        << "seven records, a run of three and three generic sounds";
    EXPECT_NE(hom::LayoutItemLinkData::Get().Find("shelf", "study"), nullptr);
    EXPECT_NE(hom::MinigameTransitionData::Get().Find("chest_search", "chest_lock"), nullptr);
    const hom::EffectInfo* sparkle = hom::EffectData::Get().Find("found_sparkle");
    const hom::ActionGroup* openChest = hom::ActionData::Get().Find("open_chest");
    ASSERT_TRUE(sparkle && openChest);
    EXPECT_EQ(sparkle->variants.size(), 2u);
    EXPECT_EQ(openChest->rows.size(), 2u);
    EXPECT_FLOAT_EQ(hom::HOMDifficultySet::Get().Weight(3, 2), 0.6f);
    EXPECT_NE(hom::CombinationData::Get().Find("study_chest_coin", "study_old_chest"), nullptr);
    EXPECT_EQ(hom::GlobalHintData::Get().Count(), 4);
    const hom::GearTrainInfo* seconds = hom::ComplexGearsData::Get().Find("study_seconds");
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->Gears.size(), 2u);
    EXPECT_EQ(hom::HelpData::Get().Topics().size(), 44u);
    EXPECT_NE(hom::NonInteractiveScenesData::Get().Find("study_intro"), nullptr);
    EXPECT_EQ(hom::HOMSysOpt::Get(), nullptr);
}

// The hall, where a new game starts: the things found there go into the
// inventory, two of them make the chest's key, which opens the chest; the
// hint points at what is useful next, and the door leads to the study.
TEST_F(WyrLoadingTest, TheHallsRecordsAreAmongTheTablesReadAtStart)
{
    testkit::LogCapture capture;
    EXPECT_EQ(WyrMain({}), 0);
    EXPECT_EQ(capture.Count("", util::MSG_BADDATA) + capture.Count("", util::MSG_FATAL), 0) << capture.All();
    EXPECT_EQ(capture.Count("", util::MSG_ERROR), capture.Count("Savegame doesn't exist", util::MSG_ERROR))
        << "the only error is the first start's missing save\n" << capture.All();

    const hom::RoomInfo* hall = hom::RoomData::Get().Find("hall");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->file, "hall/hall.lua");
    for (const char* name : {"hall_key_bow", "hall_key_blade", "hall_oil_can", "chest_key"}) {
        const hom::ItemInfo* item = hom::ItemData::Get().Find(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isInventory) << name;
        EXPECT_TRUE(item->onPickup.empty()) << name << " flies into the inventory";
    }
    const hom::ItemInfo* chest = hom::ItemData::Get().Find("hall_chest");
    ASSERT_NE(chest, nullptr);
    const hom::ItemStateInfo* open = hom::ItemStateData::Get().Find("hall_chest_open");
    ASSERT_TRUE(open && hom::ItemStateData::Get().Find(chest->state));
    EXPECT_EQ(open->image, "chest_open.png");

    const hom::CombinationInfo* made = hom::CombinationData::Get().FindEitherWay("hall_key_blade", "hall_key_bow");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Result, "chest_key");
    const hom::CombinationInfo* used = hom::CombinationData::Get().Find("chest_key", "hall_chest");
    ASSERT_NE(used, nullptr);
    const hom::ActionGroup* opening = hom::ActionData::Get().Find(used->Action);
    ASSERT_NE(opening, nullptr);
    ASSERT_EQ(opening->rows.size(), 4u);
    EXPECT_EQ(opening->rows[0]->Action, "SET_STATE");
    EXPECT_EQ(opening->rows[0]->Var1, "hall_chest_open");
    EXPECT_EQ(opening->rows[1]->Var1, "hall_chest_open") << "the keyword that completes the checkpoint";
    EXPECT_EQ(opening->rows[2]->Action, "ADD_JOURNAL") << "the note in the chest goes into the journal";
    EXPECT_EQ(opening->rows[2]->Var1, "chest_note");

    const hom::GlobalHintInfo* first = hom::GlobalHintData::Get().At(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Item, "hall_key_bow");
    EXPECT_NE(hom::HintData::Get().Find(chest->hintID), nullptr);

    const hom::ItemInfo* door = hom::ItemData::Get().Find("hall_door");
    ASSERT_NE(door, nullptr);
    const hom::ActionGroup* go = hom::ActionData::Get().Find(door->onUse);
    ASSERT_TRUE(go && go->rows.size() == 1);
    EXPECT_EQ(go->rows[0]->Action, "GO_ROOM");
    EXPECT_NE(hom::RoomData::Get().Find(go->rows[0]->Var1), nullptr);
    EXPECT_NE(hom::PrerequisiteData::Get().Find("hall_door"), nullptr);
}

// The designers' examples: one row of infos/minigames.lua for each kind the
// demo's story plays nowhere, each with its item list and close-up room.
const std::vector<std::string> kExamples = {
    "example_partswap", "example_initswap", "example_groupswap", "example_uniqueswap", "example_scaleswap",
    "example_pathswap", "example_triggerswap", "example_linkmaze", "example_ordered_jigsaw",
    "example_multiround_jigsaw", "example_jigsaw_sort", "example_tabbed_jigsaw", "example_scroll_jigsaw",
    "example_cube_jigsaw", "example_inkblot_h", "example_inkblot_v", "example_colorblot", "example_colordropgroup",
    "example_vertmatchslide", "example_unblock", "example_nodepath", "example_node_infect", "example_linkmatch",
    "example_linktrace", "example_itemstates", "example_autopicswap", "example_multipicswap",
    "example_multipicgroupswap", "example_multiscaleswap", "example_movescaleswap",
    "example_spriteswap"
};

// Each example opened through the holder over the hall, as its action would
// open it, left to start, and closed; none logs bad data on the way.
class WyrDesignerExamplesTest : public gametest::GameRunTest {};

TEST_F(WyrDesignerExamplesTest, EveryExampleRowOpensInItsRoomThroughTheHolderAndCloses)
{
    using namespace gametest;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    auto opened = std::make_shared<std::vector<std::string>>();
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    for (const std::string& name : kExamples) {
        player.Add(name + " opened over the hall", [name] {
            hom::HOMRoom* hall = RoomInPlay();
            return hall && hom::OpenMinigameOverlay(hall, name, std::string());
        });
        player.Add(name + " started in its room", [name, opened] {
            hom::HOMMinigameBase* game = hom::HOMMinigameEventHub::Get().FindByName(name);
            if (!game || !game->holder || !game->holder->started || !Settled())
                return false;
            if (game->room && game->room->GetName() == name)
                opened->push_back(name);
            return true;
        });
        player.Add(name + " closed", [name] {
            hom::HOMMinigameOverlay* overlay = hom::FindMinigameOverlay(name);
            if (overlay)
                hom::CloseMinigameOverlay(overlay, true);
            return !hom::FindMinigameOverlay(name) && RoomName() == "hall";
        });
    }
    player.AddQuit();
    const auto lines = PlayLogged(player);
    EXPECT_EQ(*opened, kExamples);
    for (const std::string& name : kExamples) {
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->Room, name);
        EXPECT_NE(hom::RoomData::Get().Find(row->Room), nullptr) << name;
        EXPECT_NE(hom::ItemListData::Get().Find(row->ItemList), nullptr) << name;
    }
    EXPECT_EQ(TextsAt(lines, {util::MSG_BADDATA, util::MSG_ERROR, util::MSG_FATAL}), "");
}

} // namespace
