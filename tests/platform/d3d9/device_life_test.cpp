// The device's life on a real offscreen context: adapter and format
// queries, creation and its failures, forced loss, reset and drawing again,
// recreation with resources kept, presenting, and the gamma ramp.
#include <gtest/gtest.h>

#include <thread>

#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/win32/window.h"
#include "tests/support/offscreen_device.h"

namespace {

using namespace d3d9;
using testkit::BuildPixelQuad;
using testkit::ScreenVertex;

// Drives a real device through its life and checks both the result codes and, through
// DrawsAndShows or a read-back, actual pixels, so a device that answers Ok but draws nothing still
// fails. GoogleTest builds the fixture anew for each test, so a loss or a changed size in one test
// does not reach the next. Faults are armed by count (ForceLost, FailNextResets,
// FailNextDeviceCreations) just before the calls that use them up, which makes the order of calls
// inside a test part of what it checks. After a loss, only a successful Reset makes drawing show
// again.
class DeviceLifeTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests use dev_ without
    // checking it again.
    void SetUp() override { ASSERT_TRUE(dev_.Ok()) << dev_.Error(); }

    // Clears to one colour, draws a white 4x4 quad at the origin, and tells
    // whether both show in the back buffer.
    bool DrawsAndShows(Device* d, testkit::OffscreenDevice& on)
    {
        // Set on each call because a Reset or a new device starts from default states, and
        // Direct3D 9 culls one winding by default.
        d->SetRenderState(RenderState::CullMode, kCullNone);
        if (Failed(d->BeginScene()) || Failed(d->Clear(0, nullptr, kClearTarget, 0xFF203040, 1.0f, 0)))
            return false;
        ScreenVertex v[6];
        BuildPixelQuad(0, 0, 4, 4, 0xFFFFFFFF, v);
        // The result is kept rather than returned at once, so that EndScene runs even when the
        // draw failed and no scene stays open for the next call.
        const bool drawn = on.DrawQuads(v, 6);
        d->EndScene();
        const testkit::Picture p = on.Read();
        // The quad covers pixels 0 to 3 both ways, so (1,1) lies inside it and (10,10) shows the
        // clear colour. The back buffer must therefore be at least 11 pixels wide and high. The
        // empty check comes first so that At is not asked about a picture that was not read.
        return drawn && !p.argb.empty() && p.At(1, 1) == 0xFFFFFFFF && p.At(10, 10) == 0xFF203040;
    }

    testkit::OffscreenDevice dev_;
};

