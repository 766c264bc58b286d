#include "engine/input/keyboard_listener.h"

#include "engine/input/keyboard.h"

namespace input {

KeyboardListener::KeyboardListener() : keyboard(&Keyboard::Instance()) { keyboard->AddListener(this); }

KeyboardListener::~KeyboardListener()
{
    // A listener that outlives the manager at exit has nothing to leave.
    if (Keyboard::Alive())
        keyboard->RemoveListener(this);
}

} // namespace input
