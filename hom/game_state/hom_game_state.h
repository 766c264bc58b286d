#pragma once
// The game state in which the hidden-object game is played. It holds the
// current room and runs it every frame with the per-frame services of the
// layer (overlays, item transitions, drag item, effects, tutorial,
// checkpoints, hints, audio); it makes room changes, state changes and
// chapter starts after a delay and through a transition, and routes the
// player's input to the right receiver. The game derives its play, menu and
// collectibles states from it. Exactly one hidden-object state is active at
// a time. Everything it asks of rooms and the other subsystems goes through
// the interfaces of game_state_services.h. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/gameflow/ui_state.h"
#include "engine/math/scrolling.h"
#include "engine/num/notify_event.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/sys_opt/play_hints.h"
#include "hom/sys_opt/play_view.h"
#include "hom/sys_opt/save_level.h"

struct ScreenshotRequest;

namespace hom {

class HOMRoom;

// True while the hint button's chain runs.
bool IsHintInProgress();

class HOMGameState : public gameflow::UIState, public math::Scrolling, public PlayView, public PlayHints {
public:
    // Phases: the room receives input only at kPhasePlaying.
    static constexpr int32_t kPhasePlaying = 0;
    static constexpr int32_t kPhaseBusy = 1;
    static constexpr int32_t kPhaseTutorial = 2;
    static constexpr int32_t kPhaseEntering = 3;
    static constexpr int32_t kPhaseExiting = 4;
    static constexpr int32_t kPhaseConstructed = 5;
    // Screenshot steps.
    static constexpr int32_t kShotNone = 0;
    static constexpr int32_t kShotRequested = 1;
    static constexpr int32_t kShotSaving = 2;
    static constexpr int32_t kShotSaved = 3;
    static constexpr const char* kScreenshotFolder = "screenshots";
    // The first developer menu identifier.
    static constexpr int32_t kFirstMenuId = 9001;

    // The active hidden-object state, null when none is entered. It is the
    // play view and the play hints while it is.
    static HOMGameState* GetActive();
    // With an active state the origin moves by its scroll offset and the
    // scale takes its zoom; a scale of 0 or less answers the vector.
    static math::Vec2 ToViewPoint(const math::Vec2& origin, const math::Vec2& vector, float scale);
    using PlayView::ScreenToView;

    HOMGameState(const std::string& stateName, camera::FbCamera* camera, const std::string& file);
    ~HOMGameState() override;

    // --- Game flow -------------------------------------------------------------
    void OnEnter() override;
    void OnExit() override;
    // The rooms' localized layers follow the language.
    void OnLanguageChanged() override { ReloadLocalizedLayers(); }
    void Tick(float dt) override;
    bool TickInTransition(float dt) override;
    std::string GetKind() const override { return GetName(); }
    bool RenderBehindUI() override;
    bool RenderOverUI() override;

    // --- Changes -------------------------------------------------------------------
    void SetNextRoom(const std::string& name, float delay, bool closeOverlays);
    void SetNextState(const std::string& name, float delay, bool closeOverlays);
    void SetNextChapter(const std::string& name, float delay, bool closeOverlays, bool startFlag);
    bool IsRoomChangePending();
    bool IsChangingState(bool includePending) const;
    bool IsBusyChanging(bool includePending) const;
    virtual bool IsTransitioning() const;

