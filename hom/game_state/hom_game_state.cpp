// The hidden-object game state's life: construction, entry, exit, the
// per-frame order and the room, state and chapter changes.
#include "hom/game_state/hom_game_state.h"

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/math/screen_metrics.h"
#include "engine/res/res_man.h"
#include "engine/util/log.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/game_state/hom_game_ui.h"
#include "hom/game_state/hom_state_room_links.h"
#include "hom/game_state/hom_touch_scroll.h"
#include "hom/save/save_pace.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_game_state";

// The states alive: the rooms' links to the game state are installed while there is one.
int32_t g_live = 0;

bool DeveloperMode()
{
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    return policy && policy->IsDeveloperMode();
}

bool RoomTicksDuringTransition()
{
    HOMSysOpt* policy = HOMSysOpt::Get();
    return policy && policy->roomTicksDuringTransition;
}

bool WindowMinimised()
{
    WindowHandler* handler = WindowHandler::Get();
    return handler && handler->minimised;
}

bool WindowActive()
{
    // Without a window handler the window counts as active, and likewise as not minimised, so time
    // runs on.
    WindowHandler* handler = WindowHandler::Get();
    return !handler || handler->IsActive();
}

bool FlowTransitionRuns() { return gameflow::GameFlowManager::Get().IsTransitionRunning(); }

// Takes the text out of a field, leaving it empty.
std::string Take(std::string& field)
{
    // The field is empty before the caller acts on the name, so a request queued during that
    // action is not wiped out afterwards.
    std::string taken;
    taken.swap(field);
    return taken;
}

} // namespace

HOMGameState* HOMGameState::GetActive() { return PlayView::Current().ViewState(); }

math::Vec2 HOMGameState::ToViewPoint(const math::Vec2& origin, const math::Vec2& vector, float scale)
{
    math::Vec2 base = origin;
    if (const HOMGameState* active = GetActive()) {
        base = base + active->position;
        scale *= active->scale;
    }
    return scale > 0.0f ? base + vector * scale : vector;
}

void HOMGameState::BecomeActive(bool active)
{
    if (active) {
        PlayView::Install(this);
        PlayHints::Install(this);
    } else if (GetActive() == this) {
        // Only the state that is still installed takes itself out, so a late exit or destructor
        // cannot remove its successor.
        PlayView::Install(nullptr);
        PlayHints::Install(nullptr);
    }
}

bool HOMGameState::GivesHints() { return gameflow::GameFlowManager::Get().GetCurrentState() == this; }

HOMGameState::HOMGameState(const std::string& name, camera::FbCamera* camera, const std::string& file)
    : UIState(camera, file, "", ""), stateName(name)
{
    if (g_live++ == 0)
        RoomStateLinks::Install(&HOMStateRoomLinks::Get());
}

HOMGameState::~HOMGameState()
{
    // Much of OnExit is repeated here for a state destroyed without having left; otherwise the
    // view and the keyword listeners would keep a pointer to a dead state.
    ListenToKeywords(false);
    BecomeActive(false);
    CancelScreenshot();
    StopTutorial();
    GameStateOverlays& overlays = GameStateOverlays::Current();
    overlays.StopItemTransitions();
    overlays.CloseAll(false);
    if (currentRoom)
        GameStateRooms::Current().Release(currentRoom, this);
    currentRoom = nullptr;
    // Asked after the current room is released, so that room is not reported as still held.
    GameStateRooms::Current().WarnHeldRooms(this);
    if (--g_live == 0)
        RoomStateLinks::Install(nullptr);
}

void HOMGameState::ClearPressFlags()
{
    pressOverUI = false;
    pressInTransition = false;
    releaseSeen = false;
}

