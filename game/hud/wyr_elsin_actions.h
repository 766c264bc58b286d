#pragma once
// The story's companion actions: "SET_ELSIN" chooses the companion by its
// record name (Var1; "none" takes it away), "ELSIN_ACTION" plays one of
// its actions (Var1) with the head straight. Both need Var1 and finish at
// once. Without a companion widget "SET_ELSIN" keeps its choice in the
// profile for the widget to come, and "ELSIN_ACTION" does nothing.
#include "hom/actions/hom_action.h"

class WyrActionSetElsin : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

class WyrActionElsinAction : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Adds both keys to the action factory; registering again changes nothing.
void RegisterElsinActions();
