#pragma once
// An automated run of the game that a developer starts (a walk through
// every room, say): started with an argument, ticked every frame by the
// game flow manager, stopped when it reports itself finished or when the
// game quits. It may steer the frame's step, hears every change of state
// and draws over the frame. The engine makes none; a game's application
// creates its own.
#include <string>

namespace gameflow { class GameState; }

namespace app {

class AutomatedTest {
public:
    virtual ~AutomatedTest() = default;
    virtual void Start(const std::string& argument) = 0;
    virtual void Stop() = 0;
    virtual void Tick(float dt) = 0;
    virtual bool IsFinished() const = 0;
    // The rest of the frame runs with the step the run leaves here.
    virtual void AdjustStep(float& /*dt*/) {}
    // Before the old state has been left for the new one, and once the new
    // one has been entered.
    virtual void OnStateChanging(gameflow::GameState* /*from*/, gameflow::GameState* /*to*/) {}
    virtual void OnStateChanged(gameflow::GameState* /*now*/, gameflow::GameState* /*previous*/) {}
    // Over the frame, after the state's front layer.
    virtual void Draw() {}
};

} // namespace app
