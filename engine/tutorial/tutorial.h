#pragma once
// The tutorial runner: plays a chain of tutorial steps from the tutorial
// data. One step of the chain is current; when it is done the runner goes
// to the name a step asked for (its Repeat) or else to the record's Next,
// skipping records whose prerequisites fail. Interrupt steps started by
// name run on top of the chain, the last one only, while the current step
// stands still. The runner tells the tutorial notices when it starts and
// ends (steps tell them when they begin and fire), tells its progress
// listener after each step change, sets the interface's unlock level when
// the data uses levels, and answers the owner's questions about the
// running step (pause, input, navigation, interrupts).
//
// A chain that comes back to a record it already passed (through Next,
// while skipping) ends there instead of running round for ever.
//
// The owner (a game state) creates it, calls Start, then Update every
// frame, and deletes it once IsFinished holds. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace gameflow {
class GameState;
}

namespace tutorial {

class Tutorial;
class TutorialEvent;
struct TutorialInfo;

// What a tutorial tells after each change of step: the new current step,
// or null once the chain has ended.
class TutorialSaveData {
public:
    virtual void OnProgress(Tutorial* tutorial, TutorialEvent* step) = 0;
    virtual ~TutorialSaveData() = default;
};

class Tutorial {
public:
    // The owner is the game state the tutorial runs for (not owned; may be
    // null); its progress is kept under that state's name.
    explicit Tutorial(gameflow::GameState* owner = nullptr);
    virtual ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // Deletes every step without cancelling it.
    virtual void ClearEvents();
    // Starts over at the named record (or the record its Start names); an
    // empty name starts at the first record. A name no record has leaves
    // the tutorial idle.
    virtual void Start(const std::string& name);
    // Goes to the pending name: ends the tutorial without one, or when an
    // abort was asked for. Nothing once finished.
    virtual void Next();
    // Cancels and deletes every step, unlocks the interface, finishes and
    // tells the tutorial-ended listeners.
    virtual void End();
    virtual void Update(float dt);
    // The current step's UILevel, when the data uses levels.
    virtual void ApplyUILevel();
    // Starts the named record as an interrupt step; refused (false) for a
    // missing record, a record of the current chain, while the running step
    // refuses interrupts or when the kind makes no step.
    virtual bool StartInterrupt(const std::string& name);
    // The player accepted a starter question.
    virtual void OnAccepted() {}
    // Finished, without cancelling steps or telling anyone.
    virtual void Decline() { finished_ = true; }
    virtual void Abort() { End(); }
    virtual void Render(const math::Vec2& offset, float alpha);
    virtual void RenderOverlay(const math::Vec2& offset, float alpha);
    virtual void RenderDebug(const math::Vec2& offset, float alpha);
    // The running step's record flags: the top interrupt step's, else the
    // current step's; false without a step.
    virtual bool PausesGame();
    virtual bool DisablesGame();
    virtual bool DisablesUI();
    virtual bool BlocksNavigation();
    // Whether a trigger may start an interrupt step now.
    virtual bool AllowsInterrupt();
    virtual void OnEventStarted(TutorialEvent* /*step*/) {}
    virtual void OnEventFinished(TutorialEvent* /*step*/) {}
    virtual void OnInterruptStarted(TutorialEvent* /*step*/) {}

    gameflow::GameState* GetOwner() const { return owner_; }
    TutorialEvent* GetCurrentEvent() const { return current_; }
    const std::vector<TutorialEvent*>& GetInterruptEvents() const { return interrupts_; }
    // Where the next Next goes; steps set it (their Repeat).
    void SetPendingNext(const std::string& name) { pendingNext_ = name; }
    const std::string& GetPendingNext() const { return pendingNext_; }
    bool IsFinished() const { return finished_; }
    // The next step change ends the tutorial instead.
    void RequestAbort() { abortRequested_ = true; }
    bool IsAbortRequested() const { return abortRequested_; }
    // Told after each step change; not owned, may be null.
    void SetProgressListener(TutorialSaveData* listener) { listener_ = listener; }

protected:
    // A step of the record, or of the first record along Next whose
    // prerequisites hold; null when none does.
    TutorialEvent* CreateEvent(TutorialInfo* record);
    // Begins a step on its first tick, updates it; true once it is done.
    bool TickEvent(TutorialEvent* step, float dt);
    void TellProgress(TutorialEvent* step);

private:
    // The flag of the top interrupt step's record, else of the current one.
    bool StepFlag(bool TutorialInfo::*flag) const;
    // Cancels the current step unless it is done, and deletes it.
    void DeleteCurrent();
    void Delete(TutorialEvent* step);

    gameflow::GameState* owner_;
    TutorialEvent* current_ = nullptr;
    std::vector<TutorialEvent*> interrupts_;
    std::string pendingNext_;
    bool finished_ = false;
    bool abortRequested_ = false;
    TutorialSaveData* listener_ = nullptr;
    uint32_t deletions_ = 0; // steps deleted so far
};

} // namespace tutorial
