// The renderer's device life on an offscreen device: start-up, creation
// fallbacks, the lost / reset / recreate ladder driven as the window
// handler drives it, mode changes, and drawing after each recovery.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_video_hooks.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/win32/window.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "tests/support/log_capture.h"

namespace {

using dx9test::NearRgb;
using dx9test::Rig;

// Clears to a colour in a frame of its own and tells whether it shows.
bool FrameShows(Rig& rig, uint32_t colour)
{
    // A frame that could not be begun counts as not showing, and End, Read and Present are then
    // skipped.
    if (!rig.Begin(colour))
        return false;
    rig.End();
    // The picture is read before Present, because Direct3D 9 does not promise the contents of a
    // back buffer after a present with the discard swap effect.
    const testkit::Picture p = rig.Read();
    // The test for an empty picture has to come first, as At would otherwise index into nothing.
    // One pixel is enough after a plain clear, and Present runs only when the colour matched.
    return !p.argb.empty() && NearRgb(p.At(5, 5), colour, 0) && rig.G().Present();
}

// The window handler's reset sequence.
bool HandlerReset(Rig& rig)
{
    // Direct3D 9 refuses a reset while resources in the default pool are alive, so the release
    // comes first. After a failed reset the resources stay released, and the next call releases
    // again, so ReleaseDeviceResources must bear being called twice in a row.
    rig.G().ReleaseDeviceResources();
    const bool reset = rig.G().ResetDevice(64, 64, false);
    if (reset)
        rig.G().RestoreDeviceResources();
    return reset;
}

TEST(Dx9DeviceTest, StartUpProbesAndLeavesAUsableDevice)
{
    // The flag is a static that the start-up inside the Rig constructor reads. It is put back
    // before the first ASSERT, so a failing start cannot leak it into later tests.
    const bool savedMultithreaded = Graphics::MultithreadedDevice;
    Graphics::MultithreadedDevice = true;
    // The capture has to exist before the Rig, since the lines checked below are logged while the
    // Rig is constructed.
    testkit::LogCapture log;
    Rig rig;
    Graphics::MultithreadedDevice = savedMultithreaded;
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    Dx9Graphics& g = rig.G();

    for (const char* line : {"Initializing D3D9", "D3D9 COM Object created", "System has ", "SYSTEM INFORMATION",
                             " - consider graphics card DX9 class.", "Viable Display Modes", "GfxInfo : [",
                             "D3D9 Initialized successfully", "Initialized Pure D3D HWTL!",
                             "Init successful with size 64 x 64 windowed!", "Available texture memory: ",
                             "Initialized image loading code!"})
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.All();
    EXPECT_TRUE(util::Log::Instance().tags); // back on after the information block

    EXPECT_TRUE(g.IsDeviceUsable());
    EXPECT_FALSE(g.IsDeviceLost());
    EXPECT_TRUE(g.CanRender());
    EXPECT_EQ(g.cardClass, Graphics::kCardPixelShaders);
    EXPECT_EQ(g.vertexProcessing, Dx9Graphics::kHardwareProcessing);
    EXPECT_NE(g.Device()->CreationFlags() & d3d9::kCreateMultithreaded, 0u);
    // With position 0, rfind can match only at the very start, so this asks whether the text
    // begins with a bracket.
    EXPECT_EQ(g.graphicsInfo.rfind("[", 0), 0u);
    EXPECT_NE(g.graphicsInfo.find(" : ] driver ["), std::string::npos);
    EXPECT_NE(g.systemInfo.find("][Total:"), std::string::npos);
    EXPECT_EQ(g.backBufferWidth, 64u);
    EXPECT_EQ(g.width, 64u);
    EXPECT_FLOAT_EQ(g.scale, 1.0f);
    EXPECT_GE(rig.Host().pictureFits, 1);
    const platform::WindowRect client = rig.Window()->ClientRect();
    EXPECT_EQ(client.Width(), 64);
    EXPECT_EQ(client.Height(), 64);

    // The amount of memory differs between machines, so the check is on its rounding to steps of
    // 16 and not on a value.
    uint32_t megabytes = 0;
    ASSERT_TRUE(g.GetTextureMemory(megabytes, true));
    EXPECT_EQ(megabytes % 16, 0u);
    EXPECT_TRUE(g.UseLargeTextures()); // a 1920 x 1080 desktop
    // The same device answered true one line earlier, so the flag alone turns the answer round.
    g.largeTexturesDisabled = true;
    EXPECT_FALSE(g.UseLargeTextures());
    EXPECT_TRUE(FrameShows(rig, 0xFF102030u));
}

TEST(Dx9DeviceTest, TheFirstWindowedStartCentresTheWindowAndALaterResetKeepsItsPlace)
{
    // The device is left out so that the window can be moved off centre before the first
    // InitDevice; a window already centred would let the checks pass by accident.
    Rig::Options options;
    options.initDevice = false;
    Rig rig(options);
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    platform::Window& window = *rig.Window();
    window.MoveFrameTo(0, 0);
    ASSERT_TRUE(rig.G().InitDevice(64, 64, false, 0));
    using platform::SystemMetric;
    const platform::WindowRect centred = window.FrameRect();
    // For a centred frame left plus right equals the screen width: a frame 100 wide on 1920 runs
    // from 910 to 1010, which sums to 1920. An odd remainder shifts the sum by one, hence the
    // tolerance.
    EXPECT_NEAR(centred.left + centred.right, platform::GetSystemMetric(SystemMetric::ScreenWidth), 1);
    EXPECT_NEAR(centred.top + centred.bottom, platform::GetSystemMetric(SystemMetric::ScreenHeight), 1);

    // The player moved the window; a windowed reset leaves it there.
    window.MoveFrameTo(10, 20);
    ASSERT_TRUE(rig.G().ResetDevice(64, 64, false));
    EXPECT_EQ(window.FrameRect().left, 10);
    EXPECT_EQ(window.FrameRect().top, 20);
    EXPECT_TRUE(FrameShows(rig, 0xFF00FF00u));
}

TEST(Dx9DeviceTest, CreationFallsBackFromHardwareToMixedToSoftware)
{
    // Here failures is the number of device creations refused in a row, and each refusal moves the
    // attempt one step down. One refusal ends in mixed processing, two in software, and three
    // leave nothing to try. The processing value of the last row is not read, because the loop
    // continues before that check.
    struct Case {
        uint32_t failures;
        bool created;
        int32_t processing;
        const char* line;
    };
    const Case cases[] = {
        {1, true, Dx9Graphics::kMixedProcessing, "Initialized Mixed D3D HWTL!"},
        {2, true, Dx9Graphics::kSoftwareProcessing, "Initialized D3D Software T&L!"},
        {3, false, Dx9Graphics::kMixedProcessing, "Failed to initalize device. Bombing out"},
    };
    for (const Case& c : cases) {
        Rig::Options options;
        // The refusals must be queued on d3d before any device is created, so the Rig stops short
        // of InitDevice.
        options.initDevice = false;
        Rig rig(options);
        ASSERT_TRUE(rig.Error().empty()) << rig.Error();
        testkit::LogCapture log;
        rig.G().d3d->FailNextDeviceCreations(c.failures);
        EXPECT_EQ(rig.G().InitDevice(64, 64, false, 0), c.created) << c.failures;
        EXPECT_TRUE(log.Contains(c.line)) << c.failures << "\n" << log.All();
        if (!c.created) {
            EXPECT_TRUE(log.Contains("DX Error: D3DERR_NOTAVAILABLE", util::MSG_FATAL));
            EXPECT_EQ(rig.G().Device(), nullptr);
            continue;
        }
        EXPECT_EQ(rig.G().vertexProcessing, c.processing);
        EXPECT_EQ(rig.G().softwareVertexProcessing, c.processing == Dx9Graphics::kSoftwareProcessing);
        EXPECT_TRUE(FrameShows(rig, 0xFF00FF00u)) << c.failures;
    }
}

TEST(Dx9DeviceTest, LostDeviceIsReacquiredByAResetAndDrawsAgain)
{
    Rig rig;
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    Dx9Graphics& g = rig.G();
    testkit::LogCapture log;

    // The device reports itself lost for one cooperative-level test. BeginScene spends that test,
    // so the device is ready for a reset by the time HandlerReset runs.
    g.Device()->ForceLost(1);
    EXPECT_FALSE(g.BeginScene());
    EXPECT_TRUE(log.Contains("Failed D3D device TestCooperativeLevel! [D3DERR_DEVICELOST]", util::MSG_WARNING));
    EXPECT_TRUE(g.lost);
    EXPECT_TRUE(g.lostNotResettable);
    EXPECT_TRUE(g.IsDeviceLost());
    EXPECT_FALSE(g.CheckDevice());
    EXPECT_FALSE(g.CanRender());

    EXPECT_TRUE(HandlerReset(rig));
    EXPECT_TRUE(log.Contains("Device was lost, trying to reacquire..."));
    EXPECT_TRUE(log.Contains("... now trying to reset..."));
    EXPECT_TRUE(log.Contains("Device reset!"));
    EXPECT_FALSE(g.IsDeviceLost());
    EXPECT_TRUE(g.CheckDevice());
    EXPECT_TRUE(FrameShows(rig, 0xFF405060u));

    // A failed present marks the device lost the same way.
    g.Device()->ForceLost(0);
    // No BeginScene comes between, so Present has to notice the loss by itself. With zero lost
    // tests queued, the reset that follows succeeds at the first try.
    EXPECT_FALSE(g.Present());
    EXPECT_TRUE(g.lost);
    EXPECT_TRUE(g.lostNotResettable);
    EXPECT_TRUE(HandlerReset(rig));
    EXPECT_TRUE(FrameShows(rig, 0xFF605040u));
}

TEST(Dx9DeviceTest, StillLostDeviceIsRetestedBeforeAReset)
{
    Rig rig;
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    testkit::LogCapture log;
    rig.G().Device()->ForceLost(3); // lost for three tests, then ready for a reset
    // BeginScene uses the first of the three lost tests, and the two failing resets use the second
    // and third, logged as 1/2 and 2/2. The third reset then finds a device that can be reset.
    EXPECT_FALSE(rig.G().BeginScene());
    EXPECT_FALSE(HandlerReset(rig));
    EXPECT_TRUE(log.Contains("will retry testing cooperative level again [1/2]")) << log.All();
    EXPECT_FALSE(HandlerReset(rig));
    EXPECT_TRUE(log.Contains("will retry testing cooperative level again [2/2]"));
    EXPECT_TRUE(HandlerReset(rig));
    // A successful reset clears the retry count, so the next loss starts counting from zero.
    EXPECT_EQ(rig.G().cooperativeRetries, 0u);
    EXPECT_TRUE(FrameShows(rig, 0xFF112233u));
}

// Video streams are closed and reopened around a recreation.
class StreamJournal : public Dx9VideoHooks {
public:
    // The object installs itself as the receiver of the hooks and its destructor installs null, so
    // two journals must not overlap in time.
    StreamJournal() { Install(this); }
    ~StreamJournal() override { Install(nullptr); }
    void CloseStream(TheoraStream*) override { entries.push_back("close"); }
    void ReopenStream(TheoraStream*) override { entries.push_back("reopen"); }
    std::vector<std::string> entries;
};

TEST(Dx9DeviceTest, ThreeFailedResetsRecreateTheDevice)
{
    Rig rig;
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    Dx9Graphics& g = rig.G();
    StreamJournal journal;
    // The journal ignores the stream pointer, so the address of a char can serve as a stream's
    // identity. Nothing may dereference it.
    char streamToken = 0;
    g.AddStream(reinterpret_cast<TheoraStream*>(&streamToken));
    testkit::LogCapture log;

    g.Device()->ForceLost(1);
    EXPECT_FALSE(g.BeginScene());
    g.Device()->FailNextResets(3);
    // NeedsRecreate turns true on the third failure and not before, so the first two attempts
    // still leave the existing device in place.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_FALSE(HandlerReset(rig)) << attempt;
        EXPECT_EQ(g.failedResets, static_cast<uint32_t>(attempt));
        EXPECT_EQ(g.NeedsRecreate(), attempt == 3);
    }
    EXPECT_EQ(log.Count("Unable to reset 3D Device.. try again later [D3DERR_INVALIDCALL]"), 3);
    // Plain resets, even failed ones, leave the video streams open.
    EXPECT_TRUE(journal.entries.empty());