TEST_F(DeviceLifeTest, AdapterAnswersFromTheGlContextAndTheDisplay)
{
    Direct3D* d3d = dev_.Direct3D();
    ASSERT_GE(d3d->GetAdapterCount(), 1u);
    AdapterIdentifier id;
    ASSERT_EQ(d3d->GetAdapterIdentifier(0, &id), Result::Ok);
    EXPECT_FALSE(id.description.empty());
    // The major version sits in the upper 16 bits: 0x00030002 >> 16 gives 3.
    EXPECT_GE(id.driverVersionHigh >> 16, 3u);
    EXPECT_EQ(d3d->GetAdapterIdentifier(99, &id), Result::InvalidCall);

    Caps caps;
    ASSERT_EQ(d3d->GetDeviceCaps(0, DeviceType::Hardware, &caps), Result::Ok);
    EXPECT_GE(caps.maxTextureWidth, 2048u);
    EXPECT_GE(caps.pixelShaderMajor, 1u);
    EXPECT_EQ(d3d->GetDeviceCaps(0, DeviceType::Reference, &caps), Result::NotAvailable);

    DisplayMode desktop;
    ASSERT_EQ(d3d->GetAdapterDisplayMode(0, &desktop), Result::Ok);
    EXPECT_GT(desktop.width, 0u);
    EXPECT_EQ(desktop.format, Format::X8R8G8B8);
    // Every 32-bit mode is offered with a refresh rate, none as A8R8G8B8.
    const uint32_t count = d3d->GetAdapterModeCount(0, Format::X8R8G8B8);
    ASSERT_GE(count, 1u);
    DisplayMode mode;
    ASSERT_EQ(d3d->EnumAdapterModes(0, Format::X8R8G8B8, 0, &mode), Result::Ok);
    EXPECT_GE(mode.refreshRate, 1u);
    // Valid mode indices run from 0 to count - 1, so count itself is the first one refused.
    EXPECT_EQ(d3d->EnumAdapterModes(0, Format::X8R8G8B8, count, &mode), Result::InvalidCall);
    EXPECT_EQ(d3d->GetAdapterModeCount(0, Format::A8R8G8B8), 0u);

    EXPECT_EQ(d3d->CheckDeviceType(0, DeviceType::Hardware, Format::X8R8G8B8, Format::X8R8G8B8, true), Result::Ok);
    EXPECT_EQ(d3d->CheckDeviceType(0, DeviceType::Hardware, Format::X8R8G8B8, Format::Dxt1, true),
              Result::NotAvailable);
    struct FormatCase {
        uint32_t usage;
        ResourceType type;
        Format format;
        Result expected;
    };
    // Usage, resource type and format decide together. D24S8 is accepted as a depth-stencil
    // surface but refused as a plain texture, and a compressed format may be sampled but not
    // rendered to.
    const FormatCase formats[] = {
        {kUsageRenderTarget, ResourceType::Texture, Format::A8R8G8B8, Result::Ok},
        {kUsageRenderTarget, ResourceType::Texture, Format::A8, Result::Ok},
        {kUsageRenderTarget, ResourceType::Texture, Format::Dxt5, Result::NotAvailable},
        {kUsageRenderTarget, ResourceType::Surface, Format::X8R8G8B8, Result::Ok},
        {0, ResourceType::Texture, Format::Dxt1, Result::Ok},
        {kUsageDepthStencil, ResourceType::Surface, Format::D24S8, Result::Ok},
        {0, ResourceType::Texture, Format::D24S8, Result::NotAvailable},
    };
    for (const FormatCase& c : formats)
        EXPECT_EQ(d3d->CheckDeviceFormat(0, DeviceType::Hardware, Format::X8R8G8B8, c.usage, c.type, c.format),
                  c.expected)
            << static_cast<int>(c.format);
}

TEST_F(DeviceLifeTest, ForcedLossThenResetAndDrawingWorksAgain)
{
    Device* d = dev_.Device();
    ASSERT_TRUE(DrawsAndShows(d, dev_));
    // One texture from each pool is held across the Reset below. The Default one matters most,
    // because Reset has to succeed although it has not been released.
    Ref<Texture> managed, target;
    ASSERT_EQ(d->CreateTexture(2, 2, 1, 0, Format::A8R8G8B8, Pool::Managed, managed.Out()), Result::Ok);
    ASSERT_EQ(d->CreateTexture(2, 2, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Default, target.Out()),
              Result::Ok);
    // Moved away from its default so that the Reset has something visible to undo.
    d->SetRenderState(RenderState::AlphaBlendEnable, 1);

    // The count is of TestCooperativeLevel calls that still answer DeviceLost. The two such calls
    // below use it up and the third answers DeviceNotReset; the Present, Reset and Clear in
    // between do not count.
    d->ForceLost(2);
    EXPECT_EQ(d->TestCooperativeLevel(), Result::DeviceLost);
    EXPECT_EQ(d->Present(), Result::DeviceLost);
    PresentParameters p = d->GetPresentParameters();
    EXPECT_EQ(d->Reset(&p), Result::DeviceLost);  // not yet resettable
    // Drawing while lost does nothing and does not fail.
    EXPECT_EQ(d->Clear(0, nullptr, kClearTarget, 0xFF00FF00, 1.0f, 0), Result::Ok);
    EXPECT_NE(dev_.Read().At(10, 10), 0xFF00FF00u);
    EXPECT_EQ(d->TestCooperativeLevel(), Result::DeviceLost);
    EXPECT_EQ(d->TestCooperativeLevel(), Result::DeviceNotReset);

    ASSERT_EQ(d->Reset(&p), Result::Ok);
    EXPECT_EQ(d->TestCooperativeLevel(), Result::Ok);
    // Starts at 1, so a query that left the variable untouched would fail the check too.
    uint32_t blend = 1;
    d->GetRenderState(RenderState::AlphaBlendEnable, &blend);
    EXPECT_EQ(blend, 0u);  // states went back to their defaults
    EXPECT_TRUE(DrawsAndShows(d, dev_));
    EXPECT_EQ(d->Present(), Result::Ok);
    // Resources made before the loss are still usable.
    LockedRect lr;
    EXPECT_EQ(managed->LockRect(0, &lr, nullptr, 0), Result::Ok);
    EXPECT_EQ(managed->UnlockRect(0), Result::Ok);
    Ref<Surface> level;
    ASSERT_EQ(target->GetSurfaceLevel(0, level.Out()), Result::Ok);
    EXPECT_EQ(d->SetRenderTarget(0, level.Get()), Result::Ok);
}

