// The real SDL path: events pushed into SDL's queue, pumped, translated,
// handed to a window procedure that feeds the input managers, and heard by
// listeners. Also the system queries that need SDL's video: modifier keys,
// the clipboard and the cursor.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/clipboard.h"
#include "engine/input/keyboard.h"
#include "engine/input/keyboard_listener.h"
#include "engine/input/modifier_keys.h"
#include "engine/input/mouse.h"
#include "engine/input/mouse_listener.h"
#include "engine/input/window_host.h"
#include "platform/win32/input_state.h"
#include "platform/win32/sdl_input.h"
#include "platform/win32/virtual_keys.h"

namespace {

using platform::WindowMessage;

// Starts SDL's video once for all tests of the class. The event queue and the modifier state
// belong to the whole process, so they are reset around each test.
class SdlInputLive : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Has to come before the video starts, as SDL picks its driver then. The last argument, 0,
        // keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_StartTextInput();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override
    {
        // Pumping first moves what the driver still holds into the queue, where the flush can
        // remove it. Otherwise it would turn up in the middle of a test's own events.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_SetModState(KMOD_NONE); }
};

// What the game's window procedure does with input messages, for a client
// area of 200 by 100 pixels.
void FeedManagers(const WindowMessage& m)
{
    // Both managers are shared by the whole process, so a key or position left behind by one test
    // is still there in the next.
    input::Keyboard& keyboard = input::Keyboard::Instance();
    input::Mouse& mouse = input::Mouse::Instance();
    switch (m.message) {
    case platform::WM_KEYDOWN: keyboard.KeyDown(static_cast<int32_t>(m.wParam)); break;
    case platform::WM_KEYUP: keyboard.KeyUp(static_cast<int32_t>(m.wParam)); break;
    case platform::WM_CHAR: keyboard.Char(static_cast<uint32_t>(m.wParam)); break;
    case platform::WM_MOUSEMOVE:
        // Pixels become fractions of the client area: 50 of 200 gives 0.25 and 75 of 100 gives
        // 0.75. The halves are read as signed because a point left of or above the window is
        // negative.
        mouse.Move(math::Vec2(platform::SignedLowWord(m.lParam) / 200.0f, platform::SignedHighWord(m.lParam) / 100.0f));
        break;
    case platform::WM_LBUTTONDOWN: mouse.ButtonDown(0); break;
    case platform::WM_LBUTTONUP: mouse.ButtonUp(0); break;
    case platform::WM_RBUTTONDOWN: mouse.ButtonDown(1); break;
    case platform::WM_RBUTTONUP: mouse.ButtonUp(1); break;
    // The amount sits in the upper half of wParam and is negative when the wheel turns toward the
    // user.
    case platform::WM_MOUSEWHEEL: mouse.Wheel(platform::SignedHighWord(m.wParam)); break;
    case platform::WM_MOUSELEAVE: mouse.PointerLeave(); break;
    // Messages without a case, such as the system key and middle button ones, do not reach the
    // managers.
    default: break;
    }
}

// Writes each callback into one list as text, so a test can compare content and order at once,
// across keyboard and mouse. The tests do not register it anywhere: constructing one is enough to
// be called.
class Heard : public input::KeyboardListener, public input::MouseListener {
public:
    void OnKeyDown(const input::KeyState& k) override { log.push_back("down " + std::to_string(k.code)); }
    void OnKeyUp(const input::KeyState& k) override { log.push_back("up " + std::to_string(k.code)); }
    void OnChar(uint32_t c) override { log.push_back("char " + std::to_string(c)); }
    void OnMove(const math::Vec2&, const math::Vec2& to) override
    {
        // The cast cuts off the fraction. Quarters are exact in binary, so 0.25 and 0.75 give 25
        // and 75, while other positions may come out one lower.
        log.push_back("move " + std::to_string(static_cast<int>(to.x * 100)) + "," +
                      std::to_string(static_cast<int>(to.y * 100)));
    }
    void OnPress(const input::ButtonState& b, const input::PointerState&) override
    {
        log.push_back("press " + std::to_string(b.button));
    }
    void OnRelease(const input::ButtonState& b, const input::PointerState&) override
    {
        log.push_back("release " + std::to_string(b.button));
    }
    void OnWheel(int32_t step, const input::PointerState&) override { log.push_back("wheel " + std::to_string(step)); }
    void OnLeave(const input::PointerState&) override { log.push_back("leave"); }
    std::vector<std::string> log;
};

// A return of 1 means queued, while 0 means that an event filter dropped it. A failed assertion
// leaves only this function, and the calling test goes on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// The fields not set here stay zero, which means no modifier and no repeat.
SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode scan)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scan;
    return e;
}

