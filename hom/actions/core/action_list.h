#pragma once
// The actions one owner (an item, a room, a script, a sequence) drives, and
// the owner's side of their lifecycle: placing new actions, the per-frame
// pass, the modifiers the running actions report, blocking, and running
// every action through when the owner is reset or its room is being left.
// The list owns its actions.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMAction;

// What the running actions of an owner ask of it this frame; a value is
// written only when some action reported it.
struct ActionModifiers {
    bool hasAlpha = false;
    bool hasScale = false;
    bool hasRotation = false;
    bool hasPosition = false;
    float alpha = 1.0f;    // product, clamped to 0..1
    float scale = 1.0f;    // product
    float rotation = 0.0f; // sum, in 0..360 degrees
    math::Vec2 position{0.0f, 0.0f};
};

class ActionList {
public:
    ActionList() = default;
    ~ActionList();
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    // Starts a due action at once and deletes it when that finished it;
    // while the owner's room is being left it runs the action through;
    // otherwise the list keeps it. Returns the action when the list kept it.
    HOMAction* Place(HOMAction* action, bool roomLeaving);
    // Takes the action as it is, for an owner that placed it itself.
    void Append(HOMAction* action) { actions_.push_back(action); }

    // The per-frame pass: each action ticks, starts when due and is
    // completed when finished, in list order; then the finished ones are
    // deleted from the back. True when a blocking action finished in this
    // pass and none is left running.
    bool Tick(float dt);
    // What the started, unfinished actions report.
    ActionModifiers CollectModifiers() const;

    bool IsBusy() const;
    bool HasModifierAction() const;
    // Marks every fading action done, from the last to the first; true when
    // there was one.
    bool CancelFades();
    // Completes, removes and deletes the glow actions.
    void RemoveGlowActions();
    // Marks every action of that name (in any case) done.
    void FinishNamed(const std::string& name);
    // Each action ticks with a zero step, starts when due, is completed
    // unless finished and marked done; then the finished ones are deleted.
    void FinishAll();
    // What a room does to its own actions on being left.
    void CompleteUnlessFinishedAll();
    void DeleteAll();

    const std::vector<HOMAction*>& Actions() const { return actions_; }
    bool Empty() const { return actions_.empty(); }

    // Start if due, one zero step, complete, delete.
    static void RunThrough(HOMAction* action);

private:
    void DeleteFinished();

    std::vector<HOMAction*> actions_;
};

} // namespace hom
