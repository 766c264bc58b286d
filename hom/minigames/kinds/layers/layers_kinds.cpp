#include "hom/minigames/kinds/layers/hom_minigame_layergroup.h"

namespace hom {

// Every layer kind registers its key from its own source.
void RegisterLayerKinds(HOMMinigameFactory& factory) { RegisterLayerGroup(factory); }

} // namespace hom
