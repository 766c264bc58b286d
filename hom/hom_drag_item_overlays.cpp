/*
 * Connects the single drag item to the game state's overlay hooks and to the inventory's busy
 * queries. The overlay methods forward to it, while InstallDragItem and RemoveDragItem set up and
 * take down both connections.
 */
#include "hom/hom_drag_item_overlays.h"

#include "hom/hom_drag_item.h"
#include "hom/hom_game_state.h"
#include "hom/hom_inventory.h"

namespace hom {

void HOMDragItemOverlays::TickDragItem(float dt) { HOMDragItem::Get().Tick(dt); }

void HOMDragItemOverlays::DropDragItem() { HOMDragItem::Get().Release(true, true); }

bool HOMDragItemOverlays::DrawsDragItem() { return HOMDragItem::Get().IgnoresOverlays(); }

void HOMDragItemOverlays::RenderDragItem()
{
    const HOMGameState* state = HOMGameState::GetActive();
    // Without an active game state the item is drawn unscrolled at zoom 1.
    HOMDragItem::Get().Render(state ? state->position : math::Vec2{0.0f, 0.0f}, state ? state->scale : 1.0f);
}

void InstallDragItem()
{
    static HOMDragItemOverlays overlays;
    GameStateOverlays::Install(&overlays);
    InventoryBusyLinks& links = InventoryBusyLinks::Get();
    // Exists is asked before Get, so a query is answered with false while there is no drag item.
    links.carrying = [] { return HOMDragItem::Exists() && HOMDragItem::Get().IsCarrying(); };
    links.returning = [] { return HOMDragItem::Exists() && HOMDragItem::Get().HasReturnAnims(); };
}

void RemoveDragItem()
{
    // The overlays and both links go before Destroy, so none of them can reach for the drag item
    // once it is freed.
    GameStateOverlays::Install(nullptr);
    InventoryBusyLinks& links = InventoryBusyLinks::Get();
    links.carrying = nullptr;
    links.returning = nullptr;
    HOMDragItem::Destroy();
}

} // namespace hom
