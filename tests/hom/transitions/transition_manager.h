#pragma once
// The item transitions' manager, as every transition test reaches it.
#include "hom/transitions/hom_item_transition_manager.h"

namespace clicks {

inline hom::HOMItemTransitionManager& Manager() { return hom::HOMItemTransitionManager::Get(); }

} // namespace clicks
