/*
 * Answers from SDL's current state instead of from a message. The key state is as fresh as the
 * last pumped events, and neither function pumps any itself.
 */
#include "platform/win32/input_state.h"

#include <SDL2/SDL.h>

#include "platform/win32/sdl_keymap.h"
#include "platform/win32/virtual_keys.h"

namespace platform {

bool IsKeyHeldNow(int32_t virtualKey)
{
    const SDL_Keymod mod = SDL_GetModState();
    switch (virtualKey) {
    case VK_SHIFT: return (mod & KMOD_SHIFT) != 0;
    case VK_CONTROL: return (mod & KMOD_CTRL) != 0;
    case VK_MENU: return (mod & KMOD_ALT) != 0;
    case VK_LSHIFT: return (mod & KMOD_LSHIFT) != 0;
    case VK_RSHIFT: return (mod & KMOD_RSHIFT) != 0;
    case VK_LCONTROL: return (mod & KMOD_LCTRL) != 0;
    case VK_RCONTROL: return (mod & KMOD_RCTRL) != 0;
    case VK_LMENU: return (mod & KMOD_LALT) != 0;
    case VK_RMENU: return (mod & KMOD_RALT) != 0;
    default: break;
    }
    // Keys without a code translate to VK_NONE, so asking for it would match any such key being
    // held.
    if (virtualKey == VK_NONE)
        return false;
    int count = 0;
    const Uint8* held = SDL_GetKeyboardState(&count);
    // Translates each held key forward and compares, so several physical keys may answer for one
    // code.
    for (int i = 0; i < count; ++i) {
        const auto scancode = static_cast<SDL_Scancode>(i);
        if (held[i] && VirtualKeyFromSdl(SDL_GetKeyFromScancode(scancode), scancode, mod) == virtualKey)
            return true;
    }
    return false;
}

bool GetCursorClientPos(int& x, int& y)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    SDL_Window* window = SDL_GetKeyboardFocus();
    SDL_Window* under = SDL_GetMouseFocus();
    if (!window)
        window = under;
    if (!window)
        return false;
    if (window == under) {
        SDL_GetMouseState(&x, &y);
        return true;
    }
    // The cursor is outside the window: from the desktop position.
    int wx = 0;
    int wy = 0;
    // Both positions are in desktop coordinates: a cursor at 150, 90 and a window at 200, 100 give
    // -50, -10.
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(window, &wx, &wy);
    x -= wx;
    y -= wy;
    return true;
}

} // namespace platform