void HOMGameState::OnEnter()
{
    BecomeActive(true);
    enteredOnce = true;
    phase = kPhaseEntering;
    ClearPressFlags();
    // Only the state name is cleared. A room or chapter name queued before the entry is its
    // destination and is read further down.
    nextStateName.clear();
    playTime = 0.0f;
    layoutEditor.reset();
    gridEditor.reset();
    stateTransition.reset();
    roomTransition.reset();

    GameStateScene& scene = GameStateScene::Current();
    GameStateRooms& rooms = GameStateRooms::Current();
    if (UsesAmbientSFX())
        scene.EnableAmbientSFX();
    GameStateOverlays::Current().ResetBars();
    if (TracksCheckpoints())
        scene.StartCheckpointTracking();
    // Watcher and keyword listener are in place before the chapter or room below loads, so changes
    // made by the load reach them.
    scene.AttachWatcher(this);
    ListenToKeywords(true);

    // A queued chapter goes before a queued room, whose name then stays in its field. With
    // neither, a room kept from an earlier visit resumes.
    if (!nextChapterName.empty()) {
        const std::string chapter = Take(nextChapterName);
        const bool flag = chapterStartFlag;
        changeDelay = -1.0f;
        // Delay and flag return to their defaults before the call, so values set while the chapter
        // starts are kept.
        chapterStartFlag = true;
        scene.StartChapter(chapter, flag, true);
    } else if (!nextRoomName.empty()) {
        changeDelay = -1.0f;
        // On entry the room loads directly, without the room transition and delay that TickChanges
        // applies.
        GoToRoom(Take(nextRoomName));
        AfterRoomLoad();
    } else if (currentRoom) {
        rooms.Resume(currentRoom);
    }
    scene.EnterGoals();
    PlayStateAudio(true);
    rooms.ClearStateMarks();

    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    if (policy && policy->UsesDebugMenu())
        AddDebugMenu();
    if (policy && policy->UsesDebugHooks())
        AddCheatHotkeys();
    if (HOMTouchScroll* touch = HOMTouchScroll::Active()) {
        // A lock left by the screen the game comes from does not hold the view.
        touch->Reset();
        touch->SetFrozen(false);
    }
    if (ResumesTutorialOnEnter())
        ResumeTutorial();
    if (HOMGameUI* hud = IsPlayState() ? HOMGameUI::Get() : nullptr)
        hud->OnEnter();
    enteredEvent.Notify(this);
    UIState::OnEnter();
    // Resources are released either at entry or at exit, as ReleasesOnExit chooses, not at both.
    if (ReleasesResources() && !ReleasesOnExit())
        ReleaseUnusedResources();
}

void HOMGameState::OnExit()
{
    // From here on CanSave answers no.
    phase = kPhaseExiting;
    // Reset here and tested further down, so ambient sound and environments are kept only if
    // something called in between sets the mode to 2.
    exitAudioMode = 0;
    if (StopsTutorialOnExit())
        StopTutorial();
    GameStateScene& scene = GameStateScene::Current();
    GameStateOverlays& overlays = GameStateOverlays::Current();
    scene.ClearTriggers();
    scene.DetachWatcher(this);
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    if (policy && policy->UsesDebugMenu())
        RemoveDebugMenu();
    if (policy && policy->UsesDebugHooks())
        RemoveCheatHotkeys();
    if (HOMTouchScroll* touch = HOMTouchScroll::Active())
        touch->Reset();

    overlays.CloseRewardPopup();
    // The room's keywords are committed and the overlays closed before the save below, which can
    // then include their results.
    if (currentRoom)
        GameStateRooms::Current().CommitKeywords(currentRoom);
    overlays.StopItemTransitions();
    overlays.CloseAll(false);
    overlays.DropDragItem();
    scene.ClearStory();
    if (GetSaveLevel() > 0)
        scene.Save();
    if (exitAudioMode != 2) {
        scene.StopAmbient(false);
        scene.ClearEnvironments();
    }

    ClearPressFlags();
    // Whatever is still queued is dropped, so a later entry does not follow an old request. A
    // destination for that entry must be set after this point.
    nextRoomName.clear();
    nextStateName.clear();
    nextChapterName.clear();
    changeDelay = -1.0f;
    chapterStartFlag = true;
    position = math::Vec2();
    scale = 1.0f;
    scene.CommitTemporaryKeywords();
    overlays.ResetBars();
    if (HOMGameUI* hud = IsPlayState() ? HOMGameUI::Get() : nullptr)
        hud->OnExit();
    // Listeners are told while this state is still the active one and still hears keywords; both
    // end just below.
    exitingEvent.Notify(this);
    if (ReleasesResources() && ReleasesOnExit())
        ReleaseUnusedResources();
    ListenToKeywords(false);
    BecomeActive(false);
    UIState::OnExit();
}

