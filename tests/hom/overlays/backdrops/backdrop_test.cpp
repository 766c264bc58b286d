// The overlay backdrops: the factory's keys and its fallbacks without
// render targets, the fades, the frozen screen that stops the overlay
// being see-through, blurs stacked under both answers of the policy, and
// the blur zoom that waits for the blur.
#include <memory>

#include <gtest/gtest.h>

#include "engine/math/screen_metrics.h"
#include "engine/render/image_cache.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/overlays/backdrops/hom_background_blur.h"
#include "hom/overlays/backdrops/hom_shadow_kinds.h"
#include "hom/overlays/backdrops/hom_shadow_part2d.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/engine/render/fake_image_cache.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using hom::HOMOverlay;
using hom::HOMShadowFactory;

// An overlay with no content of its own, so what a test sees comes from the backdrop. The name is
// what FindOverlay looks for, so two panels in the stack at once need different ones.
class Panel : public HOMOverlay {
public:
    explicit Panel(const std::string& name = "panel") : HOMOverlay(name, nullptr) {}
};

// The active game state, whose scene the blurs and the frozen screen draw.
class Play : public hom::HOMGameState {
public:
    Play() : HOMGameState("play", nullptr, "") {}
    bool GoToRoom(const std::string&) override { return true; }
    void OnTick(float, bool) override {}
    void RenderScene(bool, bool) override { ++scenes; }
    int scenes = 0;
};

// Render targets as the device keeps them: one given back to the pool and
// handed out again is made anew when drawn into, and a copy takes the
// other's picture.
class DeviceLikeImage : public testkit::FakeImageCache {
public:
    DeviceLikeImage() : FakeImageCache(nullptr, true) {}
    bool BeginRender() override
    {
        // Without this a reused image would have no target to draw into.
        if (!hasTarget)
            Recreate();
        return FakeImageCache::BeginRender();
    }
    // Just the valid flag is copied, as the fake holds no pixels to compare. A null source leaves
    // this image invalid.
    void CopyFrom(ImageCache* other) override { valid = other && other->valid; }
};

class DeviceLikePool : public testkit::FakeCachePool {
protected:
    ImageCache* CreateImage() override { return new DeviceLikeImage; }
};

// A policy whose answer about opaque room blurs a test chooses.
class Policy : public hom::HOMSysOpt {
public:
    // Read whenever a backdrop asks, so a test must set opaque before it makes the backdrop it
    // wants to influence.
    bool UsesOpaqueRoomBlur() override { return opaque; }
    bool opaque = true;
};

// Sets up a screen, a pool of render targets and an active game state for backdrops to capture.
// The popup manager is shared between tests, so each test has to leave it empty.
class BackdropTest : public ::testing::Test {
protected:
    BackdropTest()
    {
        graphics.imageCachePool = std::make_unique<DeviceLikePool>();
        math::SetScreenSize(1366, 768);
        play.OnEnter();
    }
    ~BackdropTest() override
    {
        // Runs before the members are destroyed, so the overlays and their backdrops go while the
        // graphics, the policy and the game state still exist. The zero-length tick lets the stack
        // finish the closing without advancing any fade.
        stack.CloseAll(false);
        stack.Tick(0.0f);
        play.OnExit();
    }
    // A panel pushed with the backdrop and opened.
    Panel* Push(const std::string& backdrop, const std::string& name = "panel")
    {
        // The two ticks add about 0.002 s to every fade, which is why the tests compare running
        // alphas with a tolerance of 0.01. The stack owns the panel, so the returned pointer holds
        // until the stack removes it.
        auto* panel = new Panel(name);
        stack.PushOverlay(panel, true, "", "", backdrop);
        stack.Tick(0.001f); // opens it
        stack.Tick(0.001f); // its first tick
        return panel;
    }
    void Close(Panel* panel)
    {
        // One tick both notices the request and starts the backdrop's way out. A backdrop with
        // nothing to fade lets the panel go within this tick, so callers then look it up by name;
        // one that fades keeps it alive for longer.
        panel->closeRequested = true;
        stack.Tick(0.001f);
    }
    // Null when the overlay has no backdrop or one of another class.
    template <typename Kind> Kind* Backdrop(HOMOverlay* overlay) { return dynamic_cast<Kind*>(overlay->backdrop); }

    testkit::RecordingGraphics graphics{1366, 768};
    testkit::LogCapture log;
    Policy policy;
    Play play;
    HOMPopupManager& stack = HOMPopupManager::Get();
};

