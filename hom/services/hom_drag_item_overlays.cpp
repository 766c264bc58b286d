/*
 * Passes the game state's ticks, drops, input and drawing on to the drag item, the item
 * transitions and the letterbox bars, which are reached through their singletons, so the overlay
 * object itself holds no state. InstallDragItem connects the same singletons to the rooms, the
 * combinations, the transitions and the inventory, and RemoveDragItem takes those connections out
 * again before it destroys the drag item.
 */
#include "hom/services/hom_drag_item_overlays.h"

#include "hom/drag/hom_drag_item.h"
#include "hom/sys_opt/play_view.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/services/hom_room_carried_item.h"
#include "hom/services/hom_state_overlays.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/transitions/item_transition_links.h"

namespace hom {

void HOMDragItemOverlays::TickItemTransitions(float dt) { HOMItemTransitionManager::Get().Tick(dt); }

void HOMDragItemOverlays::StopItemTransitions() { HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr); }

void HOMDragItemOverlays::RenderItemTransitions()
{
    const PlayView& view = PlayView::Current();
    HOMItemTransitionManager::Get().Render(view.ViewOffset(), view.ViewZoom());
}

void HOMDragItemOverlays::TickDragItem(float dt) { HOMDragItem::Get().Tick(dt); }

void HOMDragItemOverlays::DropDragItem()
{
    // Every flight back lands now: none may outlive the state and reach
    // the bar's slots after the screens are gone.
    HOMDragItem& drag = HOMDragItem::Get();
    drag.Release(true, true);
    // Clearing comes after Release, so a flight back that the release itself might add is cleared
    // as well.
    drag.ClearReturnAnims();
}

bool HOMDragItemOverlays::DrawsDragItem() { return HOMDragItem::Get().IgnoresOverlays(); }

void HOMDragItemOverlays::RenderDragItem()
{
    const PlayView& view = PlayView::Current();
    HOMDragItem::Get().Render(view.ViewOffset(), view.ViewZoom());
}

void HOMDragItemOverlays::ResetBars() { HOMCutsceneBars::Get().Reset(); }

void HOMDragItemOverlays::TickBars(float dt) { HOMCutsceneBars::Get().Update(dt); }

bool HOMDragItemOverlays::BarsTake(const StateInput& event)
{
    HOMCutsceneBars& bars = HOMCutsceneBars::Get();
    // With no request pending the bars take nothing and the event stays free for others.
    if (!bars.HasRequests())
        return false;
    if (event.kind == StateInput::Kind::Key)
        return bars.OnKey(static_cast<uint32_t>(event.key));
    // A kind other than Key or Release answers false without OnClick being called.
    return event.kind == StateInput::Kind::Release && bars.OnClick();
}

bool HOMDragItemOverlays::BarsShown() { return HOMCutsceneBars::Get().IsShown(); }

void HOMDragItemOverlays::RenderBars() { HOMCutsceneBars::Get().Render(); }

namespace {

// Lets the item transitions ask about the bars through their own narrow interface.
class BarsOfTransitions : public TransitionBars {
public:
    bool BarsRequested() override { return HOMCutsceneBars::Get().HasRequests(); }
};

BarsOfTransitions& Bars()
{
    static BarsOfTransitions bars;
    return bars;
}

} // namespace

void InstallDragItem()
{
    InstallOverlays();
    RoomCarriedItem::Install(&HOMRoomCarriedItem::Get());
    CarriedItemLinks::Install(&HOMRoomCarriedItem::Get());
    TransitionBars::Install(&Bars());
    InventoryBusyLinks& links = InventoryBusyLinks::Get();
    // Exists is asked before Get in both drag queries, so the inventory gets false when there is
    // no drag item.
    links.carrying = [] { return HOMDragItem::Exists() && HOMDragItem::Get().IsCarrying(); };
    links.returning = [] { return HOMDragItem::Exists() && HOMDragItem::Get().HasReturnAnims(); };
    links.transitionRunning = [] { return HOMItemTransitionManager::Get().TargetsInventory(); };
}

void RemoveDragItem()
{
    RemoveOverlays();
    RoomCarriedItem::Install(nullptr);
    CarriedItemLinks::Install(nullptr);
    TransitionBars::Install(nullptr);
    InventoryBusyLinks& links = InventoryBusyLinks::Get();
    links.carrying = nullptr;
    links.returning = nullptr;
    links.transitionRunning = nullptr;
    // Destroyed last, when the inventory's queries and both carried-item links no longer lead to
    // it.
    HOMDragItem::Destroy();
}

} // namespace hom