bool HOMGameState::TickInTransition(float dt)
{
    // The flag keeps Tick from running triggers while the game flow moves between states. The rest
    // of the tick is the usual one.
    inTransitionTick = true;
    Tick(dt);
    inTransitionTick = false;
    return UIState::TickInTransition(dt);
}

void HOMGameState::Tick(float dt)
{
    GameStateRooms& rooms = GameStateRooms::Current();
    GameStateOverlays& overlays = GameStateOverlays::Current();
    GameStateScene& scene = GameStateScene::Current();
    // Pairs with TickUnticked below: rooms that nothing has ticked in between get their turn
    // there.
    rooms.ClearTickMarks(this);
    // The changes of the frame before, whatever input and actions made
    // them, reach the save file together.
    SaveRequestedProgress();
    if (!inTransitionTick && dt > 0.0f)
        scene.RunTriggers();
    if (HOMTouchScroll* touch = HOMTouchScroll::Active()) {
        touch->Update(dt);
        // A zoom of zero or less leaves the scale as it was, while the position is always taken
        // over.
        if (touch->zoom > 0.0f)
            scale = touch->zoom;
        position = touch->position;
    }

    if (HOMGameUI* hud = IsPlayState() ? HOMGameUI::Get() : nullptr)
        hud->Update(dt);
    const ModeResult result = TickMode(dt);
    // EndTick means that the state or room has just changed, so the remaining steps wait for the
    // next frame. SkipEnd leaves out OnTickEnd alone, because the room step has done its own work.
    if (result == ModeResult::EndTick)
        return;
    if (result == ModeResult::Continue)
        OnTickEnd(dt);
    rooms.TickUnticked(this);
    if (UsesCutsceneBars())
        overlays.TickBars(dt);
    // Transitions advance after the mode step, so TickChanges sees their progress one tick later.
    TickTransitions(dt);
    if (activeHint && activeHint->Tick(dt))
        activeHint.reset();
    // Effects get two clocks: the first stands still while an overlay is open, the second while
    // one is pending.
    overlays.TickEffects(overlays.HasOpen() ? 0.0f : dt, overlays.HasPending() ? 0.0f : dt);
    scene.TickAudio(dt);
    if (screenshotState != kShotNone)
        TickScreenshot();
    // Press flags last until the end of the tick in which the release was seen, so the steps above
    // can still read them.
    if (releaseSeen)
        ClearPressFlags();
    UIState::Tick(dt);
}

// Picks what runs this tick, in falling priority: an editor, a blocking tutorial step, overlays
// that hold the game, queued changes, and finally the room. Earlier cases return, so the later
// ones stand still.
HOMGameState::ModeResult HOMGameState::TickMode(float dt)
{
    // A closed editor is dropped on the tick that finds it closed, and the game goes on with the
    // tick after. Play time does not count while either editor exists.
    if (layoutEditor) {
        if (layoutEditor->IsOpen())
            layoutEditor->Tick(dt);
        else
            layoutEditor.reset();
        drawTransition = false;
        phase = kPhaseBusy;
        return ModeResult::Continue;
    }
    if (gridEditor) {
        gridEditor->Tick(dt);
        return ModeResult::Continue;
    }

    GameStateScene& scene = GameStateScene::Current();
    GameStateOverlays& overlays = GameStateOverlays::Current();
    AddPlayTime(dt);
    if (tutorialTrigger) {
        if (tutorialTrigger->Tick(dt) && tutorial)
            scene.RecordTutorial(this);
        if (!tutorialTrigger->HasEntries()) {
            OnTutorialTriggerFinished();
            tutorialTrigger->Stop();
            tutorialTrigger.reset();
        }
    }
    if (tutorial) {
        switch (tutorial->Tick(dt)) {
        case StateTutorial::Step::Finished:
            OnTutorialFinished();
            tutorial.reset();
            break;
        case StateTutorial::Step::Blocks:
            // The phase is only ever raised here, so a higher one set elsewhere survives.
            if (phase < kPhaseTutorial)
                phase = kPhaseTutorial;
            // The room pauses; the overlays, the step's own message among
            // them, run on, or the message would never open.
            overlays.Tick(dt);
            return ModeResult::Continue;
        // The step calls off queued changes, including the one the room itself asked for. A state
        // change goes only with TutorialMayCancelState's consent, and a transition already running
        // is not stopped.
        case StateTutorial::Step::CancelsChanges:
            nextRoomName.clear();
            nextChapterName.clear();
            if (TutorialMayCancelState(nextStateName))
                nextStateName.clear();
            if (currentRoom)
                GameStateRooms::Current().ClearPendingRoom(currentRoom);
            break;
        case StateTutorial::Step::Running: break;
        }
    }
    if (TicksAchievements() && scene.TickAchievements(dt, CanSave()))
        phase = kPhaseBusy;
    if (TracksCheckpoints())
        scene.TickCheckpoints(dt);
    overlays.TickItemTransitions(dt);
    overlays.TickDragItem(dt);
    scene.UpdateWatcher();
    overlays.Tick(dt);
    overlaysAllowWorld = overlays.AllowsWorld();

    // Nothing below this block runs while overlays hold the game, so queued changes wait and their
    // delays do not count down.
    if (overlays.HoldsGame()) {
        StateTransition* running = roomTransition ? roomTransition.get() : stateTransition.get();
        if (running && running->LetsOverlaysRun())
            drawTransition = !overlays.HasPending();
        phase = kPhaseBusy;
        // A waiting state change closes the overlays; otherwise they could hold it back for as
        // long as they stay open.
        if (!nextStateName.empty())
            overlays.CloseAll(false);
        return ModeResult::Continue;
    }
    drawTransition = true;
    return TickChanges(dt);
}

