#pragma once
// The drag item, the item transitions and the letterbox bars as the
// hidden-object game state ticks, drops and draws them with its overlays;
// the other overlay members keep their defaults.
#include "engine/math/vector.h"
#include "hom/sys_opt/game_state_services.h"

namespace hom {

class HOMDragItemOverlays : public GameStateOverlays {
public:
    void TickItemTransitions(float dt) override;
    // Every transition lands at once, without its done callback.
    void StopItemTransitions() override;
    // At the active game state's scroll offset and zoom.
    void RenderItemTransitions() override;
    void TickDragItem(float dt) override;
    // The carried item and every item flying back land in the bar at once.
    void DropDragItem() override;
    bool DrawsDragItem() override;
    // At the active game state's scroll offset and zoom.
    void RenderDragItem() override;

    void ResetBars() override;
    void TickBars(float dt) override;
    // While requests are pending: a key the bars take, or a release that
    // they take as a click.
    bool BarsTake(const StateInput& event) override;
    bool BarsShown() override;
    void RenderBars() override;
};

// Installs the overlay stack's service (hom_state_overlays.h), which
// answers with the members above, hands the rooms and the combinations the
// drag item as their carried item, tells the inventory whether an item is
// carried or flying back, or a transition flies one in, and the item
// transitions whether the letterbox bars are asked for; called once loading
// is done.
void InstallDragItem();
// Undoes InstallDragItem and frees the drag item.
void RemoveDragItem();

} // namespace hom
