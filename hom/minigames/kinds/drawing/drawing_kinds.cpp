#include "hom/minigames/kinds/drawing/hom_minigame_inkblot.h"
#include "hom/minigames/kinds/drawing/hom_minigame_traceline.h"

namespace hom {

// Every drawing kind registers its key from its own source.
void RegisterDrawingKinds(HOMMinigameFactory& factory)
{
    RegisterTraceLine(factory);
    RegisterInkBlots(factory);
}

} // namespace hom
