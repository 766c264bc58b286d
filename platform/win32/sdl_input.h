#pragma once
// SDL's keyboard, text and mouse events turned into the window messages the
// window procedure handles. Nothing outside the platform layer sees SDL's
// key numbers.
#include <functional>

#include "platform/win32/window_messages.h"

union SDL_Event;

namespace platform {

using MessageCallback = std::function<void(const WindowMessage&)>;
using EventCallback = std::function<void(const SDL_Event&)>;

// Gives `emit` the messages one SDL event stands for, in order:
// - a key press or release: WM_KEYDOWN / WM_KEYUP with the virtual-key code,
//   or WM_SYSKEYDOWN / WM_SYSKEYUP for F10 and for keys with Alt held
//   (without Control); an auto-repeat is a key-down with the
//   previous-state bit set; keys without a code give nothing;
// - text: one WM_CHAR per UTF-16 code unit, a character outside the basic
//   plane as its two surrogates;
// - mouse motion and the left, right and middle buttons: WM_MOUSEMOVE and
//   WM_xBUTTONDOWN / UP at the client position; other buttons give nothing;
// - the wheel: WM_MOUSEWHEEL with WHEEL_DELTA per notch (finer for smooth
//   wheels), positive away from the user;
// - the pointer leaving the window: WM_MOUSELEAVE.
// Returns false for events that are not input (window, quit, ...), which
// the caller handles.
bool TranslateInputEvent(const SDL_Event& event, const MessageCallback& emit);

// Takes every pending SDL event: input becomes messages for `onMessage`,
// every other event goes to `onOther` when one is given. Returns the number
// of events taken.
int PumpEvents(const MessageCallback& onMessage, const EventCallback& onOther = nullptr);

} // namespace platform
