#pragma once
// What the hidden-object game state asks of the subsystems around it: the
// rooms and their cache, the overlays and what is drawn with them, the save
// store, chapters, checkpoints, triggers, audio and stories, and the global
// hints. Each is a narrow interface with a do-nothing default; the subsystem
// that builds the real thing installs its own (not owned) and null again
// before it goes away. The state reaches them only through Current().
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace tutorial {
class Tutorial;
}

namespace hom {

class HOMRoom;
class HOMItem;
class HOMGameState;
struct RoomTransitionInfo;

// One input event on its way through the state.
struct StateInput {
    enum class Kind { Press, Release, Click, Move, Wheel, Key, KeyHeld };
    Kind kind = Kind::Press;
    math::Vec2 position; // press, release, click; the new position of a move
    math::Vec2 from;     // a move's old position
    int32_t button = 0;  // 0 left, 1 right, 2 middle
    int32_t step = 0;    // the wheel's amount
    int32_t key = 0;     // a key's virtual-key code
    int32_t index = 0;   // the pointer index of an indexed release
    bool multi = false;  // an indexed (multi-pointer) release
};

// An editor open over the state: the layout editor or the particle-grid
// editor. It takes every input event while it is open.
class StateEditor {
public:
    virtual ~StateEditor() = default;
    virtual void Input(const StateInput& /*event*/) {}
    virtual void Tick(float /*dt*/) {}
    // The layout editor's layout has lost its editor: the state closes it.
    virtual bool IsOpen() const { return true; }
    // The name of the layout being edited; empty for the grid editor.
    virtual std::string LayoutName() const { return ""; }
    virtual void RenderUnderUI() {}
    virtual void RenderOverUI() {}
};

// A room or state transition the state owns while it runs.
class StateTransition {
public:
    virtual ~StateTransition() = default;
    virtual void Tick(float dt) = 0;
    // Both of its counters have run below 0.
    virtual bool IsFinished() const = 0;
    virtual bool LetsRoomRun() const { return false; }
    // The room change waits while this answers false (a half still covers
    // the room being left).
    virtual bool ReadyForRoomChange() const { return true; }
    virtual bool LetsOverlaysRun() const { return false; }
    // While transition drawing is on, the world under the user interface is not drawn.
    virtual bool HidesWorld() const { return false; }
    virtual void RenderFirstPass() {}
    virtual void RenderSecondPass() {}
};

class StateTutorial {
public:
    enum class Step { Running, Finished, Blocks, CancelsChanges };
    virtual ~StateTutorial() = default;
    virtual void Start(const std::string& name) = 0;
    virtual Step Tick(float dt) = 0;
    virtual void Render(bool /*debug*/) {}
    virtual void RenderUnderUI() {}
    // The runner whose progress the profile keeps; null when there is none.
    virtual tutorial::Tutorial* GetRunner() { return nullptr; }
};

class StateTutorialTrigger {
public:
    virtual ~StateTutorialTrigger() = default;
    virtual void Start() {}
    virtual void Stop() {}
    // True when it fired this tick.
    virtual bool Tick(float dt) = 0;
    virtual bool HasEntries() const = 0;
    virtual void RenderDebug() {}
};

class StateActiveHint {
public:
    virtual ~StateActiveHint() = default;
    virtual bool Start(const std::string& room, const std::string& target) = 0;
    // True once it has finished.
    virtual bool Tick(float dt) = 0;
    virtual void Render(bool /*debug*/) {}
};

// Rooms and the room cache.
class GameStateRooms : public ui::ServiceSlot<GameStateRooms> {
public:
    virtual ~GameStateRooms() = default;

    // The room cache.
    virtual HOMRoom* Acquire(const std::string& /*name*/, HOMGameState* /*state*/) { return nullptr; }
    virtual void Release(HOMRoom* /*room*/, HOMGameState* /*state*/) {}
    virtual void ClearTickMarks(HOMGameState* /*state*/) {}
    virtual void TickUnticked(HOMGameState* /*state*/) {}
    virtual void ClearStateMarks() {}
    virtual void ReloadLocalizedLayers(HOMGameState* /*state*/) {}
    virtual void FreePool() {}
    // Logs the rooms the state still holds.
    virtual void WarnHeldRooms(HOMGameState* /*state*/) {}

    // The room's data record; empty names when it has none.
    virtual bool HasRecord(HOMRoom* /*room*/) { return false; }
    virtual std::string Name(HOMRoom* /*room*/) { return ""; }
    virtual std::string File(HOMRoom* /*room*/) { return ""; }
    // The innermost child room (the room itself when it has none).
    virtual HOMRoom* Innermost(HOMRoom* room) { return room; }
    // The room change the room's own actions asked for.
    virtual std::string PendingRoom(HOMRoom* /*room*/) { return ""; }
    virtual void ClearPendingRoom(HOMRoom* /*room*/) {}

