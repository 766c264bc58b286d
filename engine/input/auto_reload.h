#pragma once
// Developer hotkeys: Ctrl+Alt plus a key runs a registered callback. Two
// come built in: Ctrl+Alt+F reloads every font and Ctrl+Alt+I makes every
// texture surface drop its texture, to be read from its file again when
// next drawn. The listener exists only once something asks for it through
// Instance; other subsystems add their own hotkeys with AddHotkey.
#include <cstdint>
#include <vector>

#include "engine/input/keyboard_listener.h"
#include "engine/num/named_set.h"

class Font;

// What the font hotkey needs of the font manager: its fonts in list order.
// The process's font manager installs itself when it is made; until then
// there are no fonts.
class ReloadableFonts {
public:
    virtual ~ReloadableFonts() = default;
    virtual std::vector<Font*> ListFonts() { return {}; }

    // The installed implementation, else the default.
    static ReloadableFonts& Current();
    // Not owned; null goes back to the default.
    static void Install(ReloadableFonts* fonts);
};

class AutoReload : public input::KeyboardListener {
public:
    // Virtual-key codes of the built-in hotkeys.
    static constexpr int32_t kFontKey = 70;    // F
    static constexpr int32_t kTextureKey = 73; // I

    // userData may carry a pointer.
    using Callback = void (*)(uintptr_t userData);

    struct ReloadData {
        int32_t key = 0;
        Callback callback = nullptr;
        uintptr_t userData = 0;
    };

    // The listener, registered with the keyboard and holding the built-in
    // hotkeys, made on first use.
    static AutoReload& Instance();

    // A key that already has a hotkey keeps its first one. A null callback
    // takes the key but does nothing.
    void AddHotkey(int32_t key, Callback callback, uintptr_t userData);

    void OnKeyDown(const input::KeyState& key) override;
    void OnKeyHeld(const input::KeyState&) override {}

private:
    AutoReload();
    ~AutoReload() override = default;

    // Keyed by the key code itself.
    num::NamedSet<ReloadData*> hotkeys_{true, true, false};
};
