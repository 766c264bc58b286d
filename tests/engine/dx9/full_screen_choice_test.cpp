// The full-screen size: the chooser over display modes, the configured
// fixed size, and the wide and 4:3 selections of the renderer.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/window_resolution.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace {

using Mode = std::pair<uint32_t, uint32_t>;

// Offers the modes in list order to a chooser set up for a 1366 by 768 design size and returns it
// by value for the test to query. When `taken` is given, the result of each Offer is appended, not
// overwritten, so a vector used twice has to be cleared in between.
WindowResolution Chooser(uint32_t nativeWidth, uint32_t nativeHeight, const std::vector<Mode>& offers,
                         std::vector<bool>* taken = nullptr)
{
    WindowResolution chooser;
    chooser.Init(1366, 768, nativeWidth, nativeHeight);
    for (const Mode& mode : offers) {
        const bool result = chooser.Offer(mode.first, mode.second);
        if (taken)
            taken->push_back(result);
    }
    return chooser;
}

TEST(WindowResolutionTest, WideAspectBoundaries)
{
    // The limit lies between 1.5 and 1.6 (16:10). Portrait shapes are judged too: 9:16 counts as
    // wide, while 0.7, which turned over is about 1.43, does not.
    EXPECT_FALSE(IsWideAspect(4.0f / 3.0f));
    EXPECT_FALSE(IsWideAspect(5.0f / 4.0f));
    EXPECT_FALSE(IsWideAspect(1.5f));
    EXPECT_TRUE(IsWideAspect(16.0f / 9.0f));
    EXPECT_TRUE(IsWideAspect(16.0f / 10.0f));
    EXPECT_TRUE(IsWideAspect(9.0f / 16.0f));
    EXPECT_FALSE(IsWideAspect(0.7f));
}

TEST(WindowResolutionTest, TheDesignSizeIsTakenExactlyAndEndsTheChoice)
{
    std::vector<bool> taken;
    const WindowResolution chooser =
        Chooser(1920, 1080, {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}}, &taken);
    // 1280 x 720 is below the design height and refused. Once 1366 x 768 is taken, even the
    // desktop's own 1920 x 1080 is turned down.
    EXPECT_EQ(taken, (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(chooser.exact);
    EXPECT_FALSE(chooser.exactIsNative);
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(chooser.Get(w, h));
    EXPECT_EQ(w, 1366u);
    EXPECT_EQ(h, 768u);

    // With the desktop at the design size, the same exact match is also flagged as native.
    const WindowResolution native = Chooser(1366, 768, {{1366, 768}});
    EXPECT_TRUE(native.exactIsNative);
}

TEST(WindowResolutionTest, TheSmallestHeightAboveTheDesignWins)
{
    std::vector<bool> taken;
    const WindowResolution chooser = Chooser(1920, 1080, {{1280, 720}, {1920, 1080}, {1600, 900}}, &taken);
    // 1920 x 1080 is 312 above the design height, so 1600 x 900 with 132 replaces it although it
    // comes later.
    EXPECT_EQ(taken, (std::vector<bool>{false, true, true}));
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(chooser.Get(w, h));
    EXPECT_EQ(w, 1600u);
    EXPECT_EQ(h, 900u);
    // The excesses are kept for comparison with the next offer: 900 - 768 = 132 and 1600 - 1366 =
    // 234.
    EXPECT_EQ(chooser.heightExcess, 132);
    EXPECT_EQ(chooser.widthExcess, 234);

    // 1600 x 900 first: 1920 x 1080 has the larger height excess.
    taken.clear();
    Chooser(1920, 1080, {{1600, 900}, {1920, 1080}}, &taken);
    EXPECT_EQ(taken, (std::vector<bool>{true, false}));
}

TEST(WindowResolutionTest, EqualExcessesGoToTheLaterMode)
{
    // Both 800 high; widths 1266 and 1466 are 100 either side of 1366.
    WindowResolution chooser;
    // The large desktop keeps its own size from being a reason to refuse these modes.
    chooser.Init(1366, 768, 2560, 1440);
    EXPECT_TRUE(chooser.Offer(1266, 800));
    // Width counts as a distance from 1366, so both modes score 100. A tie replaces the earlier
    // choice, which makes the order of offers matter.
    EXPECT_TRUE(chooser.Offer(1466, 800));
    EXPECT_EQ(chooser.chosenWidth, 1466u);
    // At equal height the width decides: 200 away loses to 100.
    EXPECT_FALSE(chooser.Offer(1566, 800)); // farther in width
}

TEST(WindowResolutionTest, ModesOfAnotherShapeOrBeyondTheDesktopAreRefused)
{
    std::vector<bool> taken;
    // A 4:3 desktop refuses wide modes, portrait modes and modes above its size.
    Chooser(1600, 1200, {{1600, 900}, {768, 1024}, {2048, 1536}, {1280, 960}}, &taken);
    // 2048 x 1536 has the right shape but exceeds the desktop. 1280 x 960 is taken although it is
    // narrower than 1366, because its height is above 768.
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false, true}));

    WindowResolution unset;
    uint32_t w = 7, h = 7;
    // Before Init even the design size is refused. Get then fails and leaves its outputs
    // untouched, which the 7s make visible.
    EXPECT_FALSE(unset.Offer(1366, 768));
    EXPECT_FALSE(unset.Get(w, h));
    EXPECT_EQ(w, 7u);
    // A zero design width makes Init leave the chooser invalid.
    unset.Init(0, 768, 1920, 1080);
    EXPECT_FALSE(unset.valid);
}

