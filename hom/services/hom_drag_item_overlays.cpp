#include "hom/services/hom_drag_item_overlays.h"

#include "hom/drag/hom_drag_item.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/services/hom_room_carried_item.h"
#include "hom/services/hom_state_overlays.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

math::Vec2 ActiveViewOffset()
{
    const HOMGameState* state = HOMGameState::GetActive();
    return state ? state->position : math::Vec2{0.0f, 0.0f};
}

float ActiveViewScale()
{
    const HOMGameState* state = HOMGameState::GetActive();
    return state ? state->scale : 1.0f;
}

void HOMDragItemOverlays::TickItemTransitions(float dt) { HOMItemTransitionManager::Get().Tick(dt); }

void HOMDragItemOverlays::StopItemTransitions() { HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr); }

void HOMDragItemOverlays::RenderItemTransitions() { HOMItemTransitionManager::Get().Render(ActiveViewOffset(), ActiveViewScale()); }

void HOMDragItemOverlays::TickDragItem(float dt) { HOMDragItem::Get().Tick(dt); }

void HOMDragItemOverlays::DropDragItem()
{
    // Every flight back lands now: none may outlive the state and reach
    // the bar's slots after the screens are gone.
    HOMDragItem& drag = HOMDragItem::Get();
    drag.Release(true, true);
    drag.ClearReturnAnims();
}

bool HOMDragItemOverlays::DrawsDragItem() { return HOMDragItem::Get().IgnoresOverlays(); }

void HOMDragItemOverlays::RenderDragItem() { HOMDragItem::Get().Render(ActiveViewOffset(), ActiveViewScale()); }

void HOMDragItemOverlays::ResetBars() { HOMCutsceneBars::Get().Reset(); }

void HOMDragItemOverlays::TickBars(float dt) { HOMCutsceneBars::Get().Update(dt); }

bool HOMDragItemOverlays::BarsTake(const StateInput& event)
{
    HOMCutsceneBars& bars = HOMCutsceneBars::Get();
    if (!bars.HasRequests())
        return false;
    if (event.kind == StateInput::Kind::Key)
        return bars.OnKey(static_cast<uint32_t>(event.key));
    return event.kind == StateInput::Kind::Release && bars.OnClick();
}

bool HOMDragItemOverlays::BarsShown() { return HOMCutsceneBars::Get().IsShown(); }

void HOMDragItemOverlays::RenderBars() { HOMCutsceneBars::Get().Render(); }

void InstallDragItem()
{
    InstallOverlays();
    RoomCarriedItem::Install(&HOMRoomCarriedItem::Get());
    InventoryBusyLinks& links = InventoryBusyLinks::Get();
    links.carrying = [] { return HOMDragItem::Exists() && HOMDragItem::Get().IsCarrying(); };
    links.returning = [] { return HOMDragItem::Exists() && HOMDragItem::Get().HasReturnAnims(); };
    links.transitionRunning = [] { return HOMItemTransitionManager::Get().TargetsInventory(); };
}

void RemoveDragItem()
{
    RemoveOverlays();
    RoomCarriedItem::Install(nullptr);
    InventoryBusyLinks& links = InventoryBusyLinks::Get();
    links.carrying = nullptr;
    links.returning = nullptr;
    links.transitionRunning = nullptr;
    HOMDragItem::Destroy();
}

} // namespace hom
