#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_dominoes.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw_sort.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_multiround_jigsaw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_ordered_jigsaw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_tabbedjigsaw.h"

namespace hom {

namespace {

template <typename Kind> HOMMinigameBase* Create(HOMRoom* room) { return new Kind(room); }

} // namespace

void RegisterJigsawKinds(HOMMinigameFactory& factory)
{
    factory.Register("jigsaw", &Create<HOMMinigameJigsaw>, true);
    factory.Register("ordered_jigsaw", &Create<HOMMinigameOrderedJigsaw>, true);
    factory.Register("multiround_jigsaw", &Create<HOMMinigameMultiroundJigsaw>, true);
    factory.Register("jigsaw_sort", &Create<HOMMinigameJigsawSort>, true);
    factory.Register("tabbed_jigsaw", &Create<HOMMinigameGenTabbedJigsaw>, true);
    factory.Register("scroll_jigsaw", &Create<HOMMinigameTabbedJigsawScroll>, true);
    factory.Register("cube_jigsaw", &Create<HOMMinigameTabbedJigsawCube>, true);
    factory.Register("dominoes", &Create<HOMMinigameDominoes>, true);
}

} // namespace hom