    // --- Virtual operations --------------------------------------------------------
    virtual std::string GetName() const { return "hom_game_state"; }
    virtual void ReloadLocalizedLayers();
    virtual void DropRoom();
    bool HintGiven(int32_t mode) { return Hint(mode) == 1; }
    // 0 no hint, 1 a hint shown, 2 a checkpoint or teleport hint, 3 busy.
    virtual int32_t Hint(int32_t mode);
    virtual void ForwardRoomCommand(const std::string& command);
    virtual bool TryStateHint(int32_t /*mode*/) { return false; }
    bool ShowCheckpointHint(int32_t mode) override;
    bool ShowTeleportHint(int32_t mode) override;
    bool RunGlobalHint(int32_t mode, HOMRoom* room) override;
    virtual const GlobalHintView* PickGlobalHint();
    virtual bool TestGlobalHint(const GlobalHintView* record);
    virtual void OnChapterStarted() {}
    // Releases the current room and takes the named one; derived states
    // usually do exactly what SwapRoom does.
    virtual bool GoToRoom(const std::string& name) = 0;
    virtual void StartTutorial(const std::string& name);
    virtual void ResumeTutorial();
    virtual void StopTutorial();
    virtual bool TutorialMayCancelState(const std::string& /*name*/) { return true; }
    virtual bool ResumesTutorialOnEnter() { return false; }
    virtual bool StopsTutorialOnExit() { return false; }
    virtual bool CreateActiveHint(const std::string& room, const std::string& target);
    virtual void DeleteActiveHint() { activeHint.reset(); }
    virtual bool IsBusy() const { return phase > kPhasePlaying; }
    virtual bool IsPaused() { return false; }
    virtual bool IsInEditor();
    virtual void DumpState();
    virtual void MemReport();
    virtual void ReleaseUnusedResources();
    virtual std::string GetMusicName() { return ""; }
    virtual std::string GetAmbientName() { return ""; }
    virtual std::string GetAmbientSecondName() { return ""; }
    virtual std::string GetStateTransitionName() { return ""; }
    virtual std::string GetTransitionToState() { return GetStateTransitionName(); }
    virtual bool ForcesGuideLines() { return false; }
    virtual bool GetScrollLimits(math::Vec2& min, math::Vec2& max);
    virtual bool TicksAchievements() { return true; }
    virtual bool CanSave();
    virtual bool UsesCutsceneBars() { return true; }
    // A play state: the heads-up display (HOMGameUI) follows its enter,
    // frames and exit.
    virtual bool IsPlayState() { return false; }
    virtual bool TicksWhenInactive() { return true; }
    virtual bool ReleasesResources() { return false; }
    virtual bool ReleasesOnExit() { return true; }
    virtual bool UsesAmbientSFX() { return true; }
    virtual bool TracksCheckpoints() { return true; }
    virtual bool WatchesPrerequisites() { return true; }
    // The derived state's per-frame step, with the room's dt.
    virtual void OnTick(float dt, bool flag) = 0;
    virtual void OnTickEnd(float /*dt*/) {}
    virtual void AddPlayTime(float dt);
    virtual void OnTutorialFinished() {}
    virtual void OnTutorialTriggerFinished() {}
    virtual bool RunHintAction(const GlobalHintView* /*record*/, int32_t /*mode*/, HOMRoom* /*room*/) { return false; }
    virtual void BeforeScreenshot(const std::string& /*path*/) {}
    virtual void OnScreenshotSaved(const std::string& /*path*/) {}
    virtual void AfterScreenshot() {}
    virtual void DumpStateExtra() {}
    virtual void OnRoomPress(const StateInput& /*event*/) {}
    virtual void OnRoomRelease(const StateInput& /*event*/) {}
    virtual void OnUIRelease(const StateInput& /*event*/) {}
    // The state's own user-interface handler, asked first while uiInputMode
    // is set; true when it is modal, which ends the route.
    virtual bool HandleUIInput(const StateInput& /*event*/) { return false; }
    virtual bool IsUIModal() { return false; }
    virtual void PlayStateAudio(bool keepAmbient);
    virtual void RenderWorld();
    // The whole scene as the player sees it, panels included, for a
    // picture being drawn: the room's capture flag set, no room transition.
    void RenderForCapture(const math::Vec2& offset);

    // --- The play view and its hints ---------------------------------------------------
    HOMGameState* ViewState() override { return this; }
    HOMRoom* ViewRoom() override { return currentRoom; }
    math::Vec2 ViewOffset() const override { return position; }
    float ViewZoom() const override { return scale; }
    void SetViewZoom(float zoom) override { scale = zoom; }
    bool DrawsDebug() const override { return debugDraw; }
    void DrawScene() override { RenderScene(false, true); }
    void DrawForCapture(const math::Vec2& offset) override { RenderForCapture(offset); }
    bool GivesHints() override;
    // The save-level keys; true when it took the key.
    virtual bool HandleSaveLevelKey(int32_t key);
    virtual void StartRoomTransition(const std::string& from, const std::string& to);
    virtual void AddDebugMenu();
    virtual void RemoveDebugMenu();
    bool IsNotInEditor() { return !IsInEditor(); }
    // The developer hotkeys of this state: registered on entering and
    // removed on leaving while developer hooks are on, when this answers true.
    virtual bool UsesCheatHotkeys() { return false; }
    virtual void AddCheatHotkeys();
    virtual void RemoveCheatHotkeys();

    // --- Screenshots and developer switches ---------------------------------------
    void RequestScreenshot(bool hideUI);
    void SetDebugDraw(bool on);

    // --- Input ---------------------------------------------------------------------
    using input::MouseListener::OnEnter;
    void OnPress(Button button, Pointer pointer) override;
    void OnPointerPress(int32_t index, Button button, Pointer pointer) override;
    void OnRelease(Button button, Pointer pointer) override;
    void OnPointerRelease(int32_t index, Button button, Pointer pointer) override;
    void OnDoubleClick(Button button, Pos firstPress) override;
    void OnWheel(int32_t step, Pointer pointer) override;
    void OnMove(Pos from, Pos to) override;
    void OnKeyDown(const input::KeyState& key) override;
    void OnKeyHeld(const input::KeyState& key) override;

