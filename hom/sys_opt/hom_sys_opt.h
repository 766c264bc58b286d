#pragma once
// The hidden-object layer's policy and factory object. Every part of the
// layer that makes a replaceable object or needs a design answer asks the
// one object through Get() at the moment it needs it, and never keeps the
// answer, so that a game's derived object can answer differently at run
// time. The program's entry makes the game's object before the application
// and drives its stages: Init, LoadData (application start-up), OnDataLoaded
// (loading done), OnExit (early shut-down) and Shutdown (after the
// application is gone).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace audio {
class AudioManager;
}
namespace gameflow {
class GameState;
}
namespace tutorial {
struct TutorialInfo;
}
namespace ui {
class UIWidget;
}

namespace hom {

struct ItemInfo;
class HOMItem;
// Made by the factory operations; each is built by its own subsystem.
class HOMRoom;
class HOMMinigameHolder;
class HOMMinigameOverlay;
class HOMAudio;
class HOMJournal;
class HOMJournalUI;
class HOMHelpUI;
class HOMGoalManager;
class InventorySlot;
class HOMInventory;
class HOMDragItem;
class HOMDialog;
class HOMInteractionUI;
class HOMTutorial;
class HOMTutorialTrigger;
class HOMTouchScroll;
class HOMRoomTest;
class HOMCursorFXManager;
class HOMAmbientSFX;
class HOMActiveHint;
class HOMGameState;
class HOMRoomFrame;
class HOMMinigame;
class HOMMinigameBase;

class HOMSysOpt {
public:
    // The developer menu entry and the save-data kinds, as the stages use them.
    static constexpr const char* kReloadScriptsItem = "Reload scripts";
    static constexpr int32_t kReloadScriptsId = 9995;
    static constexpr const char* kActionDebugItem = "Toggle Action Debugging";
    static constexpr int32_t kActionDebugId = 9996;

    // Becomes the one object that Get() answers.
    HOMSysOpt();
    virtual ~HOMSysOpt();
    HOMSysOpt(const HOMSysOpt&) = delete;
    HOMSysOpt& operator=(const HOMSysOpt&) = delete;

    // Null before construction and after destruction.
    static HOMSysOpt* Get();

    // The stages, 1 to 5.
    virtual void Init();
    virtual void LoadData();
    virtual void OnDataLoaded();
    virtual void OnExit();
    virtual void Shutdown();
    int32_t GetStage() const { return stage; }

    // Factory operations: a new object the caller owns, or null. The base
    // object makes each kind once its subsystem exists; until then null.
    virtual HOMRoom* CreateRoom();
    virtual HOMMinigameHolder* CreateMinigameHolder(HOMMinigameOverlay* overlay);
    // The sound bank read from the sound map, playing its music on `layer`.
    virtual HOMAudio* CreateAudio(const std::string& soundMapFile, audio::AudioManager& layer);
    // A plain journal; made only while journals are on.
    virtual HOMJournal* CreateJournal();
    // The journal screen with the story tab (and the goals tab when asked).
    virtual HOMJournalUI* CreateJournalUI();
    // The help screen over the help table.
    virtual HOMHelpUI* CreateHelpUI();
    virtual HOMGoalManager* CreateGoalManager();
    // An array of `count` slots, freed with delete[]; null for none.
    virtual InventorySlot* CreateInventorySlots(uint32_t count);
    virtual HOMInventory* CreateInventory();
    virtual HOMDragItem* CreateDragItem();
    // The dialog overlay over the room, running the end-action list once
    // its scene is over; the interaction panel over the room.
    virtual HOMDialog* CreateDialog(HOMRoom* room, const std::string& endActions);
    virtual HOMInteractionUI* CreateInteractionUI(HOMRoom* room);
    // The state's tutorial and its trigger (the game derives its own tutorial).
    virtual HOMTutorial* CreateTutorial(HOMGameState* state);
    virtual HOMTutorialTrigger* CreateTutorialTrigger(HOMGameState* state);
    // The text a tutorial message shows for its record: its Message here.
    virtual std::string GetTutorialMessage(const tutorial::TutorialInfo& record);
    virtual HOMTouchScroll* CreateTouchScroll();
    // The data test's object; its caller keeps it until the program exits.
    virtual HOMRoomTest* CreateRoomTest();
    virtual HOMCursorFXManager* CreateCursorFXManager();
    virtual HOMAmbientSFX* CreateAmbientSFX();
    // The hint that leads the game state's player from room to room.
    virtual HOMActiveHint* CreateActiveHint(HOMGameState* state);
    virtual HOMRoomFrame* CreateRoomFrame(HOMRoom* room);