    virtual void Tick(HOMRoom* /*room*/, float /*dt*/) {}
    virtual void Input(HOMRoom* /*room*/, const StateInput& /*event*/) {}
    virtual void ReleaseOverWidget(HOMRoom* /*room*/, const StateInput& /*event*/) {}
    virtual void Command(HOMRoom* /*room*/, const std::string& /*command*/) {}
    virtual void SaveState(HOMRoom* /*room*/) {}
    virtual void Resume(HOMRoom* /*room*/) {}
    virtual void CommitKeywords(HOMRoom* /*room*/) {}
    virtual void TransitionStarted(HOMRoom* /*room*/) {}
    virtual void TransitionDone(HOMRoom* /*room*/) {}
    virtual bool IsBusy(HOMRoom* /*room*/) { return false; }
    virtual bool RefusesCheckpointUpdate(HOMRoom* /*room*/) { return false; }
    virtual bool FindHint(HOMRoom* /*room*/, int32_t /*mode*/) { return false; }
    // item empty: the text alone.
    virtual void ShowHintText(HOMRoom* /*room*/, const std::string& /*text*/, const std::string& /*item*/,
                              float /*seconds*/, int32_t /*priority*/, int32_t /*mode*/)
    {
    }
    virtual void RunActions(HOMRoom* /*room*/, const std::string& /*actions*/) {}
    virtual void SetItemsDebugDraw(HOMRoom* /*room*/, bool /*on*/) {}
    virtual void ReloadLayout(HOMRoom* /*room*/) {}
    virtual std::string LayoutName(HOMRoom* /*room*/) { return ""; }
    virtual void Reset(HOMRoom* /*room*/) {}
    virtual void ResetPositions(HOMRoom* /*room*/) {}
    // Both at the state's view: its scroll offset and zoom.
    virtual void RenderUnderLayer(HOMRoom* /*room*/, const math::Vec2& /*offset*/, float /*zoom*/) {}
    virtual void Render(HOMRoom* /*room*/, bool /*debug*/, const math::Vec2& /*offset*/, float /*zoom*/) {}
    // The room's own dump lines, written to the log.
    virtual void DumpDebug(HOMRoom* /*room*/) {}
    virtual void CheckResources(HOMRoom* /*room*/) {}
};

// The overlay manager and what is drawn and ticked with it: cutscene bars,
// item transitions, the drag item, effects and the popups.
class GameStateOverlays : public ui::ServiceSlot<GameStateOverlays> {
public:
    virtual ~GameStateOverlays() = default;

    virtual void Tick(float /*dt*/) {}
    // The overlays let the room draw and receive its under-UI render.
    virtual bool AllowsWorld() { return true; }
    virtual bool HoldsGame() { return false; }
    virtual bool HasPending() { return false; }
    virtual bool HasOpen() { return false; }
    virtual bool HasOpenOfKind(int32_t /*kind*/) { return false; }
    virtual void CloseAll(bool /*animated*/) {}
    virtual bool BlocksCommands() { return false; }
    // 0 none, 1 shown, 2 checkpoint or teleport hint, 3 busy.
    virtual int32_t Hint(int32_t /*mode*/) { return 0; }
    virtual bool TopIsModal() { return false; }
    // The minigame overlay's minigame runs its editor.
    virtual bool MinigameEditorRuns() { return false; }
    // The top overlay is modal and took the event.
    virtual bool ModalTakes(const StateInput& /*event*/) { return false; }
    // The overlay manager's own test of a release, move or key.
    virtual bool Takes(const StateInput& /*event*/) { return false; }
    virtual void Dump() {}
    virtual void RenderBackdrops() {}
    virtual void Render(bool /*debug*/) {}
    virtual void CloseRewardPopup() {}
    virtual void ShowPopup(const std::string& /*name*/) {}

    virtual void ResetBars() {}
    virtual void TickBars(float /*dt*/) {}
    virtual bool BarsTake(const StateInput& /*event*/) { return false; }
    virtual bool BarsShown() { return false; }
    virtual void RenderBars() {}

    virtual void TickItemTransitions(float /*dt*/) {}
    virtual void StopItemTransitions() {}
    virtual void RenderItemTransitions() {}
    virtual void TickDragItem(float /*dt*/) {}
    virtual void DropDragItem() {}
    virtual bool DrawsDragItem() { return false; }
    virtual void RenderDragItem() {}
    virtual void TickEffects(float /*openDt*/, float /*pendingDt*/) {}
    virtual void RenderEffectsUnder() {}
    virtual void RenderEffects() {}
};

// The save store, chapters, checkpoints, the trigger queue and the
// prerequisite watcher, audio, the story manager, and what the state makes.
class GameStateScene : public ui::ServiceSlot<GameStateScene> {
public:
    virtual ~GameStateScene() = default;

    virtual void RunTriggers() {}
    virtual void ClearTriggers() {}
    virtual void AttachWatcher(HOMGameState* /*state*/) {}
    virtual void DetachWatcher(HOMGameState* /*state*/) {}
    virtual void UpdateWatcher() {}