TEST_F(SdlInputLive, PushedEventsReachTheListenersThroughThePump)
{
    // Must exist before the pump runs, or the callbacks would have no one to go to.
    Heard heard;
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xC3\xBC\xF0\x9F\x98\x80", sizeof(text.text.text)); // u-umlaut, then U+1F600
    Push(text);
    Push(Key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 50;
    motion.motion.y = 75;
    Push(motion);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    Push(button);
    button.type = SDL_MOUSEBUTTONUP;
    Push(button);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    // SDL reports a turn both in whole notches and as a precise value, so both are filled in
    // alike.
    wheel.wheel.preciseY = -1.0f;
    Push(wheel);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    Push(leave);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    std::vector<Uint32> others;
    // Input events go to the first callback as window messages, and the others are handed to the
    // second unchanged.
    const int taken = platform::PumpEvents(FeedManagers, [&](const SDL_Event& e) { others.push_back(e.type); });
    // Nine events were pushed. SDL may add some of its own, so the count is a lower bound.
    EXPECT_GE(taken, 9);
    // The text gives 252 for U+00FC and then the surrogates 0xD83D and 0xDE00, in decimal 55357
    // and 56832. One notch toward the user is heard as the step -1 and not as the raw wheel
    // amount.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"down 27", "char 252", "char 55357", "char 56832", "up 27",
                                                    "move 25,75", "press 1", "release 1", "wheel -1", "leave"}));
    EXPECT_NE(std::find(others.begin(), others.end(), static_cast<Uint32>(SDL_QUIT)), others.end());
    EXPECT_FALSE(input::Keyboard::Instance().IsKeyDown(27));
}

// Sets SDL's modifier state directly, without key events, so the answers cannot come from what the
// keyboard manager has recorded.
TEST_F(SdlInputLive, ModifierQueriesAskTheSystemState)
{
    struct Case {
        const char* name;
        SDL_Keymod mod;
        bool alt, shift, ctrl;
    };
    const Case cases[] = {
        {"none", KMOD_NONE, false, false, false},
        {"left alt", KMOD_LALT, true, false, false},
        {"right alt", KMOD_RALT, true, false, false},
        {"left shift", KMOD_LSHIFT, false, true, false},
        {"right shift and right ctrl", static_cast<SDL_Keymod>(KMOD_RSHIFT | KMOD_RCTRL), false, true, true},
        {"num lock is no modifier", KMOD_NUM, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_SetModState(c.mod);
        EXPECT_EQ(input::IsAltDown(), c.alt);
        EXPECT_EQ(input::IsShiftDown(), c.shift);
        EXPECT_EQ(input::IsCtrlDown(), c.ctrl);
    }
    // IsShiftDown accepts either side, while the sided key codes must tell left from right.
    SDL_SetModState(KMOD_RSHIFT);
    EXPECT_TRUE(platform::IsKeyHeldNow(platform::VK_RSHIFT));
    EXPECT_FALSE(platform::IsKeyHeldNow(platform::VK_LSHIFT));
    // No real key is down on the offscreen keyboard.
    EXPECT_FALSE(platform::IsKeyHeldNow('A'));
    EXPECT_FALSE(platform::IsKeyHeldNow(platform::VK_NONE));
}

// Text goes in as UTF-16 and comes back as UTF-8.
TEST_F(SdlInputLive, ClipboardKeepsUnicodeText)
{
    struct Case {
        const char* name;
        std::u16string text;
        std::string utf8;
    };
    // A surrogate without its partner has no UTF-8 form and becomes U+FFFD, the bytes EF BF BD.
    // Some literals are split because a following e or b would be read as another hex digit of the
    // escape.
    const Case cases[] = {
        {"ASCII", u"copy me", "copy me"},
        {"accents and CJK", u"Gr\u00FC\u00DFe \u4E2D", "Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\xAD"},
        {"surrogate pair", u"\U0001F600!", "\xF0\x9F\x98\x80!"},
        {"lone surrogate replaced", std::u16string(u"a") + char16_t(0xD800) + u"b", "a\xEF\xBF\xBD" "b"},
        {"long text is not cut", std::u16string(10000, u'x'), std::string(10000, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(input::SetClipboardText(c.text));
        // The old content shows whether the call really overwrites the string.
        std::string got = "stale";
        EXPECT_TRUE(input::GetClipboardText(got));
        EXPECT_EQ(got, c.utf8);
    }

    // An empty clipboard is reported as false, and the string is cleared all the same.
    ASSERT_TRUE(input::SetClipboardText(u""));
    std::string got = "stale";
    EXPECT_FALSE(input::GetClipboardText(got));
    EXPECT_EQ(got, "");
}

// Claims the focus so that the mouse manager has reason to ask the system for the cursor. Its
// scale of 200 by 100 matches the window below.
class FocusedHost : public input::WindowHost {
public:
    bool HasFocus() const override { return true; }
    bool IsIdle() const override { return false; }
    math::Vec2 PixelToGame(int x, int y) const override { return math::Vec2(x / 200.0f, y / 100.0f); }
};

TEST_F(SdlInputLive, CursorWithoutAFocusedWindowIsTheStoredPosition)
{
    // The offscreen driver never gives a window focus: the system has no
    // cursor for us and the stored position stands.
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Were this position used, the x below would be 50 / 200 = 0.25 and could not be mistaken for
    // the stored 0.5.
    SDL_WarpMouseInWindow(window, 50, 25);
    int x = 0;
    int y = 0;
    EXPECT_FALSE(platform::GetCursorClientPos(x, y));

    FocusedHost host;
    input::SetWindowHost(&host);
    input::Mouse::Instance().Move(math::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(input::Mouse::Instance().GetCursorPos(0).x, 0.5f);
    // The host is a local object, so it is taken out again before it goes out of scope and leaves
    // a dangling pointer behind.
    input::SetWindowHost(nullptr);
    SDL_DestroyWindow(window);
}

} // namespace
