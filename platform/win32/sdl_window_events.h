#pragma once
// SDL's window, display, drop and quit events turned into the window
// messages the window procedure handles, as sdl_input.h does for input.
#include <cstdint>

#include "platform/win32/sdl_input.h"

union SDL_Event;

namespace platform {

// Gives `emit` the messages one event stands for:
// - a quit request (the last window closed, an interrupt or termination
//   signal) and a close request of the window: WM_CLOSE;
// - the window minimised: WM_SIZE with SIZE_MINIMIZED; restored,
//   maximised or resized: WM_SIZE with SIZE_RESTORED or SIZE_MAXIMIZED and
//   the client size when the event carries one;
// - the window losing the keyboard focus, which ends the system's mouse
//   capture: WM_CAPTURECHANGED;
// - a display turned between landscape and portrait: WM_SETTINGCHANGE
//   with kSettingDisplayShape;
// - a file dropped on the window: WM_DROPFILES with its path.
// Window events of other windows give nothing. Returns false for events
// that are none of these; the event's own memory (dropped names) is freed
// either way.
bool TranslateWindowEvent(const SDL_Event& event, uint32_t windowId, const MessageCallback& emit);

} // namespace platform
