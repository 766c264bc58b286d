#pragma once
// The keyboard manager: the state of every key by Windows virtual-key code,
// and the listeners that hear key presses, releases, characters and the
// keys held each frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/held_listeners.h"
#include "platform/win32/critical_section.h"


namespace input {

class KeyboardListener;

struct KeyState {
    int32_t code = 0;     // the virtual-key code, equal to the key's index
    bool changed = false; // press or release edge since the last per-frame pass
    bool down = false;
    float time = 0.0f;    // frame-timer total at the last edge
};

class Keyboard {
public:
    static constexpr int32_t kKeyCount = 512;
    static constexpr uint32_t kFirstCharacter = 32;

    static Keyboard& Instance();
    // False once the manager's destruction has begun; listeners destroyed
    // later at exit test it.
    static bool Alive();

    // Feeds from the window procedure; each sends its event at once.
    // Codes outside 0..511 are ignored; a key-down for a key already down
    // (auto-repeat) changes and sends nothing.
    void KeyDown(int32_t code);
    void KeyUp(int32_t code);
    // A UTF-16 code unit of a character message; control codes below 32
    // are not sent.
    void Char(uint32_t code);

    // The per-frame pass: clears the edges and sends OnKeyHeld for every
    // key that is down. While the application idles in the background every
    // key is cleared, nothing is sent and the result is false.
    bool Update();

    // A listener added off the main thread joins the list at the first
    // per-frame pass after the lock is switched off (see HeldListeners).
    void AddListener(KeyboardListener* listener);
    void RemoveListener(KeyboardListener* listener);

    // Null for codes outside 0..511.
    const KeyState* GetKey(int32_t code) const;
    bool IsKeyDown(int32_t code) const;

    // Guards every operation with a lock while worker threads may register
    // listeners; the loading state switches it on before it starts its
    // workers and off once they have finished.
    void SetThreadSafe(bool on);

    ~Keyboard();

private:
    Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    template <typename Send> void Dispatch(Send send);
    void Register(KeyboardListener* listener);

    KeyState keys_[kKeyCount];
    std::vector<KeyboardListener*> listeners_;
    HeldListeners<KeyboardListener> held_;
    mutable platform::SwitchableLock lock_;
};

} // namespace input
