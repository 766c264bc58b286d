/*
 * Keeps the list of live actions and gates their start. Actions add and remove themselves, so the
 * list's size is the count that the cap is tested against.
 */
#include "hom/actions/core/hom_action_registry.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/actions/core/action_debug.h"
#include "hom/actions/core/hom_action.h"
#include "hom/sys_opt/developer_policy.h"

namespace hom {

namespace {

constexpr int32_t kDefaultCap = 500;

void Trace(const HOMAction* action, const char* state)
{
    if (IsActionDebugging())
        LOG_MSG(util::MSG_COMMENT, "action") << "   * Action: " << action->name << " (" << action->type << ") ["
                                             << state << "]";
}

} // namespace

HOMActionRegistry& HOMActionRegistry::Get()
{
    static HOMActionRegistry registry;
    return registry;
}

void HOMActionRegistry::Add(HOMAction* action)
{
    live_.push_back(action);
    // Sent from the base constructor: listeners see an action whose name and type are still empty
    // and whose derived part is not built yet.
    created.Notify(action);
}

void HOMActionRegistry::Remove(HOMAction* action)
{
    const auto found = std::find(live_.rbegin(), live_.rend(), action);
    // A reverse iterator's base is one place past its element, hence the step before converting.
    if (found != live_.rend())
        live_.erase(std::next(found).base());
    destroyed.Notify(action);
    Trace(action, "STOPPED");
}

bool HOMActionRegistry::IsOverCap()
{
    if (!capRead_) {
        HOMDeveloperPolicy* opt = HOMDeveloperPolicy::Get();
        cap_ = opt ? opt->GetActionLimit() : kDefaultCap;
        capRead_ = true;
    }
    // The action being started is already listed, so with a cap of 500 it starts among 499 live
    // actions and is refused at 500.
    if (cap_ < 1 || live_.size() < static_cast<size_t>(cap_))
        return false;
    LOG_MSG(util::MSG_BADDATA, "action") << "More than " << cap_
                                         << " actions added! Check your data for possible recursions.";
    return true;
}

bool HOMActionRegistry::StartAction(HOMAction* action)
{
    if (IsOverCap())
        return false;
    Trace(action, "STARTED");
    action->Execute();
    return true;
}

} // namespace hom
