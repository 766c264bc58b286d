#pragma once
// The base of every screen the game flow manager can register, enter, tick,
// draw and leave. On entry and exit it logs the change, puts the cursor
// back to the default one and, on exit, plays the screen-change sound; the
// first state entered once loading is over shows the application's queued
// warnings from its tick when the application asks for that. Main thread
// only.
#include <cstdint>
#include <string>

namespace gameflow {

class GameState {
public:
    GameState() = default;
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // --- Virtual operations, in slot order ------------------------------------

    virtual void OnEnter();
    virtual void OnExit();
    // After a language switch.
    virtual void OnLanguageChanged() {}
    // Once per frame while current, with 0 while the game is paused.
    virtual void Tick(float dt);
    // Called in place of Tick while a screen transition runs.
    virtual bool TickInTransition(float /*dt*/) { return true; }
    // Draws the whole frame; false when it was not drawn (a lost device).
    virtual bool Render() = 0;
    // Just before OnEnter.
    virtual void Prepare() = 0;
    // Draws the state's layers into whatever target is bound.
    virtual void RenderScene(bool /*drawUI*/, bool /*drawFront*/) {}
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    virtual void Resume() {}
    virtual std::string GetKind() const { return "state"; }
    // Keyboard and pad navigation: -1, 0 or 1 each; action 1 activates,
    // -1 goes back.
    virtual void Navigate(int32_t /*horizontal*/, int32_t /*vertical*/, int32_t /*action*/) {}
    // Whether the settings screens may open over this state.
    virtual bool AllowsOptions() const { return true; }
    // Whether regaining the focus or ending a window move resumes the audio.
    virtual bool AllowsAudioResume() const { return true; }

    // Changes to nextState, when one is set.
    void GoToNext();

    // The first entry since the states began decides again whether the
    // application's warnings wait for a state; the manager's shut-down
    // starts the states afresh.
    static void ForgetEntries();

    std::string name = "Base State"; // the manager's key once registered
    float enterTime = 0.0f;          // seconds, at the last entry
    bool entered = false;            // between entry and exit; only an entered state is drawn
    bool showWarnings = false;       // this state's tick shows the queued warnings
    std::string nextState;           // for GoToNext and the "back" action; empty = none
};

} // namespace gameflow
