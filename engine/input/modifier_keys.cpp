#include "engine/input/modifier_keys.h"

#include "platform/win32/input_state.h"
#include "platform/win32/virtual_keys.h"

namespace input {

bool IsAltDown() { return platform::IsKeyHeldNow(platform::VK_MENU); }

bool IsShiftDown() { return platform::IsKeyHeldNow(platform::VK_SHIFT); }

bool IsCtrlDown() { return platform::IsKeyHeldNow(platform::VK_CONTROL); }

} // namespace input
