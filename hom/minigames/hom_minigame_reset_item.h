#pragma once
// What a reset hands to the minigame and its rules: the parameters of the
// reset item the player clicked (for instance "all_rounds[1]"), or none.
#include "engine/num/param_set.h"

namespace hom {

struct MinigameResetItem {
    const num::ParamSet* params = nullptr;
};

} // namespace hom