    // The fourth call takes the recreation path. The log capture began after start-up, so one
    // creation line in it means one new device.
    EXPECT_TRUE(HandlerReset(rig));
    EXPECT_FALSE(g.NeedsRecreate());
    EXPECT_EQ(g.failedResets, 0u);
    EXPECT_EQ(log.Count("Initialized Pure D3D HWTL!"), 1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"close", "reopen"}));
    EXPECT_TRUE(FrameShows(rig, 0xFF203040u));

    // The renderer still holds the token's address, and the rig is destroyed after streamToken
    // because it was declared first, so the stream is taken out by hand.
    g.RemoveStream(reinterpret_cast<TheoraStream*>(&streamToken));
}

TEST(Dx9DeviceTest, FailedRecreationEndsTheGameUnlessALaterOneWorks)
{
    Rig rig;
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    Dx9Graphics& g = rig.G();
    // No loss is forced here: three refused resets are enough to demand a recreation, even on a
    // device that was not lost.
    g.Device()->FailNextResets(3);
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(HandlerReset(rig));
    ASSERT_TRUE(g.NeedsRecreate());

    testkit::LogCapture log;
    // Three refusals use up the hardware, mixed and software attempts of a single recreation.
    g.d3d->FailNextDeviceCreations(3);
    EXPECT_FALSE(HandlerReset(rig));
    EXPECT_TRUE(log.Contains("Failed to recreate the device!! Force to shutdown", util::MSG_FATAL));
    EXPECT_EQ(rig.Host().windowDestructions, 1);
    // The lost and recreate marks stay set while the device pointer is null, and so the later
    // HandlerReset tries a creation again.
    EXPECT_TRUE(g.lost);
    EXPECT_TRUE(g.NeedsRecreate());
    EXPECT_EQ(g.Device(), nullptr);
    // Drawing without a device does nothing and breaks nothing.
    EXPECT_FALSE(g.BeginScene());
    ScreenVertex v[6];
    g.DrawArray(v, 6, kPrimTriangleList);
    g.EndScene();

    // The queued refusals are spent by now, so the creation goes through and drawing recovers.
    EXPECT_TRUE(HandlerReset(rig));
    EXPECT_TRUE(FrameShows(rig, 0xFF302010u));
}

