#pragma once
// One action sequence running in a room: step by step it runs an action
// set in the room, after the step's delay, then waits until what the step
// started is over (its actions, the dialog, story and video overlays they
// opened, the items it names) before the next step runs. The run is
// finished once its next step lies past the last. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/counter.h"

namespace hom {

class HOMAction;
class HOMActionSequenceManager;
class HOMItem;
class HOMRoom;
struct ActionSequenceInfo;
struct ActionSequenceSet;
struct OverlayNotice;

class HOMActionSequenceRun {
public:
    HOMActionSequenceRun(HOMActionSequenceManager& manager, HOMRoom* room, const ActionSequenceSet* sequence);
    // Stops listening.
    ~HOMActionSequenceRun();
    HOMActionSequenceRun(const HOMActionSequenceRun&) = delete;
    HOMActionSequenceRun& operator=(const HOMActionSequenceRun&) = delete;

    // Listens, then begins with the first step.
    void Start();
    // Listens, then goes on at the step with the delay time left (below 0:
    // none) that the run had when it was remembered.
    void Resume(int32_t index, float remaining);
    void Tick(float dt);
    bool IsFinished() const;
    // While the run waits to run a passive step, the room goes on taking
    // the pointer.
    bool IsStepPassive() const;

    HOMRoom* GetRoom() const { return room_; }
    const ActionSequenceSet* GetSequence() const { return sequence_; }
    int32_t GetStepIndex() const { return stepIndex_; }
    // The step to run again when the run is remembered now.
    int32_t GetResumeIndex() const { return repeatLast_ && stepIndex_ > 0 ? stepIndex_ - 1 : stepIndex_; }
    // The delay time left; -1 while no delay runs.
    float GetRemaining() const { return delayTimer_.IsExpired() ? -1.0f : delayTimer_.remaining; }
    bool IsWaiting() const { return !pending_.empty(); }

private:
    void Listen();
    void Restart(int32_t index, float remaining);
    const ActionSequenceInfo& Step(int32_t index) const;
    int32_t StepCount() const;
    // Runs the step's action set and collects what it waits for.
    void Perform(const ActionSequenceInfo& step);
    // True when the next step is to run in the same tick.
    bool RunStep(const ActionSequenceInfo& step, bool delayOver);
    void Forget(const void* thing);
    void Await(const void* thing);

    static void OnActionCreated(HOMAction* action, void* self, void* user);
    static void OnActionDestroyed(HOMAction* action, void* self, void* user);
    static void OnOverlayAdded(OverlayNotice* notice, void* self, void* user);
    static void OnOverlayRemoved(OverlayNotice* notice, void* self, void* user);
    static void OnItemVisibility(HOMItem* item, void* self, void* user);
    static void OnItemGone(HOMItem* item, void* self, void* user);
    // A video or stream item reported the end of what it plays.
    static void OnItemFinished(HOMItem* item, void* self, void* user);

    HOMActionSequenceManager& manager_;
    HOMRoom* room_;
    const ActionSequenceSet* sequence_;
    // A remaining time below 0 means no delay is running.
    math::Counter delayTimer_;
    int32_t stepIndex_ = -1;
    // Actions, overlays and items, told apart by their addresses.
    std::vector<const void*> pending_;
    bool collecting_ = false;
    bool repeatLast_ = false;
    bool listening_ = false;
};

} // namespace hom
