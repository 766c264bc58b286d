#pragma once
// SET_INDICATOR: sets the gauge of an indicator item (ItemID) to Var1, a
// number from 0 to 1; for an indicator set Var2 names the gauge (empty:
// the first one). A yes in Var3 sets it at once, without its change sound.
// Instant.
#include "hom/actions/core/hom_action.h"

namespace hom {

class HOMActionFactory;

class HOMActionSetIndicator : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

void RegisterIndicatorAction(HOMActionFactory& factory);

} // namespace hom