TEST(Dx9DeviceTest, ModeChangeToFullScreenAndBack)
{
    Rig rig;
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    Dx9Graphics& g = rig.G();
    testkit::LogCapture log;
    // The size stays 64 x 64, so the change of mode alone must bring about the reset.
    ASSERT_TRUE(g.ResetDevice(64, 64, true));
    EXPECT_TRUE(log.Contains("Resetting device with mode change, reset needed..."));
    EXPECT_TRUE(log.Contains("Building presentation params for fullscreen window"));
    EXPECT_TRUE(log.Contains("Setting up fullscreen window: "));
    EXPECT_TRUE(g.IsFullScreen());
    EXPECT_FALSE(g.presentParams.windowed);
    EXPECT_EQ(g.windowX, -1);
    EXPECT_TRUE(FrameShows(rig, 0xFF0000FFu));

    ASSERT_TRUE(g.ResetDevice(64, 64, false));
    EXPECT_FALSE(g.IsFullScreen());
    EXPECT_TRUE(g.presentParams.windowed);
    const platform::WindowRect client = rig.Window()->ClientRect();
    EXPECT_EQ(client.Width(), 64);
    EXPECT_EQ(client.Height(), 64);
    EXPECT_TRUE(FrameShows(rig, 0xFFFF0000u));
}

