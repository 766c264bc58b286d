/*
 * Brings the game layer up and takes it down in a fixed order: Init, LoadData, OnDataLoaded,
 * OnExit, Shutdown. The first three hand other layers the objects that answer their calls and
 * register the item and action kinds; Shutdown takes the links out again, in an order set by what
 * the rooms still need while they go. The other methods are the policies' default answers: objects
 * to create, icon names, widget lookups, keys, save kinds and script reloading. A file-wide
 * pointer to the current HOMSysOpt serves callbacks that are given no object.
 */
#include "hom/checkpoint/hint_popup_actions.h"
#include "hom/sys_opt/hom_sys_opt.h"

#include "editor/bg_scene_editor.h"
#include "editor/entry_editors.h"
#include "editor/puzzle_editor.h"
#include "hom/services/hom_effect_services.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "engine/app/game_application.h"
#include "engine/app/window_cursor.h"
#include "engine/background/bg_scene_cache.h"
#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/cutscene/video/video_clip.h"
#include "engine/dd/debug_menu.h"
#include "engine/guide/guide_data.h"
#include "engine/input/auto_reload.h"
#include "engine/lang/str_man.h"
#include "engine/pet/pet_tables.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_file_source.h"
#include "engine/script/state_cache.h"
#include "engine/script/state_holder.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "engine/vfs/background_loader.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "hom/actions/core/action_debug.h"
#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/hom_action_buffer.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/services/hom_room_flow_links.h"
#include "hom/actions/kinds/indicator_action.h"
#include "hom/actions/kinds/inventory_actions.h"
#include "hom/actions/kinds/item_action_kinds.h"
#include "hom/room_fx/complex_light_action.h"
#include "hom/actions/kinds/logic_actions.h"
#include "hom/actions/kinds/overlay_actions.h"
#include "hom/checkpoint/progress_actions.h"
#include "hom/actions/kinds/room_dressing_actions.h"
#include "hom/actions/kinds/room_flow_actions.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/audio/hom_ambient_sfx.h"
#include "hom/audio/hom_audio.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/checkpoint/hom_active_hint.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/room_link_graphs.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/cursor/hom_cursor_fx_manager.h"
#include "hom/services/hom_room_story_links.h"
#include "hom/services/hom_story_action_links.h"
#include "hom/stories/hom_story.h"
#include "hom/dev_tests/hom_room_test.h"
#include "hom/dialogs/dialog_runtime.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/services/hom_drag_item_overlays.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/drag/hom_item_state_drag.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/game_state/hom_progress_links.h"
#include "hom/game_state/hom_scene_links_impl.h"
#include "hom/game_state/hom_state_hints.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/game_state/hom_state_scene.h"
#include "hom/game_state/hom_touch_scroll.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/services/hom_inventory_action_links.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/environment/critters/critter_kinds.h"
#include "hom/items/effects/effect_item_kinds.h"
#include "hom/items/engine_kinds/behaviour_kinds.h"
#include "hom/items/engine_kinds/bones_kinds.h"
#include "hom/services/engine_kind_maker.h"
#include "hom/items/engine_kinds/hom_animsprite_behaviours.h"
#include "hom/items/furniture/furniture_kinds.h"
#include "hom/items/furniture/hom_room_frame.h"
#include "hom/services/hom_item_action_services.h"
#include "hom/items/hom_item_factory.h"
#include "hom/services/hom_item_services.h"
#include "hom/services/hom_item_use_links.h"
#include "hom/services/hom_video_bars_links.h"
#include "hom/items/kinds/hom_item_eyes.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/items/video/video_kinds.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/minigames/hom_minigame_layouts.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/minigames/ui/ho_list_targets.h"
#include "hom/rooms/hom_resource_caches.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/services/hom_progress_logic_links.h"
#include "hom/services/hom_room_dressing_links.h"
#include "hom/services/hom_room_hint_services.h"
#include "hom/services/hom_room_services_impl.h"
#include "hom/rooms/hom_room_text_widget.h"
#include "hom/startup/hom_preload.h"
#include "hom/save/hom_tutorial_save_data.h"
#include "hom/tutorial/hom_tutorial_conditions.h"
#include "hom/tutorial/hom_tutorial_links.h"
#include "hom/sys_opt/hom_services.h"
#include "hom/tables/action_data.h"
#include "hom/tables/critters/critter_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/video/hom_video_links.h"
#include "platform/luaplus/lua_state.h"

