#pragma once
// The action kinds that speak through the play screen: a character's hint,
// the hint button's look, and the companion by the hint button.
#include "hom/actions/core/hom_action.h"

// NPC_HINT: the text Var1, with the portrait Var2 when set.
class WyrActionNPCHint : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// SET_HINT_STATE: the look Var1 (a whole number) of the hint button.
class WyrActionHintState : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// SET_ELSIN: the companion record Var1, or "none".
class WyrActionSetElsin : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// ELSIN_ACTION: the companion plays the action Var1 once, its head still.
class WyrActionElsinAction : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};
