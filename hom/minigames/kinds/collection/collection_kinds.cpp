/*
 * Single entry point that registers the five collection kinds with the factory, each through its
 * own function.
 */
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"

namespace hom {

void RegisterCollectionKinds(HOMMinigameFactory& factory)
{
    RegisterColAllPair(factory);
    RegisterColOddOne(factory);
    RegisterColOnlyPair(factory);
    RegisterColMemory(factory);
    RegisterColGroupPair(factory);
}

} // namespace hom
