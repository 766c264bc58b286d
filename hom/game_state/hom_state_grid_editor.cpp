#include "hom/game_state/hom_state_grid_editor.h"

#include "engine/vfx/particles/vfx_grid_set.h"

namespace hom {

namespace {

const math::Vec2 kNoView(0.0f, 0.0f);
constexpr float kScale = 1.0f;

} // namespace

HOMStateGridEditor::HOMStateGridEditor(vfx::VFXGridSet& gridSet) : set_(gridSet), editor_(&gridSet) {}

void HOMStateGridEditor::Input(const StateInput& event)
{
    switch (event.kind) {
    case StateInput::Kind::Key: editor_.OnKeyDown(event.key); break;
    case StateInput::Kind::KeyHeld: editor_.OnKeyHeld(event.key); break;
    case StateInput::Kind::Move: editor_.OnMouseMove(event.position); break;
    case StateInput::Kind::Wheel: editor_.OnWheel(event.step); break;
    case StateInput::Kind::Press:
        if (event.button == 0)
            editor_.OnLeftDown(event.position);
        break;
    case StateInput::Kind::Release:
        if (event.button == 0)
            editor_.OnLeftUp(event.position);
        break;
    case StateInput::Kind::Click:
        if (event.button == 0)
            editor_.OnLeftClick(event.position);
        else if (event.button == 1)
            editor_.OnRightClick(event.position);
        break;
    }
}

void HOMStateGridEditor::Tick(float dt)
{
    set_.Update(dt);
    editor_.Tick(dt);
}

void HOMStateGridEditor::RenderUnderUI() { editor_.Render(kNoView, kScale); }

void HOMStateGridEditor::RenderOverUI() { set_.Render(kNoView, kScale); }

} // namespace hom
