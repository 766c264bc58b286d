// The start-up window and device decision, the letterbox offsets, the
// visible area and the desktop's shape.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/window_handler.h"
#include "engine/dx9/dx9_host.h"
#include "engine/input/window_host.h"
#include "engine/util/log.h"
#include "tests/engine/app/app_test_kit.h"
#include "tests/support/recording_graphics.h"

namespace {

using apptest::AppTest;

// A renderer whose device creations succeed or fail as scripted, and whose
// full-screen choices are fixed.
class DeviceScript : public testkit::RecordingGraphics {
public:
    // One recorded device creation. The defaulted comparison checks all three fields, so a whole
    // vector of these can be matched in one assertion, including the order of the attempts.
    struct Device {
        uint32_t width, height;
        bool fullScreen;
        bool operator==(const Device&) const = default;
    };

    // Records the request first, so a creation scripted to fail still shows up in `devices`. The
    // result is read before its entry is erased, and an empty script means success: {false, true}
    // fails the first creation and lets the second through.
    bool InitDevice(uint32_t width, uint32_t height, bool fullScreen, int32_t) override
    {
        devices.push_back({width, height, fullScreen});
        const bool ok = results.empty() || results.front();
        if (!results.empty())
            results.erase(results.begin());
        return ok;
    }
    // Both selectors overwrite the caller's size with a fixed answer, so whichever full-screen
    // size reaches InitDevice shows which of the two was asked.
    void SelectWideResolution(uint32_t& width, uint32_t& height, bool) override
    {
        width = wide.width;
        height = wide.height;
    }
    void Select4x3Resolution(uint32_t& width, uint32_t& height, bool) override
    {
        width = regular.width;
        height = regular.height;
    }
    bool UseLargeTextures() override { return largeTextures; }