// Handles one queued change at a time: state before chapter before room. The three share
// changeDelay, so the latest request sets the wait for whichever goes first.
HOMGameState::ModeResult HOMGameState::TickChanges(float dt)
{
    if (!nextStateName.empty()) {
        phase = kPhaseBusy;
        // A state change fires in the tick that takes the delay below zero, whereas room and
        // chapter changes wait for the tick after. With a delay of 0.05 and a step of 0.1 the
        // state can change now, a room on the next tick. A delay of exactly zero needs a step
        // above zero.
        changeDelay -= dt;
        if (changeDelay < 0.0f && !AnyTransition()) {
            const std::string state = Take(nextStateName);
            GameStateOverlays::Current().CloseAll(false);
            gameflow::GameFlowManager::Get().ChangeState(GetTransitionToState(), state, "", {});
            return ModeResult::EndTick;
        }
        return ModeResult::Continue;
    }
    if (!nextChapterName.empty() && !stateTransition) {
        phase = kPhaseBusy;
        // The delay runs out as a room change's does.
        if (changeDelay > 0.0f) {
            changeDelay -= dt;
            return ModeResult::Continue;
        }
        // A running room transition must end before the chapter starts. The name stays queued
        // until then.
        if (!roomTransition) {
            const std::string chapter = Take(nextChapterName);
            const bool flag = chapterStartFlag;
            chapterStartFlag = true;
            GameStateScene::Current().StartChapter(chapter, flag, currentRoom == nullptr);
        }
        return ModeResult::Continue;
    }

    GameStateRooms& rooms = GameStateRooms::Current();
    // A room can ask for a change by itself. It is heard only when no room name is queued and no
    // transition runs, and it goes ahead without delay.
    if (nextRoomName.empty() && !AnyTransition() && currentRoom) {
        std::string pending = rooms.PendingRoom(currentRoom);
        if (!pending.empty()) {
            rooms.ClearPendingRoom(currentRoom);
            nextRoomName = std::move(pending);
            changeDelay = -1.0f;
        }
    }
    if (nextRoomName.empty())
        return TickRoomStep(dt);
    // The change waits until the state transition has ended.
    if (stateTransition)
        return ModeResult::Continue;
    phase = kPhaseBusy;
    if (changeDelay > 0.0f) {
        changeDelay -= dt;
        return ModeResult::Continue;
    }
    // The room transition starts over the old room; the next tick finds it
    // running and makes the change under it.
    if (!roomTransition && currentRoom && rooms.HasRecord(currentRoom)) {
        StartRoomTransition(rooms.Name(currentRoom), nextRoomName);
        // When the call filed a state transition instead, or made none, the room changes at once.
        if (roomTransition)
            return ModeResult::Continue;
    }
    if (roomTransition && !roomTransition->ReadyForRoomChange())
        return ModeResult::Continue;
    // Reached with no room transition, or with one that reports itself ready for the swap.
    ChangeRoom();
    return ModeResult::EndTick;
}

