/*
 * Hands the one factory to four register functions in turn, so the grid and cut-picture swap kinds
 * become available through a single call to RegisterGridSwapKinds.
 */
#include "hom/minigames/kinds/swap/grids/grid_swap_kinds.h"

#include "hom/minigames/kinds/swap/grids/hom_minigame_autopicswap.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_multipicswap.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swap_unique.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"

namespace hom {

void RegisterGridSwapKinds(HOMMinigameFactory& factory)
{
    RegisterSwapUnique(factory);
    RegisterAutoPicSwap(factory);
    RegisterMultiPicSwaps(factory);
    RegisterSwapLinks(factory);
}

} // namespace hom
