#include "hom/game_state/state_editor_input.h"

#include "editor/editor_main.h"

namespace hom {

void ForwardToEditor(editor::EditorMain& editor, const StateInput& event)
{
    switch (event.kind) {
    case StateInput::Kind::Key: editor.OnKeyDown(event.key); break;
    case StateInput::Kind::KeyHeld: editor.OnKeyHeld(event.key); break;
    case StateInput::Kind::Move: editor.OnMouseMove(event.position); break;
    case StateInput::Kind::Wheel: editor.OnWheel(event.step); break;
    // The state hears a click only as the second press of a double click:
    // that press is a press, and every release ends a click, or a single
    // click would never reach the brushes.
    case StateInput::Kind::Press:
    case StateInput::Kind::Click:
        if (event.button == 0)
            editor.OnLeftDown(event.position);
        break;
    case StateInput::Kind::Release:
        if (event.button == 0) {
            editor.OnLeftUp(event.position);
            editor.OnLeftClick(event.position);
        } else if (event.button == 1) {
            editor.OnRightClick(event.position);
        }
        break;
    }
}

} // namespace hom