HOMGameState::ModeResult HOMGameState::TickRoomStep(float dt)
{
    Update(dt);
    // Without a transition this is ordinary play. TickRoomNormally calls OnTick itself, hence
    // SkipEnd.
    if (!AnyTransition()) {
        TickRoomNormally(dt);
        return ModeResult::SkipEnd;
    }
    phase = kPhaseBusy;
    if (currentRoom) {
        // Relies on AnyTransition having found one of the two: with no state transition,
        // roomTransition must be set.
        if (!stateTransition && roomTransition->LetsRoomRun()) {
            // With the policy on, the room and environments move but OnTick is left out. With it
            // off or absent, the room gets the full normal tick.
            if (!RoomTicksDuringTransition()) {
                TickRoomNormally(dt);
                return ModeResult::SkipEnd;
            }
            TickRoomAndEnvironments(dt);
        } else {
            // A zero step still ticks the room and environments without moving their time.
            TickRoomAndEnvironments(0.0f);
        }
    }
    return ModeResult::Continue;
}

void HOMGameState::TickRoomAndEnvironments(float dt)
{
    // Environments go before the room and are ticked even when there is none.
    GameStateScene::Current().TickEnvironments(dt);
    if (currentRoom)
        GameStateRooms::Current().Tick(currentRoom, dt);
}

void HOMGameState::TickRoomNormally(float dt)
{
    if (IsPaused()) {
        phase = kPhaseBusy;
        TickRoomAndEnvironments(0.0f);
        return;
    }
    // The condition covers both sides of the "or": a state that ticks when inactive gets dt in any
    // case, others only with an active window. Otherwise the room is still ticked, with zero.
    const float roomDt = TicksWhenInactive() || (dt > 0.0f && WindowActive()) ? dt : 0.0f;
    phase = kPhasePlaying;
    TickRoomAndEnvironments(roomDt);
    // Checkpoints are updated only when time moved and the current room does not refuse it.
    if (TracksCheckpoints() && roomDt > 0.0f &&
        !(currentRoom && GameStateRooms::Current().RefusesCheckpointUpdate(currentRoom)))
        GameStateScene::Current().UpdateCheckpoints();
    // The derived state's hook gets the room's time, so a cutscene story stops with it. The paused
    // case above does not get here.
    OnTick(roomDt, false);
}

void HOMGameState::TickTransitions(float dt)
{
    // A reference, so the reset below empties the right member. If both exist, the state
    // transition runs first and the room transition stands still meanwhile.
    std::unique_ptr<StateTransition>& running = stateTransition ? stateTransition : roomTransition;
    if (!running)
        return;
    const bool held = GameStateOverlays::Current().HasPending() && !running->LetsOverlaysRun();
    running->Tick(held ? 0.0f : dt);
    if (!running->IsFinished())
        return;
    const bool wasRoomTransition = &running == &roomTransition;
    // Dropped before the room is told, so the room transition is gone by the time TransitionDone
    // runs.
    running.reset();
    if (wasRoomTransition && currentRoom)
        GameStateRooms::Current().TransitionDone(currentRoom);
}

void HOMGameState::ChangeRoom()
{
    // The order matters: the old room's state is saved while it is still current, and temporary
    // keywords are committed before the new room loads and may look at them.
    const std::string name = Take(nextRoomName);
    if (currentRoom)
        GameStateRooms::Current().SaveState(currentRoom);
    GameStateOverlays::Current().CloseAll(false);
    GameStateScene& scene = GameStateScene::Current();
    scene.StopAmbient(true);
    scene.CommitTemporaryKeywords();
    GoToRoom(name);
    AfterRoomLoad();
    PlayStateAudio(false);
    HOMInteractionManager::Get().SetDefaultCursor(true, true);
}

void HOMGameState::AfterRoomLoad()
{
    if (!currentRoom)
        return;
    if (checkRoomResources && DeveloperMode())
        GameStateRooms::Current().CheckResources(currentRoom);
    GameStateScene::Current().TellTestOfRoom(currentRoom);
}

