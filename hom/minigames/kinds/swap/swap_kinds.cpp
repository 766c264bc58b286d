#include "hom/minigames/kinds/swap/hom_minigame_initswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_partswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"

namespace hom {

// Every swap kind registers its key from its own source.
void RegisterSwapKinds(HOMMinigameFactory& factory)
{
    RegisterPictureSwap(factory);
    RegisterPartSwap(factory);
    RegisterInitSwap(factory);
}

} // namespace hom
