// The window procedure with synthetic messages: keys, system keys, the
// mouse, focus, sleep and session notices, closing, and one running copy.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "engine/input/mouse_listener.h"
#include "engine/util/log.h"
#include "platform/win32/virtual_keys.h"
#include "platform/win32/window.h"
#include "tests/engine/app/app_test_kit.h"
#include "tests/support/input_fixture.h"
#include "tests/support/recording_graphics.h"

namespace {

using apptest::AppTest;
using platform::WindowMessage;

// Fields not set here, such as the text of a dropped file, keep their defaults; a test that needs
// one sets it on the returned message.
WindowMessage Message(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0)
{
    WindowMessage m;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    return m;
}

// The tests just construct one and the events arrive, so the base class does the enrolling.
// Buttons are noted by number: 0 left, 1 right, 2 middle. Plain moves leave no entry, so the list
// holds presses, releases and border crossings alone.
class MouseRecorder : public input::MouseListener {
public:
    void OnPointerPress(int32_t, Button button, Pointer) override { Add("press " + std::to_string(button.button)); }
    void OnPointerRelease(int32_t, Button button, Pointer) override
    {
        Add("release " + std::to_string(button.button));
    }
    void OnPointerEnter(int32_t, Pointer) override { Add("enter"); }
    void OnPointerLeave(int32_t, Pointer) override { Add("leave"); }

    std::vector<std::string> events;

private:
    void Add(const std::string& event) { events.push_back(event); }
};

// An application with its handler's window in front.
class MessageTest : public AppTest {
protected:
    MessageTest()
    {
        MakeApp();
        // A constructor cannot use ASSERT, so a failed window leaves quietly here. The tests then
        // fail at their own checks, such as the one that the handler has the focus.
        if (!handler_->CreateWindow("MessageTest", "Message test", 0, 0, 640, 360))
            return;
        handler_->Show();
        // Showing the window is not enough: the handler learns of its focus when it pumps the
        // waiting events, which Tick() does.
        handler_->Tick(0.0f);
    }
    bool Send(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0)
    {
        // Calls the handler directly, past the event queue, so its effects can be checked on the
        // next line without a Tick(). The result is the handler's answer whether it took the
        // message.
        return handler_->HandleMessage(Message(message, wParam, lParam));
    }
};

TEST_F(MessageTest, KeysReachTheKeyboardOnlyWithFocus)
{
    ASSERT_TRUE(handler_->focused);
    std::vector<std::string> keys;
    inputtest::KeyRecorder recorder(&keys);
    Send(platform::WM_KEYDOWN, 'A', 1);
    Send(platform::WM_CHAR, 'a', 1);
    Send(platform::WM_KEYUP, 'A', 1);
    // The key messages carry the virtual key, 65 for A, while the character message carries the
    // typed letter, 97 for a.
    EXPECT_EQ(keys, (std::vector<std::string>{"down 65", "char 97", "up 65"}));

    handler_->GetWindow()->Hide();
    // The loss of focus, too, is noticed at the next pump; the keys below would still be recorded
    // without this Tick().
    handler_->Tick(0.0f);
    ASSERT_FALSE(handler_->focused);
    keys.clear();
    Send(platform::WM_KEYDOWN, 'B', 1);
    Send(platform::WM_CHAR, 'b', 1);
    EXPECT_TRUE(keys.empty());
}

TEST_F(MessageTest, SystemKeys)
{
    using namespace platform;
    std::vector<std::string> keys;
    inputtest::KeyRecorder recorder(&keys);

    // Alt alone never reaches a system menu.
    EXPECT_TRUE(Send(WM_SYSKEYDOWN, VK_MENU, 1 | kKeyAltHeldBit));
    // F10 is an ordinary key here.
    EXPECT_TRUE(Send(WM_SYSKEYDOWN, VK_F10, 1));
    EXPECT_FALSE(Send(WM_SYSKEYUP, VK_F10, 1 | kKeyPreviousDownBit | kKeyReleaseBit));
    // 121 is VK_F10. No entry for Alt stands before it, so the first message was taken without
    // reaching the keyboard.
    EXPECT_EQ(keys, (std::vector<std::string>{"down 121", "up 121"}));

    // Alt+Enter asks for the other display mode, while Alt is held.
    EXPECT_FALSE(Send(WM_SYSKEYDOWN, VK_RETURN, 1));
    // SDL keeps this modifier state for the whole process. It is set together with the Alt bit in
    // the message, so both say that Alt is held, and it has to be cleared afterwards or later keys
    // would still seem to come with Alt.
    SDL_SetModState(KMOD_LALT);
    EXPECT_TRUE(Send(WM_SYSKEYDOWN, VK_RETURN, 1 | kKeyAltHeldBit));
    SDL_SetModState(KMOD_NONE);
    // One entry for two Enter messages: the one sent without Alt asked for nothing.
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "app toggle fullscreen"), 1);

    // Alt+F4 closes the window through the next pump.
    EXPECT_TRUE(Send(WM_SYSKEYDOWN, VK_F4, 1 | kKeyAltHeldBit));
    EXPECT_FALSE(handler_->quitRequested);
    handler_->Tick(0.0f);
    EXPECT_TRUE(handler_->quitRequested);
    // Closing takes the handler out of the global slot while the object itself lives on, which is
    // why quitRequested can still be read.
    EXPECT_EQ(WindowHandler::Get(), nullptr);
}

