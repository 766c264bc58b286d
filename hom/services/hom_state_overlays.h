#pragma once
// The overlay stack as the hidden-object game state sees it: the state
// ticks, draws and asks the stack through these, and offers it its input
// events; the drag item, the item transitions and the cutscene bars keep
// the answers of the base.
#include "hom/services/hom_drag_item_overlays.h"

namespace hom {

class HOMStateOverlays : public HOMDragItemOverlays {
public:
    void Tick(float dt) override;
    // Every open overlay lets the scene show through.
    bool AllowsWorld() override;
    bool HoldsGame() override;
    bool HasPending() override;
    bool HasOpen() override;
    bool HasOpenOfKind(int32_t kind) override;
    void CloseAll(bool animated) override;
    bool BlocksCommands() override;
    int32_t Hint(int32_t mode) override;
    // A modal engine popup is visible, or the top opened overlay freezes
    // what lies beneath it.
    bool TopIsModal() override;
    bool MinigameEditorRuns() override;
    // While the top is modal every event goes to the stack and no further.
    bool ModalTakes(const StateInput& event) override;
    // Releases (as clicks), moves and keys offered to the stack.
    bool Takes(const StateInput& event) override;
    void Dump() override;
    // The stack between the room and the interface.
    void RenderBackdrops() override;
    // The top overlay's top layer, and its developer layer with debug.
    void Render(bool debug) override;
    void ShowPopup(const std::string& name) override;
    // The state is left: queued rewards go into the inventory.
    void CloseRewardPopup() override;
    // The effect manager: negative layers wait while a modal popup is
    // visible, the others while a blocking registered popup is open.
    void TickEffects(float openDt, float pendingDt) override;
    void RenderEffectsUnder() override;
    void RenderEffects() override;
};

// Installs one instance as the game state's overlays, and the popup
// container as what actions' popups are shown with; called with the drag
// item once loading is done.
void InstallOverlays();
void RemoveOverlays();

} // namespace hom
