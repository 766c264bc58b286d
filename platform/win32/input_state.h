#pragma once
// What the system knows of the keyboard and the cursor right now, apart
// from the messages.
#include <cstdint>

namespace platform {

// True while the key of this virtual-key code is held. VK_SHIFT, VK_CONTROL
// and VK_MENU ask for either key of the pair; VK_LSHIFT ... VK_RMENU for
// one side.
bool IsKeyHeldNow(int32_t virtualKey);

// The cursor in client pixels of the window with keyboard focus (else of
// the one under the cursor); outside the window the values lie outside its
// client area. False when no window of ours has focus or the cursor.
bool GetCursorClientPos(int& x, int& y);

} // namespace platform
