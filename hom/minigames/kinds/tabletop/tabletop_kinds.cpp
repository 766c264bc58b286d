#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tabletop.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"

namespace hom {

// Every card-table kind registers its key from its own source.
void RegisterTabletopKinds(HOMMinigameFactory& factory)
{
    factory.Register("tripeaks", &MakeMinigame<HOMMinigameTripeaks>, true);
}

} // namespace hom