TEST_F(MessageTest, MouseMovesMapToTheDesignAreaAndLeaveOnce)
{
    using namespace platform;
    MouseRecorder mouse;
    // The window is 640 x 360, so the point maps to 320 / 640 = 0.5 and 90 / 360 = 0.25.
    Send(WM_MOUSEMOVE, 0, PackPoint(320, 90));
    EXPECT_FLOAT_EQ(handler_->mouseX, 0.5f);
    EXPECT_FLOAT_EQ(handler_->mouseY, 0.25f);
    EXPECT_TRUE(handler_->mouseInside);
    EXPECT_FLOAT_EQ(input::Mouse::Instance().pointers[0].position.x, 0.5f);

    // Outside the window: clamped to the border, one leave.
    Send(WM_MOUSEMOVE, 0, PackPoint(-20, 400));
    EXPECT_FALSE(handler_->mouseInside);
    EXPECT_FLOAT_EQ(handler_->mouseX, 0.0f);
    EXPECT_FLOAT_EQ(handler_->mouseY, 1.0f);
    // The position in pixels keeps the raw value; the clamping applies to the mapped position
    // alone.
    EXPECT_EQ(handler_->mousePixelX, -20);
    Send(WM_MOUSELEAVE);
    Send(WM_MOUSEMOVE, 0, PackPoint(10, 10));
    Send(WM_MOUSELEAVE);
    Send(WM_NCMOUSELEAVE);
    // The first move adds nothing. The move outside gives "leave" and the WM_MOUSELEAVE after it
    // none, the move to 10, 10 gives "enter", and of the last two messages just the first gives
    // "leave".
    EXPECT_EQ(mouse.events, (std::vector<std::string>{"leave", "enter", "leave"}));

    // With the design cut at the sides, the window's edges lie inside it.
    WindowHandler::offsetX = -80;
    // An offset of -80 on both sides makes the design 640 + 160 = 800 pixels wide. Pixel 0 then
    // lies at 80 / 800 = 0.1, pixel 640 at 720 / 800 = 0.9, and the middle stays at 0.5.
    EXPECT_NEAR(handler_->PixelToGame(0, 180).x, 0.1f, 1e-5f);
    EXPECT_NEAR(handler_->PixelToGame(640, 180).x, 0.9f, 1e-5f);
    EXPECT_NEAR(handler_->PixelToGame(320, 180).x, 0.5f, 1e-5f);
}

TEST_F(MessageTest, LostCaptureReleasesEveryHeldButtonOnce)
{
    using namespace platform;
    MouseRecorder mouse;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(5, 5));
    Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, PackPoint(5, 5));
    // One bit for each held button. These bits are how the handler knows which releases it still
    // owes the listeners when no button-up message will come.
    EXPECT_EQ(handler_->capturedButtons, WindowHandlerWin32::kLeftButton | WindowHandlerWin32::kRightButton);
    Send(WM_CAPTURECHANGED);
    // The first message cleared the bits, so this repeat finds no button to release and the list
    // below has one release for each press.
    Send(WM_CAPTURECHANGED);
    EXPECT_EQ(handler_->capturedButtons, 0u);
    EXPECT_EQ(mouse.events, (std::vector<std::string>{"press 0", "press 1", "release 0", "release 1"}));

    // An ordinary press and release after the loss: the button-up message itself clears the bit,
    // so the capture bookkeeping works on as before.
    Send(WM_MBUTTONDOWN, MK_MBUTTON, PackPoint(5, 5));
    Send(WM_MBUTTONUP, 0, PackPoint(5, 5));
    EXPECT_EQ(mouse.events.back(), "release 2");
    EXPECT_EQ(handler_->capturedButtons, 0u);
}