TEST_F(DeviceLifeTest, FailedResetsLeaveTheDeviceWaitingForAnother)
{
    Device* d = dev_.Device();
    // With a count of 0 no call answers DeviceLost, and the device is resettable at once.
    d->ForceLost(0);
    EXPECT_EQ(d->TestCooperativeLevel(), Result::DeviceNotReset);
    d->FailNextResets(3);
    PresentParameters p = d->GetPresentParameters();
    // Each failed Reset uses up one of the three and leaves the state at DeviceNotReset, so the
    // caller may simply try again. The fourth Reset, after the loop, is the one that takes effect.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d->Reset(&p), Result::InvalidCall) << i;
        EXPECT_EQ(d->TestCooperativeLevel(), Result::DeviceNotReset);
    }
    // A reset that changes the size brings a new back buffer of that size.
    p.backBufferWidth = 40;
    p.backBufferHeight = 24;
    ASSERT_EQ(d->Reset(&p), Result::Ok);
    Ref<Surface> back;
    ASSERT_EQ(d->GetBackBuffer(0, 0, back.Out()), Result::Ok);
    EXPECT_EQ(back->Width(), 40u);
    EXPECT_EQ(back->Height(), 24u);
    // The test sets no viewport, so a width of 40 shows that Reset stretched it over the new back
    // buffer.
    Viewport vp;
    d->GetViewport(&vp);
    EXPECT_EQ(vp.width, 40u);
    EXPECT_TRUE(DrawsAndShows(d, dev_));
    EXPECT_EQ(dev_.Read().width, 40u);
}

