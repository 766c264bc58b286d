// Screen effects drawn for real on the offscreen device (64 x 64 pixels),
// their pixels read back: a splash revealing its second picture through a
// circle, with and without a render target, its target drawn again only
// while it changes and over the screen only under its shapes, and a blur
// of a captured picture, zoomed into its middle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image_cache.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/blur/blur.h"
#include "engine/vfx/splash/splash.h"
#include "engine/vfx/splash/splash_no_rt.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;
using namespace fx_test;

// A plain-coloured rectangle, no texture.
class ScreenEffectsTest : public EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(g_->imageCachePool);
        Picture("splash/a.png", kScreen, kRed, kRed);
        Picture("splash/b.png", kScreen, kGreen, kGreen);
        // The splash's circle: a white disc 32 pixels across.
        testkit::Picture disc;
        disc.width = disc.height = 32;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                disc.argb.push_back(std::hypot(x - 15.5, y - 15.5) < 16.0 ? kWhite : 0u);
        Write("img/circle.png", testkit::MakePng(disc, testkit::PngOptions()));
        pictureA.Create("splash/a.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        pictureB.Create("splash/b.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        pictureA.size = pictureB.size = math::Vec2(1.0f, 1.0f);
    }

    void ExpectPixel(uint32_t x, uint32_t y, uint32_t colour, int tolerance = 2) const
    {
        EXPECT_TRUE(testkit::NearColour(Pixel(x, y), colour, tolerance))
            << x << ", " << y << ": " << std::hex << Pixel(x, y);
    }

    // One frame of the splash: its update, then its drawing.
    void Frame(vfx::VFXSplash& splash)
    {
        splash.Update(0.5f);
        ASSERT_TRUE(BeginBlended(kBlack));
        splash.Render({0.0f, 0.0f}, 1.0f);
        End();
    }

    ui::UISprite pictureA, pictureB;
};

TEST_F(ScreenEffectsTest, ASplashRevealsPictureBThroughItsCircle)
{
    for (const bool withTarget : {true, false}) {
        SCOPED_TRACE(withTarget ? "through a render target" : "through the alpha grid");
        std::unique_ptr<vfx::VFXSplash> splash = withTarget ? std::make_unique<vfx::VFXSplash>(kScreen, kScreen)
                                                            : std::make_unique<vfx::VFXSplashNoRT>(kScreen, kScreen);
        vfx::VFXSplashPrimitive* circle = splash->AddPrimitive("circle");
        ASSERT_NE(circle, nullptr);
        circle->SetPosition({0.5f, 0.5f});
        circle->SetScale(1.0f, 1.0f, 0.5f);

        // Nothing before both pictures are there.
        splash->Update(0.5f);
        ASSERT_TRUE(Begin(kBlue));
        splash->Render({0.0f, 0.0f}, 1.0f);
        End();
        ExpectPixel(32, 32, kBlue);

        splash->SetPictures(&pictureA, &pictureB);
        Frame(*splash);
        ExpectPixel(32, 32, kGreen);
        // The grid has a point every 32 pixels: its hole fades out over
        // a whole cell.
        const int edge = withTarget ? 2 : 40;
        ExpectPixel(2, 2, kRed, edge);
        ExpectPixel(61, 61, kRed, edge);
    }
}

TEST_F(ScreenEffectsTest, WithCoverZeroTheTargetShowsPictureBEverywhere)
{
    vfx::VFXSplash splash(kScreen, kScreen);
    splash.SetPictures(&pictureA, &pictureB);
    splash.cover = 0.0f;
    Frame(splash);
    for (uint32_t at : {2u, 32u, 61u})
        ExpectPixel(at, at, kGreen);
}

TEST_F(ScreenEffectsTest, TheTargetIsDrawnAgainOnlyWhileItsShapesOrCoverChange)
{
    vfx::VFXSplash splash(kScreen, kScreen);
    vfx::VFXSplashPrimitive* circle = splash.AddPrimitive("circle");
    ASSERT_NE(circle, nullptr);
    circle->SetPosition({0.5f, 0.5f});
    circle->SetScale(0.5f, 1.0f, 1.0f);
    splash.SetPictures(&pictureA, &pictureB);
    // The GL draws the target's update took in a frame.
    const auto frame = [&] {
        EXPECT_TRUE(BeginBlended(kBlack));
        splash.Update(0.5f);
        const uint32_t targetDraws = g_->Device()->SceneGlDraws();
        splash.Render({0.0f, 0.0f}, 1.0f);
        End();
        return targetDraws;
    };

    EXPECT_GT(frame(), 0u) << "the circle grows";
    EXPECT_GT(frame(), 0u) << "the circle reaches its end";
    EXPECT_EQ(frame(), 0u) << "the circle stands: the target is kept";
    EXPECT_EQ(frame(), 0u);
    ExpectPixel(32, 32, kGreen);
    ExpectPixel(2, 2, kRed);

    splash.cover = 0.0f;
    EXPECT_GT(frame(), 0u) << "the cover changed";
    ExpectPixel(2, 2, kGreen);
    EXPECT_EQ(frame(), 0u);
}