TEST_F(MessageTest, MonitorPowerOffTakesTheFocusInAWindowOnly)
{
    using namespace platform;
    app_->fullscreen = true;
    // In fullscreen the request is taken, so the system does not act on it, and the game keeps its
    // focus.
    EXPECT_TRUE(Send(WM_SYSCOMMAND, SC_MONITORPOWER, 2));
    EXPECT_TRUE(handler_->focused);
    EXPECT_TRUE(Send(WM_SYSCOMMAND, SC_SCREENSAVE));

    app_->fullscreen = false;
    testkit::LogCapture capture;
    // In a window the request is left to the system. The handler gives up the focus and notes the
    // reason in lostFocusByScreensaver, which is cleared together with the focus coming back.
    EXPECT_FALSE(Send(WM_SYSCOMMAND, SC_MONITORPOWER, 2));
    EXPECT_FALSE(handler_->focused);
    EXPECT_TRUE(handler_->lostFocusByScreensaver);
    EXPECT_TRUE(capture.Contains("SCREENSAVER\\SLEEP STARTS. LOST_FOCUS", util::MSG_WARNING));

    // The next move gives it back.
    Send(WM_MOUSEMOVE, 0, PackPoint(1, 1));
    EXPECT_TRUE(handler_->focused);
    EXPECT_FALSE(handler_->lostFocusByScreensaver);
    EXPECT_TRUE(capture.Contains("GAINED FOCUS", util::MSG_WARNING));
}

// Sleep, minimising and a running size or move each make IsActive() false. Every state is ended
// before the next begins, so each check shows the effect of one cause.
TEST_F(MessageTest, SleepSizeAndMoveMakeTheGameInactive)
{
    using namespace platform;
    EXPECT_TRUE(handler_->IsActive());
    Send(WM_POWERBROADCAST, PBT_APMSUSPEND);
    EXPECT_TRUE(handler_->suspended);
    EXPECT_FALSE(handler_->focused);
    EXPECT_FALSE(handler_->IsActive());
    Send(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC);
    EXPECT_FALSE(handler_->suspended);
    // Resuming clears the suspended flag, but sleep also took the focus. It is back after this
    // Tick(), and the game counts as active again.
    handler_->Tick(0.0f);
    EXPECT_TRUE(handler_->IsActive());

    Send(WM_SIZE, SIZE_MINIMIZED);
    EXPECT_TRUE(handler_->minimised);
    EXPECT_FALSE(handler_->IsActive());
    Send(WM_SIZE, SIZE_RESTORED, PackPoint(640, 360));
    EXPECT_FALSE(handler_->minimised);

    Send(WM_ENTERSIZEMOVE);
    EXPECT_FALSE(handler_->IsActive());
    Send(WM_EXITSIZEMOVE);
    // No Tick() is needed here: ending the size or move makes the game active at once.
    EXPECT_TRUE(handler_->IsActive());
}

