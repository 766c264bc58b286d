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
// keywords; Var1 not empty: only those of the action's room.
class HOMActionCommitKeywords : public HOMAction {
public:
    HOMActionCommitKeywords(HOMItem* item, ActionInfo* row, HOMRoom* room, bool clear)
        : HOMAction(item, row, room), clear(clear)
    {
    }
    void Execute() override;

    bool clear;
};

// Var1: the achievement keyword to set or drop.
class HOMActionAchievementKeyword : public HOMAction {
public:
    HOMActionAchievementKeyword(HOMItem* item, ActionInfo* row, HOMRoom* room, bool set)
        : HOMAction(item, row, room), set(set)
    {
    }
    void Execute() override;

    bool set;
};

// Var1: the counter; Var2: the value SET_ACHIEV_COUNTER gives it.
class HOMActionAchievementCounter : public HOMAction {
public:
    enum Operation : int32_t { kIncrement = 1, kDecrement = 2, kSet = 3 };

    HOMActionAchievementCounter(HOMItem* item, ActionInfo* row, HOMRoom* room, int32_t operation)
        : HOMAction(item, row, room), operation(operation)
    {
    }
    void Execute() override;

    int32_t operation;
};

// Var1: the timer; Var2 not empty: a start restarts a running timer, a
// stop keeps the timer's value for the achievement tests.
class HOMActionAchievementTimer : public HOMAction {
public:
    HOMActionAchievementTimer(HOMItem* item, ActionInfo* row, HOMRoom* room, bool start)
        : HOMAction(item, row, room), start(start)
    {
    }
    void Execute() override;

    bool start;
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

// Var1: the trigger to prime (ADD_TRIGGER) or withdraw (REMOVE_TRIGGER).
class HOMActionSetTrigger : public HOMAction {
public:
    HOMActionSetTrigger(HOMItem* item, ActionInfo* row, HOMRoom* room, bool add)
        : HOMAction(item, row, room), add(add)
    {
    }
    void Execute() override;

    bool add;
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