namespace hom {

namespace {

// Set by the constructor and cleared by the destructor. The callbacks below look it up when they
// run, so one that fires after the object is gone does nothing.
HOMSysOpt* instance = nullptr;

void ExitCurrent()
{
    if (HOMSysOpt* opt = HOMSysOpt::Get())
        opt->OnExit();
}

void ReloadCurrent()
{
    if (HOMSysOpt* opt = HOMSysOpt::Get())
        opt->ReloadScripts();
}

// These fit the callback forms of the debug menu and the hot keys; the arguments are not needed,
// as the object comes from Get.
void ReloadFromMenu(uintptr_t, uintptr_t) { ReloadCurrent(); }
void ReloadFromKey(uintptr_t) { ReloadCurrent(); }

void ToggleActionDebuggingFromMenu(uintptr_t, uintptr_t) { ToggleActionDebugging(); }

// The localized text, empty when the string table lacks the key.
std::string CursorText(const char* key) { return util::WideToUtf8(lang::StrMan::Instance().GetString(key, u"")); }

// The window cursor takes the effect once its cursors are loaded; before
// that it refuses it, and the effect goes.
void InstallCursorEffect(HOMCursorFXManager* made)
{
    std::unique_ptr<HOMCursorFXManager> effect(made);
    WindowCursor& cursor = WindowCursor::Get();
    cursor.SetEffect(effect.get());
    // Asking the cursor back tells whether it kept the pointer. Only then is ownership let go;
    // otherwise the unique_ptr deletes the effect on return.
    if (cursor.GetEffect() == effect.get())
        effect.release();
}

// Panels, screens and room items take their cutscene effects from the
// caches; entries idle for five minutes free their graphics, for ten go.
void InstallCutsceneEntries()
{
    cutscene::VFXEntryCacheSet& caches = cutscene::VFXEntryCacheSet::Get();
    caches.unloadAge = 300.0f;
    caches.deleteAge = 600.0f;
    ui::EffectEntrySource::Install(&cutscene::VFXEntrySource::Get());
    gameflow::CutsceneVideos::Install(&cutscene::VideoClips::Get());
    editor::InstallEntryEditors();
}

// Once the rooms have given their entries back: what a straggler gives
// back later goes to the default source, which ignores it.
void RemoveCutsceneEntries()
{
    // Both sources are taken out before anything is released, so that no new entry can be asked of
    // them while the clips and caches are emptied.
    ui::EffectEntrySource::Install(nullptr);
    gameflow::CutsceneVideos::Install(nullptr);
    cutscene::VideoClips::Get().ReleaseAll();
    editor::RemoveEntryEditors();
    cutscene::VFXEntryCacheSet::Get().Clear(false);
}

// The cast only tests the type; the widget is returned as it came. A null widget, or one that is
// no list, gives null.
ui::UIWidget* AsList(ui::UIWidget* widget) { return dynamic_cast<ui::UIListWidget*>(widget) ? widget : nullptr; }

// The format must hold exactly one conversion, for an int: "ho_list%i" with 3 gives "ho_list3". A
// result beyond 63 characters is cut.
std::string NumberedName(const char* format, int32_t number)
{
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

} // namespace

// A negative index counts as absent. With the base "key", 2 and 5 give "key002_005", 2 and -1 give
// "key002", -1 and 5 give "key_005", and two negatives give "key". Three digits is the least
// width, not a limit: 1234 is written in full.
std::string MakeIndexedName(const std::string& base, int32_t a, int32_t b)
{
    char suffix[32] = "";
    if (a >= 0 && b >= 0)
        std::snprintf(suffix, sizeof suffix, "%.3i_%.3i", a, b);
    else if (a >= 0)
        std::snprintf(suffix, sizeof suffix, "%.3i", a);
    else if (b >= 0)
        std::snprintf(suffix, sizeof suffix, "_%.3i", b);
    return base + suffix;
}

// Goes through the icon policy while there is one, so that its format is the one used, and falls
// back on the plain form otherwise.
std::string IndexedName(const std::string& base, int32_t a, int32_t b)
{
    HOMIconPolicy* icons = HOMIconPolicy::Get();
    return icons ? icons->FormatIndexedName(base, a, b) : MakeIndexedName(base, a, b);
}

HOMSysOpt::HOMSysOpt() { instance = this; }

HOMSysOpt::~HOMSysOpt()
{
    // Only the current object clears the pointer, so deleting an older one leaves a newer one in
    // place.
    if (instance == this)
        instance = nullptr;
}

HOMSysOpt* HOMSysOpt::Get() { return instance; }

void HOMSysOpt::Init()
{
    // The stage runs from 1 here to 5 at the end of Shutdown, one step per phase. Shutdown reads
    // it to learn whether OnExit has already run.
    stage = 1;
    // Installed before the kinds are registered: RegisterMinigameSaveData returns without a word
    // when there is no registry.
    InstallMinigameSaveData();
    RegisterMinigameSaveData();
    InstallTutorialSaveData();
    // Before the store loads its profiles, whose subgames make inventories.
    InstallInventoryMaker();
    // Register their blocks with the save store before the store loads.
    HOMCheckpointManager::Get();
    ProgressLogicLinks::Install(&HOMProgressLogicLinks::Get());
    HOMActionTriggerManager::Get();
    HOMActionSequenceManager::Get();
    // A change of profile empties it from the first profile loaded on.
    HOMActionBuffer::Get();
    InstallProgressLinks();
}

void HOMSysOpt::LoadData()
{
    stage = 2;
    // With no application object no callback is set, and Shutdown runs OnExit itself.
    if (GameApp* app = GameApp::Get())
        app->AddShutdownCallback(&ExitCurrent, true);
    // The music waits for the first screen that asks for it.
    HOMAudioManager::Get().Init(HOMAudio::kSoundMapFile, true, false);
    HOMCheckpointManager::Get().StartTracking();
    // Before the data is loaded: the listeners made then subscribe to its channels.
    SceneLinks::Install(&HOMSceneLinks::Get());
    MinigameLayoutLinks::Install(&HOMMinigameLayouts::Get());
    // Also makes the interaction manager the engine's cursor manager.
    HOMInteractionManager::Get().RegisterCursors();
    // Before the loading screen preloads the animation sets and the
    // soft-body cache, and rooms make their biped and vertex animation items.
    gameflow::PreloadServices::Install(&HOMPreload::Get());
    SetSceneKindMaker(&EngineKindMaker::Get());
    // The background scenes' editor and the brushes of their element kinds.
    editor::InstallEditors();
    // The puzzles' own editors (F4) and the puzzle minigame's editor.
    puzzle::InstallPuzzleEditors();
    RoomResourceCaches::Install(&HOMResourceCaches::Get());
    // Background scenes built from now on leave the clamping of their view
    // to the touch scroller while it is on.
    HOMTouchScroll* touch = UsesTouchScroll() ? HOMTouchScroll::Get() : nullptr;
    // Off when the policy does not use touch scrolling, when there is no scroller, and when the
    // scroller is frozen at this moment.
    background::TouchScrolling = touch && !touch->IsFrozen();
}

void HOMSysOpt::OnDataLoaded()
{
    stage = 3;
    HOMDragSessionSet::Get().Subscribe();
    // The game state runs its trigger queue and prerequisite watcher
    // through these scene services.
    static HOMStateScene stateScene;
    // The scene object is static because the installed pointer is used long after this method has
    // returned.
    GameStateScene::Install(&stateScene);
    GameStateHints::Install(&HOMStateHints::Get());
    RoomServices::Install(&HOMRoomServices::Get());
    RoomHintServices::Install(&HOMRoomHintServices::Get());
    RoomTextDisplay::Install(&HOMRoomTextWidget::Get());
    ItemActionServices::Install(&HOMItemActionServices::Get());
    RoomDressingActionLinks::Install(&HOMRoomDressingLinks::Get());
    StoryActionLinks::Install(&HOMStoryActionLinks::Get());
    RoomStoryLinks::Install(&HOMRoomStoryLinks::Get());
    InstallDialogRuntimes(true);
    InstallJournalScreen(JournalsEnabled());
    // The menu item also needs the debug menu, but the hot key does not: with reloading allowed,
    // the key works in a program without that menu.
    if (AllowsScriptReload()) {
        if (UsesDebugMenu())
            dd::DebugMenu::Instance().AddItem(kReloadScriptsItem, "System", kReloadScriptsId, true, &ReloadFromMenu);
        AutoReload::Instance().AddHotkey(GetReloadScriptsKey(), &ReloadFromKey, 0);
    }
    if (UsesDebugMenu())
        dd::DebugMenu::Instance().AddItem(kActionDebugItem, "System", kActionDebugId, true,
                                          &ToggleActionDebuggingFromMenu);
    // Ready before the first action list runs, so that a broken macro table
    // is reported at start-up.
    static const ActionTableRows tableRows;
    // The factory is handed the address of the rows, so they are static too and outlive this call.
    HOMActionFactory::Get().SetRowSource(&tableRows);
    HOMActionFactory::Get().SetItemFinder(&FindActionTarget);
    RegisterItemActionKinds();
    RegisterComplexLightAction();
    RegisterInventoryActionKinds();
    RegisterProgressActionKinds();
    RegisterRoomFlowActionKinds();
    RegisterRoomDressingActionKinds();
    RegisterOverlayActionKinds();
    RegisterHintPopupActionKinds();
    RegisterLogicActionKinds();
    RegisterComplexLogicActionKind();
    TriggerActionLinks::Install(&HOMActionTriggerManager::Get());
    InventoryActionLinks::Install(&HOMInventoryActionLinks::Get());
    ItemUseLinks::Install(&HOMItemUseLinks::Get());
    VideoBarsLinks::Install(&HOMVideoBarsLinks::Get());
    RoomFlowActionLinks::Install(&HOMRoomFlowLinks::Get());
    MinigameLinks::Install(&HOMTutorialMinigameLinks::Get());
    MinigameActionLinks::Install(&HOMMinigameActionLinks::Get());
    LogicLinks::Install(&HOMTutorialLogicLinks::Get());
    RegisterTutorialKinds();
    InstallItemServices();
    InstallItemStateDrag();
    InstallDragItem();
    InstallEffects();
    HOListTargets::Install(&HOMMinigameListTargets::Get());
    const uint32_t macros = ActionMacroData::Get().Records().Count();
    LOG_MSG(util::MSG_INIT, "hom_sysopt") << "Action macros read: " << macros;
    // Must come before LoadActionScripts, which puts the files into the store it gets from
    // GetActionScriptStore. With none set it would skip each file and log that 0 were loaded.
    SetActionScriptStore(&HOMActionScriptManager::Get());
    LoadActionScripts(true);
    RoomLinkSource::Install(&HOMRoomLinkGraphs::Get());
    // The room links are loaded before the background loader starts. OnExit stops the loader again
    // if it was started.
    if (UsesRoomPrecache()) {
        HOMRoomLinkGraphs::Get().LoadRoomLinks();
        vfs::BackgroundLoader::Instance().Start();
    }
    ConfigureCache();
    // With no rows in the effect table no manager is made, and the cursor stays without an effect.
    if (CursorFXData::Get().Records().Count() > 0)
        InstallCursorEffect(CreateCursorFXManager());
    RegisterSpriteKinds(HOMItemFactory::Get());
    RegisterBehaviourKinds(HOMItemFactory::Get());
    RegisterEffectItemKinds(HOMItemFactory::Get());
    RegisterCritterKinds(HOMItemFactory::Get());
    RegisterAnimSpriteBehaviours();
    RegisterFurnitureKinds(HOMItemFactory::Get());
    RegisterIndicatorAction(HOMActionFactory::Get());
    RegisterEyeBehaviours();
    // Before the video kinds: each entry type the source knows gets an item kind.
    InstallCutsceneEntries();
    RegisterVideoKinds(HOMItemFactory::Get());
    InstallVideoPlayers(true);
    InstallVideoLinks(true);
    GameStateRooms::Install(&HOMStateRooms::Get());
}

void HOMSysOpt::OnExit()
{
    // Reached from the application's shutdown callback or from Shutdown, whichever comes first.
    stage = 4;
    vfs::BackgroundLoader& loader = vfs::BackgroundLoader::Instance();
    // The loader runs only in programs that precache rooms, and a second call finds it already
    // stopped.
    if (loader.IsStarted())
        loader.Stop();
}

void HOMSysOpt::Shutdown()
{
    // The application's callback may not have run, for example when there was no application in
    // LoadData. The background loader then has to be stopped here, before the rooms and caches go.
    if (stage < 4)
        OnExit();
    HOMChapterManager::Get().Shutdown();
    // Its story object gives its video back before the caches empty.
    HOMStory::Destroy();
    HOMDragSessionSet::Get().Shutdown();
    // The links taken out from here to the room cache's shutdown are gone before the rooms are.
    // Those the rooms still need while they are torn down, such as the video bars and the cutscene
    // entries, are taken out after it.
    GameStateScene::Install(nullptr);
    GameStateHints::Install(nullptr);
    RoomServices::Install(nullptr);
    RoomHintServices::Install(nullptr);
    RoomTextDisplay::Install(nullptr);
    ItemActionServices::Install(nullptr);
    RoomDressingActionLinks::Install(nullptr);
    InstallJournalScreen(false);
    RemoveDialogLinks();
    RoomStoryLinks::Install(nullptr);
    InstallDialogRuntimes(false);
    SceneLinks::Install(nullptr);
    MinigameLayoutLinks::Install(nullptr);
    InventoryActionLinks::Install(nullptr);
    ItemUseLinks::Install(nullptr);
    RoomFlowActionLinks::Install(nullptr);
    MinigameLinks::Install(nullptr);
    MinigameActionLinks::Install(nullptr);
    LogicLinks::Install(nullptr);
    ProgressLogicLinks::Install(nullptr);
    SetActionScriptStore(nullptr);
    TriggerActionLinks::Install(nullptr);
    RemoveProgressLinks();
    GameStateRooms::Install(nullptr);
    InstallVideoPlayers(false);
    InstallVideoLinks(false);
    RemoveDragItem();
    SetItemStateLinks(nullptr);
    // The turning point of the teardown: what follows removes services that room items give things
    // back to. Moving a line across this one changes what a dying room can still reach.
    HOMRoomCache::Get().Shutdown();
    // After the rooms: their video items take themselves off the bars as they go.
    VideoBarsLinks::Install(nullptr);
    RoomLinkSource::Install(nullptr);
    HOMRoomLinkGraphs::Get().Clear();
    RemoveEffects();
    HOListTargets::Install(nullptr);
    // Has to stay behind the room cache's shutdown, because it releases the clips and empties the
    // entry caches that room items draw on.
    RemoveCutsceneEntries();
    SetSceneKindMaker(nullptr);
    editor::RemoveEditors();
    puzzle::RemovePuzzleEditors();
    RoomResourceCaches::Install(nullptr);
    background::BGSceneCache::Get().Clear();
    gameflow::PreloadServices::Install(nullptr);
    // Ambient sounds are built on the audio manager, as CreateAmbientSFX shows, so they are let go
    // before it shuts down.
    HOMRoomServices::Get().ClearAmbients();
    HOMAudioManager::Get().Shutdown();
    stage = 5;
}

HOMRoom* HOMFactoryPolicy::CreateRoom() { return new HOMRoom; }

// The overlay gives the holder its parent room.
HOMMinigameHolder* HOMFactoryPolicy::CreateMinigameHolder(HOMMinigameOverlay*)
{
    return new HOMMinigameHolder(nullptr);
}

HOMActiveHint* HOMFactoryPolicy::CreateActiveHint(HOMGameState* state) { return new HOMActiveHint(state); }

HOMAudio* HOMFactoryPolicy::CreateAudio(const std::string& soundMapFile, audio::AudioManager& layer)
{
    return new HOMAudio(soundMapFile, layer);
}

HOMAmbientSFX* HOMFactoryPolicy::CreateAmbientSFX() { return new HOMAmbientSFX(HOMAudioManager::Get()); }

HOMDragItem* HOMFactoryPolicy::CreateDragItem() { return new HOMDragItem; }

// Without a room there is no frame, so a caller that may pass null must expect null back.
HOMRoomFrame* HOMFactoryPolicy::CreateRoomFrame(HOMRoom* room) { return room ? new HOMRoomFrame(room) : nullptr; }

HOMGoalManager* HOMFactoryPolicy::CreateGoalManager() { return new HOMGoalManager; }

HOMTouchScroll* HOMFactoryPolicy::CreateTouchScroll() { return new HOMTouchScroll; }
HOMRoomTest* HOMFactoryPolicy::CreateRoomTest() { return new HOMRoomTest; }

HOMCursorFXManager* HOMFactoryPolicy::CreateCursorFXManager() { return new HOMCursorFXManager; }

// The array comes from new[], so its owner must free it with delete[] and test for null before
// using it.
InventorySlot* HOMFactoryPolicy::CreateInventorySlots(uint32_t count)
{
    // Null, not an exception, when the array cannot be had.
    return new (std::nothrow) InventorySlot[count];
}

HOMInventory* HOMFactoryPolicy::CreateInventory() { return new HOMInventory(UsesInventoryTextForm(), nullptr); }

// Kinds 1, 2 and 3 are the OK, NO and DRAG texts; kind 0 and anything outside 0..3 give an empty
// one. The first call with a kind in range fetches the default texts for good, so the string table
// must be loaded by then: a key missing at that moment stays empty.
std::string HOMIconPolicy::GetItemCursorName(const ItemInfo* record, int32_t kind)
{
    if (kind < 0 || kind > 3)
        return "";
    // Filled once: the texts do not change during a run.
    static const std::string table[4] = {"", CursorText("ITEM_CURSOR_INV_OK"), CursorText("ITEM_CURSOR_INV_NO"),
                                         CursorText("ITEM_CURSOR_INV_DRAG")};
    // The record's own text wins over the default when it is not empty. Kind 0 has no such field,
    // and the test on kind keeps its null pointer from being read.
    if (record && kind > 0) {
        const std::string* own[4] = {nullptr, &record->cursorInvOk, &record->cursorInvNo, &record->cursorInvDrag};
        if (!own[kind]->empty())
            return *own[kind];
    }
    return table[kind];
}

// Must call MakeIndexedName and not IndexedName, which asks this policy first and would come
// straight back here without end.
std::string HOMIconPolicy::FormatIndexedName(const std::string& base, int32_t a, int32_t b)
{
    return MakeIndexedName(base, a, b);
}

std::string HOMInventoryPolicy::FormatCount(int32_t count, int32_t total, bool showTotal)
{
    // Both numbers are held to two digits: 120 of 150 is shown as "99/99", and -3 as "0".
    count = std::clamp(count, 0, 99);
    total = std::clamp(total, 0, 99);
    char text[16];
    if (showTotal)
        std::snprintf(text, sizeof text, "%i/%i", count, total);
    else
        std::snprintf(text, sizeof text, "%i", count);
    return text;
}

// A caller passes null for a name it does not want. The answer is true whatever was passed.
bool HOMScenePolicy::GetRotateIcons(std::string* off, std::string* over, std::string* click)
{
    if (off)
        *off = "icon_rotate_off";
    if (over)
        *over = "icon_rotate_over";
    if (click)
        *click = "icon_rotate_click";
    return true;
}

// Kinds 1 and 2 look for the two given names and higher kinds for the numbered one, so kind 4 with
// "ho_leave%i" means "ho_leave4". Each of these tries a single name and gives null when it is
// absent. Zero or less means any: the first name, then the numbers 2 to 9. The panel must not be
// null; the callers test it.
ui::UIWidget* HOMHOListPolicy::FindNumbered(ui::UIWidget* panel, int32_t kind, const std::string& first,
                                  const std::string& second, const char* numbered)
{
    if (kind == 1)
        return panel->FindChild(first);
    if (kind == 2)
        return panel->FindChild(second);
    if (kind >= 3)
        return panel->FindChild(NumberedName(numbered, kind));
    // In this search the second name is not tried; a second widget is found only under its number.
    if (ui::UIWidget* plain = panel->FindChild(first))
        return plain;
    // Number 1 is the plain name: numbered widgets start at 2.
    for (int32_t number = 2; number <= 9; ++number)
        if (ui::UIWidget* widget = panel->FindChild(NumberedName(numbered, number)))
            return widget;
    return nullptr;
}

ui::UIWidget* HOMHOListPolicy::FindHOList(ui::UIWidget* panel, int32_t kind)
{
    if (!panel)
        return nullptr;
    ui::UIWidget* found = FindNumbered(panel, kind, GetHOListName(), GetSecondHOListName(), "ho_list%i");
    // Kinds 1 and 2 return the named widget whatever its type. For the other kinds the widget
    // found must be a UIListWidget, or the answer is null.
    return kind == 1 || kind == 2 ? found : AsList(found);
}

ui::UIWidget* HOMHOListPolicy::FindLeaveButton(ui::UIWidget* panel, int32_t kind)
{
    if (!panel)
        return nullptr;
    // Follows the same numbering as FindHOList, so one kind leads to a list and its button, but
    // there is no test of the widget's type here.
    return FindNumbered(panel, kind, GetLeaveButtonName(), GetSecondLeaveButtonName(), "ho_leave%i");
}

// Has only two names and no numbers: 1 is the scroll list, 2 the sprite scroll list, and any other
// kind takes the first of the two that the panel has.
ui::UIWidget* HOMHOListPolicy::FindHOScrollList(ui::UIWidget* panel, int32_t kind)
{
    if (!panel)
        return nullptr;
    if (kind == 1)
        return panel->FindChild(GetHOScrollListName());
    if (kind == 2)
        return panel->FindChild(GetHOSpriteScrollListName());
    if (ui::UIWidget* widget = panel->FindChild(GetHOScrollListName()))
        return widget;
    return panel->FindChild(GetHOSpriteScrollListName());
}

// Kind 0 is allowed in any case, 1 and 2 depend on the policy's answer for carried items, and
// unknown kinds are refused.
bool HOMInputPolicy::AllowsCombination(int32_t kind)
{
    if (kind == 0)
        return true;
    if (kind == 1 || kind == 2)
        return AllowsCarriedCombination();
    return false;
}

// Kinds other than 1 and 2, zero and negative ones included, get one half. The difficulty does not
// change the result.
float HOMMinigamePolicy::GetRatioByKind(int32_t kind, int32_t /*difficulty*/)
{
    if (kind == 1)
        return 0.33f;
    if (kind == 2)
        return 0.25f;
    return 0.5f;
}

// needsCtrl is only an output: it is set on each call, whatever it held before.
int32_t HOMDeveloperPolicy::GetDebugMenuKey(bool& needsCtrl)
{
    needsCtrl = true;
    return 68;
}

// The flags are outputs that tell which modifiers belong to the key: Ctrl and Shift do, Alt does
// not.
int32_t HOMDeveloperPolicy::GetProfileCheatKey(bool& ctrl, bool& shift, bool& alt)
{
    ctrl = true;
    shift = true;
    alt = false;
    return 67;
}

bool HOMDeveloperPolicy::IsDeveloperMode()
{
    GameApp* app = GameApp::Get();
    // With no application object the answer is true, so the console commands that need developer
    // mode run then. Otherwise the cheat mode decides.
    return !app || app->IsCheatModeOn();
}

void HOMDeveloperPolicy::ReloadScripts()
{
    // Goes first, so that a script read again below cannot be served from a state cached before
    // the reload.
    script::StateCache::Instance().Clear(false);
    // Entries in use stay with their owners; the released ones are read afresh.
    cutscene::VFXEntryCacheSet::Get().Clear(true);
    vfx::SFXSoftbodyCache::Get().Clear();
    pet::ReloadTables();
    HOMCritterData::Get().Reload();
    // Refused, with a log line, while a tutorial or its trigger holds rows.
    tutorial::TutorialData::Get().Reload();
    // The guide's page lets go of its entry and finds it again afterwards.
    guide::GuideEntryData::Get().Reload();
    // Refused, with a log line, while a dialog shows its scenes.
    cutscene::DialogSceneData::Get().Reload();
    // Refused, with a log line, while a storyboard plays their pages.
    cutscene::StoryboardData::Get().Reload();
    // Stream storyboards have a table object of their own, which the reload of the one above does
    // not reach.
    cutscene::StreamStoryboardData::Get().Reload();
    // The bonus cutscene list, once read; the other bonus tables keep what
    // they read at start.
    if (CutsceneData* cutscenes = CutsceneData::Existing())
        cutscenes->Reload();
}

void HOMDeveloperPolicy::ReloadActionScripts()
{
    LOG_MSG(util::MSG_COMMENT, "hom_sysopt") << "Reloading action scripts...";
    // False leaves out the load progress notices that the first load at start-up sends for each
    // script.
    LoadActionScripts(false);
}

std::string HOMContentPolicy::GetSurveyURL()
{
    // Only an address that was found is remembered. While it stays empty, each call asks the
    // script cache for the survey file again.
    if (surveyAddress.empty()) {
        script::StateCache& cache = script::StateCache::Instance();
        if (luaplus::State* state = cache.Load(GetSurveyFile(), false)) {
            const luaplus::Value table = script::GetGlobal(state, GetSurveyTableName());
            if (table.IsTable()) {
                const std::string key = GetSurveyKey();
                // The key may stand in the table itself or in one of its entries. The table is
                // tried first, then the entries from 1, as Lua counts, until one gives a text that
                // is not empty.
                surveyAddress = script::ReadString(table, key, "");
                for (int32_t i = 1, count = table.Count(); surveyAddress.empty() && i <= count; ++i)
                    surveyAddress = script::ReadString(table.Entry(i), key, "");
            }
            cache.Release(state);
        }
    }
    // The default is returned without being stored, so it does not stop a later call from looking
    // in the file again.
    if (surveyAddress.empty())
        return GetDefaultSurveyURL();
    // "none" in any case switches the survey off: the caller gets an empty text. A missing address
    // is different, as it leads to the default above.
    if (util::EqualsNoCase(surveyAddress, "none"))
        return "";
    return surveyAddress;
}

bool HOMContentPolicy::IsSurveyEdition()
{
    GameApp* app = GameApp::Get();
    // With no application object this and IsCollectorsEdition answer false, whereas
    // IsDeveloperMode answers true.
    return app && app->IsSurveyVersion();
}

bool HOMContentPolicy::IsCollectorsEdition()
{
    GameApp* app = GameApp::Get();
    return app && app->IsCollectorsEdition();
}

void HOMContentPolicy::RegisterMinigameSaveData()
{
    MinigameSaveRegistry* registry = GetMinigameSaveRegistry();
    if (!registry)
        return;
    // The policy's switches fill this list first and one loop at the end registers it, so a new
    // kind needs only a line here and not a call of its own.
    std::vector<std::string> kinds;
    if (SavesColorDrop())
        kinds.push_back("colordrop");
    if (SavesHOMinigames()) {
        kinds.insert(kinds.end(), {"ho_normal", "ho_extgroups", "ho_pair", "ho_multipair", "ho_reverse",
                                   "ho_reverse_uiset", "ho_tabbed"});
        // Asked only inside the hidden-object group: with SavesHOMinigames false, this flag alone
        // does not register "ho_slave".
        if (saveSlaveHOMinigames)
            kinds.push_back("ho_slave");
        kinds.insert(kinds.end(), {"ho_subset", "ho_sequence", "ho_inv"});
    }
    if (SavesTimerMinigames())
        kinds.push_back("timer");
    if (SavesTraceLine())
        kinds.push_back("traceline");
    if (SavesCodeMinigames())
        kinds.insert(kinds.end(), {"musicnotes", "password", "itemstates"});
    if (SavesUntangle())
        kinds.push_back("untangle");
    if (SavesSwapMinigames())
        kinds.insert(kinds.end(), {"pictureswap", "partswap"});
    for (const std::string& kind : kinds)
        registry->RegisterKind(kind);
}

void HOMDeveloperPolicy::LoadActionScripts(bool reportProgress)
{
    const std::vector<std::string> files = script::GetScriptFileSource().FindFiles("actions", "txt");
    ActionScriptStore* store = GetActionScriptStore();
    // Emptied before the first file is read, so that a reload replaces the old scripts instead of
    // adding to them.
    if (store)
        store->Reset();
    int32_t loaded = 0;
    for (const std::string& file : files) {
        // A file that fails, or any file while there is no store, is passed over but still counts
        // in the total: one failure among 12 files logs "Loaded 11/12".
        if (!store || !store->LoadFile(file))
            continue;
        ++loaded;
        // Sent after a file has loaded, so failed files do not move the progress on.
        if (reportProgress)
            script::StateHolder::NotifyLoadProgress();
    }
    LOG_MSG(util::MSG_COMMENT, "hom_sysopt") << "Loaded " << loaded << "/" << files.size() << " scripts with "
                                             << (store ? store->ErrorCount() : 0) << " errors";
}

std::string HOMIconPolicy::IndexedIcon(const std::string& name, const std::string& plain, int32_t count,
                                   bool asksInventory)
{
    // A negative count is the current inventory's count of the item, at
    // least 1; with no inventory to ask the plain name stands.
    if (count < 0) {
        // A caller that may not ask the inventory gets the plain name for a negative count, the
        // same as when no inventory exists.
        if (!asksInventory || !HOMInventory::HasCurrent())
            return plain;
        count = std::max(1, HOMInventory::Current().GetCount(name, false));
    }
    // Zero can only come from the caller, as the inventory's count has been raised to at least 1
    // above.
    if (count == 0)
        return plain;
    // The plain name "lamp" with a count of 3 gives "lamp_3". A count of 1 gets its number too, so
    // "lamp_1" must exist as an icon.
    return plain + "_" + std::to_string(count);
}

std::string HOMIconPolicy::GetIndexedSmallIconName(const std::string& name, int32_t count)
{
    // Small icons may always ask the inventory; for large ones AllowsIndexedIcons decides.
    return IndexedIcon(name, GetSmallIconName(name), count, true);
}

std::string HOMIconPolicy::GetSmallIconForInfo(const ItemInfo* record)
{
    if (!record)
        return "";
    // The -1 asks for the number of this item in the current inventory, so the name changes as the
    // player gains or uses pieces.
    return record->useIndexedIcon ? GetIndexedSmallIconName(record->name, -1) : GetSmallIconName(record->name);
}

// AllowsIndexedIcons matters only for a negative count: a positive one from the caller gets its
// number even when the policy says no.
std::string HOMIconPolicy::GetIndexedIconName(const std::string& name, int32_t count)
{
    return IndexedIcon(name, GetLargeIconName(name), count, AllowsIndexedIcons());
}

std::string HOMIconPolicy::GetIconForInfo(const ItemInfo* record)
{
    if (!record)
        return "";
    // Both the record and the policy must agree before the number is added; otherwise the large
    // icon keeps its plain name.
    if (record->useIndexedIcon && AllowsIndexedIcons())
        return GetIndexedIconName(record->name, -1);
    return GetLargeIconName(record->name);
}

// A null name gives an empty text and GetContainerIconName is not asked.
std::string HOMIconPolicy::GetContainerIconOrEmpty(const char* name, bool isOpened)
{
    return name ? GetContainerIconName(name, isOpened) : "";
}

} // namespace hom
