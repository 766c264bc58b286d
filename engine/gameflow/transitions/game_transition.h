#pragma once
// The base of the screen-transition kinds: one half of a pair that covers
// (outgoing) or uncovers (incoming) the screen while the flow changes
// state. A half runs its covering time, then a short hold; when the hold
// ends it runs its console command and its completion callback. Kinds
// draw themselves; the hidden-object layer derives its room transitions
// from this base too. Main thread only.
#include <cstdint>
#include <string>

#include "engine/gameflow/flow_callback.h"
#include "engine/math/counter.h"

namespace gameflow {

class TransitionManager;

class GameTransition {
public:
    // The covering time of most kinds before the time factor, and the hold.
    static constexpr float kDefaultDuration = 0.8f;
    static constexpr float kHold = 0.1f;

    // The covering time is `duration` times the process-wide time factor,
    // read now.
    explicit GameTransition(float duration = kDefaultDuration);
    // The manager deletes halves through this base.
    virtual ~GameTransition() = default;
    GameTransition(const GameTransition&) = delete;
    GameTransition& operator=(const GameTransition&) = delete;

    // --- Virtual operations, in slot order --------------------------------------

    virtual void Render() {}
    // After a state drew its layers behind the interface under this half.
    virtual void OnStateDrawnBehind() {}
    // The covering time, then the hold; at the hold's end the command and
    // the callback run.
    virtual void Tick(float dt);
    // How far the screen is covered: the covering time's progress, reversed
    // on the incoming half.
    virtual float GetProgress() const;
    // Whether the state under this half gets the real step.
    virtual bool AllowsStateTick() const { return true; }
    // Whether the state under this half still draws its own layers.
    virtual bool DrawsStateBehind() const { return true; }
    // A kind's own duration; negative when it has none.
    virtual float GetPreferredDuration() const { return -1.0f; }
    virtual bool ExtraCondition() const { return true; }
    // Whether it still ticks with the real step under open overlays.
    virtual bool RunsUnderOverlay() const { return true; }

    // --- Non-virtual ----------------------------------------------------------------

    // The covering time's progress, not reversed.
    float GetFraction() const { return phaseOne.GetProgress(); }
    // Both the covering time and the hold have run out.
    bool IsDone() const { return phaseOne.IsExpired() && phaseTwo.IsExpired(); }
    // Ends the half at once, without its command and callback.
    void EndNow();
    // The colour of its quads with the alpha byte.
    uint32_t Colour(uint8_t alpha) const;

    // The process-wide factor on the covering times; 1 unless the game
    // sets another at start-up.
    static void SetTimeFactor(float factor);
    static float GetTimeFactor();

    uint8_t red = 0, green = 0, blue = 0;
    math::Counter phaseOne;
    math::Counter phaseTwo;
    FlowCallback done;
    std::string command;
    std::string name;
    float speed = 1.0f;
    bool incoming = false;
    TransitionManager* manager = nullptr;

protected:
    // Runs the command and the callback: the end of the hold.
    void Complete();
};

} // namespace gameflow
