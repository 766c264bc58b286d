/*
 * Turns SDL events into window messages with the key, button and position packed into wParam and
 * lParam. PumpEvents empties the queue and offers each event to TranslateInputEvent, whose result
 * says whether the event was input; the others go to the second callback. Callbacks run at once,
 * inside the loop. Key messages take their modifiers from the event, while mouse messages ask SDL
 * for the current ones.
 */
#include "platform/win32/sdl_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/win32/sdl_keymap.h"
#include "platform/win32/virtual_keys.h"

namespace platform {

namespace {

// Holds a coordinate to signed 16 bits: 40000 becomes 32767, where plainly cutting off the upper
// bits would give -25536.
int32_t ClampToWord(int32_t v) { return std::clamp<int32_t>(v, INT16_MIN, INT16_MAX); }

int64_t ClientPoint(int32_t x, int32_t y) { return PackPoint(ClampToWord(x), ClampToWord(y)); }

uint32_t ButtonFlags(uint32_t sdlButtons)
{
    uint32_t flags = 0;
    if (sdlButtons & SDL_BUTTON_LMASK)
        flags |= MK_LBUTTON;
    if (sdlButtons & SDL_BUTTON_RMASK)
        flags |= MK_RBUTTON;
    if (sdlButtons & SDL_BUTTON_MMASK)
        flags |= MK_MBUTTON;
    const SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT)
        flags |= MK_SHIFT;
    if (mod & KMOD_CTRL)
        flags |= MK_CONTROL;
    return flags;
}

void TranslateKey(const SDL_KeyboardEvent& key, const MessageCallback& emit)
{
    const int32_t vk = VirtualKeyFromSdl(key.keysym.sym, key.keysym.scancode, key.keysym.mod);
    if (vk == VK_NONE)
        return;
    const bool down = key.type == SDL_KEYDOWN;
    // The event's modifiers already leave out an Alt key being released.
    const bool altHeld = (key.keysym.mod & KMOD_ALT) != 0 || vk == VK_MENU;
    const bool ctrlHeld = (key.keysym.mod & KMOD_CTRL) != 0;
    // Alt makes a key a system key unless Ctrl is held too; F10 is one in any case. The release of
    // Alt itself counts through the VK_MENU test above.
    const bool system = vk == VK_F10 || (altHeld && !ctrlHeld);

    WindowMessage m;
    m.wParam = static_cast<uint64_t>(vk);
    if (down)
        m.message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
    else
        m.message = system ? WM_SYSKEYUP : WM_KEYUP;
    uint32_t bits = 1; // repeat count
    // F10 pressed alone is a system key without this bit.
    if (system && altHeld)
        bits |= kKeyAltHeldBit;
    // A release follows a press and a repeat follows a held key, so both say the key was down
    // before. A first press without Alt leaves just the repeat count, 1.
    if (!down || key.repeat)
        bits |= kKeyPreviousDownBit;
    if (!down)
        bits |= kKeyReleaseBit;
    m.lParam = bits;
    emit(m);
}

void TranslateText(const char* text, const MessageCallback& emit)
{
    // The length is bounded by the event's array, so a missing zero cannot lead the read past it.
    const std::string utf8(text, strnlen(text, SDL_TEXTINPUTEVENT_TEXT_SIZE));
    if (utf8.empty())
        return;
    // Little-endian bytes whatever the machine. The terminating zero is
    // converted too, so the result ends in a zero unit.
    char* utf16 = SDL_iconv_string("UTF-16LE", "UTF-8", utf8.c_str(), utf8.size() + 1);
    if (!utf16)
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf16);
    // One message for each UTF-16 unit, so U+1F600 arrives as two, D83D and then DE00. The
    // converter returns no length; the zero unit is what ends the loop.
    for (size_t i = 0;; i += 2) {
        const uint32_t unit = bytes[i] | (static_cast<uint32_t>(bytes[i + 1]) << 8);
        if (unit == 0)
            break;
        WindowMessage m;
        m.message = WM_CHAR;
        m.wParam = unit;
        m.lParam = 1;
        emit(m);
    }
    SDL_free(utf16);
}

void TranslateButton(const SDL_MouseButtonEvent& button, const MessageCallback& emit)
{
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    WindowMessage m;
    switch (button.button) {
    case SDL_BUTTON_LEFT: m.message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
    case SDL_BUTTON_RIGHT: m.message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
    case SDL_BUTTON_MIDDLE: m.message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
    // Other buttons send no message, yet the event still counts as handled and does not reach the
    // second callback.
    default: return;
    }
    // SDL's state may not have caught up with this event yet.
    uint32_t held = SDL_GetMouseState(nullptr, nullptr);
    // A press thus lists its own button as held and a release does not.
    if (down)
        held |= SDL_BUTTON(button.button);
    else
        held &= ~SDL_BUTTON(button.button);
    m.wParam = ButtonFlags(held);
    m.lParam = ClientPoint(button.x, button.y);
    emit(m);
}

void TranslateWheel(const SDL_MouseWheelEvent& wheel, const MessageCallback& emit)
{
    float notches = wheel.preciseY;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        notches = -notches;
    // Wheels with fine steps give parts of a notch: 0.5 becomes 60. Whatever rounds to 0 sends
    // nothing.
    const int32_t amount = ClampToWord(static_cast<int32_t>(std::lround(notches * WHEEL_DELTA)));
    if (amount == 0)
        return;
    WindowMessage m;
    m.message = WM_MOUSEWHEEL;
    // Narrowed to 16 bits before widening, so a negative amount does not spill over the upper
    // bits: -120 becomes FF88 above the button flags.
    m.wParam = (static_cast<uint64_t>(static_cast<uint16_t>(amount)) << 16) |
               ButtonFlags(SDL_GetMouseState(nullptr, nullptr));
    m.lParam = ClientPoint(wheel.mouseX, wheel.mouseY);
    emit(m);
}

} // namespace

bool TranslateInputEvent(const SDL_Event& event, const MessageCallback& emit)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, emit);
        return true;
    case SDL_TEXTINPUT:
        TranslateText(event.text.text, emit);
        return true;
    case SDL_MOUSEMOTION: {
        WindowMessage m;
        m.message = WM_MOUSEMOVE;
        m.wParam = ButtonFlags(event.motion.state);
        m.lParam = ClientPoint(event.motion.x, event.motion.y);
        emit(m);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButton(event.button, emit);
        return true;
    case SDL_MOUSEWHEEL:
        TranslateWheel(event.wheel, emit);
        return true;
    case SDL_WINDOWEVENT:
        // Leaving the window is the one window event that becomes a message; the rest are left to
        // the caller.
        if (event.window.event != SDL_WINDOWEVENT_LEAVE)
            return false;
        {
            WindowMessage m;
            m.message = WM_MOUSELEAVE;
            emit(m);
        }
        return true;
    default:
        return false;
    }
}

int PumpEvents(const MessageCallback& onMessage, const EventCallback& onOther)
{
    int count = 0;
    SDL_Event event;
    // Counts events that neither callback took as well; 0 means the queue was empty.
    while (SDL_PollEvent(&event)) {
        ++count;
        if (!TranslateInputEvent(event, onMessage) && onOther)
            onOther(event);
    }
    return count;
}

} // namespace platform
