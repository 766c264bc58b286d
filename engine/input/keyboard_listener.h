#pragma once
// Base of everything that hears the keyboard. A listener registers with the
// keyboard manager for its whole life; its owner silences it by clearing
// `enabled`.
#include <cstdint>

namespace input {

class Keyboard;
struct KeyState;

class KeyboardListener {
public:
    KeyboardListener();
    virtual ~KeyboardListener();
    KeyboardListener(const KeyboardListener&) = delete;
    KeyboardListener& operator=(const KeyboardListener&) = delete;

    virtual void OnKeyDown(const KeyState& /*key*/) {}
    virtual void OnKeyUp(const KeyState& /*key*/) {}
    // A UTF-16 code unit, 32 or above.
    virtual void OnChar(uint32_t /*code*/) {}
    // Once per frame for each key that is down.
    virtual void OnKeyHeld(const KeyState& /*key*/) {}
    // Spare hook for listeners of their own; the manager never calls it.
    virtual void OnKeyHook(int32_t /*value*/) {}

    bool enabled = true;
    Keyboard* keyboard;
};

} // namespace input
