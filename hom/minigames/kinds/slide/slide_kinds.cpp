#include "hom/minigames/kinds/slide/hom_minigame_pictureslide.h"
#include "hom/minigames/kinds/slide/hom_minigame_unblock.h"
#include "hom/minigames/kinds/slide/hom_minigame_vertmatchslide.h"

namespace hom {

// Every sliding kind registers its key from its own source.
void RegisterSlideKinds(HOMMinigameFactory& factory)
{
    RegisterPictureSlide(factory);
    RegisterVertMatchSlide(factory);
    RegisterUnblock(factory);
}

} // namespace hom