TEST_F(BackdropTest, TheFactoryMakesItsKeysAndFallsBackWithoutRenderTargets)
{
    struct Case {
        const char* key;
        const char* made;
        const char* fallback; // while render targets are disabled
    };
    // Blurs need a render target and fall back to darkening, while the cached screen falls back to
    // black, which also hides the room. The rows that draw without a target stay the same in both
    // columns.
    const Case cases[] = {
        {"shadow", "shadow", "shadow"},       {"blur", "blur", "darken"},         {"blur_less", "blur", "darken"},
        {"blur_more", "blur", "darken"},      {"darkblur", "blur", "darken"},     {"darkblur_less", "blur", "darken"},
        {"darkblur_more", "blur", "darken"},  {"blurzoom", "zoom", "darken"},     {"darkblurzoom", "zoom", "darken"},
        {"cache", "cache", "black"},          {"fadetoblack", "black", "black"},  {"darken", "darken", "darken"},
        {"part2d", "part2d", "part2d"},
    };
    Panel panel;
    const auto kind = [](hom::HOMShadowBase* made) -> std::string {
        if (!made)
            return "none";
        // Asked before the plain blur, so that a blur zoom is not reported as "blur" should it be
        // one as well.
        if (dynamic_cast<hom::HOMBackgroundBlurZoom*>(made))
            return "zoom";
        if (dynamic_cast<hom::HOMBackgroundBlur*>(made))
            return "blur";
        // Darkening and fading to black share one class; the target alpha tells them apart, 0.67
        // against 1.
        if (auto* fade = dynamic_cast<hom::HOMFadeToBlack*>(made))
            return fade->target < 1.0f ? "darken" : "black";
        if (dynamic_cast<hom::HOMBackgroundCache*>(made))
            return "cache";
        if (dynamic_cast<hom::HOMDropShadow*>(made))
            return "shadow";
        if (dynamic_cast<hom::HOMShadowPart2D*>(made))
            return "part2d";
        return "other";
    };
    for (bool disabled : {false, true}) {
        graphics.renderTargetsDisabled = disabled;
        for (const Case& c : cases) {
            std::unique_ptr<hom::HOMShadowBase> made(HOMShadowFactory::Get().Create(c.key + std::string("[p]"), &panel));
            EXPECT_EQ(kind(made.get()), disabled ? c.fallback : c.made) << c.key;
            if (made) {
                EXPECT_EQ(made->params, "p");
            }
        }
    }
    // Has to be switched back before the blurs below are made, or the factory would return
    // darkening fades in their place.
    graphics.renderTargetsDisabled = false;
    for (const char* spec : {"", "[blur]", "glow"})
        EXPECT_EQ(HOMShadowFactory::Get().Create(spec, &panel), nullptr) << spec;
    std::unique_ptr<hom::HOMShadowBase> dark(HOMShadowFactory::Get().Create("darkblur_more", &panel));
    auto* blur = dynamic_cast<hom::HOMBackgroundBlur*>(dark.get());
    EXPECT_FLOAT_EQ(blur->downscale, 0.125f);
    EXPECT_FLOAT_EQ(blur->tint.red, 0.5f);
    EXPECT_FLOAT_EQ(blur->strength, 1.0f) << "opaque room blurs go to full strength";
    // Changed between the two creations: the strength is settled when the backdrop is made, 1 for
    // the first and 0.85 for the second.
    policy.opaque = false;
    std::unique_ptr<hom::HOMShadowBase> light(HOMShadowFactory::Get().Create("blur_more", &panel));
    EXPECT_FLOAT_EQ(dynamic_cast<hom::HOMBackgroundBlur*>(light.get())->strength, 0.85f);
}