    virtual void StartCheckpointTracking() {}
    virtual void TickCheckpoints(float /*dt*/) {}
    virtual void UpdateCheckpoints() {}
    virtual void RenderCheckpoints(bool /*debug*/) {}
    // The current checkpoint's hint target text and teleport target.
    virtual std::string CheckpointHintTarget() { return ""; }
    virtual std::string TeleportTarget() { return ""; }
    virtual bool FireTeleportHint(const std::string& /*target*/, HOMGameState* /*state*/) { return false; }

    virtual void StartChapter(const std::string& /*name*/, bool /*flag*/, bool /*forced*/) {}
    virtual std::string CurrentChapter() { return ""; }
    virtual void EnterGoals() {}
    virtual void RecordTutorial(HOMGameState* /*state*/) {}
    // The tutorial this state saved, empty when none, and its trigger flag.
    virtual std::string SavedTutorial(HOMGameState* /*state*/, bool& resumeTrigger)
    {
        resumeTrigger = false;
        return "";
    }
    virtual bool TutorialsAllowed() { return true; }
    // The running tutorial's item filter or the interaction interface
    // refuses the item.
    virtual bool RefusesItem(const HOMItem* /*item*/) { return false; }

    virtual bool HasSaveStore() { return false; }
    virtual void Save() {}
    virtual void SaveCopy() {}
    virtual void CommitTemporaryKeywords() {}
    virtual void DumpSaveStore() {}
    virtual void DumpActionTriggers() {}

    virtual void EnableAmbientSFX() {}
    virtual void PlayMusic(const std::string& /*name*/) {}
    virtual void PlayAmbient(const std::string& /*first*/, const std::string& /*second*/) {}
    // Stops the ambient loops; without keepAmbient the ambient sound too.
    virtual void StopAmbient(bool /*keepAmbient*/) {}
    virtual void ClearEnvironments() {}
    virtual void TickEnvironments(float /*dt*/) {}
    virtual void TickAudio(float /*dt*/) {}
    // True when a notice wants to be shown now.
    virtual bool TickAchievements(float /*dt*/, bool /*canShow*/) { return false; }
    virtual void ReleaseResources() {}
    virtual void TellTestOfRoom(HOMRoom* /*room*/) {}

    virtual bool StartStory(const std::string& /*name*/, bool /*flag*/) { return false; }
    virtual void AdvanceStory(float /*dt*/) {}
    virtual bool StoryEnded() { return true; }
    virtual void RenderStory() {}
    virtual void ClearStory() {}

    // The objects the state owns; null when the subsystem is not there.
    virtual StateEditor* CreateLayoutEditor(HOMRoom* /*room*/, HOMGameState* /*state*/) { return nullptr; }
    virtual StateEditor* CreateGridEditor(HOMGameState* /*state*/) { return nullptr; }
    // The transition a record of the room transition table names;
    // isRoomTransition says where it goes.
    virtual StateTransition* CreateRoomTransition(const RoomTransitionInfo& /*record*/, const std::string& /*from*/,
                                                  const std::string& /*to*/, HOMGameState* /*state*/,
                                                  bool& isRoomTransition)
    {
        isRoomTransition = true;
        return nullptr;
    }
    // A screen transition of the game flow's kinds: its covering half, then
    // its uncovering half, as one room transition.
    virtual StateTransition* CreateScreenTransition(const std::string& name, bool& isRoomTransition);
    virtual StateTutorial* CreateTutorial(HOMGameState* /*state*/) { return nullptr; }
    virtual StateTutorialTrigger* CreateTutorialTrigger(HOMGameState* /*state*/) { return nullptr; }
    virtual StateActiveHint* CreateActiveHint(HOMGameState* /*state*/) { return nullptr; }
};

// One record of the global hints table, as the hint pick reads it.
struct GlobalHintView {
    std::string name;
    std::string version;
    std::string chapter;
    std::string condition;
    std::vector<std::string> includeKeywords;
    std::vector<std::string> excludeKeywords;
    std::vector<std::string> checkpoints;
    std::string activeHint;
    std::string item;
    std::string actions;
    std::vector<std::string> actionRooms;
};

// The global hints table and the tests its records need.
class GameStateHints : public ui::ServiceSlot<GameStateHints> {
public:
    virtual ~GameStateHints() = default;

    virtual int32_t Count() { return 0; }
    // Null outside 0..Count()-1.
    virtual const GlobalHintView* Record(int32_t /*index*/) { return nullptr; }
    virtual int32_t CurrentIndex() { return 0; }
    virtual void SetCurrentIndex(int32_t /*index*/) {}
    virtual bool VersionHolds(const std::string& /*tags*/) { return true; }
    virtual bool ConditionHolds(HOMRoom* /*room*/, const std::string& /*condition*/) { return true; }
    virtual bool KeywordHolds(const std::string& /*expression*/) { return false; }
    virtual void SetKeyword(const std::string& /*expression*/) {}
    // Ready in the chapter's group with the chapter's test, or globally
    // when chapter is empty.
    virtual bool CheckpointReady(const std::string& /*name*/, const std::string& /*chapter*/) { return false; }
    virtual int32_t InventoryCount(const std::string& /*item*/) { return 0; }
};

} // namespace hom
