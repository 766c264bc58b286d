// The manager's registry, its changes of state and its frame.
#include "engine/gameflow/game_flow_manager.h"

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/audio/bass_audio.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/render/theora_stream.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"

namespace gameflow {

namespace {

#define FLOW_LOG(level) LOG_MSG((level), "game_flow_manager")

constexpr const char* kUnknown = "unknown";

} // namespace

GameFlowManager& GameFlowManager::Get()
{
    static GameFlowManager manager;
    return manager;
}

// An implementation already in the slot stays there; this manager moves in only when the slot is
// empty. The transitions are connected in both cases.
void GameFlowManager::Connect()
{
    if (!Installed())
        Install(&Get());
    Get().transitions_.Connect();
}

void GameFlowManager::Disconnect()
{
    // The slot is emptied only when this manager holds it, so another installed implementation is
    // left in place.
    if (Installed() == &Get())
        Install(nullptr);
    Get().transitions_.Disconnect();
}

// Owning, keys without regard to case, duplicates reported by AddState.
GameFlowManager::GameFlowManager()
    : num::NamedSet<GameState*>(true, true, false)
    , video_(&TheoraStream::UpdateManager)
{
}

GameFlowManager::~GameFlowManager()
{
    if (Installed() == this)
        Install(nullptr);
}

// Takes ownership even on failure: a taken name deletes the new state and returns null, so the
// caller must go on with the returned pointer, not the one passed in.
GameState* GameFlowManager::AddState(const std::string& name, GameState* state)
{
    PROGRAMMER_ASSERT(state != nullptr, "game_flow_manager");
    if (!state)
        return nullptr;
    if (Find(name)) {
        FLOW_LOG(util::MSG_ERROR) << "Duplicating the same game name into the game flow manager: " << name;
        delete state;
        return nullptr;
    }
    state->name = name;
    Add(name, state);
    return state;
}

// Only notes the request; Tick counts the delay down and makes the change. A second call before
// that replaces both the state and the delay, while an unknown name leaves an earlier request
// standing.
void GameFlowManager::GoToState(const std::string& name, float delay)
{
    GameState* state = Find(name);
    if (!state) {
        FLOW_LOG(util::MSG_FATAL) << "Unable to go to state " << name;
        return;
    }
    pending_ = state;
    pendingDelay_ = delay;
}

// Changes state inside the call, so the old state's OnExit and the new one's OnEnter have run on
// return.
void GameFlowManager::JumpToState(const std::string& name)
{
    GameState* state = Find(name);
    if (!state) {
        FLOW_LOG(util::MSG_WARNING) << "Trying to jump to an invalid state";
        return;
    }
    EnterState(state);
}

void GameFlowManager::ChangeState(const std::string& transition, const std::string& state,
                                  const std::string& command, const FlowCallback& done)
{
    // Before the first state there is nothing to lead out of, so the state is entered directly;
    // command and done are not used on this path.
    if (!current_ && !pending_) {
        JumpToState(state);
        return;
    }
    GetTransitions().Start(transition, state, command, done);
}

std::string GameFlowManager::GetCurrentStateName() const { return current_ ? current_->name : kUnknown; }

std::string GameFlowManager::GetPreviousStateName() const { return previous_ ? previous_->name : kUnknown; }

// Covers a noted request and the outgoing half of a transition; the incoming half does not count.
bool GameFlowManager::IsChanging() const { return pending_ || GetTransitions().IsOutgoingRunning(); }

// Navigation during a transition is dropped, not kept for later.
void GameFlowManager::ForwardNavigation(int32_t horizontal, int32_t vertical, int32_t action)
{
    if (current_ && !IsTransitionRunning())
        current_->Navigate(horizontal, vertical, action);
}

void GameFlowManager::OnLanguageChanged()
{
    const GameApp* app = GameApp::Get();
    // The interface gets the new language before the states are told, so a state that rebuilds its
    // texts already finds it there. Every registered state is told, not just the current one.
    if (app && app->rms)
        ui::UIManager::Get().language = app->rms->GetLanguage();
    for (const Item item : *this)
        item.value->OnLanguageChanged();
    GetAudio().ForgetLocalizedSamples();
}

bool GameFlowManager::IsPaused() const
{
    // Exactly kFocusPause seconds after focusTime_ still counts as paused; only a longer time ends
    // it.
    const bool justFocused = !(util::FrameTimer::Instance().Total() - focusTime_ > kFocusPause);
    const GameApp* app = GameApp::Get();
    const bool idle = app && app->handler && app->handler->sleeping;
    return justFocused || idle;
}

audio::Audio& GameFlowManager::GetAudio() const { return audio_ ? *audio_ : audio::BassAudio::Get(); }

// Null brings back the default for either one: BassAudio, chosen in GetAudio, and
// TheoraStream::UpdateManager.
void GameFlowManager::SetBackends(audio::Audio* audio, VideoUpdate video)
{
    audio_ = audio;
    video_ = video ? video : &TheoraStream::UpdateManager;
}

// A paused frame still runs all its steps, but the state, the transitions and the videos get a
// time of zero. Popups, audio, the pending delay and the interface during a transition go on with
// the real step.
void GameFlowManager::Tick()
{
    float dt = util::FrameTimer::Instance().SmoothedDelta();
    const bool paused = IsPaused();
    GameApp* app = GameApp::Get();

    if (current_) {
        util::SystemError::Get().CheckPending();
        if (app && app->test) {
            app->test->Tick(dt);
            if (app->test->IsFinished())
                app->StopTest();
            else
                app->test->AdjustStep(dt);
        }
        PopupLink::Current().Tick();

        TransitionLink& transitions = GetTransitions();
        if (transitions.IsRunning()) {
            // Input stays in the buffers until the pair has ended.
            util::ProfileSample sample("GameLoop");
            transitions.Tick(paused ? 0.0f : dt);
            // A state held back by the transition is still called, with a step of zero.
            current_->TickInTransition(!paused && transitions.LetsStateTick() ? dt : 0.0f);
            // A state's transition tick leaves the interface alone.
            ui::UIManager::Get().Tick(dt);
        } else {
            util::ProfileSample sample("GameLoop");
            current_->Tick(paused ? 0.0f : dt);
            input::Keyboard::Instance().Update();
            input::Mouse::Instance().Update(dt);
        }

        if (app) {
            util::ProfileSample sample("Render");
            // current_ is tested again because the ticks above can reach Shutdown, which sets it
            // to null. Device recovery is tried only when Render ran and returned false.
            if (current_ && current_->entered && !app->ShouldSkipRender() && !current_->Render())
                app->TryRecoverDevice();
        }
    }

    // This is also how the first state starts.
    if (pending_) {
        // A delay of 0.5 with steps of 0.2 leaves 0.3, 0.1 and -0.1, so the state is entered in
        // the third frame. The test is strict: a remainder of exactly 0 waits for another frame.
        pendingDelay_ -= dt;
        if (pendingDelay_ < 0.0f)
            EnterState(pending_);
    }
    GetAudio().Tick(dt);
    video_(paused ? 0.0f : dt);
}

// During OnExit current_ is still the old state; Prepare and OnEnter already see the new one.
// Entering the current state again runs its exit and entry on the same object.
void GameFlowManager::EnterState(GameState* state)
{
    if (!state) {
        FLOW_LOG(util::MSG_WARNING) << "Trying to enter an invalid state into game flow manager";
        return;
    }
    GameApp* app = GameApp::Get();
    app::AutomatedTest* test = app ? app->test.get() : nullptr;
    // The run noted at the start hears both notices, unless it ended meanwhile.
    auto stillRunning = [app, test] { return test && app->test.get() == test; };

    if (current_)
        current_->OnExit();
    if (stillRunning())
        test->OnStateChanging(current_, state);
    previous_ = current_;
    current_ = state;
    // Cleared before OnEnter, so a GoToState made there survives, whereas one made in OnExit is
    // discarded.
    pending_ = nullptr;
    state->Prepare();
    state->OnEnter();
    if (stillRunning())
        test->OnStateChanged(current_, previous_);

    // The time the change took is measured here, not by the next frame's step.
    util::FrameTimer& timer = util::FrameTimer::Instance();
    timer.Update();
    timer.Update();
}

void GameFlowManager::Shutdown()
{
    // The exit call needs a living state, so it precedes Clear, which deletes the states because
    // the set owns them.
    if (current_)
        current_->OnExit();
    // None of them outlives the states.
    current_ = previous_ = pending_ = nullptr;
    pendingDelay_ = 0.0f;
    Clear();
    transitions_.Clear();
    GameState::ForgetEntries();
}

void GameFlowManager::OnFocusLost()
{
    if (current_)
        current_->OnFocusLost();
}

void GameFlowManager::OnFocusGained()
{
    if (current_)
        current_->OnFocusGained();
}

// With no current state, resuming is allowed.
bool GameFlowManager::AllowsAudioResume() const { return !current_ || current_->AllowsAudioResume(); }

bool GameFlowManager::ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey,
                                Answer onYes, void* user)
{
    return PopupLink::Current().ShowYesNo(textKey, yesKey, noKey, onYes, user);
}

} // namespace gameflow