    std::vector<Device> devices;
    std::vector<bool> results; // per creation; true once used up
    Device wide{0, 0, true};
    Device regular{1024, 768, true};
    bool largeTextures = true;
};

// Lets a failed comparison print "1024x768 full screen" in place of raw bytes. It sits in the
// type's own namespace so that the test library can find it.
std::ostream& operator<<(std::ostream& out, const DeviceScript::Device& d)
{
    return out << d.width << "x" << d.height << (d.fullScreen ? " full screen" : " window");
}

// `wide` is stated by each case and not worked out from the size, because shape alone does not
// decide it: 800 x 480 counts as regular in DesktopShapeAtStart.
struct Desktop {
    uint32_t width, height;
    bool wide;
};

// Runs the whole decision once per case with a new app and renderer, then compares the device
// attempts, the pending warnings, the offsets, the log and the message box.
TEST_F(AppTest, SetupWindowDecidesBetweenWindowAndFullScreen)
{
    using D = DeviceScript::Device;
    // One start-up. An override of 0 x 0 means none was given, `results` scripts the device
    // creations, and `devices` lists the attempts expected, in order.
    struct Case {
        const char* name;
        Desktop desktop;
        const char* config;
        int32_t overrideWidth, overrideHeight;
        bool allowFullscreen;
        bool largeTextures;
        std::vector<bool> results;
        bool ok;
        std::vector<D> devices;
        bool fullscreen, tooSmall, portrait;
        int32_t offsetX, offsetY;
    };
    // The design is 1366 x 768, so a 1280 pixel wide desktop is too small and full screen is
    // tried. There the offsets are half the difference from the design: (1024 - 1366) / 2 = -171,
    // and for 1280 x 720, -43 and -24. A configured width without a height changes nothing, and a
    // command-line size beats the configured one.
    const Case cases[] = {
        {"fits a window", {1920, 1080, true}, "", 0, 0, true, true, {}, true, {{1366, 768, false}}, false, false,
         false, 0, 0},
        {"too small: a 4:3 full screen", {1280, 1024, false}, "", 0, 0, true, true, {}, true, {{1024, 768, true}},
         true, true, false, -171, 0},
        {"too small: a wide full screen", {1280, 720, true}, "", 0, 0, true, true, {}, true, {{1280, 720, true}},
         true, true, false, -43, -24},
        {"too small, full screen not allowed", {1280, 1024, false}, "", 0, 0, false, true, {}, true,
         {{1366, 768, false}}, false, false, false, 0, 0},
        {"portrait without large textures", {768, 1366, false}, "", 0, 0, true, false, {}, true, {{1366, 768, false}},
         false, false, true, 0, 0},
        {"configured size", {1280, 1024, false}, "ForceWidth = 1024, ForceHeight = 600", 0, 0, true, true, {}, true,
         {{1024, 600, false}}, false, true, false, -171, 0},
        {"configured width alone", {1280, 1024, false}, "ForceWidth = 800", 0, 0, true, true, {}, true,
         {{1024, 768, true}}, true, true, false, -171, 0},
        {"command-line size", {1280, 1024, false}, "ForceWidth = 1024, ForceHeight = 600", 800, 600, true, true, {},
         true, {{800, 600, false}}, false, true, false, -171, 0},
        {"full screen fails, a window works", {1280, 1024, false}, "", 0, 0, true, true, {false, true}, true,
         {{1024, 768, true}, {1366, 768, false}}, false, true, false, 0, 0},
        {"full screen and window fail", {1280, 1024, false}, "", 0, 0, true, true, {false, false}, false,
         {{1024, 768, true}, {1366, 768, false}}, false, true, false, 0, 0},
        {"window fails", {1920, 1080, true}, "", 0, 0, true, true, {false}, false, {{1366, 768, false}}, false,
         false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceScript graphics;
        graphics.results = c.results;
        // The wide full-screen choice follows the case's desktop, which is why the 1280 x 720 case
        // expects a device of just that size. The 4:3 choice stays at 1024 x 768.
        graphics.wide = {c.desktop.width, c.desktop.height, true};
        graphics.largeTextures = c.largeTextures;
        WriteConfig(c.config);
        apptest::TestApp& app = MakeApp();
        app.allowFullscreen = c.allowFullscreen;
        app.config.LoadScript(GameApp::kConfigFile);
        // The desktop is written straight into the handler, so the outcome does not depend on the
        // screen of the machine running the test.
        handler_->desktopWidth = c.desktop.width;
        handler_->desktopHeight = c.desktop.height;
        handler_->wideDesktop = c.desktop.wide;
        handler_->windowWidth = handler_->designWidth = 1366;
        handler_->windowHeight = handler_->designHeight = 768;
        handler_->wideDesign = true;
        handler_->SetSizeOverride(c.overrideWidth, c.overrideHeight);
        // Drops what building the app may have noted, since the journal is later compared as a
        // whole.
        journal_.clear();
        testkit::LogCapture capture;

        EXPECT_EQ(app.SetupWindow(), c.ok);
        EXPECT_EQ(graphics.devices, c.devices);
        EXPECT_EQ(app.fullscreen, c.fullscreen);
        EXPECT_EQ(app.windowedTooSmallPending, c.tooSmall);
        EXPECT_EQ(app.portraitPending, c.portrait);
        EXPECT_EQ(WindowHandler::offsetX, c.offsetX);
        EXPECT_EQ(WindowHandler::offsetY, c.offsetY);
        EXPECT_EQ(graphics.pixelOffsetX, c.offsetX);
        if (c.ok) {
            EXPECT_EQ(handler_->fullscreen, c.fullscreen);
        }
        // Two attempts occur only when full screen failed and a window was tried next, so the
        // count tells whether the full-screen error must be in the log. The "giving up" message
        // belongs to every failed start, even one with a single window attempt.
        const bool retried = c.devices.size() == 2;
        EXPECT_EQ(capture.Contains("**** UNABLE TO START FULLSCREEN ****", util::MSG_ERROR), retried);
        EXPECT_EQ(capture.Contains("Failed again. I'm giving up", util::MSG_ERROR), !c.ok);
        EXPECT_EQ(journal_, c.ok ? apptest::Journal{} : apptest::Journal{"box Unable to init DX8"});
        DropApp();
        // The offsets are static and outlive the handler. Without this reset a case that expects 0
        // could see the -171 of the case before it.
        WindowHandler::offsetX = WindowHandler::offsetY = 0;
    }
}

// A window that does not fit the free part of the desktop is made smaller
// with the design's shape, at start and when the game goes back to a window.
TEST_F(AppTest, AWindowTooLargeForTheDesktopIsShrunkToItsShape)
{
    testkit::RecordingGraphics graphics;
    MakeApp();
    handler_->designWidth = 1366;
    handler_->designHeight = 768;
    handler_->desktopWidth = 1920;
    handler_->desktopHeight = 1080;
    int32_t width = 1366, height = 768;
    // False means the size already fits and both arguments are left as they were, so the same
    // variables can serve as input for the smaller desktop below.
    EXPECT_FALSE(handler_->FitWindowSize(width, height));
    EXPECT_EQ(width, 1366);

    handler_->desktopWidth = 1280;
    handler_->desktopHeight = 1024;
    // The width is cut to the desktop's 1280 and the height follows the design's shape: 1280 * 768
    // / 1366 = 719.6, cut to 719.
    EXPECT_TRUE(handler_->FitWindowSize(width, height));
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 719);

    handler_->fullscreen = true;
    handler_->SetWindowedMode();
    EXPECT_FALSE(handler_->fullscreen);
    EXPECT_EQ(handler_->windowWidth, 1280);
    EXPECT_EQ(handler_->windowHeight, 719);

    // 1600 is wider than the 1280 pixel desktop, so this shows that an explicit size skips the
    // shrinking altogether.
    handler_->SetSizeOverride(1600, 900);
    handler_->SetWindowedMode();
    EXPECT_EQ(handler_->windowWidth, 1600) << "a size the player asked for stays";
    EXPECT_EQ(handler_->windowHeight, 900);
}

// The scale is set by hand to height / 768 for each size, so only the offset arithmetic is under
// test and not the renderer's choice of scale.
TEST_F(AppTest, LetterboxOffsetsCentreTheDesignInTheBackBuffer)
{
    struct Case {
        int32_t width, height;
        float scale;
        int32_t x, y;
    };
    // Offsets are in design units, and fractions are cut towards zero. For 800 x 600 the scaled
    // design is 1067 wide, half the excess is -133, and -133 / 0.78125 = -170.2 gives -170. At
    // 1920 x 1080 the design is less than one pixel too wide, which gives 0.
    const Case cases[] = {
        {1366, 768, 1.0f, 0, 0},
        {1024, 768, 1.0f, -171, 0},       // 4:3: the sides are cut
        {1920, 1080, 1.40625f, 0, 0},     // the same shape, scaled up
        {800, 600, 0.78125f, -170, 0},    // scaled down, then cut
        {1600, 900, 1.171875f, 0, 0},
        {1920, 1200, 1.5625f, -68, 0},   // 16:10: the design is cut at the sides
    };
    testkit::RecordingGraphics graphics;
    apptest::TestApp& app = MakeApp();
    handler_->designWidth = 1366;
    handler_->designHeight = 768;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        graphics.SetScale(c.scale);
        handler_->windowWidth = c.width;
        handler_->windowHeight = c.height;
        app.UpdateScreenOffsets(true);
        EXPECT_EQ(WindowHandler::offsetX, c.x);
        EXPECT_EQ(WindowHandler::offsetY, c.y);
        EXPECT_TRUE(app.fullscreen);
    }

