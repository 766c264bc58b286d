#include "hom/game_state/hom_state_layout_editor.h"

#include "editor/editor_main.h"
#include "hom/game_state/state_editor_input.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_loader.h"

namespace hom {

namespace {

constexpr float kScale = 1.0f;

} // namespace

HOMStateLayoutEditor::HOMStateLayoutEditor(HOMRoom* room, const std::string& layoutName)
    : name_(layoutName), layout_(room, false)
{
    layout_.Load(RoomLayoutPath(layoutName));
    layout_.OpenEditor();
}

math::Vec2 HOMStateLayoutEditor::View() const { return layout_.room ? layout_.room->lastDrawPos : math::Vec2(); }

void HOMStateLayoutEditor::Input(const StateInput& event)
{
    if (!layout_.editor)
        return;
    editor::EditorMain& editor = *layout_.editor;
    // The state reports a press and a release (a quick second press comes as
    // a double click): the editor's release of either button is its click.
    // A wheel step turns brushes by the editor's wheel scale.
    switch (event.kind) {
    case StateInput::Kind::Press:
    case StateInput::Kind::Click: editor.OnMouseDown(event.button, event.position); break;
    case StateInput::Kind::Release: editor.OnMouseUp(event.button, event.position); break;
    case StateInput::Kind::Wheel: editor.OnWheel(event.step, event.position); break;
    default: ForwardToEditor(editor, event); break;
    }
}

void HOMStateLayoutEditor::Tick(float dt)
{
    if (!layout_.editor)
        return;
    layout_.editor->SetView(View(), kScale);
    layout_.editor->Tick(dt);
}

// The room under the interface, the layout's views and the editor over it.
void HOMStateLayoutEditor::RenderUnderUI()
{
    if (HOMRoom* room = layout_.room) {
        room->Render(View(), kScale);
        room->RenderOverlay(View(), kScale);
    }
}

void HOMStateLayoutEditor::RenderOverUI() { layout_.Render(View(), kScale); }

} // namespace hom