TEST_F(DeviceLifeTest, DeviceRecreatedOnTheSameWindowKeepsOlderResources)
{
    Ref<Texture> kept;
    ASSERT_EQ(dev_.Device()->CreateTexture(2, 2, 1, 0, Format::X8R8G8B8, Pool::Managed, kept.Out()), Result::Ok);
    LockedRect lr;
    ASSERT_EQ(kept->LockRect(0, &lr, nullptr, 0), Result::Ok);
    // The pitch is in bytes, so pitch / 4 is the index of the first pixel in the second row. The
    // loop fills all four texels.
    for (int i = 0; i < 2; ++i)
        static_cast<uint32_t*>(lr.bits)[i] = static_cast<uint32_t*>(lr.bits)[lr.pitch / 4 + i] = 0xFFFF8000;
    kept->UnlockRect(0);

    // A second device on the same window, as after a failed reset ladder.
    PresentParameters p = dev_.Device()->GetPresentParameters();
    Ref<Device> second;
    Direct3D* d3d = dev_.Direct3D();
    // Uses itself up on the first CreateDevice, so the InvalidCall from the second one comes from
    // its flags.
    d3d->FailNextDeviceCreations(1);
    EXPECT_EQ(d3d->CreateDevice(0, DeviceType::Hardware, dev_.Window(), kCreateHardwareVertexProcessing, &p,
                                second.Out()),
              Result::NotAvailable);
    EXPECT_EQ(d3d->CreateDevice(0, DeviceType::Hardware, dev_.Window(),
                                kCreateHardwareVertexProcessing | kCreateMixedVertexProcessing, &p, second.Out()),
              Result::InvalidCall);  // one kind of vertex processing only
    ASSERT_EQ(d3d->CreateDevice(0, DeviceType::Hardware, dev_.Window(),
                                kCreateMixedVertexProcessing | kCreateMultithreaded, &p, second.Out()),
              Result::Ok);
    // The first device is still held by dev_ here. Drawing and reading go straight to the second
    // one, because the helpers of dev_ work on the first.
    Device* d = second.Get();
    d->SetRenderState(RenderState::CullMode, kCullNone);
    // The texture was made by the first device and is bound to the second without being filled
    // again.
    d->SetTexture(0, kept.Get());
    ScreenVertex v[6];
    BuildPixelQuad(0, 0, 2, 2, 0xFFFFFFFF, v);
    d->SetFVF(kFvfScreenVertex);
    ASSERT_EQ(d->DrawPrimitiveUP(PrimitiveType::TriangleList, 2, v, sizeof(ScreenVertex)), Result::Ok);
    // GetRenderTargetData copies into a system-memory surface of the same size and format, hence
    // the copy made from the back buffer's own measurements.
    Ref<Surface> back, copy;
    ASSERT_EQ(d->GetBackBuffer(0, 0, back.Out()), Result::Ok);
    ASSERT_EQ(d->CreateOffscreenPlainSurface(back->Width(), back->Height(), Format::X8R8G8B8, Pool::SystemMem,
                                             copy.Out()),
              Result::Ok);
    ASSERT_EQ(d->GetRenderTargetData(back.Get(), copy.Get()), Result::Ok);
    ASSERT_EQ(copy->LockRect(&lr, nullptr, kLockReadOnly), Result::Ok);
    // Pixel (1,1), the last one the 2x2 quad covers.
    EXPECT_EQ(static_cast<uint32_t*>(lr.bits)[lr.pitch / 4 + 1], 0xFFFF8000u);
    copy->UnlockRect();
    EXPECT_EQ(d->Present(), Result::Ok);
}

TEST_F(DeviceLifeTest, WindowSizedBackBufferAndCallsFromOtherThreads)
{
    // Zero sizes in a window take the client size.
    PresentParameters p = dev_.Device()->GetPresentParameters();
    // Reset writes the sizes it chose back into p, and the checks below read them from there.
    p.backBufferWidth = p.backBufferHeight = 0;
    ASSERT_EQ(dev_.Device()->Reset(&p), Result::Ok);
    EXPECT_EQ(p.backBufferWidth, static_cast<uint32_t>(dev_.Window()->ClientRect().Width()));
    EXPECT_EQ(p.backBufferHeight, static_cast<uint32_t>(dev_.Window()->ClientRect().Height()));

    Result begin = Result::Ok, present = Result::Ok, reset = Result::Ok;
    // The results start as Ok, so a call that never ran would fail the checks. They are read only
    // after join, which keeps the two threads from touching them together.
    std::thread other([&] {
        begin = dev_.Device()->BeginScene();
        present = dev_.Device()->Present();
        reset = dev_.Device()->Reset(&p);
    });
    other.join();
    EXPECT_EQ(begin, Result::InvalidCall);
    EXPECT_EQ(present, Result::InvalidCall);
    EXPECT_EQ(reset, Result::InvalidCall);
    // Also shows that the refused BeginScene left no scene open behind it.
    EXPECT_EQ(dev_.Device()->EndScene(), Result::InvalidCall);  // no scene was begun
}

TEST_F(DeviceLifeTest, GammaRampIsKeptWhereTheDisplayHasNone)
{
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i)
        ramp.red[i] = ramp.green[i] = ramp.blue[i] = static_cast<uint16_t>(i * 256);
    // The straight ramp holds 128 * 256 = 32768 here. A value off that line shows that the ramp
    // read back is the one set and not a default one.
    ramp.green[128] = 40000;
    dev_.Device()->SetGammaRamp(0, kGammaCalibrate, ramp);
    GammaRamp back;
    dev_.Device()->GetGammaRamp(0, &back);
    EXPECT_EQ(back.green[128], 40000);
    EXPECT_EQ(back.red[255], 255 * 256);
}

} // namespace
