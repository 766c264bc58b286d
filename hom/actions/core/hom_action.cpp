/*
 * Runs the shared life of an action: construction enters it in the registry, Start goes through
 * the registry to Execute, and Tick feeds one of its two timers.
 */
#include "hom/actions/core/hom_action.h"

#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_registry.h"

namespace hom {

HOMAction::HOMAction(HOMItem* item, ActionInfo* row, HOMRoom* room) : item(item), room(room), row(row)
{
    durationTimer.Start(kDefaultDuration);
    delayTimer.duration = 0.0f;
    // Must be negative, not 0: Tick treats 0 as a delay still running.
    delayTimer.remaining = -1.0f;
    HOMActionRegistry::Get().Add(this);
}

HOMAction::~HOMAction()
{
    HOMActionRegistry::Get().Remove(this);
    if (ownsRow)
        delete row;
}

bool HOMAction::Start()
{
    // Set before Execute runs, so IsDue is already false inside it.
    started = true;
    if (HOMActionRegistry::Get().StartAction(this))
        return true;
    done = true;
    return false;
}

bool HOMAction::CompleteUnlessFinished(bool)
{
    if (IsFinished())
        return true;
    return Complete();
}

void HOMAction::Tick(float dt)
{
    if (delayTimer.remaining >= 0.0f)
        delayTimer.Advance(dt);
    else
        durationTimer.Advance(dt);
}

void HOMAction::SetDelay(float seconds)
{
    if (seconds > 0.0f)
        delayTimer.Start(seconds);
}

} // namespace hom
