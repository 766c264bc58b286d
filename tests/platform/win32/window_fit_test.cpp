// Fitting a window to the part of the desktop that is free for it: the
// size shrinks with its shape kept, and what the panels take is read.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win32/display_modes.h"

namespace {

TEST(WindowFit, ASizeShrinksToTheAreaKeepingItsShape)
{
    struct Case {
        int32_t width, height, areaWidth, areaHeight;
        bool shrunk;
        int32_t outWidth, outHeight;
    };
    const Case cases[] = {
        {1366, 768, 1920, 1053, false, 1366, 768}, // fits beside a panel
        {1366, 768, 1366, 768, false, 1366, 768},  // exactly
        {1366, 768, 1362, 737, true, 1310, 737},   // a caption and borders round it on a 1366 x 768 desktop
        {1366, 768, 1276, 1000, true, 1276, 717},  // too wide: the width sets the scale
        {1366, 768, 4000, 300, true, 533, 300},    // too tall
        {1366, 768, 0, 700, false, 1366, 768},     // no area: left alone
        {1366, 768, 1000, -5, false, 1366, 768},
        {0, 768, 100, 100, false, 0, 768},
        {1366, 768, 1, 1, true, 1, 1},             // never below a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.areaWidth) + "x" + std::to_string(c.areaHeight));
        int32_t width = c.width, height = c.height;
        EXPECT_EQ(platform::ShrinkToFit(width, height, c.areaWidth, c.areaHeight), c.shrunk);
        EXPECT_EQ(width, c.outWidth);
        EXPECT_EQ(height, c.outHeight);
    }
}

TEST(WindowFit, TheOffscreenDisplayHasNoPanels)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    int32_t width = -1, height = -1;
    EXPECT_TRUE(platform::PanelSpace(0, &width, &height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_FALSE(platform::PanelSpace(99, &width, &height)) << "no such display";
    EXPECT_EQ(width, 0);
}

} // namespace
