#include "hom/minigames/kinds/grid/hom_minigame_fillgrid.h"
#include "hom/minigames/kinds/grid/hom_minigame_picross.h"

namespace hom {

// Every grid kind registers its key from its own source.
void RegisterGridKinds(HOMMinigameFactory& factory)
{
    RegisterFillGrid(factory);
    RegisterPicross(factory);
}

} // namespace hom
