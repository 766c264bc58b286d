#pragma once
// The developer hotkeys: key combinations, each for every game state or
// for one state by name, mapped to callbacks. The hidden-object game state
// registers its hotkeys on entering, removes them on leaving and hands its
// key presses to Dispatch while developer hooks are on. One instance,
// reached through Get; main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hom {

class HOMCheatHotkey {
public:
    using Callback = void (*)(int32_t argument, void* owner);

    struct Hotkey {
        int32_t key = 0;
        bool ctrl = false;
        bool shift = false;
        bool alt = false;
        std::string stateName; // empty: every state
        Callback callback = nullptr;
        int32_t argument = 0;
        void* owner = nullptr;
    };

    static HOMCheatHotkey& Get();

    HOMCheatHotkey() = default;
    virtual ~HOMCheatHotkey() = default;
    HOMCheatHotkey(const HOMCheatHotkey&) = delete;
    HOMCheatHotkey& operator=(const HOMCheatHotkey&) = delete;

    // A hotkey Find finds for the combination and state is overwritten
    // with the new values; otherwise one is appended.
    void Register(int32_t key, Callback callback, bool ctrl, bool shift, bool alt, const std::string& stateName,
                  int32_t argument, void* owner);
    // The first hotkey of that key and modifiers whose state name is empty
    // or the given one (case ignored); -1 when there is none.
    int32_t Find(int32_t key, bool ctrl, bool shift, bool alt, const std::string& stateName) const;
    void Remove(int32_t key, bool ctrl, bool shift, bool alt, const std::string& stateName);
    // The key with the modifiers held now, in the game flow's current state.
    void Dispatch(int32_t key);
    // The same with the state and modifiers given; true when a callback ran.
    bool Dispatch(int32_t key, bool ctrl, bool shift, bool alt, const std::string& stateName);

    const std::vector<std::unique_ptr<Hotkey>>& Hotkeys() const { return hotkeys_; }

private:
    std::vector<std::unique_ptr<Hotkey>> hotkeys_;
};

} // namespace hom
