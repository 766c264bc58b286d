/*
 * Asks the interfaces one after another where a name stands in their item list, and leaves the
 * answer to the base class when none of them has it.
 */
#include "hom/minigames/ui/ho_list_targets.h"

#include <vector>

#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_ui.h"

namespace hom {

HOMMinigameListTargets& HOMMinigameListTargets::Get()
{
    static HOMMinigameListTargets targets;
    return targets;
}

bool HOMMinigameListTargets::GetItemListPos(HOMRoom* room, const std::string& name, math::Vec2& pos)
{
    // The interface shown now answers first, then any other of the room.
    HOMMinigameUIStack& stack = HOMMinigameUIStack::Get();
    std::vector<HOMMinigameUIBase*> interfaces{stack.Current()};
    interfaces.insert(interfaces.end(), stack.All().begin(), stack.All().end());
    for (HOMMinigameUIBase* ui : interfaces) {
        if (!ui)
            continue;
        // A null room accepts any interface; otherwise the interface's own room or that of its
        // minigame must match.
        const bool ofRoom = !room || ui->room == room || (ui->minigame && ui->minigame->room == room);
        if (ofRoom && ui->HasItemList() && ui->GetItemListPosition(name, pos))
            return true;
    }
    return HOListTargets::GetItemListPos(room, name, pos);
}

} // namespace hom
