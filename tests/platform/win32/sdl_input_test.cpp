/*
 * Checks the translation of single SDL events into window messages, with no window and no event
 * queue. One test asks VirtualKeyFromSdl for key codes directly, and the others build an SDL_Event
 * by hand and pass it to Translate. Two results count there: the messages produced, and whether
 * the event was input at all. The two are independent, since an unknown key is input and yet
 * yields no message.
 */
#include "platform/win32/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/sdl_keymap.h"
#include "platform/win32/virtual_keys.h"

namespace {

using platform::WindowMessage;

// Collects the messages of one event in the order they are emitted, starting from an empty list.
// isInput may be null when a test looks at the messages alone.
std::vector<WindowMessage> Translate(const SDL_Event& event, bool* isInput = nullptr)
{
    std::vector<WindowMessage> out;
    const bool input = platform::TranslateInputEvent(event, [&](const WindowMessage& m) { out.push_back(m); });
    if (isInput)
        *isInput = input;
    return out;
}

// Works through the mapping from key, position and modifiers to a code, including layouts other
// than the US one.
TEST(SdlKeymap, KeysBecomeVirtualKeyCodes)
{
    struct Case {
        const char* name;
        // The key as the layout names it. It decides for Latin letters: SDLK_a at the US Q
        // position gives 65, not 81.
        SDL_Keycode key;
        // The physical position. It decides on the digit row, where & at the 1 key gives 49, and
        // it steps in for characters without a code of their own: Cyrillic 0x0444 at the A
        // position gives 65.
        SDL_Scancode scan;
        // SDL's modifier bits. Num lock switches the keypad: keypad 9 is 105 with it and page up,
        // 33, without it. Shift leaves letters alone.
        uint16_t mod;
        // The expected code, where 0 means that the key has none. Left and right shift, ctrl and
        // alt share one code per pair, and F1 to F24 run without a gap from 112 to 135.
        int32_t vk;
    };
    const Case cases[] = {
        {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, 8},
        {"tab", SDLK_TAB, SDL_SCANCODE_TAB, 0, 9},
        {"return", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 13},
        {"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, 13},
        {"left shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0, 16},
        {"right shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 0, 16},
        {"left ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, 0, 17},
        {"right ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, 0, 17},
        {"left alt", SDLK_LALT, SDL_SCANCODE_LALT, 0, 18},
        {"right alt", SDLK_RALT, SDL_SCANCODE_RALT, 0, 18},
        {"pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0, 19},
        {"caps lock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0, 20},
        {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, 27},
        {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, 32},
        {"page up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, 33},
        {"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, 34},
        {"end", SDLK_END, SDL_SCANCODE_END, 0, 35},
        {"home", SDLK_HOME, SDL_SCANCODE_HOME, 0, 36},
        {"left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, 37},
        {"up", SDLK_UP, SDL_SCANCODE_UP, 0, 38},
        {"right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, 39},
        {"down", SDLK_DOWN, SDL_SCANCODE_DOWN, 0, 40},
        {"print screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0, 44},
        {"insert", SDLK_INSERT, SDL_SCANCODE_INSERT, 0, 45},
        {"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, 46},
        {"0", SDLK_0, SDL_SCANCODE_0, 0, 48},
        {"9", SDLK_9, SDL_SCANCODE_9, 0, 57},
        {"a", SDLK_a, SDL_SCANCODE_A, 0, 65},
        {"z", SDLK_z, SDL_SCANCODE_Z, 0, 90},
        {"shift does not change letters", SDLK_q, SDL_SCANCODE_Q, KMOD_LSHIFT, 81},
        {"left windows", SDLK_LGUI, SDL_SCANCODE_LGUI, 0, 91},
        {"menu key", SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 0, 93},
        {"keypad 0, num lock", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NUM, 96},
        {"keypad 5, num lock", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NUM, 101},
        {"keypad 9, num lock", SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NUM, 105},
        {"keypad 9 is page up without num lock", SDLK_KP_9, SDL_SCANCODE_KP_9, 0, 33},
        {"keypad 0 is insert without num lock", SDLK_KP_0, SDL_SCANCODE_KP_0, 0, 45},
        {"keypad 4 is left without num lock", SDLK_KP_4, SDL_SCANCODE_KP_4, 0, 37},
        {"keypad multiply", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 0, 106},
        {"keypad plus", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0, 107},
        {"keypad minus", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 0, 109},
        {"keypad point, num lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, 110},
        {"keypad point is delete without num lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, 46},
        {"keypad divide", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 0, 111},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, 112},
        {"F4", SDLK_F4, SDL_SCANCODE_F4, 0, 115},
        {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, 121},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, 0, 123},
        {"F13", SDLK_F13, SDL_SCANCODE_F13, 0, 124},
        {"F24", SDLK_F24, SDL_SCANCODE_F24, 0, 135},
        {"num lock", SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 0, 144},
        {"scroll lock", SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 0, 145},
        {"semicolon", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0, 186},
        {"equals", SDLK_EQUALS, SDL_SCANCODE_EQUALS, 0, 187},
        {"comma", SDLK_COMMA, SDL_SCANCODE_COMMA, 0, 188},
        {"minus", SDLK_MINUS, SDL_SCANCODE_MINUS, 0, 189},
        {"period", SDLK_PERIOD, SDL_SCANCODE_PERIOD, 0, 190},
        {"slash", SDLK_SLASH, SDL_SCANCODE_SLASH, 0, 191},
        {"back quote", SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 0, 192},
        {"left bracket", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 0, 219},
        {"backslash", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0, 220},
        {"right bracket", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 0, 221},
        {"quote", SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 0, 222},
        {"ISO extra key", SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, 0, 226},
        {"volume up", SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0, 175},
        // Other layouts.
        {"AZERTY: the layout's A at the US Q", SDLK_a, SDL_SCANCODE_Q, 0, 65},
        {"AZERTY: & on the digit row is 1", SDLK_AMPERSAND, SDL_SCANCODE_1, 0, 49},
        {"AZERTY: ' on the digit row is 4", SDLK_QUOTE, SDL_SCANCODE_4, 0, 52},
        {"Cyrillic letter falls back on the position", 0x0444, SDL_SCANCODE_A, 0, 65},
        {"German o-umlaut falls back on the position", 0xF6, SDL_SCANCODE_SEMICOLON, 0, 186},
        {"German plus", SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, 0, 187},
        {"unknown key", SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0, 0},
    };
    // A quote shows both rules at once: at its US position it gives 222, but at the position of
    // the 4 key it gives 52.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::VirtualKeyFromSdl(c.key, c.scan, c.mod), c.vk);
    }
}

// Builds a key event the way SDL would deliver it. The mod argument holds the modifiers as they
// stand at the event, so a pressed Alt already includes itself and a released one no longer does.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, SDL_Scancode scan, uint16_t mod, bool repeat = false)
{
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    // Kept in step with the type, so that a translator reading either field sees the same thing.
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scan;
    e.key.keysym.mod = mod;
    return e;
}

// Covers the choice between plain and system key messages and the bits that go with them.
TEST(SdlInput, KeyEventsBecomeKeyMessages)
{
    // The bits expected in lParam above the repeat count, which is 1 in all rows.
    constexpr int64_t kAlt = platform::kKeyAltHeldBit;
    constexpr int64_t kPrev = platform::kKeyPreviousDownBit;
    constexpr int64_t kUp = platform::kKeyReleaseBit;
    struct Case {
        const char* name;
        SDL_Event event;
        uint32_t message;
        uint64_t wParam;
        int64_t lParam;
    };
    // A release always carries the previous-down bit, since the key was down before it: 1 | kPrev
    // | kUp. Alt makes a system key, but Alt together with Ctrl does not. F10 is a system key even
    // without Alt and then lacks the Alt bit. A released Alt still has that bit, although its mod
    // is 0.
    const Case cases[] = {
        {"press", KeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, 0), platform::WM_KEYDOWN, 65, 1},
        {"auto-repeat", KeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, 0, true), platform::WM_KEYDOWN, 65, 1 | kPrev},
        {"release", KeyEvent(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, 0), platform::WM_KEYUP, 65, 1 | kPrev | kUp},
        {"shift press", KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), platform::WM_KEYDOWN, 16, 1},
        {"F10 alone is a system key", KeyEvent(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10, 0), platform::WM_SYSKEYDOWN, 121, 1},
        {"F10 release", KeyEvent(SDL_KEYUP, SDLK_F10, SDL_SCANCODE_F10, 0), platform::WM_SYSKEYUP, 121, 1 | kPrev | kUp},
        {"Alt+F4", KeyEvent(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT), platform::WM_SYSKEYDOWN, 115, 1 | kAlt},
        {"Alt+Return", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT), platform::WM_SYSKEYDOWN, 13, 1 | kAlt},
        {"Alt pressed", KeyEvent(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), platform::WM_SYSKEYDOWN, 18, 1 | kAlt},
        {"Alt repeating", KeyEvent(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, true), platform::WM_SYSKEYDOWN, 18, 1 | kAlt | kPrev},
        {"Alt released", KeyEvent(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT, 0), platform::WM_SYSKEYUP, 18, 1 | kAlt | kPrev | kUp},
        {"Ctrl+Alt+K is a plain key", KeyEvent(SDL_KEYDOWN, SDLK_k, SDL_SCANCODE_K, KMOD_LALT | KMOD_LCTRL), platform::WM_KEYDOWN, 75, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool input = false;
        const auto out = Translate(c.event, &input);
        EXPECT_TRUE(input);
        // Stops here when there is no message, because the lines below read out[0].
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].message, c.message);
        EXPECT_EQ(out[0].wParam, c.wParam);
        EXPECT_EQ(out[0].lParam, c.lParam);
    }

    bool input = false;
    // A key without a code produces no message but still counts as input, so the caller does not
    // pass it on as some other event.
    EXPECT_TRUE(Translate(KeyEvent(SDL_KEYDOWN, SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0), &input).empty());
    EXPECT_TRUE(input);
}

// The text is copied into SDL's fixed array inside the event, and SDL_strlcpy cuts longer text and
// ends it with a null. The strings passed here are all short enough to fit.
SDL_Event TextEvent(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    return e;
}

// A message carries one UTF-16 unit, so a character outside the basic plane needs two messages,
// the high surrogate first.
TEST(SdlInput, TextBecomesOneCharMessagePerUtf16Unit)
{
    struct Case {
        const char* name;
        const char* utf8;
        std::vector<uint64_t> units;
    };
    // U+1F600 less 0x10000 is 0xF600. Its upper part 0x3D gives 0xD83D and its lower ten bits
    // 0x200 give 0xDE00. In the ill-formed row, 0xFF cannot start a character and the final 0xC3
    // lacks its second byte, so both vanish without a replacement character.
    const Case cases[] = {
        {"ASCII", "a", {0x61}},
        {"Latin-1", "\xC3\xA9", {0xE9}},
        {"CJK", "\xE4\xB8\xAD", {0x4E2D}},
        {"outside the basic plane: a surrogate pair", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"several characters in order", "a\xC3\xA9\xF0\x9F\x98\x80!", {0x61, 0xE9, 0xD83D, 0xDE00, 0x21}},
        {"ill-formed bytes are dropped", "a\xFF" "b\xC3", {0x61, 0x62}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gathers the units across all messages of the event, so that the comparison covers their
        // number and order too.
        std::vector<uint64_t> units;
        for (const WindowMessage& m : Translate(TextEvent(c.utf8))) {
            EXPECT_EQ(m.message, platform::WM_CHAR);
            units.push_back(m.wParam);
        }
        EXPECT_EQ(units, c.units);
    }
}

// Checks the position and the button flags of a move, of presses and releases, and of a button
// that has no message.
TEST(SdlInput, MouseEventsBecomeMouseMessagesAtTheClientPoint)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = -7; // outside the window while a button is held
    // On a move, the held buttons come from SDL's state mask, and each must turn into its own
    // flag.
    motion.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK;
    auto out = Translate(motion);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].message, platform::WM_MOUSEMOVE);
    // Looks at the lower half of wParam alone, where the flags are.
    EXPECT_EQ(out[0].wParam & 0xFFFF, platform::MK_LBUTTON | platform::MK_MBUTTON);
    EXPECT_EQ(platform::SignedLowWord(out[0].lParam), 300);
    // In 16 bits, -7 is stored as 0xFFF9. Read without a sign it would come back as 65529.
    EXPECT_EQ(platform::SignedHighWord(out[0].lParam), -7);

    struct Case {
        const char* name;
        Uint32 type;
        Uint8 button;
        uint32_t message;
        uint32_t flag; // the button's own MK flag: set on a press, clear on a release
    };
    const Case cases[] = {
        {"left down", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON},
        {"left up", SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, platform::WM_LBUTTONUP, 0},
        {"right down", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, platform::WM_RBUTTONDOWN, platform::MK_RBUTTON},
        {"right up", SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, platform::WM_RBUTTONUP, 0},
        {"middle down", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, platform::WM_MBUTTONDOWN, platform::MK_MBUTTON},
        {"middle up", SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, platform::WM_MBUTTONUP, 0},
    };
    // Limits the comparison to the three button flags, so other bits that wParam may carry do not
    // disturb it.
    const uint32_t kButtonFlags = platform::MK_LBUTTON | platform::MK_RBUTTON | platform::MK_MBUTTON;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Event e{};
        e.type = c.type;
        e.button.type = c.type;
        e.button.button = c.button;
        // Two different values, so that x and y put in the wrong halves of lParam would be
        // noticed.
        e.button.x = 12;
        e.button.y = 34;
        out = Translate(e);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].message, c.message);
        // The flags describe the buttons after the event: a press already includes its own button
        // and a release no longer does.
        EXPECT_EQ(out[0].wParam & kButtonFlags, c.flag);
        EXPECT_EQ(platform::SignedLowWord(out[0].lParam), 12);
        EXPECT_EQ(platform::SignedHighWord(out[0].lParam), 34);
    }

    // The side buttons yield no message, yet the event is still taken as input.
    SDL_Event extra{};
    extra.type = SDL_MOUSEBUTTONDOWN;
    extra.button.button = SDL_BUTTON_X1;
    bool input = false;
    EXPECT_TRUE(Translate(extra, &input).empty());
    EXPECT_TRUE(input);
}

// One notch is 120 units, and parts of a notch are scaled in proportion.
TEST(SdlInput, WheelNotchesBecomeMultiplesOfTheWheelDelta)
{
    struct Case {
        const char* name;
        // The turn in notches, positive when away from the user. The whole-number field of the
        // event is derived from it below.
        float precise;
        Uint32 direction;
        // A list, so that a row can also expect no message at all.
        std::vector<int32_t> amounts;
    };
    // A quarter notch gives 0.25 * 120 = 30. A turn of 0.001 gives 0.12, which comes to 0 whole
    // units, and no message is sent. The flipped direction reverses the sign.
    const Case cases[] = {
        {"one notch away", 1.0f, SDL_MOUSEWHEEL_NORMAL, {120}},
        {"two notches toward", -2.0f, SDL_MOUSEWHEEL_NORMAL, {-240}},
        {"flipped", 1.0f, SDL_MOUSEWHEEL_FLIPPED, {-120}},
        {"smooth quarter notch", 0.25f, SDL_MOUSEWHEEL_NORMAL, {30}},
        {"too little to count", 0.001f, SDL_MOUSEWHEEL_NORMAL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // The cast makes 0 of 0.25, so the expected 30 can come only from the precise value.
        e.wheel.y = static_cast<Sint32>(c.precise);
        e.wheel.preciseY = c.precise;
        e.wheel.direction = c.direction;
        std::vector<int32_t> amounts;
        for (const WindowMessage& m : Translate(e)) {
            EXPECT_EQ(m.message, platform::WM_MOUSEWHEEL);
            // The amount is read as signed, or -240 would come back as 65296.
            amounts.push_back(platform::SignedHighWord(m.wParam));
        }
        EXPECT_EQ(amounts, c.amounts);
    }
}

// The pointer leaving the window matters to the mouse, while the other window events tried here
// belong to whoever handles the window.
TEST(SdlInput, OnlyTheLeaveOfWindowEventsIsInput)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    bool input = false;
    auto out = Translate(e, &input);
    EXPECT_TRUE(input);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].message, platform::WM_MOUSELEAVE);

    // The flag is still true from the leave event, so finding it false shows that the call really
    // returned false. The same event is used again with just its kind changed.
    for (Uint8 other : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_ENTER}) {
        e.window.event = other;
        EXPECT_TRUE(Translate(e, &input).empty());
        EXPECT_FALSE(input);
    }
    // Quit is neither input nor translated, which leaves it to the caller to act on.
    e.type = SDL_QUIT;
    EXPECT_TRUE(Translate(e, &input).empty());
    EXPECT_FALSE(input);
}

} // namespace
