#pragma once
// The one place where SDL's key numbers become Windows virtual-key codes.
#include <SDL2/SDL_keycode.h>

#include <cstdint>

namespace platform {

// The virtual-key code of a key, VK_NONE (0) for keys that have none.
// Letters and layout symbols follow `keycode` (the layout), falling back on
// the key's position (`scancode`) when the layout gives a character with no
// code of its own; the digit row always gives the digits. `modifiers` are
// SDL's: without Num Lock the keypad gives the navigation keys. Both Shift,
// both Control and both Alt keys give the one code of their kind.
int32_t VirtualKeyFromSdl(SDL_Keycode keycode, SDL_Scancode scancode, uint16_t modifiers);

} // namespace platform
