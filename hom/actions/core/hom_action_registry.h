#pragma once
// Every action object that exists, in creation order. An action may start
// only while the number of live actions stays under the policy's cap, which
// keeps action data that triggers itself from growing without end. The
// registry also announces each action's creation and destruction and writes
// the start and stop lines of the action-debugging trace.
#include <cstdint>
#include <vector>

#include "engine/num/notify_event.h"

namespace hom {

class HOMAction;

class HOMActionRegistry {
public:
    static HOMActionRegistry& Get();

    // Only the action's constructor and destructor call these.
    void Add(HOMAction* action);
    void Remove(HOMAction* action);

    // True, with a logged line, once the live list has reached the cap; a
    // cap below 1 means no limit.
    bool IsOverCap();
    // False and nothing else when over the cap; otherwise runs Execute.
    bool StartAction(HOMAction* action);

    const std::vector<HOMAction*>& Live() const { return live_; }

    num::NotifyEvent<HOMAction> created;
    num::NotifyEvent<HOMAction> destroyed;

private:
    HOMActionRegistry() = default;

    std::vector<HOMAction*> live_;
    // Read from the policy object at the first check and kept for the run.
    bool capRead_ = false;
    int32_t cap_ = 0;
};

} // namespace hom