TEST_F(ScreenEffectsTest, TheTargetReachesOnlyTheScreenUnderItsShapesAndShowsTheSamePixels)
{
    ASSERT_TRUE(g_->Device()->KeepsPicture());
    constexpr uint64_t kWhole = uint64_t(kScreen) * kScreen;
    vfx::VFXSplash splash(kScreen, kScreen);
    splash.SetPictures(&pictureA, &pictureB);
    // The pixels of a frame, and how many of them were drawn again.
    uint64_t redrawn = 0;
    const auto frame = [&](bool openLimit) {
        EXPECT_TRUE(BeginBlended(kBlack));
        splash.Update(0.5f);
        // A limit already open leaves the splash none of its own: its
        // target is then drawn over the whole screen, as without limits.
        if (openLimit) {
            EXPECT_TRUE(g_->BeginDrawLimit(0, 0, kScreen, kScreen));
        }
        splash.Render({0.0f, 0.0f}, 1.0f);
        if (openLimit)
            g_->EndDrawLimit();
        End();
        std::vector<uint32_t> pixels = image_test::Opaque(Screen(0, 0, kScreen, kScreen));
        redrawn = g_->Device()->RedrawnPixels();
        return pixels;
    };

    frame(false);
    EXPECT_EQ(frame(false), std::vector<uint32_t>(kWhole, kRed)) << "no shape yet: picture A alone";

    // A disc 8, then 16 pixels across around (16, 16).
    vfx::VFXSplashPrimitive* circle = splash.AddPrimitive("circle");
    ASSERT_NE(circle, nullptr);
    circle->SetPosition({0.25f, 0.25f});
    circle->SetScale(0.25f, 0.5f, 1.0f);
    frame(false);
    frame(false);
    EXPECT_GT(redrawn, 0u) << "the disc grew";
    EXPECT_LT(redrawn, kWhole / 8) << "only around the disc";
    ExpectPixel(16, 16, kGreen);
    ExpectPixel(48, 48, kRed);

    const std::vector<uint32_t> limited = frame(false);
    const std::vector<uint32_t> whole = frame(true);
    EXPECT_EQ(redrawn, kWhole) << "the comparison frame drew the target over the whole screen";
    EXPECT_EQ(limited, whole);

    // Every primitive hidden: the target shows nothing and is not drawn.
    circle->Visible = false;
    frame(false);
    EXPECT_EQ(frame(false), std::vector<uint32_t>(kWhole, kRed));
}

TEST_F(ScreenEffectsTest, ABlurOfWhiteDarkensOnlyItsBorder)
{
    vfx::VFXBlur blur;
    blur.Init(kScreen, kScreen, 32, 1.0f, 3);
    ASSERT_NE(blur.Target(), nullptr);
    ASSERT_TRUE(Begin(kBlack));
    ASSERT_TRUE(blur.BeginCapture(kWhite));
    blur.EndCapture();
    End();
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(blur.Target()->ProcessPixels(
        [](uint32_t* p, uint32_t w, uint32_t h, void* user) {
            static_cast<std::vector<uint32_t>*>(user)->assign(p, p + size_t(w) * h);
        },
        &pixels));
    ASSERT_EQ(pixels.size(), size_t(kScreen) * kScreen);
    const auto at = [&](uint32_t x, uint32_t y) { return pixels[y * kScreen + x]; };
    const struct {
        const char* what;
        uint32_t x, y;
        uint32_t expected;
    } cases[] = {
        {"inside", 32, 32, kWhite},
        {"next to the border", 1, 1, kWhite},
        {"the left border", 0, 32, 0xAAAAAAAAu},
        {"the bottom border", 20, 63, 0xAAAAAAAAu},
        {"a corner", 0, 0, 0x71717171u},
        {"the opposite corner", 63, 63, 0x71717171u},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(testkit::NearColour(at(c.x, c.y), c.expected, 2) && (at(c.x, c.y) >> 24) - (c.expected >> 24) + 2 <= 4)
            << c.what << ": " << std::hex << at(c.x, c.y);
    blur.Release();
}

TEST_F(ScreenEffectsTest, AZoomOfTwoShowsTheMiddleHalfOverTheWholeRectangle)
{
    vfx::VFXBlur blur;
    blur.Init(kScreen, kScreen, 32, 1.0f, 1);
    ASSERT_TRUE(Begin(kBlack));
    ASSERT_TRUE(blur.BeginCapture(kRed));
    Fill(*g_, {0.25f, 0.25f}, {0.5f, 0.5f}, kGreen);
    blur.EndCapture();
    End();

    ASSERT_TRUE(BeginBlended(kBlack));
    blur.Render({0.0f, 0.0f}, 1.0f);
    End();
    ExpectPixel(4, 4, kRed);
    ExpectPixel(32, 32, kGreen);

    blur.zoom = 2.0f;
    ASSERT_TRUE(BeginBlended(kBlack));
    blur.Render({0.0f, 0.0f}, 1.0f);
    End();
    for (uint32_t at : {4u, 32u, 59u})
        ExpectPixel(at, at, kGreen);
    blur.Release();
}

} // namespace