// A desktop that runs the design size already needs no change of mode, but
// the window, made hidden, must still show and cover the desktop.
TEST(Dx9DeviceTest, AFullScreenStartOnADesktopOfTheDesignSizeShowsTheWindow)
{
    Rig::Options options;
    options.width = 1366;
    options.height = 768;
    options.initDevice = false;
    Rig rig(options);
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    // The desktop size is set before InitDevice, which needs it to see that no mode change is
    // called for.
    rig.Host().desktopWidth = 1366;
    rig.Host().desktopHeight = 768;
    // The display offers the design size: the desktop's own mode.
    Dx9Graphics& g = rig.G();
    g.exactModeWidth = 1366;
    g.exactModeHeight = 768;
    g.exactModeBits = 32;
    platform::Window& window = *rig.Window();
    // The window must start hidden, or the visibility check after InitDevice would prove nothing.
    ASSERT_FALSE(window.Visible());

    ASSERT_TRUE(g.InitDevice(1366, 768, true, 0));
    EXPECT_TRUE(window.Visible());
    EXPECT_FALSE(window.Captioned());
    EXPECT_EQ(window.FrameRect().left, 0);
    EXPECT_EQ(window.FrameRect().top, 0);
    EXPECT_TRUE(FrameShows(rig, 0xFF204060u));
}