    // 1024 x 768: about an eighth of the design is cut on each side.
    graphics.SetScale(1.0f);
    handler_->windowWidth = 1024;
    handler_->windowHeight = 768;
    // The visible area is a fraction of the design: 171 / 1366 = 0.125 is lost on the left and as
    // much on the right, while the full height stays visible.
    app.UpdateScreenOffsets(false);
    float left = 0, top = 0, right = 0, bottom = 0;
    handler_->GetVisibleArea(left, top, right, bottom);
    EXPECT_NEAR(left, 0.125f, 0.001f);
    EXPECT_NEAR(right, 0.875f, 0.001f);
    EXPECT_FLOAT_EQ(top, 0.0f);
    EXPECT_FLOAT_EQ(bottom, 1.0f);

    // A design taller than the buffer: reported once per process.
    testkit::LogCapture capture;
    handler_->windowHeight = 700;
    app.UpdateScreenOffsets(false);
    app.UpdateScreenOffsets(false);
    // An earlier test in the same process may already have used up the single report, so none is
    // as acceptable as one. The offset is still updated: (700 - 768) / 2 = -34.
    EXPECT_LE(capture.Count("Small screen detected"), 1);
    EXPECT_EQ(WindowHandler::offsetY, -34);
}

// The game flow manager's questions while nothing should be drawn or the
// device is lost.
TEST_F(AppTest, FramesAreSkippedAndDevicesRecoveredOnlyInFront)
{
    struct Case {
        const char* name;
        bool fullscreen, focused, minimised, suspended, sleeping;
        bool skip, reset;
    };
    // Skipping and recovering are separate answers, not opposites. A suspended window skips
    // drawing but still recovers its device, and a sleeping one does neither. Losing focus matters
    // to drawing only in full screen.
    const Case cases[] = {
        {"window in front", false, true, false, false, false, false, true},
        {"window behind", false, false, false, false, false, false, true},
        {"full screen in front", true, true, false, false, false, false, true},
        {"full screen behind", true, false, false, false, false, true, false},
        {"full screen minimised", true, true, true, false, false, true, false},
        {"suspended", false, true, false, true, false, true, true},
        {"sleeping in the background", false, false, false, false, true, false, false},
    };
    testkit::RecordingGraphics graphics;
    apptest::TestApp& app = MakeApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.fullscreen = c.fullscreen;
        handler_->focused = c.focused;
        handler_->minimised = c.minimised;
        handler_->suspended = c.suspended;
        handler_->sleeping = c.sleeping;
        EXPECT_EQ(app.ShouldSkipRender(), c.skip);
        // The journal is the only sign of a reset here, so it must be empty before the call for
        // the comparison to be about this case.
        journal_.clear();
        app.TryRecoverDevice();
        EXPECT_EQ(journal_ == apptest::Journal{"ui restore"}, c.reset) << "a reset restores the interface";
    }
}

