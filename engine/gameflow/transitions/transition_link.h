#pragma once
// What the game flow manager and the states ask of the screen transitions:
// start a covering pair towards a state, tick and draw the running pair,
// say whether one runs and whether it lets the state under it tick, and
// bind widgets that change state when released. The transition manager
// implements it and installs itself. Until then no pair ever runs: a
// change of state happens at once (its command and callback first), and a
// widget binding is refused with a note in the log.
#include <string>

#include "engine/gameflow/flow_callback.h"
#include "engine/ui/service_slot.h"

namespace ui { class UIWidget; }

namespace gameflow {

class TransitionLink : public ui::ServiceSlot<TransitionLink> {
public:
    virtual ~TransitionLink() = default;

    // A pair of the kind (a random one when empty) that goes to `state`
    // once its outgoing half has covered the screen; `command` and `done`
    // (with the outgoing half) run at that moment.
    virtual void Start(const std::string& kind, const std::string& state, const std::string& command,
                       const FlowCallback& done);
    // An outgoing or an incoming half exists.
    virtual bool IsRunning() const { return false; }
    // The outgoing half exists.
    virtual bool IsOutgoingRunning() const { return false; }
    virtual void Tick(float /*dt*/) {}
    // Whether the state under the pair gets the real step: the outgoing
    // half decides unless it is absent or finished, else the incoming one;
    // a finished half, or none, lets the state tick.
    virtual bool LetsStateTick() const { return true; }
    // The renderer's default states, then the outgoing half, else the
    // incoming one.
    virtual void Render() {}
    // Releasing the widget changes to `state`: `before` runs first (with
    // no argument), and `done` completes the pair that starts.
    virtual void AddWidgetTransition(ui::UIWidget* widget, const std::string& state, const std::string& secondName,
                                     const FlowCallback& before, const FlowCallback& done);
};

} // namespace gameflow