TEST(Dx9DeviceTest, BackBufferLargerThanTheDesignScalesTheDraws)
{
    Rig::Options options;
    options.width = 128;
    options.height = 96;
    options.designWidth = 64;
    options.designHeight = 48;
    Rig rig(options);
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    Dx9Graphics& g = rig.G();
    // The logical size stays at the design size while the back buffer is larger: 128 / 64 and 96 /
    // 48 both give a scale of 2.
    EXPECT_EQ(g.width, 64u);
    EXPECT_EQ(g.height, 48u);
    EXPECT_FLOAT_EQ(g.scale, 2.0f);
    EXPECT_EQ(g.scaleClass, Graphics::kScaleUp);

    // A logical 8 x 8 quad at (8, 8) covers 16 x 16 back-buffer pixels.
    ASSERT_TRUE(rig.Begin(0xFF000000u));
    // BuildQuad reads this static, so it is set just around that call and put back at once.
    const bool savedSnap = Graphics::PixelSnap;
    Graphics::PixelSnap = true;
    ScreenVertex v[6];
    // Positions and sizes are fractions of the design size, so 8 logical pixels are 8/64 across
    // and 8/48 down.
    Graphics::BuildQuad(math::Vec2(8.0f / 64, 8.0f / 48), math::Vec2(8.0f / 64, 8.0f / 48), math::Vec2(0, 0),
                        math::Vec2(1, 1), 0xFFFFFFFFu, v);
    Graphics::PixelSnap = savedSnap;
    g.SetTexture(0, nullptr);
    g.DrawArray(v, 6, kPrimTriangleList);
    rig.End();
    const testkit::Picture p = rig.Read();
    ASSERT_EQ(p.width, 128u);
    // Scaled by 2, the quad runs from 16 up to 32. Pixels 16 and 30 lie inside it, 14 and 33
    // outside.
    EXPECT_TRUE(NearRgb(p.At(16, 16), 0xFFFFFFFFu, 0));
    EXPECT_TRUE(NearRgb(p.At(30, 30), 0xFFFFFFFFu, 0));
    EXPECT_TRUE(NearRgb(p.At(33, 33), 0xFF000000u, 0));
    EXPECT_TRUE(NearRgb(p.At(14, 14), 0xFF000000u, 0));
}

TEST(Dx9DeviceTest, NoAdapterAnsweringForItsCapabilitiesIsAFailure)
{
    Rig::Options options;
    options.initDevice = false;
    Rig rig(options);
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    // A second adapter could answer in place of the one asked for, and the expected failure would
    // not occur.
    if (rig.G().d3d->GetAdapterCount() > 1)
        GTEST_SKIP() << "adapter 1 exists here";
    testkit::LogCapture log;
    // With one adapter at most, index 9 is out of range, which Direct3D answers with
    // D3DERR_INVALIDCALL.
    rig.G().adapter = 9;
    d3d9::Caps caps;
    EXPECT_FALSE(rig.G().ReadAdapterCaps(&caps));
    EXPECT_TRUE(log.Contains("Unable to retrieve graphics card capabilities", util::MSG_ERROR));
    EXPECT_TRUE(log.Contains("Can't find a valid adaptor!", util::MSG_ERROR));
    EXPECT_TRUE(log.Contains("DX Error: D3DERR_INVALIDCALL"));
}

TEST(Dx9DeviceTest, AWindowThatCannotTakeItsSizeIsLogged)
{
    Rig::Options options;
    options.initDevice = false;
    Rig rig(options);
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    // The limit is set before InitDevice, so the window cannot grow to the 64 x 64 asked for. The
    // mismatch is logged as an error, yet the start still counts as a success.
    SDL_SetWindowMaximumSize(rig.Window()->Sdl(), 32, 32);
    testkit::LogCapture log;
    EXPECT_TRUE(rig.G().InitDevice(64, 64, false, 0)) << "a smaller window still draws";
    EXPECT_TRUE(log.Contains("Unable to setup window position :", util::MSG_ERROR)) << log.All();
}

} // namespace
