#pragma once
// The drag item as the hidden-object game state ticks, drops and draws it
// with its overlays; the other overlay members keep their defaults.
#include "hom/game_state_services.h"

namespace hom {

class HOMDragItemOverlays : public GameStateOverlays {
public:
    void TickDragItem(float dt) override;
    void DropDragItem() override;
    bool DrawsDragItem() override;
    // At the active game state's scroll offset and zoom.
    void RenderDragItem() override;
};

// Installs the overlays above and tells the inventory whether an item is
// carried or flying back; called once loading is done.
void InstallDragItem();
// Undoes InstallDragItem and frees the drag item.
void RemoveDragItem();

} // namespace hom