    // Answers, in the order of the virtual table.
    // The game flow's state named "video" when it plays videos; else null.
    virtual gameflow::GameState* GetVideoState();
    virtual std::string GetSmallIconName(const std::string& name) { return "icon_" + name + "_sm"; }
    virtual std::string GetLargeIconName(const std::string& name) { return "icon_" + name + "_lg"; }
    virtual std::string GetContainerIconName(const std::string& name, bool /*isOpened*/)
    {
        return GetSmallIconName(name);
    }
    virtual uint32_t GetContainerCountColour() { return 0xFFFFFF00u; }
    virtual bool GetInteractButtonImage(std::string& /*name*/, const ItemInfo* /*record*/) { return false; }
    // Kind 0 is empty, 1 usable here, 2 not usable here, 3 dragging; the
    // record's own cursor text for the kind comes first.
    virtual std::string GetItemCursorName(const ItemInfo* record, int32_t kind);
    // A negative number is absent: base, base_bbb, baseaaa, baseaaa_bbb.
    virtual std::string FormatIndexedName(const std::string& base, int32_t a, int32_t b);
    // Both numbers clamped to 0..99.
    virtual std::string FormatCount(int32_t count, int32_t total, bool showTotal);
    virtual std::string FormatCountOfTotal(int32_t count, int32_t total) { return FormatCount(count, total, true); }
    virtual bool HidesSingleCount() { return false; }
    virtual std::string GetDefaultSubgame() { return "main"; }
    virtual bool UsesItemManipulator() { return false; }
    virtual bool RotatesOnClick() { return true; }
    // Null outputs are skipped.
    virtual bool GetRotateIcons(std::string* off, std::string* over, std::string* click);
    virtual std::string GetInventoryLeftArrowName() { return "inv_left_arrow"; }
    virtual std::string GetInventoryRightArrowName() { return "inv_right_arrow"; }
    virtual std::string GetInventoryBackButtonName() { return "inv_back_btn"; }
    virtual std::string GetInventorySlotName() { return "inv_slot%i"; }
    virtual std::string GetInventorySlotQuantityName() { return "inv_slot%i_quantity"; }
    virtual std::string GetInventorySlotIconName() { return "inv_slot%i_icon"; }
    virtual std::string GetInventorySlotInteractName() { return "inv_slot%i_interact"; }
    virtual std::string GetInventorySlotFXName() { return "inv_slot%i_fx%i"; }
    virtual ui::UIWidget* FindHOList(ui::UIWidget* panel, int32_t kind);
    virtual std::string GetHOListName() { return "ho_list"; }
    virtual ui::UIWidget* FindHOScrollList(ui::UIWidget* panel, int32_t kind);
    virtual std::string GetHOScrollListName() { return "ho_scrolllist"; }
    virtual std::string GetHOSpriteScrollListName() { return "ho_sprite_scrolllist"; }
    virtual std::string GetHOTextName() { return "ho_text"; }
    virtual std::string GetHOSampleTextName() { return "ho_sample_text"; }
    virtual std::string GetHOSpriteSampleIconName() { return "ho_sprite_sample_icon"; }
    virtual ui::UIWidget* FindLeaveButton(ui::UIWidget* panel, int32_t kind);
    virtual std::string GetLeaveButtonName() { return "ho_leave"; }
    virtual std::string GetSecondHOListName() { return "ho_list2"; }
    virtual std::string GetSecondLeaveButtonName() { return "ho_leave2"; }
    virtual std::string GetHintButtonName() { return "hintbtn"; }
    virtual std::string GetMinigameCloseName() { return "minigame_close"; }
    virtual std::string GetMinigameSkipName() { return "minigame_skip"; }
    virtual std::string GetMinigameResetName() { return "minigame_reset"; }
    virtual std::string GetMinigameProgressName() { return "minigame_progress"; }
    virtual std::string GetMinigameSubProgressName() { return "minigame_subprogress"; }
    virtual std::string GetMinigamePanelName() { return "panel_minigame"; }
    virtual std::string GetActiveAreaName() { return "active_area"; }
    virtual math::Vec4 GetHOTextColour() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    virtual math::Vec4 GetHOFoundTextColour() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    virtual math::Vec4 GetHOGroupColour() { return {0.75f, 0.75f, 0.0f, 1.0f}; }
    // The item record's done keyword holds: MarkItemDone.
    virtual void OnItemDone(HOMItem* item);
    virtual float GetLongDelay() { return 4.0f; }
    virtual float GetShortDelay() { return 1.0f; }
    virtual bool AllowsCarriedCombination() { return false; }
    virtual bool ShowsCombineFailedOnHover() { return false; }
    // Kind 0 room clicks, 1 moved items, 2 the inventory.
    virtual bool AllowsCombination(int32_t kind);
    virtual bool UsesAlternateHintSearch(HOMRoom*) { return false; }
    virtual bool TransitionUsesRecordIcon() { return false; }
    virtual bool TransitionUsesTargetIcon() { return false; }
    // The flight of a picked-up item into its inventory slot blocks input
    // while it flies.
    virtual bool InventoryFlightBlocksInput() { return false; }
    virtual bool GenUIShowsExtraWidget() { return false; }
    virtual bool DialogClosesDirectly() { return false; }
    virtual int32_t GetHintPriorityHigh() { return 3; }
    virtual int32_t GetHintPriorityMedium() { return 2; }
    virtual int32_t GetHintPriorityLow() { return 1; }
    virtual bool ReleasesOnEmptyClick() { return true; }
    virtual float GetMinigameEndDuration() { return 2.0f; }
    virtual float GetSnapDistance() { return 10.0f; }
    virtual float GetRatioByKind(int32_t kind, int32_t difficulty);
    virtual std::string GetPickupAction() { return "HIDE_ITEM"; }
    virtual bool ShowsHintDebugText() { return false; }
    virtual bool HasJournalGoalsTab() { return false; }
    virtual bool UsesScriptCacheChecks() { return false; }
    virtual bool UsesLayoutScaling() { return true; }
    virtual bool UsesLayoutFit() { return true; }
    // The dialog overlay draws over the user interface instead of under it.
    virtual bool DrawsDialogOverInterface() { return false; }
    virtual std::string GetDefaultDialogName() { return ""; }
    // A dialog stays open while the game state changes; otherwise it runs
    // its end actions and closes at its next step.
    virtual bool KeepsDialogWhileStateChanges() { return true; }
    virtual bool TracksMinigameStats() { return false; }
    virtual bool UsesSpriteAnimations() { return true; }
    // A sprite entry named like an item's image replaces the image only when
    // the entry is localized.
    virtual bool PrefersLocalizedSpritesOnly() { return true; }
    virtual bool StreamsSoundMap() { return true; }
    virtual bool HintsItemsWithoutHintID() { return true; }
    virtual bool ShowsPickupTooltip() { return true; }
    virtual bool UsesTouchScroll() { return false; }
    virtual bool AllowsIndexedIcons() { return true; }
    virtual bool PlaysMinigameCompleteSound(HOMMinigame*) { return true; }
    virtual bool RendersItemStatesSeparately() { return false; }
    virtual bool ClosesMinigameDirectly() { return false; }
    virtual bool RegistersMinigameEvents() { return false; }
    // The minigame's HintID as a message in its room: as message 0 for the
    // short delay when it opens, else for the long delay.
    virtual void ShowMinigameHint(HOMMinigameBase* minigame, bool opening);
    // The rule texts the minigame starts with; none here.
    virtual void GetDefaultMinigameRules(HOMMinigameBase* /*minigame*/, std::vector<std::string>& /*rules*/) {}
    // The application's cheat mode; false without an application.
    virtual bool AllowsCheats();
    virtual int32_t GetRenderTargetDepth() { return 32; }
    virtual bool PlaysPickupSound() { return false; }
    virtual bool SwitchesSubgames() { return false; }
    virtual std::string GetUnlockedSuffix() { return "_unlocked"; }
    // A story that starts sets its name with the unlocked suffix as a
    // keyword (the bonus area's cutscene list reads it).
    virtual bool AllowsStoryUnlock() { return true; }
    virtual bool UsesBackgroundBlur() { return true; }
    // A blur opened over a blur fades in from nothing over the one below
    // instead of taking its strength.
    virtual bool UsesOpaqueRoomBlur() { return true; }
    virtual bool UsesRoomPrecache() { return false; }
    virtual bool UsesTutorialTrigger() { return false; }
    virtual std::string GetDefaultMinigameRoom() { return ""; }
    virtual bool UsesInventoryTextForm() { return false; }
    virtual bool AllowsNestedContainers() { return false; }
    virtual bool JigsawRotatesClockwise() { return false; }
    virtual bool SwapRotatesClockwise() { return false; }
    virtual bool UsesCheckpointHint() { return false; }
    virtual bool UsesTeleportHint() { return false; }
    virtual bool TeleportHintCountsAsHint() { return false; }
    virtual bool UsesOnStateImages() { return true; }
    virtual std::string GetGoInvTransition() { return "go_inv"; }
    virtual bool InteractsThroughIcon() { return false; }
    virtual bool ShowsHoverText() { return true; }
    virtual bool HidesEmptySlots() { return false; }
    virtual bool GuideUsesCheckpoints() { return true; }
    virtual std::string GetFoundTransition() { return "found_item"; }
    virtual std::string GetHOListFontName() { return ""; }
    virtual std::string GetHintGlow() { return "colorize_y"; }
    virtual int32_t GetHOListItemLimit() { return -1; }
    virtual bool HOListKeepsFirstHeight() { return false; }
    virtual bool UsesHOUseList() { return false; }
    virtual bool UsesHOTextSeparator() { return false; }
    virtual std::u16string GetHOListSeparator() { return u", "; }
    virtual bool HORotatesClockwise() { return false; }
    virtual bool HOMatchesRotation() { return HORotatesClockwise(); }
    virtual bool HOShowsGroups() { return false; }
    // A hidden-object list colours the entries whose objects cannot be
    // reached now (in an open slave scene, or a group with none left).
    virtual bool ColorUnavailableEntries() { return false; }
    // Hidden-object hints point at the activators of slave scenes, and at
    // the items that lead to the rooms next door, unless a scene says not.
    virtual bool HintSlaveHODefault() { return false; }
    virtual int32_t GetLayoutEditorKey() { return 112; }
    virtual int32_t GetMinigameEditorKey() { return 112; }
    virtual int32_t GetMinigameSkipKey() { return 32; }
    // The cursor outside a minigame that a click there would close, when
    // its row names none.
    virtual std::string GetMinigameExitCursor() { return ""; }
    virtual int32_t GetWidgetInspectorKey() { return 68; }
    virtual int32_t GetDebugMenuKey(bool& needsCtrl);
    virtual int32_t GetProfileCheatKey(bool& ctrl, bool& shift, bool& alt);
    virtual bool AllowsEditors() { return IsDeveloperMode(); }
    // The application's developer flag; true without an application.
    virtual bool IsDeveloperMode();
    virtual bool UsesDebugMenu() { return false; }
    // Whether minigames write their developers' progress lines.
    virtual bool LogsDeveloperMessages() { return true; }
    virtual bool UsesDebugHooks() { return IsDeveloperMode(); }
    virtual bool AllowsScriptReload() { return true; }
    // Drops every cached script state and the soft bodies' settled states,
    // and reads the companion's tables again.
    virtual void ReloadScripts();
    virtual int32_t GetReloadScriptsKey() { return 82; }
    virtual int32_t GetActionLimit() { return 500; }
    virtual void ReloadActionScripts();
    virtual std::string GetSurveyFile() { return "distro/survey.lua"; }
    virtual std::string GetSurveyTableName() { return "SurveyURL"; }
    virtual std::string GetSurveyKey() { return "URL"; }
    virtual std::string GetDefaultSurveyURL() { return ""; }
    // The address the survey script names (read until one is found), else
    // the default; "none" answers "".
    virtual std::string GetSurveyURL();
    virtual bool IsSurveyEdition();
    virtual bool IsCollectorsEdition();
    virtual math::Vec4 GetHighlightColour() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    virtual bool UsesClickRetry() { return false; }
    virtual float GetClickRetryRadius() { return 20.0f; }
    virtual bool HoversWithCarriedItem() { return false; }
    virtual bool UsesTouchInput() { return false; }
    virtual bool UsesMultiTouch() { return false; }
    virtual void RegisterMinigameSaveData();
    virtual bool SavesColorDrop() { return true; }
    virtual bool SavesHOMinigames() { return true; }
    virtual bool SavesTimerMinigames() { return true; }
    virtual bool SavesTraceLine() { return true; }
    virtual bool SavesCodeMinigames() { return true; }
    virtual bool SavesUntangle() { return true; }
    virtual bool SavesSwapMinigames() { return false; }
    virtual void ConfigureCache() {}
    // Loads every "actions/*.txt" into the action-script store afresh.
    virtual void LoadActionScripts(bool reportProgress);

