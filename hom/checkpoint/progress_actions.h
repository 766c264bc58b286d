#pragma once
// The kinds that record the player's progress: keywords (SET_KEYWORD,
// COMMIT_KEYWORDS, CLEAR_KEYWORDS), the achievement system's keywords,
// counters and timers, the start of a chapter, the completion of a
// checkpoint, and the action triggers (ADD_TRIGGER, REMOVE_TRIGGER,
// FORCE_TRIGGER). Each hands its row to the service that owns the state and
// finishes in Execute.
#include <cstdint>

#include "hom/actions/core/hom_action.h"

namespace hom {

// Var1: the keyword list; Var2 not empty: temporary keywords; Var3 not
// empty: temporary keywords bound to the action's room.
class HOMActionSetKeyword : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Writes (COMMIT_KEYWORDS) or drops (CLEAR_KEYWORDS) the temporary
// keywords; Var1 not empty: only those of the action's room. variant: clear.
class HOMActionCommitKeywords : public HOMVariantAction<bool> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Var1: the achievement keyword to set or drop; variant: set.
class HOMActionAchievementKeyword : public HOMVariantAction<bool> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Var1: the counter; Var2: the value SET_ACHIEV_COUNTER gives it;
// variant: the Operation.
class HOMActionAchievementCounter : public HOMVariantAction<int32_t> {
public:
    enum Operation : int32_t { kIncrement = 1, kDecrement = 2, kSet = 3 };

    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Var1: the timer; Var2 not empty: a start restarts a running timer, a
// stop keeps the timer's value for the achievement tests. variant: start.
class HOMActionAchievementTimer : public HOMVariantAction<bool> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Var1: the chapter, started as reached through play.
class HOMActionStartChapter : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the checkpoint to complete.
class HOMActionSetCheckpoint : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the trigger to prime (ADD_TRIGGER) or withdraw (REMOVE_TRIGGER);
// variant: ADD_TRIGGER.
class HOMActionSetTrigger : public HOMVariantAction<bool> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Var1: an open room whose triggers are tested now; empty: the action's room.
class HOMActionForceTrigger : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Registers the keys above with the action factory.
void RegisterProgressActionKinds();

} // namespace hom
