#pragma once
// What the trigger action kinds ask of the action trigger manager. The
// policy object installs the manager once its data is loaded; until then
// each request is logged as a warning and does nothing.
#include <string>

#include "engine/ui/service_slot.h"
#include "engine/util/log.h"

namespace hom {

class HOMRoom;

// Its slot: Current() answers the installed one, else the neutral one.
class TriggerActionLinks : public ui::ServiceSlot<TriggerActionLinks> {
public:
    virtual ~TriggerActionLinks() = default;

    // Primes the trigger of that name for the current profile.
    virtual void AddTrigger(const std::string& name) { Unavailable("add", name); }
    // Withdraws it.
    virtual void RemoveTrigger(const std::string& name) { Unavailable("remove", name); }
    // Asks for a test run; forced, one more even while one is pending.
    virtual void RequestTest(bool /*force*/) { Unavailable("test", ""); }
    // Performs one requested run for the room (the request has said that
    // there are no triggers).
    virtual void TestCurrent(HOMRoom* /*room*/, bool /*postLoadOnly*/, bool /*roomRunning*/) {}

private:
    static void Unavailable(const char* request, const std::string& name)
    {
        LOG_MSG(util::MSG_WARNING, "action") << "Action triggers are not available: cannot " << request
                                             << (name.empty() ? "" : " trigger '") << name
                                             << (name.empty() ? " triggers" : "'");
    }
};

} // namespace hom
