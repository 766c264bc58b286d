/*
 * Ties a particle grid editor to the grid set it edits and draws both without offset at scale 1.
 * The set is held by reference, so it must outlive this object.
 */
#include "hom/game_state/hom_state_grid_editor.h"

#include "engine/vfx/particles/vfx_grid_set.h"
#include "hom/game_state/state_editor_input.h"

namespace hom {

namespace {

const math::Vec2 kNoView(0.0f, 0.0f);
constexpr float kScale = 1.0f;

} // namespace

HOMStateGridEditor::HOMStateGridEditor(vfx::VFXGridSet& gridSet) : set_(gridSet), editor_(&gridSet) {}

void HOMStateGridEditor::Input(const StateInput& event) { ForwardToEditor(editor_, event); }

// The set moves first, then the editor.
void HOMStateGridEditor::Tick(float dt)
{
    set_.Update(dt);
    editor_.Tick(dt);
}

void HOMStateGridEditor::RenderUnderUI() { editor_.Render(kNoView, kScale); }

void HOMStateGridEditor::RenderOverUI() { set_.Render(kNoView, kScale); }

} // namespace hom