bool HOMGameState::SwapRoom(const std::string& name)
{
    GameStateRooms& rooms = GameStateRooms::Current();
    // The name is copied before the release, after which the old room may no longer exist.
    const std::string previous = currentRoom ? rooms.Name(currentRoom) : std::string();
    if (currentRoom)
        rooms.Release(currentRoom, this);
    currentRoom = rooms.Acquire(name, this);
    // On a first room there is nothing to return to, so a failure leaves currentRoom null.
    if (currentRoom || previous.empty())
        return currentRoom != nullptr;
    // A room that cannot be entered (bad data naming it) must not leave the
    // player standing nowhere: the room left is taken back as it was saved.
    LOG_MSG(util::MSG_ERROR, kLogTag) << "Could not enter room '" << name << "', staying in '" << previous << "'";
    currentRoom = rooms.Acquire(previous, this);
    // False means that the requested room was not entered, even though currentRoom is set again if
    // the old one came back.
    return false;
}

void HOMGameState::StartRoomTransition(const std::string& from, const std::string& to)
{
    GameStateScene& scene = GameStateScene::Current();
    bool isRoomTransition = true;
    StateTransition* made = nullptr;
    // A record for this pair of rooms decides the transition. Without one, or when it yields
    // nothing, a plain fade is used.
    if (const RoomTransitionInfo* record = RoomTransitionData::Get().Find(from, to))
        made = scene.CreateRoomTransition(*record, from, to, this, isRoomTransition);
    if (!made)
        made = scene.CreateScreenTransition("fade", isRoomTransition);
    // The maker reports through the flag which kind it built. A state transition does not hold
    // back the room change that asked for it.
    if (made)
        (isRoomTransition ? roomTransition : stateTransition).reset(made);
    if (currentRoom)
        GameStateRooms::Current().TransitionStarted(currentRoom);
}

// Only queues the change; TickChanges carries it out on a tick that no editor, blocking tutorial
// or overlay holds. A second call before then replaces the name and the delay.
void HOMGameState::SetNextRoom(const std::string& name, float delay, bool closeOverlays)
{
    nextRoomName = name;
    changeDelay = delay;
    if (closeOverlays)
        GameStateOverlays::Current().CloseAll(true);
}

void HOMGameState::SetNextState(const std::string& name, float delay, bool closeOverlays)
{
    nextStateName = name;
    changeDelay = delay;
    if (closeOverlays)
        GameStateOverlays::Current().CloseAll(true);
}

void HOMGameState::SetNextChapter(const std::string& name, float delay, bool closeOverlays, bool startFlag)
{
    nextChapterName = name;
    changeDelay = delay;
    chapterStartFlag = startFlag;
    if (closeOverlays)
        GameStateOverlays::Current().CloseAll(true);
}

bool HOMGameState::IsRoomChangePending()
{
    // The widest of these questions: it also counts a change that the room has asked for but that
    // is not yet queued here.
    return AnyTransition() || !nextStateName.empty() || !nextRoomName.empty() || !nextChapterName.empty() ||
           (currentRoom && !GameStateRooms::Current().PendingRoom(currentRoom).empty());
}

bool HOMGameState::IsChangingState(bool includePending) const
{
    return (includePending && !nextStateName.empty()) || FlowTransitionRuns();
}

bool HOMGameState::IsBusyChanging(bool includePending) const
{
    // A running room transition does not count here, unlike in IsRoomChangePending.
    return stateTransition ||
           (includePending && (!nextRoomName.empty() || !nextChapterName.empty() || !nextStateName.empty())) ||
           FlowTransitionRuns();
}

bool HOMGameState::IsTransitioning() const { return stateTransition || FlowTransitionRuns(); }

void HOMGameState::AddPlayTime(float dt)
{
    // Time with the window minimised is not counted as played.
    if (!WindowMinimised())
        playTime += dt;
}

void HOMGameState::PlayStateAudio(bool keepAmbient)
{
    GameStateScene& scene = GameStateScene::Current();
    const std::string music = GetMusicName();
    // Music wins: the ambient sound is asked for only when no music is named. When ambient sound
    // is kept, as on entry, the second name is left empty.
    if (!music.empty()) {
        scene.PlayMusic(music);
        return;
    }
    const std::string ambient = GetAmbientName();
    if (!ambient.empty())
        scene.PlayAmbient(ambient, keepAmbient ? std::string() : GetAmbientSecondName());
}

