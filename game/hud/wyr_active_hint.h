#pragma once
// The game's active hint: while the player is on the way to the target
// room it points at the item that leads on from the room they stand in
// (the door out of it), so that the hint button shows the way; in the
// target room it hints the target item as the framework's does.
#include "hom/checkpoint/hom_active_hint.h"

class WyrActiveHint : public hom::HOMActiveHint {
public:
    using HOMActiveHint::HOMActiveHint;
    void Update() override;
};