    // The routes the events take; public so that a derived state can feed
    // its own events through them.
    void PressRoute(const StateInput& event);
    void ReleaseRoute(const StateInput& event);
    void ClickRoute(const StateInput& event);
    void MoveRoute(const StateInput& event);
    void WheelRoute(const StateInput& event);
    void KeyRoute(const StateInput& event);
    void KeyHeldRoute(const StateInput& event);

    // --- Keywords (hom_game_state_keywords.cpp) -------------------------------------
    // The items of the current room and the rooms inside it follow the
    // keywords; the state does this whenever keywords change while it is entered.
    void SyncItemsWithKeywords();

    // --- Scrolling ------------------------------------------------------------------
    void GetBounds(math::Vec2& min, math::Vec2& max) const override;
    // Off while the touch scroller places the view.
    bool IsEdgeScrollEnabled() const override;

    // --- Fields ---------------------------------------------------------------------
    std::string stateName; // the name given at construction
    HOMRoom* currentRoom = nullptr;
    std::unique_ptr<StateEditor> layoutEditor;
    vfx::VFXGridSet gridSet; // the state's grid effects; the grid editor below edits it
    std::unique_ptr<StateEditor> gridEditor;
    std::unique_ptr<StateTutorial> tutorial;
    std::unique_ptr<StateTutorialTrigger> tutorialTrigger;
    std::unique_ptr<StateActiveHint> activeHint;
    std::unique_ptr<StateTransition> stateTransition;
    std::unique_ptr<StateTransition> roomTransition;
    bool pressOverUI = false;
    bool pressInTransition = false;
    bool uiInputMode = false;
    bool checkRoomResources = true;
    bool inTransitionTick = false;
    bool debugDraw = false;
    bool guideLines = false;
    bool globalHintDebug = false;
    int32_t exitAudioMode = 0; // 2 keeps ambient sound and environments on exit
    float playTime = 0.0f;
    num::NotifyEvent<HOMGameState> enteredEvent;
    num::NotifyEvent<HOMGameState> exitingEvent;
    num::NotifyEvent<HOMGameState> finishedEvent;
    int32_t phase = kPhaseConstructed;
    std::string nextRoomName;
    std::string nextStateName;
    std::string nextChapterName;
    float changeDelay = -1.0f;
    bool chapterStartFlag = true;
    bool overlaysAllowWorld = true;
    bool enteredOnce = false;
    bool pickingHint = false;
    bool releaseSeen = false;
    int32_t screenshotState = kShotNone;
    bool screenshotNoUI = false;

protected:
    // Gives the current room back to the room cache and takes the named one;
    // false when it could not be taken (the room left is then taken back).
    bool SwapRoom(const std::string& name);

private:
    enum class ModeResult { Continue, SkipEnd, EndTick };
    ModeResult TickMode(float dt);
    ModeResult TickChanges(float dt);
    ModeResult TickRoomStep(float dt);
    void TickRoomNormally(float dt);
    void TickRoomAndEnvironments(float dt);
    void TickTransitions(float dt);
    void ChangeRoom();
    void AfterRoomLoad();
    void ClearPressFlags();
    bool AnyTransition() const { return stateTransition || roomTransition; }
    // The state transition, else the room transition; null when none runs.
    StateTransition* RunningTransition() const
    {
        return stateTransition ? stateTransition.get() : roomTransition.get();
    }
    bool HasBlockingTransition() const;
    bool PointerLocked() const;
    bool KeyboardLocked() const;
    // The state's own handler while uiInputMode, else a modal top overlay;
    // true when the route ends there.
    bool ModalTakes(const StateInput& event);
    // The open editor, if any, gets the event.
    bool EditorTakes(const StateInput& event);
    void ToRoom(const StateInput& event);
    void TickScreenshot();
    static void OnScreenshotTaken(::ScreenshotRequest* request);
    static std::string ScreenshotFolder();
    // A shot still pending in the renderer must not call back into a gone state.
    void CancelScreenshot();
    void ListenToKeywords(bool on);
    // Installs the state as the play view and the play hints, or takes it
    // out again when it is the one installed.
    void BecomeActive(bool active);
    static void OnKeywordsChanged(void* owner, const char* name, int32_t userValue);

    std::string screenshotPath;
    // The request waits for its folder a frame at a time; it says so once.
    bool screenshotFolderFailureLogged = false;
};

} // namespace hom