void HOMGameState::ReleaseUnusedResources()
{
    GameApp* app = GameApp::Get();
    if (!app || app->shuttingDown)
        return;
    // Pooled rooms go first, so that resources held by them alone can be released in the same
    // pass.
    GameStateRooms::Current().FreePool();
    res::ResMan::Get().ReleaseUnused(false);
    GameStateScene::Current().ReleaseResources();
}

void HOMGameState::ReloadLocalizedLayers() { GameStateRooms::Current().ReloadLocalizedLayers(this); }

void HOMGameState::DropRoom()
{
    // Whatever hangs on the room ends with it: trigger and item transitions stop before the
    // release, editors and tutorial go after it.
    if (tutorialTrigger)
        tutorialTrigger->Stop();
    tutorialTrigger.reset();
    GameStateOverlays::Current().StopItemTransitions();
    if (currentRoom)
        GameStateRooms::Current().Release(currentRoom, this);
    currentRoom = nullptr;
    layoutEditor.reset();
    gridEditor.reset();
    tutorial.reset();
}

void HOMGameState::ForwardRoomCommand(const std::string& command)
{
    // Commands are dropped, not kept for later, while an editor is open, an overlay blocks them or
    // there is no room.
    if (layoutEditor || gridEditor || GameStateOverlays::Current().BlocksCommands() || !currentRoom)
        return;
    GameStateRooms::Current().Command(currentRoom, command);
}

void HOMGameState::StartTutorial(const std::string& name)
{
    GameStateScene& scene = GameStateScene::Current();
    tutorial.reset(scene.CreateTutorial(this));
    if (tutorial)
        tutorial->Start(name);
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    // A trigger that already runs is kept, so starting another tutorial does not begin its entries
    // again.
    if (!tutorialTrigger && policy && policy->UsesTutorialTrigger() && scene.TutorialsAllowed()) {
        tutorialTrigger.reset(scene.CreateTutorialTrigger(this));
        if (tutorialTrigger)
            tutorialTrigger->Start();
    }
}

void HOMGameState::StopTutorial()
{
    if (tutorialTrigger)
        tutorialTrigger->Stop();
    tutorialTrigger.reset();
    tutorial.reset();
}

void HOMGameState::ResumeTutorial()
{
    // Cleared first, so the trigger test below sees only what StartTutorial has made.
    StopTutorial();
    GameStateScene& scene = GameStateScene::Current();
    bool resumeTrigger = false;
    const std::string name = scene.SavedTutorial(this, resumeTrigger);
    if (!name.empty())
        StartTutorial(name);
    // StartTutorial may already have made the trigger, and a saved trigger can also resume without
    // a named tutorial.
    if (resumeTrigger && !tutorialTrigger && scene.TutorialsAllowed()) {
        tutorialTrigger.reset(scene.CreateTutorialTrigger(this));
        if (tutorialTrigger)
            tutorialTrigger->Start();
    }
}

bool HOMGameState::CanSave()
{
    GameStateOverlays& overlays = GameStateOverlays::Current();
    // A pending overlay blocks saving whatever its kind. An open one blocks it only if its kind is
    // in the list below, so kind 6 alone does not.
    if (phase == kPhaseExiting || overlays.HasPending())
        return false;
    if (!overlays.HasOpen())
        return true;
    for (int32_t kind : {2, 3, 4, 5, 7})
        if (overlays.HasOpenOfKind(kind))
            return false;
    return true;
}

bool HOMGameState::GetScrollLimits(math::Vec2& min, math::Vec2& max)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Narrows the limits passed in, so the caller must fill them first. The margins are pixels
    // turned into screen fractions: at 1600 by 900, limits of 0 to 1 become 0.05 to 0.95 across
    // and about 0.089 to 0.8 down.
    min = min + math::Vec2(80.0f * screen.invWidth, 80.0f * screen.invHeight);
    max = max - math::Vec2(80.0f * screen.invWidth, 180.0f * screen.invHeight);
    return true;
}

void HOMGameState::GetBounds(math::Vec2& min, math::Vec2& max) const
{
    min = math::Vec2();
    max = math::Vec2();
}

// Scrolling at the edges gives way as soon as touch scrolling is active.
bool HOMGameState::IsEdgeScrollEnabled() const { return HOMTouchScroll::Active() == nullptr; }

} // namespace hom