// The renderer, the input managers and the debug menu see the window
// through the handler while it lives.
TEST_F(AppTest, RendererAndInputAskTheHandler)
{
    WriteConfig("FixedWidth = 1280, FixedHeight = 720");
    testkit::RecordingGraphics graphics;
    apptest::TestApp& app = MakeApp();
    app.config.LoadScript(GameApp::kConfigFile);
    handler_->desktopWidth = 1920;
    handler_->designWidth = handler_->windowWidth = 1366;
    handler_->designHeight = 768;
    // Only the height differs from the design, so FitPicture has one offset to find: (1024 - 768)
    // / 2 = 128.
    handler_->windowHeight = 1024;
    handler_->focused = true;

    Dx9Host& host = Dx9Host::Current();
    EXPECT_EQ(host.DesktopWidth(), 1920u);
    EXPECT_EQ(host.RequestedWidth(), 1366u);
    EXPECT_EQ(host.FixedWidth(), 1280);
    EXPECT_EQ(host.FixedHeight(), 720);
    host.SetDesktopModeChanged(true);
    EXPECT_TRUE(handler_->displayModeChanged);
    host.AddVersionTag(3);
    host.AddVersionTag(3);
    EXPECT_EQ(app.warnings, std::vector<int32_t>{3}) << "the weak-card warning, queued once";
    host.FitPicture();
    EXPECT_EQ(WindowHandler::offsetY, 128);

    ASSERT_NE(input::GetWindowHost(), nullptr);
    EXPECT_TRUE(input::GetWindowHost()->HasFocus());
    // Closing through the host only leaves a request on the handler, which is still alive and
    // readable afterwards.
    host.DestroyWindow();
    EXPECT_TRUE(handler_->quitRequested);

    DropApp();
    EXPECT_EQ(input::GetWindowHost(), nullptr);
    // Current() is asked again because the earlier reference stood for the handler that DropApp
    // has just removed.
    EXPECT_EQ(Dx9Host::Current().DesktopWidth(), Dx9Host().DesktopWidth()) << "the default answers again";
}

// A handler on a desktop of the test's choosing.
class DesktopHandler : public apptest::TestHandler {
public:
    DesktopHandler(apptest::Journal& journal, Desktop desktop) : TestHandler(journal), desktop_(desktop) {}
    // Reports success with a fixed mode, so DetectBaseResolution judges the case's desktop and not
    // the real one.
    bool GetCurrentMode(uint32_t& width, uint32_t& height, uint32_t& bits) const override
    {
        width = desktop_.width;
        height = desktop_.height;
        bits = 32;
        return true;
    }

private:
    Desktop desktop_;
};

TEST_F(AppTest, DesktopShapeAtStart)
{
    struct Case {
        Desktop desktop;
        bool portrait;
    };
    // Wide and portrait are judged apart: 1080 x 1920 is both, since its long side counts, whereas
    // 480 x 800 is portrait only because that side is not above 800.
    const Case cases[] = {
        {{1280, 1024, false}, false}, // 1.25
        {{1920, 1080, true}, false},
        {{800, 480, false}, false},   // wide in shape, but not above 800 pixels
        {{1024, 768, false}, false},
        {{1080, 1920, true}, true},
        {{480, 800, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.desktop.width) + "x" + std::to_string(c.desktop.height));
        DesktopHandler handler(journal_, c.desktop);
        testkit::LogCapture capture;
        EXPECT_EQ(handler.DetectBaseResolution(), c.desktop.wide);
        EXPECT_EQ(handler.desktopWidth, c.desktop.width);
        EXPECT_EQ(handler.portraitAtStart, c.portrait);
        EXPECT_EQ(handler.portraitNow, c.portrait);
        EXPECT_EQ(capture.Contains("Portrait mode Detected !", util::MSG_INIT), c.portrait);
        // One of the two shape messages is expected for portrait desktops too, in addition to the
        // portrait line.
        EXPECT_TRUE(capture.Contains(c.desktop.wide ? "Wide screen Detected !" : "Regular screen Detected !"));
    }
}

} // namespace
