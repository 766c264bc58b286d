/*
 * Adds the game's settings to the framework's stages: Init, Shutdown, LoadData and OnDataLoaded
 * each call the base version first and then do their own part. Init and Shutdown form a pair
 * around the shared save level. OnDataLoaded sets up the cutscene bars and goes through the design
 * tables, while the last two methods answer the framework's question about the debug menu and
 * build its hint object.
 */
#include "game/wyr_sys_opt.h"

#include "engine/app/game_application.h"
#include "engine/util/log.h"
#include "game/wyr_active_hint.h"
#include "game/wyr_subset_save_data.h"
#include "hom/game_state/hom_interaction_manager.h"
#include "hom/game_state/save_level.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/difficulty_set.h"
#include "hom/tables/effects/complex_gears_data.h"
#include "hom/tables/effects/complex_light_data.h"
#include "hom/tables/effects/unified_environment_data.h"
#include "hom/tables/story/help_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/presentation/sound_data.h"
#include "hom/tables/story/story_data.h"
#include "hom/tables/presentation/video_data.h"

void WyrSysOpt::Init()
{
    HOMSysOpt::Init();
    WyrSubsetSaveData::Register();
    hom::SetSaveLevel(hom::kParanoidSaveLevel);
}

void WyrSysOpt::Shutdown()
{
    // The raised save level stays in force during the base shutdown and is dropped only
    // afterwards; swapping the two lines would run that stage at the default level.
    HOMSysOpt::Shutdown();
    hom::SetSaveLevel(hom::kDefaultSaveLevel);
}

void WyrSysOpt::LoadData()
{
    HOMSysOpt::LoadData();
    hom::HOMInteractionManager& cursors = hom::HOMInteractionManager::Get();
    // The default cursor is picked by name below, so the script has to be loaded first.
    cursors.LoadCursorScript(kCursorScript);
    // The demo paints only the script's pointer pictures.
    cursors.ChangeDefaultCursorByName("arrow");
}

void WyrSysOpt::OnDataLoaded()
{
    HOMSysOpt::OnDataLoaded();
    // The game's scenes play without bands or interface, the pointer hidden.
    hom::HOMCutsceneBars& bars = hom::HOMCutsceneBars::Get();
    // These values go into the shared object that Get returns, so they stay in force until
    // something sets them again.
    bars.hideCursor = true;
    bars.drawBars = false;
    bars.hideInterface = false;
    bars.fadeRate = 10.0f;
    bars.holdTime = 0.1f;
    // Both counts are taken here but logged at the very end, so the log line appears only after
    // every Get below has returned.
    const uint32_t items = hom::ItemData::Get().Records().Count();
    const uint32_t rooms = hom::RoomData::Get().Records().Count();
    // The results are not used: the calls are made so that the tables are read now and not at
    // their first use in a room. A new table needs its own line here to be part of this early
    // pass.
    hom::ItemStateData::Get();
    hom::RoomFrameData::Get();
    hom::ZoomData::Get();
    hom::ScrollData::Get();
    hom::ItemListData::Get();
    hom::ItemGroupData::Get();
    hom::InventoryGroupData::Get();
    hom::CombinationData::Get();
    hom::RecipeData::Get();
    hom::ComboItemAnimData::Get();
    hom::ItemAnimData::Get();
    hom::PrerequisiteData::Get();
    hom::HOHintPrerequisiteData::Get();
    hom::InteractiveItemData::Get();
    hom::InteractiveSceneData::Get();
    hom::LayoutItemLinkData::Get();
    hom::ItemSoundData::Get();
    hom::SimpleSoundMapData::Get();
    hom::AmbientData::Get();
    hom::ActionData::Get();
    hom::ActionTriggerData::Get();
    hom::ActionEffectData::Get();
    hom::ActionSequenceData::Get();
    hom::HintData::Get();
    hom::GlobalHintData::Get();
    hom::HintActionData::Get();
    hom::HelpData::Get();
    hom::ChapterData::Get();
    hom::GoalData::Get();
    hom::JournalData::Get();
    hom::StorySummaryData::Get();
    hom::MinigameData::Get();
    hom::MinigameTransitionData::Get();
    hom::MinigameIndicatorData::Get();
    hom::CombiLockDisplayData::Get();
    hom::RoomTransitionData::Get();
    hom::EffectData::Get();
    hom::SnowData::Get();
    hom::EyesFXData::Get();
    hom::CursorFXData::Get();
    vfx::VFXUniEnvData::Get();
    hom::ComplexGearsData::Get();
    hom::ComplexLightData::Get();
    hom::VideoAnimData::Get();
    hom::NonInteractiveScenesData::Get();
    hom::VideoOverlayData::Get();
    hom::VideoSyncData::Get();
    hom::HOMDifficultySet::Get();
    LOG_MSG(util::MSG_INIT, "wyr_sysopt") << "Design tables read: " << items << " items, " << rooms << " rooms";
}

bool WyrSysOpt::UsesDebugMenu()
{
    // Without an application object, or without the key in its configuration, the answer is false.
    const GameApp* app = GameApp::Get();
    return app && app->ReadConfigBool(kDebugMenuKey, false);
}

// Each call makes a new hint, which is not kept or deleted here.
hom::HOMActiveHint* WyrSysOpt::CreateActiveHint(hom::HOMGameState* state) { return new WyrActiveHint(state); }
