#pragma once
// Starts tutorial records on their own: every record with TriggerData is
// armed (in its TriggerState only, when it names one), and each update the
// first armed record in file order whose trigger holds is fired, as a new
// tutorial or, for a TriggerBranch record, as an interrupt step of the
// running one. A fired record is no longer armed; so is a record that the
// tutorial chain reaches by itself (its step begins outside the trigger).
//
// The owner, a game state, derives from it to say what "holds", "fire" and
// "fired before" mean, creates it when the data has triggers, updates it
// every frame and deletes it once nothing is armed. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/tutorial/tutorial_data.h"

namespace gameflow {
class GameState;
}

namespace tutorial {

class Tutorial;

class TutorialTrigger {
public:
    // The owner is not owned; null arms only records without TriggerState.
    explicit TutorialTrigger(gameflow::GameState* owner);
    virtual ~TutorialTrigger();
    TutorialTrigger(const TutorialTrigger&) = delete;
    TutorialTrigger& operator=(const TutorialTrigger&) = delete;

    // Collects the armed records anew from the tutorial data.
    virtual void Arm();
    // Called by the owner before it deletes the trigger.
    virtual void Reset() {}
    // Fires at most one armed record; true when one fired.
    virtual bool Update(float dt);
    // Whether records without TriggerBranch may fire now.
    virtual bool CanFire() { return !HasTutorial(); }
    // Whether TriggerBranch records may fire now.
    virtual bool CanBranch() { return false; }
    virtual void DebugDraw(const math::Vec2& offset, float alpha);

    // A tutorial runs for the owner.
    virtual bool HasTutorial() = 0;
    // The record's trigger holds now.
    virtual bool Test(TutorialInfo* record) = 0;
    // Starts the record; false when it did not start (it stays armed).
    virtual bool Fire(TutorialInfo* record) = 0;
    // The record fired before; it is then not armed.
    virtual bool WasFired(TutorialInfo* record) = 0;
    // Drops an armed record that started by other means, with a warning.
    virtual void Disarm(TutorialInfo* record);

    // The armed records, in file order.
    const std::vector<TutorialInfo*>& GetArmed() const { return armed_; }

protected:
    gameflow::GameState* owner;

private:
    static void OnStepBegun(Tutorial* tutorial, TutorialInfo* record, void* subscriber, void* user);
    void CountBranches();

    std::vector<TutorialInfo*> armed_;
    int32_t branchCount_ = 0;
    TutorialInfo* firing_ = nullptr; // the record Fire is starting
    TutorialRecordHold hold_;
};

} // namespace tutorial