    // Icon names with counts. A count below 0 asks the current inventory
    // (the large name only while indexed icons are allowed).
    std::string GetIndexedSmallIconName(const std::string& name, int32_t count);
    std::string GetSmallIconForInfo(const ItemInfo* record);
    std::string GetIndexedIconName(const std::string& name, int32_t count);
    std::string GetIconForInfo(const ItemInfo* record);
    std::string GetContainerIconOrEmpty(const char* name, bool isOpened);

    // Public switches a game's object sets; all false at first.
    bool holderStepSwitch = false;
    bool saveSlaveHOMinigames = false;
    // Hidden-object scenes list no item that can never be seen or that
    // carries an OnUse script.
    bool strictHOItems = false;
    bool activatesItemsWithoutData = false;
    bool hoListItemTestSwitch = false;
    bool hoListAutoHintSwitch = false;
    bool roomTicksDuringTransition = false;
    bool useKeywordLevels = false;
    bool startsSparkles = false;
    bool combiDragRotateSwitch = false;
    bool itemAnimsEnabled = false;
    bool holderKeepsCompletedGame = false;
    // The classic minigame interfaces: yes/no before closing and skipping,
    // the text list unless the row asks for a list, the text list stopping
    // where it would outgrow its widget, and the list's own column count
    // given back at close.
    bool minigameConfirmsClose = false;
    bool minigameConfirmsSkip = false;
    bool hoListTextByDefault = false;
    bool hoListFitsText = false;
    bool hoListSavesColumns = false;
    // A release on an entry of the reverse game's scroll list reaches the
    // minigame as a click where the pointer is.
    bool hoReverseListPassesPresses = false;

protected:
    std::string surveyAddress;
    int32_t stage = 0;

private:
    ui::UIWidget* FindNumbered(ui::UIWidget* panel, int32_t kind, const std::string& first, const std::string& second,
                           const char* numbered);
    std::string IndexedIcon(const std::string& name, const std::string& plain, int32_t count, bool asksInventory);
};

// The base indexed-name rule, for readers that run without a policy object.
std::string MakeIndexedName(const std::string& base, int32_t a, int32_t b);
// The policy object's indexed name, or the base rule while there is none.
std::string IndexedName(const std::string& base, int32_t a, int32_t b);
// The base answer to a done item, for readers that run without a policy
// object: inactive, no hint, sparkle or glow (each change recorded), its
// highlight off.
void MarkItemDone(HOMItem* item);

} // namespace hom
