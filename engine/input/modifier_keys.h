#pragma once
// Whether a modifier key is held, asked of the system at the moment of the
// call rather than of the keyboard manager (whose messages may not have
// arrived yet). Each is true while the left or the right key is held.

namespace input {

bool IsAltDown();
bool IsShiftDown();
bool IsCtrlDown();

} // namespace input
