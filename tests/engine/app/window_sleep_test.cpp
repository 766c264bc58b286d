// The frame's sleep in front: the rest of the display's frame period, at
// least the short sleep, and only the short sleep once a frame has filled
// its period or when nothing was drawn since the last sleep.
#include <chrono>

#include <gtest/gtest.h>

#include "engine/app/window_handler_win32.h"
#include "platform/win32/display_modes.h"
#include "tests/engine/app/app_test_kit.h"

namespace {

using apptest::AppTest;
using apptest::TestHandler;

TEST(WindowSleep, FillsTheRestOfTheDisplaysPeriod)
{
    constexpr double kShort = WindowHandlerWin32::kActiveSleepMs / 1000.0;
    const struct {
        const char* what;
        double elapsed;
        int32_t refreshHz;
        double rest;
        bool drawn = true;
    } cases[] = {
        {"an empty frame at 60 Hz", 0.0, 60, 1.0 / 60},
        {"a light frame at 60 Hz", 0.004, 60, 1.0 / 60 - 0.004},
        {"a light frame at 144 Hz", 0.002, 144, 1.0 / 144 - 0.002},
        {"an unknown refresh rate is taken as 60 Hz", 0.004, 0, 1.0 / 60 - 0.004},
        {"a nonsense refresh rate is taken as 60 Hz", 0.004, -75, 1.0 / 60 - 0.004},
        {"nearly a period: the short sleep", 0.0165, 60, kShort},
        {"presenting waited for the display: the short sleep", 1.0 / 60, 60, kShort},
        {"a slow frame: the short sleep", 0.050, 60, kShort},
        {"nothing drawn since the last sleep: the short sleep", 0.0, 60, kShort, false},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(WindowHandlerWin32::FrameRestSeconds(c.elapsed, c.refreshHz, c.drawn), c.rest) << c.what;
}

// Through the handler as the frame loop calls it: two frames in front,
// with no work between them, take at least two periods of the display.
TEST_F(AppTest, FramesInFrontTakeAtLeastADisplayPeriod)
{
    TestHandler& handler = MakeHandler();
    handler.focused = true;
    handler.Sleep();
    const auto start = std::chrono::steady_clock::now();
    handler.Sleep();
    handler.Sleep();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    platform::DisplayMode mode;
    const int32_t refresh = platform::DesktopDisplayMode(0, &mode) && mode.refreshRate > 0
                                ? mode.refreshRate
                                : WindowHandlerWin32::kAssumedRefreshHz;
    EXPECT_FALSE(handler.sleeping);
    EXPECT_GE(seconds, 2.0 / refresh);
}

} // namespace