TEST_F(BackdropTest, FadeToBlackTakesASecondInAndAThirdOutDarkenStopsAtTwoThirds)
{
    Panel* black = Push("fadetoblack");
    auto* fade = Backdrop<hom::HOMFadeToBlack>(black);
    ASSERT_NE(fade, nullptr);
    stack.Tick(0.5f);
    EXPECT_NEAR(fade->alpha, 0.5f, 0.01f);
    EXPECT_TRUE(black->IsSeeThrough());
    // 0.5 + 0.6 s passes the full second, so this also shows that alpha stops at 1.
    stack.Tick(0.6f);
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);
    EXPECT_FALSE(black->IsSeeThrough()) << "black has replaced the scene";
    EXPECT_FALSE(stack.IsSceneVisible());
    Close(black);
    EXPECT_FALSE(black->closed) << "waits for its backdrop";
    // Fading out runs at three times the speed: 1 - 3 x 0.2 = 0.4. The next 0.15 s brings the
    // total to 0.35 s, just past the third of a second it needs.
    stack.Tick(0.2f);
    EXPECT_NEAR(fade->alpha, 0.4f, 0.01f);
    stack.Tick(0.15f);
    EXPECT_EQ(stack.FindOverlay("panel", -1, nullptr), nullptr) << "gone a third of a second after closing";

    Panel* dim = Push("darken", "dim");
    auto* darken = Backdrop<hom::HOMFadeToBlack>(dim);
    // Two seconds is far more than the fade takes, so alpha must hold at its target. Being faded
    // in is therefore not enough to hide the room; that also takes a target of full black.
    for (int i = 0; i < 20; ++i)
        stack.Tick(0.1f);
    EXPECT_FLOAT_EQ(darken->alpha, 0.67f);
    EXPECT_TRUE(darken->IsFadedIn());
    EXPECT_TRUE(dim->IsSeeThrough()) << "the room still shows through";
}

TEST_F(BackdropTest, ACachedScreenStopsTheOverlayBeingSeeThroughFromTheNextFrame)
{
    // Pushed by hand because Push would run both ticks, and the state between them is what matters
    // here: the overlay opens in the first, and the screen is captured in the second. Until there
    // is a picture the overlay has to stay see-through, or nothing would be drawn behind it.
    auto* panel = new Panel;
    stack.PushOverlay(panel, true, "", "", "cache");
    stack.Tick(0.001f);
    ASSERT_NE(Backdrop<hom::HOMBackgroundCache>(panel), nullptr);
    EXPECT_TRUE(panel->IsSeeThrough()) << "the frame it opens in";
    EXPECT_EQ(play.scenes, 0);
    stack.Tick(0.016f);
    EXPECT_EQ(play.scenes, 1) << "captured once";
    EXPECT_FALSE(panel->IsSeeThrough());
    EXPECT_FALSE(stack.IsSceneVisible()) << "the room is not drawn beneath it";
    stack.Tick(0.016f);
    EXPECT_EQ(play.scenes, 1);
    Close(panel);
    EXPECT_EQ(stack.FindOverlay("panel", -1, nullptr), nullptr) << "gives its picture back and closes";
}

TEST_F(BackdropTest, ABlurOverABlurUnderBothPolicyAnswersAndClosingTheUpperOne)
{
    // With opaque blurs the new one fades in over the old, which must stay visible meanwhile.
    // Otherwise the new one takes over at the same strength, and drawing both would blur and tint
    // the room twice.
    for (bool opaque : {true, false}) {
        policy.opaque = opaque;
        Panel* lower = Push("blur", "lower");
        // One second in all, enough for the lower blur to reach its full amount before a second
        // one covers it.
        for (int i = 0; i < 10; ++i)
            stack.Tick(0.1f);
        auto* below = Backdrop<hom::HOMBackgroundBlur>(lower);
        ASSERT_NE(below, nullptr);
        ASSERT_TRUE(below->IsActive()) << opaque;
        EXPECT_FLOAT_EQ(below->amount, opaque ? 1.0f : 0.67f);

        Panel* upper = Push("blur", "upper");
        auto* above = Backdrop<hom::HOMBackgroundBlur>(upper);
        ASSERT_NE(above, nullptr);
        EXPECT_TRUE(below->covered);
        EXPECT_EQ(above->blur->Target()->valid, true) << "a copy of the lower one's picture";
        if (opaque) {
            EXPECT_LT(above->amount, 0.01f) << "fades in from nothing";
            graphics.ClearRecords();
            // Renders the lower backdrop directly instead of through the stack, so any recorded
            // draw is its own.
            below->Render({0.0f, 0.0f}, 1.0f);
            EXPECT_FALSE(graphics.draws.empty()) << "the covered one shows until the new one is in";
        } else {
            EXPECT_FLOAT_EQ(above->amount, 0.67f) << "starts at the lower one's strength";
            graphics.ClearRecords();
            below->Render({0.0f, 0.0f}, 1.0f);
            EXPECT_TRUE(graphics.draws.empty()) << "the covered one stops at once";
        }
        for (int i = 0; i < 10; ++i)
            stack.Tick(0.1f);
        graphics.ClearRecords();
        below->Render({0.0f, 0.0f}, 1.0f);
        EXPECT_TRUE(graphics.draws.empty()) << "hidden once the upper one is in";

        Close(upper);
        // A blur that took over at once also hands back at once, within the single tick of Close.
        // The opaque one has to fade out first, which the loop below allows up to a second for.
        if (!opaque) {
            EXPECT_EQ(stack.FindOverlay("upper", -1, nullptr), nullptr) << "done at once without fading";
        }
        for (int i = 0; i < 10 && stack.FindOverlay("upper", -1, nullptr); ++i)
            stack.Tick(0.1f);
        EXPECT_EQ(stack.FindOverlay("upper", -1, nullptr), nullptr);
        EXPECT_FALSE(below->covered) << "the lower one shows again";
        graphics.ClearRecords();
        below->Render({0.0f, 0.0f}, 1.0f);
        EXPECT_FALSE(graphics.draws.empty());
        // Removes the lower panel as well, so that the second round starts with no live blurs; one
        // left in the list could be taken for a blur to cover.
        stack.CloseAll(false);
        stack.Tick(0.0f);
        EXPECT_TRUE(hom::HOMBackgroundBlur::Live().empty());
    }
}

