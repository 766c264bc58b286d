#include "hom/minigames/kinds/links/hom_minigame_linkmatch.h"
#include "hom/minigames/kinds/links/hom_minigame_linkpuzzle.h"
#include "hom/minigames/kinds/links/hom_minigame_linktrace.h"
#include "hom/minigames/kinds/links/hom_minigame_maze.h"
#include "hom/minigames/kinds/links/hom_minigame_untangle.h"

namespace hom {

// Every link kind registers its key from its own source.
void RegisterLinkKinds(HOMMinigameFactory& factory)
{
    RegisterLinkMaze(factory);
    RegisterLinkPuzzle(factory);
    RegisterLinkMatch(factory);
    RegisterUntangle(factory);
    RegisterLinkTrace(factory);
}

} // namespace hom
