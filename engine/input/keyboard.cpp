#include "engine/input/keyboard.h"

#include <algorithm>

#include "engine/input/keyboard_listener.h"
#include "engine/input/window_host.h"
#include "engine/util/frame_timer.h"
#include "platform/win32/critical_section.h"

namespace input {

namespace {
bool g_alive = false;

bool ValidCode(int32_t code) { return code >= 0 && code < Keyboard::kKeyCount; }
} // namespace

Keyboard& Keyboard::Instance()
{
    static Keyboard keyboard;
    return keyboard;
}

bool Keyboard::Alive() { return g_alive; }

Keyboard::Keyboard()
{
    for (int32_t code = 0; code < kKeyCount; ++code)
        keys_[code].code = code;
    g_alive = true;
}

Keyboard::~Keyboard() { g_alive = false; }

// Sends to every enabled listener in registration order. The length is read
// again after each listener, so one added during the pass hears the event too.
template <typename Send> void Keyboard::Dispatch(Send send)
{
    for (size_t i = 0; i < listeners_.size(); ++i) {
        KeyboardListener* listener = listeners_[i];
        if (listener->enabled)
            send(*listener);
    }
}

void Keyboard::KeyDown(int32_t code)
{
    platform::ScopedLock guard(lock_.Get());
    if (!ValidCode(code))
        return;
    KeyState& key = keys_[code];
    key.changed = !key.down;
    key.down = true;
    if (!key.changed)
        return;
    key.time = util::FrameTimer::Instance().Total();
    Dispatch([&key](KeyboardListener& l) { l.OnKeyDown(key); });
}

void Keyboard::KeyUp(int32_t code)
{
    platform::ScopedLock guard(lock_.Get());
    if (!ValidCode(code))
        return;
    KeyState& key = keys_[code];
    key.changed = key.down;
    key.down = false;
    if (!key.changed)
        return;
    key.time = util::FrameTimer::Instance().Total();
    Dispatch([&key](KeyboardListener& l) { l.OnKeyUp(key); });
}

void Keyboard::Char(uint32_t code)
{
    platform::ScopedLock guard(lock_.Get());
    if (code < kFirstCharacter)
        return;
    Dispatch([code](KeyboardListener& l) { l.OnChar(code); });
}

bool Keyboard::Update()
{
    platform::ScopedLock guard(lock_.Get());
    if (!lock_.IsOn())
        held_.AdmitAll([this](KeyboardListener* listener) { Register(listener); });
    const WindowHost* host = GetWindowHost();
    if (host && host->IsIdle()) {
        // Keys released while the window was away never sent their release;
        // forget them rather than report them held.
        for (KeyState& key : keys_)
            key.changed = key.down = false;
        return false;
    }

    // Listeners added during the pass start hearing next frame; the bound
    // check also covers listeners removed during it.
    const size_t count = listeners_.size();
    for (KeyState& key : keys_) {
        key.changed = false;
        if (!key.down)
            continue;
        for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
            KeyboardListener* listener = listeners_[i];
            if (listener->enabled)
                listener->OnKeyHeld(key);
        }
    }
    return true;
}

void Keyboard::AddListener(KeyboardListener* listener)
{
    if (!listener || held_.Hold(listener))
        return;
    platform::ScopedLock guard(lock_.Get());
    Register(listener);
}

void Keyboard::Register(KeyboardListener* listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void Keyboard::RemoveListener(KeyboardListener* listener)
{
    platform::ScopedLock guard(lock_.Get());
    if (held_.Drop(listener))
        return;
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end())
        listeners_.erase(it);
}

const KeyState* Keyboard::GetKey(int32_t code) const
{
    platform::ScopedLock guard(lock_.Get());
    return ValidCode(code) ? &keys_[code] : nullptr;
}

bool Keyboard::IsKeyDown(int32_t code) const
{
    platform::ScopedLock guard(lock_.Get());
    return ValidCode(code) && keys_[code].down;
}

void Keyboard::SetThreadSafe(bool on)
{
    lock_.Switch(on);
}

} // namespace input
