#pragma once
// The collectible's effect and the end of the game.
#include "hom/actions/core/hom_action.h"

// COLLECTIBLE_FX: the item's collectible transition; Var1 is the action
// text it runs when it ends.
class WyrActionCollectibleFX : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// END_GAME: Var1 is the room the end scene shows, Var2 an action list of
// the room run the first time the game ends.
class WyrActionEndGame : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};
