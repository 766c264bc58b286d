/*
 * Adds a hint for the way to the target: after the framework's update, the first usable item in
 * the active room that matches the next step is hinted.
 */
#include "game/hud/wyr_active_hint.h"

#include <vector>

#include "hom/checkpoint/hom_checkpoint_hint.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"

void WyrActiveHint::Update()
{
    HOMActiveHint::Update();
    const size_t next = static_cast<size_t>(stepIndex) + 1;
    // A stepIndex of -1 would make next 0, so it needs its own check.
    if (done || !onPath || stepIndex < 0 || next >= steps.size() || !steps[next].second)
        return;
    hom::HOMRoom* active = hom::HOMRoomCache::Get().GetActiveRoom(gameState);
    if (!active)
        return;
    std::vector<hom::HOMItem*> found;
    active->FindItemsByInfo(steps[next].second, found, false);
    for (hom::HOMItem* item : found)
        if (hom::IsUsableForHint(*item)) {
            active->HintItem(item, 0);
            return;
        }
}