TEST_F(MessageTest, ANewWindowSizeIsAnnouncedOnceTheRendererTookIt)
{
    using namespace platform;
    testkit::RecordingGraphics graphics(640, 360);
    int announced = 0;
    // A lambda without captures converts to the plain function pointer, so the counter has to
    // travel as the user pointer.
    const auto count = [](GameApp*, void* counter, void*) { ++*static_cast<int*>(counter); };
    app_->screenSizeChanged.Subscribe(&announced, count, nullptr);
    struct Case {
        const char* what;
        uint64_t kind;
        int64_t size;
        int announced;
    };
    // Only a size the renderer is given counts.
    const Case cases[] = {
        {"restored", SIZE_RESTORED, PackPoint(1024, 576), 0},
        {"another window shown maximised", SIZE_MAXSHOW, PackPoint(1024, 768), 0},
        {"minimised with a new size", SIZE_MINIMIZED, PackPoint(800, 450), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set back for every case, so each expects the announcements of its own message and not a
        // running total.
        announced = 0;
        Send(WM_SIZE, c.kind, c.size);
        EXPECT_EQ(announced, c.announced);
    }
    // 800 comes from the last case. The 1024 of the two earlier ones never stayed with the
    // renderer, which fits their count of 0.
    EXPECT_EQ(graphics.width, 800);
    announced = 0;
    app_->UpdateScreenOffsets(false);
    EXPECT_EQ(announced, 1) << "new letterbox offsets are announced too";
    // The counter is a local variable whose address is both the user data and the key of the
    // subscription. It must be removed before the variable goes, since the application lives
    // longer and could still announce a size.
    app_->screenSizeChanged.Unsubscribe(&announced);
}

TEST_F(MessageTest, ClosingAsksFirstWhenTheGameSaysSo)
{
    handler_->quitPrompt = true;
    flow_.showsBoxes = true;
    Send(platform::WM_CLOSE);
    EXPECT_FALSE(handler_->quitRequested) << "the player has not answered yet";
    // An ASSERT, because the callback is called below and a null one would crash the test program.
    ASSERT_NE(flow_.yes, nullptr);
    EXPECT_EQ(journal_.back(), "flow yes/no QUIT_YES_NO YES_TXT NO_TXT");
    // Stands in for the player pressing Yes: the flow kept the callback with its user pointer, and
    // the quit request is made inside this call.
    flow_.yes(flow_.yesUser);
    EXPECT_TRUE(handler_->quitRequested);
}

TEST_F(MessageTest, ClosingWithoutABoxQuitsAtOnce)
{
    handler_->quitPrompt = true;
    // The prompt is wanted but the flow shows no box, so nobody could answer. The close then goes
    // ahead without waiting for one.
    Send(platform::WM_CLOSE);
    EXPECT_TRUE(handler_->quitRequested);
}

TEST_F(MessageTest, DroppedFilesAndTurnedDisplays)
{
    // The path travels in the message's text and not in its numbers, so Send() cannot be used
    // here.
    WindowMessage drop = Message(platform::WM_DROPFILES);
    drop.text = "/home/player/picture.png";
    handler_->HandleMessage(drop);
    EXPECT_EQ(journal_.back(), "dropped /home/player/picture.png");

    // The display turned to portrait (this one is landscape, so the last
    // check must have seen portrait).
    testkit::LogCapture capture;
    handler_->portraitNow = true;
    // Another setting's number: the notice is ignored, although portraitNow already disagrees with
    // the display.
    Send(platform::WM_SETTINGCHANGE, 7);
    EXPECT_FALSE(handler_->orientationPending);
    Send(platform::WM_SETTINGCHANGE, platform::kSettingDisplayShape);
    // The notice itself reads the new shape and marks the work as pending. The window is put right
    // in the next Tick(), and until then the game is inactive.
    EXPECT_TRUE(handler_->orientationPending);
    EXPECT_FALSE(handler_->portraitNow);
    EXPECT_FALSE(handler_->IsActive());
    // Changed by hand so that the repair shows; at 640 the check below would pass even if Tick()
    // did nothing.
    handler_->windowWidth = 320;
    handler_->Tick(0.0f);
    EXPECT_FALSE(handler_->orientationPending);
    EXPECT_EQ(handler_->windowWidth, 640) << "back to a window of the design size";
    EXPECT_TRUE(capture.Contains("Orientation has changed!!"));
    EXPECT_TRUE(capture.Contains("Updating window orientation..."));
}

// The desktop resolution is given back after an unlock, retried while it
// fails: six tries at most.
TEST_F(AppTest, RestoreAfterUnlockRetriesAFewTimes)
{
    struct Case {
        uint32_t desktopWidth, desktopHeight;
        int attempts;
    };
    // The offscreen display runs 1024 x 768: giving it another mode fails.
    const Case cases[] = {{1920, 1080, 6}, {1024, 768, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktopWidth);
        // Each case gets a new application and drops it at the end, so the retry count and flags
        // of the first do not reach the second.
        apptest::TestApp& app = MakeApp();
        app.fullscreen = true;
        handler_->fullscreen = true;
        handler_->wideDesktop = true;
        // These fields describe a fullscreen game that changed the display mode and has not yet
        // given it back, which is the situation the unlock notice has to find for a restore to be
        // scheduled.
        handler_->displayModeChanged = true;
        handler_->lastRestoreOk = false;
        handler_->desktopWidth = c.desktopWidth;
        handler_->desktopHeight = c.desktopHeight;
        testkit::LogCapture capture;

        handler_->HandleMessage(Message(platform::WM_WTSSESSION_CHANGE, platform::WTS_SESSION_LOCK));
        EXPECT_TRUE(handler_->suspended);
        EXPECT_TRUE(handler_->lostFocusBeforeLock);
        handler_->HandleMessage(Message(platform::WM_WTSSESSION_CHANGE, platform::WTS_SESSION_UNLOCK));
        EXPECT_FALSE(handler_->suspended);
        ASSERT_TRUE(handler_->restorePending);
        EXPECT_TRUE(capture.Contains("Try to restore resolution now", util::MSG_WARNING));

        std::vector<int> attemptTicks;
        // The limit of 100 ticks, 12.5 s of game time, turns retries without end into a failed
        // check instead of a test that hangs.
        for (int tick = 1; tick <= 100 && handler_->restorePending; ++tick) {
            const int before = handler_->restoreAttempts;
            // With steps of 0.125 s the first tick passes the 0.1 s wait. Two ticks make 0.25 s
            // and fall short of 0.3, three make 0.375, so the six tries fall on ticks 1, 4, 7, 10,
            // 13 and 16. The wait starts anew at each try; with the remainder carried over, the
            // third would come on tick 6.
            handler_->Tick(0.125f);
            if (handler_->restoreAttempts != before)
                attemptTicks.push_back(tick);
        }
        EXPECT_FALSE(handler_->restorePending);
        // An ASSERT, because front() below must not be called on an empty list.
        ASSERT_EQ(static_cast<int>(attemptTicks.size()), c.attempts);
        EXPECT_EQ(attemptTicks.front(), 1) << "the first try comes 0.1 s after the unlock";
        for (size_t i = 1; i < attemptTicks.size(); ++i)
            EXPECT_EQ(attemptTicks[i] - attemptTicks[i - 1], 3) << "then every 0.3 s";
        for (int n = 1; n <= c.attempts; ++n)
            EXPECT_TRUE(capture.Contains("Try to restore resolution after sleep/lock #" + std::to_string(n)));
        // Giving up also ends the pending state, so restorePending alone does not tell success
        // from failure; this flag does.
        EXPECT_EQ(handler_->lastRestoreOk, c.attempts == 1);
        DropApp();
    }
}

TEST_F(AppTest, SecondCopyOfTheGameIsRefused)
{
    MakeApp();
    ASSERT_TRUE(handler_->CreateWindow("Only Once: the game", "Only once", 0, 0, 320, 200));

    testkit::LogCapture capture;
    // A second handler in the same process stands for the second copy. It passes the same names as
    // the first, and the refusal must leave it without a window.
    apptest::TestHandler second(journal_);
    EXPECT_FALSE(second.CreateWindow("Only Once: the game", "Only once", 0, 0, 320, 200));
    EXPECT_EQ(second.GetWindow(), nullptr);
    EXPECT_TRUE(capture.Contains("Already one instance of game running!", util::MSG_FATAL));

    // Once the first copy is gone, the next one starts.
    DropApp();
    // A fresh handler with the same names: the claim ends with the first copy, so a finished game
    // does not block the next start.
    apptest::TestHandler third(journal_);
    EXPECT_TRUE(third.CreateWindow("Only Once: the game", "Only once", 0, 0, 320, 200));
}

TEST_F(AppTest, SystemLanguageNames)
{
    struct Case {
        const char* variable;
        const char* value;
        const char* name;
    };
    // The language part of the locale decides: fr_CA gives french although its country is Canada.
    // A locale without a match, like C or ja_JP, falls back to english, as does a variable without
    // a value.
    const Case cases[] = {
        {"LANGUAGE", "de_DE.UTF-8", "german"},
        {"LC_ALL", "fr_CA.UTF-8", "french"},
        {"LANG", "it_IT.UTF-8", "english"}, // italian has no language file here
        {"LANG", "C.UTF-8", "english"},
        {"LANG", "ja_JP", "english"},
        {"LANG", nullptr, "english"},
    };
    MakeApp();
    for (const Case& c : cases) {
        // The guard ends with each round. Otherwise the German LANGUAGE of the first case would
        // still be set when LC_ALL and LANG are tried.
        testkit::ScopedEnv variable(c.variable, c.value);
        EXPECT_EQ(handler_->GetSystemLanguage(), c.name) << c.variable << "=" << (c.value ? c.value : "");
    }
}

} // namespace