TEST(WindowResolutionTest, ForcedSizeWinsWithWarningsWhenItDoesNotSuit)
{
    // The two flags say which warning the forced size must raise, and that the other stays silent.
    struct Case {
        uint32_t width, height;
        bool larger, turned;
    };
    // 1024 x 768 differs from the desktop in shape but fits within it, so neither warning is due.
    // 768 x 1024 is turned but still no larger than 1920 x 1080.
    const Case cases[] = {{1024, 768, false, false}, {2560, 1440, true, false}, {768, 1024, false, true}};
    for (const Case& c : cases) {
        WindowResolution chooser = Chooser(1920, 1080, {{1600, 900}});
        chooser.SetForced(c.width, c.height);
        // Capturing starts after SetForced, so the warnings have to come from Get.
        testkit::LogCapture log;
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(chooser.Get(w, h));
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(log.Contains("is larger than native desktop res 1920x1080", util::MSG_WARNING), c.larger)
            << c.width;
        EXPECT_EQ(log.Contains("is a different orientation from native desktop res", util::MSG_WARNING), c.turned)
            << c.width;
    }
}

// Runs the renderer's selection methods against a substitute host. `scope_` is declared before
// `graphics_`, so the host is in place before the graphics object is built and outlives it.
class FullScreenSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host().requestedWidth = 1366;
        host().requestedHeight = 768;
    }
    dx9test::TestHost& host() { return scope_.host; }
    // Gives host and chooser the same desktop size so that they cannot disagree. It fills
    // `resolution32` alone; a 16-bit test must set up `resolution16` itself.
    void Prepare(uint32_t desktopWidth, uint32_t desktopHeight, const std::vector<Mode>& modes)
    {
        host().desktopWidth = desktopWidth;
        host().desktopHeight = desktopHeight;
        graphics_.resolution32.Init(1366, 768, desktopWidth, desktopHeight);
        for (const Mode& mode : modes)
            graphics_.resolution32.Offer(mode.first, mode.second);
    }

    dx9test::ScopedHost scope_;
    Dx9Graphics graphics_;
};

TEST_F(FullScreenSelectionTest, WideDesktopUsesTheChooser)
{
    Prepare(1920, 1080, {{1600, 900}, {1920, 1080}});
    testkit::LogCapture log;
    uint32_t w = 0, h = 0;
    graphics_.SelectWideResolution(w, h, true);
    EXPECT_EQ(w, 1600u);
    EXPECT_EQ(h, 900u);
    EXPECT_TRUE(host().DesktopModeChanged());
    EXPECT_TRUE(log.Contains("Selecting widescreen res for backbuffer: 1600 x 900"));

    // An exact mode, then the native size, take precedence.
    graphics_.exactModeWidth = 1366;
    graphics_.exactModeHeight = 768;
    graphics_.exactModeBits = 32;
    graphics_.SelectWideResolution(w, h, false);
    EXPECT_EQ(w, 1366u);
    // The exact mode stays set, which shows that the native size outranks it as well as the
    // chooser.
    graphics_.useNativeResolution = true;
    graphics_.SelectWideResolution(w, h, false);
    EXPECT_EQ(w, 1920u);
    EXPECT_EQ(h, 1080u);
}

TEST_F(FullScreenSelectionTest, DesktopThatIsNotWideNeverUsesTheWideChooser)
{
    Prepare(1280, 1024, {{1280, 1024}});
    uint32_t w = 0, h = 0;
    graphics_.SelectWideResolution(w, h, false);
    EXPECT_EQ(w, 1280u);
    EXPECT_EQ(h, 1024u);
    // The 4:3 selection does use it, and leaves the desktop flag alone.
    host().SetDesktopModeChanged(false);
    testkit::LogCapture log;
    graphics_.Select4x3Resolution(w, h, false);
    EXPECT_EQ(w, 1280u);
    // The flag was cleared just before the 4:3 call, so the earlier wide selection cannot affect
    // this check.
    EXPECT_FALSE(host().DesktopModeChanged());
    EXPECT_TRUE(log.Contains("Selecting 4:3 res for display   : 1280 x 1024"));
}

TEST_F(FullScreenSelectionTest, SixteenBitColourUsesItsOwnChooserAndTurnedDesktopsSwap)
{
    Prepare(1920, 1080, {{1600, 900}});
    // The two choosers hold different sizes, 1600 x 900 and 1920 x 1080, so the result tells which
    // one was asked.
    graphics_.resolution16.Init(1366, 768, 1920, 1080);
    graphics_.resolution16.Offer(1920, 1080);
    graphics_.use16BitColour = true;
    host().nowInPortrait = true;
    testkit::LogCapture log;
    uint32_t w = 0, h = 0;
    graphics_.SelectWideResolution(w, h, false);
    // 1920 x 1080 from the 16-bit chooser, swapped for portrait. The 32-bit one would have given
    // 900 here.
    EXPECT_EQ(w, 1080u);
    EXPECT_EQ(h, 1920u);
    EXPECT_TRUE(log.Contains("Orientation changed from original startup orientation"));
}

} // namespace
