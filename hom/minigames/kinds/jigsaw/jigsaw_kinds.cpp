/*
 * Ties the name of each jigsaw-type minigame to the MakeMinigame instance for its class, so that
 * the factory can build the right kind from a name.
 */
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_dominoes.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw_sort.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_multiround_jigsaw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_ordered_jigsaw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_tabbedjigsaw.h"

namespace hom {

void RegisterJigsawKinds(HOMMinigameFactory& factory)
{
    factory.Register("jigsaw", &MakeMinigame<HOMMinigameJigsaw>, true);
    factory.Register("ordered_jigsaw", &MakeMinigame<HOMMinigameOrderedJigsaw>, true);
    factory.Register("multiround_jigsaw", &MakeMinigame<HOMMinigameMultiroundJigsaw>, true);
    factory.Register("jigsaw_sort", &MakeMinigame<HOMMinigameJigsawSort>, true);
    // The plain tabbed name leads to the generic kind because the tabbed base leaves UpdateTabs
    // pure and cannot be instantiated. The scrolling and cube kinds derive from the generic one
    // but need entries of their own.
    factory.Register("tabbed_jigsaw", &MakeMinigame<HOMMinigameGenTabbedJigsaw>, true);
    factory.Register("scroll_jigsaw", &MakeMinigame<HOMMinigameTabbedJigsawScroll>, true);
    factory.Register("cube_jigsaw", &MakeMinigame<HOMMinigameTabbedJigsawCube>, true);
    factory.Register("dominoes", &MakeMinigame<HOMMinigameDominoes>, true);
}

} // namespace hom
