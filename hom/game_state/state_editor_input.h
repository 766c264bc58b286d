#pragma once
// What an editor open over the game state hears of the state's input: keys,
// held keys, the pointer, the wheel, and left and right clicks.
#include "hom/sys_opt/game_state_services.h"

namespace editor {
class EditorMain;
}

namespace hom {

void ForwardToEditor(editor::EditorMain& editor, const StateInput& event);

} // namespace hom
