#pragma once
// The particle grid editor open over the hidden-object game state, on the
// state's own grid set: it takes every input event, ticks the set with
// itself, and draws itself under the interface and the set over it.
#include "editor/cutscene/vfx_part_grid_editor.h"
#include "hom/sys_opt/game_state_services.h"

namespace vfx {
class VFXGridSet;
}

namespace hom {

class HOMStateGridEditor : public StateEditor {
public:
    explicit HOMStateGridEditor(vfx::VFXGridSet& gridSet);

    void Input(const StateInput& event) override;
    void Tick(float dt) override;
    void RenderUnderUI() override;
    void RenderOverUI() override;

    vfx::VFXPartGridEditor& Editor() { return editor_; }

private:
    vfx::VFXGridSet& set_;
    vfx::VFXPartGridEditor editor_;
};

} // namespace hom
