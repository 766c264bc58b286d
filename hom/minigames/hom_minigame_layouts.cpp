/*
 * Looks up a room's minigame through the event hub on each call and returns its layout, keeping no
 * state; a null room or no minigame gives null.
 */
#include "hom/minigames/hom_minigame_layouts.h"

#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"

namespace hom {

HOMMinigameLayouts& HOMMinigameLayouts::Get()
{
    static HOMMinigameLayouts layouts;
    return layouts;
}

HOMLayout* HOMMinigameLayouts::FindLayoutByOwner(const HOMRoom* room)
{
    const HOMMinigameBase* minigame = room ? HOMMinigameEventHub::Get().FindByOwner(room, -1, nullptr) : nullptr;
    return minigame ? minigame->layout : nullptr;
}

} // namespace hom
