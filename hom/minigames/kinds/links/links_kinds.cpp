#include "hom/minigames/kinds/links/hom_minigame_linkpuzzle.h"
#include "hom/minigames/kinds/links/hom_minigame_maze.h"

namespace hom {

// Every link kind registers its key from its own source.
void RegisterLinkKinds(HOMMinigameFactory& factory)
{
    RegisterLinkMaze(factory);
    RegisterLinkPuzzle(factory);
}

} // namespace hom
