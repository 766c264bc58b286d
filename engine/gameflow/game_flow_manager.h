#pragma once
// The owner of every named game state: it knows which one is current and
// changes from one to another at once, after a delay or behind a screen
// transition. Every frame of the running game passes through its Tick: the
// popups, the running transition, the current state's update, the input
// dispatch, the current state's drawing, the pending change, the audio and
// the video, in that order.
//
// It is the application's flow link: the application and its window
// handler reach it through app::FlowLink. Process-wide, built on first use;
// the application shuts it down during its own shut-down. Main thread only.
#include <cstdint>
#include <string>

#include "engine/app/flow_link.h"
#include "engine/gameflow/flow_callback.h"
#include "engine/gameflow/game_state.h"
#include "engine/gameflow/transitions/transition_link.h"
#include "engine/gameflow/transitions/transition_manager.h"
#include "engine/num/named_set.h"

namespace audio { class Audio; }

namespace gameflow {

class GameFlowManager : public num::NamedSet<GameState*>, public app::FlowLink {
public:
    // The states stand still this long after the window regains the focus.
    static constexpr float kFocusPause = 0.3f;

    using VideoUpdate = void (*)(float seconds);

    static GameFlowManager& Get();
    // Makes the manager the application's flow link, and its screen
    // transitions the flow's transition link, unless links are installed
    // already; Disconnect takes them out again.
    static void Connect();
    static void Disconnect();

    ~GameFlowManager() override;

    // Hands the values to the current state's Navigate, unless there is no
    // current state or a transition runs.
    virtual void ForwardNavigation(int32_t horizontal, int32_t vertical, int32_t action);

    // Registers and owns the state; a name taken already (case ignored)
    // gets the offered state deleted and null back.
    GameState* AddState(const std::string& name, GameState* state);
    // Makes the state pending, entered once `delay` seconds have run out;
    // a later call replaces it.
    void GoToState(const std::string& name, float delay);
    // Enters the state at once.
    void JumpToState(const std::string& name);
    // The usual change: behind a screen transition of that kind (a random
    // one when empty), or at once when no state is current or pending.
    void ChangeState(const std::string& transition, const std::string& state, const std::string& command,
                     const FlowCallback& done);

    // "unknown" without such a state.
    std::string GetCurrentStateName() const;
    std::string GetPreviousStateName() const;
    GameState* GetCurrentState() const { return current_; }
    GameState* GetPreviousState() const { return previous_; }
    // A state is pending or an outgoing transition runs.
    bool IsChanging() const;
    TransitionLink& GetTransitions() const { return TransitionLink::Current(); }
    // The manager's own screen transitions, installed by Connect.
    TransitionManager& GetTransitionManager() { return transitions_; }
    bool IsTransitionRunning() const { return GetTransitions().IsRunning(); }

    // After a language switch: the interface language, every state, and
    // the sounds that exist per language.
    void OnLanguageChanged();
    // The window idles in the background, or gained the focus no more than
    // kFocusPause ago.
    bool IsPaused() const;

    // The audio object the frame ticks and the states play through, and
    // the video kit's update; null puts the process's own back.
    audio::Audio& GetAudio() const;
    void SetBackends(audio::Audio* audio, VideoUpdate video);

    // --- app::FlowLink ----------------------------------------------------------

    void Tick() override;
    // Exits the current state, then deletes every state, the running
    // screen transition and the widgets' transition bindings.
    void Shutdown() override;
    void SetFocusTime(float seconds) override { focusTime_ = seconds; }
    float GetFocusTime() const { return focusTime_; }
    void OnFocusLost() override;
    void OnFocusGained() override;
    bool AllowsAudioResume() const override;
    bool ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey, Answer onYes,
                   void* user) override;

private:
    GameFlowManager();

    // Leaves the current state and enters this one.
    void EnterState(GameState* state);

    GameState* current_ = nullptr;
    GameState* previous_ = nullptr;
    GameState* pending_ = nullptr;
    float pendingDelay_ = 0.0f;
    float focusTime_ = 0.0f;
    audio::Audio* audio_ = nullptr; // null: the process's
    VideoUpdate video_;
    TransitionManager transitions_;
};

} // namespace gameflow
