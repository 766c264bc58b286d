#pragma once
// The action kinds of the locket button: switching it on (the item flying
// to it) and off, its glow requests, and its stage.
#include "hom/actions/core/hom_action.h"

// ENABLE_LOCKET.
class WyrActionEnableLocket : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// DISABLE_LOCKET.
class WyrActionDisableLocket : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// START_LOCKET_FX / STOP_LOCKET_FX: one glow request more or fewer; the
// button glows while any is left.
class WyrActionLocketFX : public hom::HOMAction {
public:
    WyrActionLocketFX(hom::HOMItem* item, hom::ActionInfo* row, hom::HOMRoom* room, bool start)
        : HOMAction(item, row, room), start(start)
    {
    }
    void Execute() override;

    bool start;
};

// SET_LOCKET_STATE: the stage Var1 (empty: 0) picks the button's picture.
class WyrActionLocketState : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};
