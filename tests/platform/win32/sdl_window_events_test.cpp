/*
 * Feeds hand-built SDL events to the translator and checks the window messages that come out
 * through its callback. A helper gathers those messages in a vector and hands back the
 * translator's return value, so a test can check both what was sent and whether the event was
 * taken. Each window event carries a window id, which the tests set to the one id passed as the
 * own window or to its neighbour. SDL itself is not started, because the events are plain structs
 * filled in by the tests.
 */
#include "platform/win32/sdl_window_events.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using platform::WindowMessage;

constexpr uint32_t kOurs = 7;

std::vector<WindowMessage> TranslateWindow(const SDL_Event& event, bool* handled = nullptr)
{
    std::vector<WindowMessage> out;
    const bool taken =
        platform::TranslateWindowEvent(event, kOurs, [&](const WindowMessage& m) { out.push_back(m); });
    if (handled)
        *handled = taken;
    return out;
}

SDL_Event WindowEvent(uint8_t kind, uint32_t window = kOurs, int32_t data1 = 0, int32_t data2 = 0)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window;
    event.window.event = kind;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

TEST(SdlWindowEvents, BecomeWindowMessages)
{
    using namespace platform;
    struct Case {
        const char* name;
        SDL_Event event;
        uint32_t message;
        uint64_t wParam;
        int64_t lParam;
    };
    // Quit and display events are built apart from the helper because they name no window. They
    // are still expected to give a message, so the window id check must not be applied to them.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event turned{};
    turned.type = SDL_DISPLAYEVENT;
    turned.display.event = SDL_DISPLAYEVENT_ORIENTATION;
    const Case cases[] = {
        {"quit", quit, WM_CLOSE, 0, 0},
        {"close", WindowEvent(SDL_WINDOWEVENT_CLOSE), WM_CLOSE, 0, 0},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WM_SIZE, SIZE_MINIMIZED, 0},
        {"maximised", WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), WM_SIZE, SIZE_MAXIMIZED, 0},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), WM_SIZE, SIZE_RESTORED, 0},
        {"resized", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, kOurs, 800, 600), WM_SIZE, SIZE_RESTORED,
         PackPoint(800, 600)},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WM_CAPTURECHANGED, 0, 0},
        {"display turned", turned, WM_SETTINGCHANGE, kSettingDisplayShape, 0},
    };
    for (const Case& c : cases) {
        bool handled = false;
        const std::vector<WindowMessage> messages = TranslateWindow(c.event, &handled);
        EXPECT_TRUE(handled) << c.name;
        // This has to be an ASSERT: the checks below index messages[0], which an empty vector does
        // not have.
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].message, c.message) << c.name;
        EXPECT_EQ(messages[0].wParam, c.wParam) << c.name;
        EXPECT_EQ(messages[0].lParam, c.lParam) << c.name;
    }
}

TEST(SdlWindowEvents, OtherWindowsAndOtherEventsGiveNothing)
{
    // Starts as true so that the first EXPECT_FALSE shows the translator really returned false,
    // not that the flag was left at its initial value.
    bool handled = true;
    EXPECT_TRUE(TranslateWindow(WindowEvent(SDL_WINDOWEVENT_CLOSE, kOurs + 1), &handled).empty());
    EXPECT_FALSE(handled);
    EXPECT_TRUE(TranslateWindow(WindowEvent(SDL_WINDOWEVENT_MOVED), &handled).empty());
    EXPECT_FALSE(handled);
    SDL_Event other{};
    other.type = SDL_DISPLAYEVENT;
    other.display.event = SDL_DISPLAYEVENT_CONNECTED;
    EXPECT_TRUE(TranslateWindow(other, &handled).empty());
    EXPECT_FALSE(handled);
}

// The dropped names belong to the event: they are freed whatever happens.
TEST(SdlWindowEvents, DroppedFilesCarryTheirPath)
{
    auto drop = [](uint32_t type, uint32_t window, const char* text) {
        SDL_Event event{};
        event.type = type;
        event.drop.windowID = window;
        // The name is allocated with SDL_strdup because SDL's drop events own their string through
        // SDL's allocator, and it is released with SDL_free. A string literal here would make that
        // release invalid.
        event.drop.file = SDL_strdup(text);
        return event;
    };
    const std::vector<WindowMessage> ours = TranslateWindow(drop(SDL_DROPFILE, kOurs, "/tmp/a picture.png"));
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_EQ(ours[0].message, platform::WM_DROPFILES);
    EXPECT_EQ(ours[0].text, "/tmp/a picture.png");
    EXPECT_TRUE(TranslateWindow(drop(SDL_DROPFILE, kOurs + 1, "/tmp/b.png")).empty());
    EXPECT_TRUE(TranslateWindow(drop(SDL_DROPTEXT, kOurs, "some text")).empty());
}

} // namespace