// Two stages run in turn, and in reverse on closing: blur in, zoom in, zoom back, blur out. The
// amount tracks the blur and blur->zoom the magnification.
TEST_F(BackdropTest, BlurZoomZoomsOnlyOnceTheBlurIsInAndFadesOnlyOnceTheZoomIsBack)
{
    Panel* panel = Push("blurzoom");
    auto* zoom = Backdrop<hom::HOMBackgroundBlurZoom>(panel);
    ASSERT_NE(zoom, nullptr);
    stack.Tick(0.1f);
    ASSERT_TRUE(zoom->blur);
    EXPECT_LT(zoom->amount, 0.99f);
    EXPECT_FLOAT_EQ(zoom->blur->zoom, 1.0f) << "no zoom while the blur fades in";
    stack.Tick(0.2f);
    EXPECT_LT(zoom->amount, 0.99f);
    EXPECT_FLOAT_EQ(zoom->blur->zoom, 1.0f) << "still no zoom";
    // The blur comes in during this tick, and the zoom already uses the tick's whole length: 0.125
    // of 0.25 s gives 1 + 0.15 x 0.5 = 1.075.
    stack.Tick(0.125f);
    EXPECT_GE(zoom->amount, 0.99f);
    EXPECT_NEAR(zoom->blur->zoom, 1.075f, 1e-4f) << "half-way to 1.15 in 0.25 s, from the tick it came in";
    // 0.125 + 0.2 s is past the 0.25 s, so the zoom is held at 1.15.
    stack.Tick(0.2f);
    EXPECT_FLOAT_EQ(zoom->blur->zoom, 1.15f);
    Close(panel);
    stack.Tick(0.1f);
    EXPECT_FLOAT_EQ(zoom->amount, 1.0f) << "the blur waits for the zoom to come back";
    EXPECT_LT(zoom->blur->zoom, 1.15f);
    for (int i = 0; i < 3; ++i)
        stack.Tick(0.1f);
    EXPECT_FLOAT_EQ(zoom->blur->zoom, 1.0f);
    // Stops as soon as the stack has dropped the panel; the limit of five ticks keeps a fade that
    // never ends from hanging the test.
    for (int i = 0; i < 5 && stack.FindOverlay("panel", -1, nullptr); ++i)
        stack.Tick(0.1f);
    EXPECT_EQ(stack.FindOverlay("panel", -1, nullptr), nullptr) << "then fades out and closes";
}

TEST_F(BackdropTest, AParticleBurstWithoutItsWidgetLogsAndLetsTheOverlayClose)
{
    // The brackets nest: the parameters name the widget to burst from and the particle file. No
    // such widget exists, and the message is logged by the time Push returns.
    Panel* panel = Push("part2d[widget[nowhere],part2d[sparks.p2d]]");
    EXPECT_TRUE(log.Contains("Cannot find nowhere widget for part2 shadow!", util::MSG_BADDATA));
    // With no burst to wait for, the one tick in Close must be enough to remove the panel.
    Close(panel);
    EXPECT_EQ(stack.FindOverlay("panel", -1, nullptr), nullptr);
}

} // namespace
