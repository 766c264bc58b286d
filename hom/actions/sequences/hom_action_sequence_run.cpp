/*
 * Plays the steps of one sequence, with stepIndex_ naming the next step to perform, not the one
 * being waited for. Perform runs a step's actions while collecting_ is up, so the listeners put
 * the actions and overlays that appear into pending_, and adds the visible items the step names.
 * Later notices take them out again. Tick holds everything, the delay included, until pending_ is
 * empty, then lets the next step's delay pass and performs it. Listen has to come before the first
 * Perform, or what that step starts would be missed.
 */
#include "hom/actions/sequences/hom_action_sequence_run.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/actions/core/hom_action.h"
#include "hom/actions/core/hom_action_registry.h"
#include "hom/actions/presentation_links.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/action_data.h"

namespace hom {

namespace {

constexpr HOMItemRegistry::Channel kItemGoneChannels[] = {HOMItemRegistry::kDestroyed, HOMItemRegistry::kRemoved};

bool WaitsForOverlay(int32_t type)
{
    return type == OverlayNotice::kDialog || type == OverlayNotice::kStory || type == OverlayNotice::kVideo;
}

} // namespace

HOMActionSequenceRun::HOMActionSequenceRun(HOMActionSequenceManager& manager, HOMRoom* room,
                                           const ActionSequenceSet* sequence)
    : manager_(manager), room_(room), sequence_(sequence)
{
    delayTimer_.remaining = -1.0f;
}

HOMActionSequenceRun::~HOMActionSequenceRun()
{
    // A run that was never started or resumed has no subscriptions to take back.
    if (!listening_)
        return;
    HOMActionRegistry& actions = HOMActionRegistry::Get();
    actions.created.Unsubscribe(this);
    actions.destroyed.Unsubscribe(this);
    OverlayNotices& overlays = OverlayNotices::Get();
    overlays.added.Unsubscribe(this);
    overlays.removed.Unsubscribe(this);
    HOMItemRegistry& items = HOMItemRegistry::Get();
    items.Event(HOMItemRegistry::kVisibilityChanged).Unsubscribe(this);
    items.Event(HOMItemRegistry::kAnimationSignal).Unsubscribe(this);
    for (const HOMItemRegistry::Channel channel : kItemGoneChannels)
        items.Event(channel).Unsubscribe(this);
}

void HOMActionSequenceRun::Listen()
{
    if (listening_)
        return;
    listening_ = true;
    HOMActionRegistry& actions = HOMActionRegistry::Get();
    actions.created.Subscribe(this, &OnActionCreated, nullptr);
    actions.destroyed.Subscribe(this, &OnActionDestroyed, nullptr);
    OverlayNotices& overlays = OverlayNotices::Get();
    overlays.added.Subscribe(this, &OnOverlayAdded, nullptr);
    overlays.removed.Subscribe(this, &OnOverlayRemoved, nullptr);
    HOMItemRegistry& items = HOMItemRegistry::Get();
    items.Event(HOMItemRegistry::kVisibilityChanged).Subscribe(this, &OnItemVisibility, nullptr);
    items.Event(HOMItemRegistry::kAnimationSignal).Subscribe(this, &OnItemFinished, nullptr);
    for (const HOMItemRegistry::Channel channel : kItemGoneChannels)
        items.Event(channel).Subscribe(this, &OnItemGone, nullptr);
}

void HOMActionSequenceRun::Start()
{
    Listen();
    Restart(0, -1.0f);
}

void HOMActionSequenceRun::Resume(int32_t index, float remaining)
{
    Listen();
    Restart(index, remaining);
}

int32_t HOMActionSequenceRun::StepCount() const { return static_cast<int32_t>(sequence_->steps.size()); }

const ActionSequenceInfo& HOMActionSequenceRun::Step(int32_t index) const
{
    return sequence_->steps[static_cast<size_t>(index)];
}

// True as soon as the last step has been performed, even while pending_ still holds what it
// started: with 3 steps, at stepIndex_ 3.
bool HOMActionSequenceRun::IsFinished() const { return stepIndex_ >= StepCount(); }

bool HOMActionSequenceRun::IsStepPassive() const
{
    return stepIndex_ >= 0 && stepIndex_ < StepCount() && Step(stepIndex_).IsPassive;
}

void HOMActionSequenceRun::Restart(int32_t index, float remaining)
{
    delayTimer_.remaining = -1.0f;
    repeatLast_ = false;
    // A negative index begins at the first step; one past the end leaves the run finished without
    // performing anything.
    stepIndex_ = std::max(index, 0);
    if (IsFinished())
        return;
    const ActionSequenceInfo& step = Step(stepIndex_);
    bool waits = false;
    // Goes on with the rest of a delay that was cut short, at most the step's own delay: with a
    // Delay of 2, a saved 0.5 stays 0.5 and a saved 5 becomes 2.
    if (remaining > 0.0f) {
        delayTimer_.Start(step.Delay);
        delayTimer_.remaining = std::min(remaining, step.Delay);
        waits = true;
    }
    // Only videos and streams can still be playing what the step before
    // started; other items were seen when the run was remembered.
    if (stepIndex_ > 0 && room_) {
        for (const std::string& name : Step(stepIndex_ - 1).WaitForItem) {
            HOMItem* item = FindItemByName(room_->items, name);
            if (item && item->IsVisible() && item->IsVideo()) {
                Await(item);
                waits = true;
            }
        }
    }
    // When only a video holds the run, the step's delay has not begun; Tick starts it in full once
    // the video is over.
    if (waits)
        return;
    // A step without delay is performed here, inside Start or Resume, before any tick.
    if (step.Delay > 0.0f)
        delayTimer_.Start(step.Delay);
    else
        Perform(step);
}

void HOMActionSequenceRun::Tick(float dt)
{
    if (IsFinished() || !pending_.empty())
        return;
    bool delayOver = false;
    if (delayTimer_.IsExpired()) {
        // With the delay timer idle, a tick in which no time passes can begin only the first step.
        if (dt <= 0.0f && stepIndex_ != 0)
            return;
    } else {
        delayTimer_.Advance(dt);
        if (!delayTimer_.IsExpired())
            return;
        // Tells RunStep that this step has had its delay; otherwise it would start the same delay
        // again and the step would never run.
        delayOver = true;
    }
    // Instant steps chain within one tick, and the elapsed delay counts for the first of them
    // only. If A and B are instant and C has a delay of 2, the end of A's delay runs A and B now
    // and starts C's timer at 2. RunStep returns false past the last step, which keeps the index
    // in range.
    while (RunStep(Step(stepIndex_), delayOver))
        delayOver = false;
}

bool HOMActionSequenceRun::RunStep(const ActionSequenceInfo& step, bool delayOver)
{
    if (!delayOver && step.Delay > 0.0f) {
        delayTimer_.Start(step.Delay);
        return false;
    }
    Perform(step);
    return step.Instant && !IsFinished();
}

void HOMActionSequenceRun::Perform(const ActionSequenceInfo& step)
{
    const bool wasCollecting = collecting_;
    // An instant step does not wait for its actions or overlays, but the items it names are still
    // added below.
    collecting_ = !step.Instant;
    manager_.SetStepRunning(true);
    // Runs before the items are looked at, so an item that these actions show is waited for and
    // one they hide is not.
    if (room_)
        room_->RunNamedActions(step.Action, false, "", false);
    // An item hidden already has nothing left to wait for.
    for (const std::string& name : step.WaitForItem) {
        HOMItem* item = room_ ? FindItemByName(room_->items, name) : nullptr;
        if (item && item->IsVisible())
            Await(item);
        else if (!item)
            LOG_MSG(util::MSG_BADDATA, "hom_action_sequence")
                << (room_ ? room_->GetName() : std::string()) << ": Could not find item: " << name;
    }
    manager_.SetStepRunning(false);
    ++stepIndex_;
    // Belongs to the step just performed, now at stepIndex_ - 1; GetResumeIndex uses it to go back
    // to that step.
    repeatLast_ = step.Repeat;
    collecting_ = wasCollecting;
}

void HOMActionSequenceRun::Await(const void* thing) { pending_.push_back(thing); }

void HOMActionSequenceRun::Forget(const void* thing)
{
    // Removes every copy, so one notice is enough for a thing that was added twice; for an address
    // that is not in the list it does nothing.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), thing), pending_.end());
}

// --- What the run hears -----------------------------------------------------------------------------

void HOMActionSequenceRun::OnActionCreated(HOMAction* action, void* self, void* /*user*/)
{
    auto* run = static_cast<HOMActionSequenceRun*>(self);
    // The notice is not filtered by room; collecting_ is what ties an action to the step being
    // performed.
    if (run->collecting_)
        run->Await(action);
}

void HOMActionSequenceRun::OnActionDestroyed(HOMAction* action, void* self, void* /*user*/)
{
    // Needs no look at collecting_: an action may end during Perform or long after it, and unknown
    // ones are ignored.
    static_cast<HOMActionSequenceRun*>(self)->Forget(action);
}

void HOMActionSequenceRun::OnOverlayAdded(OverlayNotice* notice, void* self, void* /*user*/)
{
    auto* run = static_cast<HOMActionSequenceRun*>(self);
    // The overlay is kept, not the notice, because the removal is matched by the overlay's
    // address.
    if (run->collecting_ && notice && WaitsForOverlay(notice->type))
        run->Await(notice->overlay);
}

void HOMActionSequenceRun::OnOverlayRemoved(OverlayNotice* notice, void* self, void* /*user*/)
{
    if (notice)
        static_cast<HOMActionSequenceRun*>(self)->Forget(notice->overlay);
}

void HOMActionSequenceRun::OnItemVisibility(HOMItem* item, void* self, void* /*user*/)
{
    if (item && !item->IsVisible())
        static_cast<HOMActionSequenceRun*>(self)->Forget(item);
}

void HOMActionSequenceRun::OnItemFinished(HOMItem* item, void* self, void* /*user*/)
{
    // The signal ends the wait for video items only; other items are waited for until they are
    // hidden or gone.
    if (item && item->IsVideo())
        static_cast<HOMActionSequenceRun*>(self)->Forget(item);
}

void HOMActionSequenceRun::OnItemGone(HOMItem* item, void* self, void* /*user*/)
{
    // Without this, an item that goes away while still visible could hold the run for good. Only
    // its address is used here.
    static_cast<HOMActionSequenceRun*>(self)->Forget(item);
}

} // namespace hom
