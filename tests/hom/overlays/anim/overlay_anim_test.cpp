// The overlay show and hide animations: the factory's keys, the zoom-fade's
// duration, shape and skipping, the cross-fade's early close, the state
// fade's single capture, and what happens without render targets.
#include <algorithm>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/game_state.h"
#include "engine/ui/ui_manager.h"

#include "hom/overlays/anim/hom_cuberot_overlayanim.h"
#include "hom/overlays/anim/hom_minigame_overlayanim.h"
#include "hom/overlays/anim/hom_minigame_overlayanim_pageflip.h"
#include "hom/overlays/anim/hom_overlay_capture_anims.h"
#include "tests/hom/overlays/anim/anim_kit.h"

namespace {

using animkit::AnimTest;
using animkit::CountingOverlay;
using hom::HOMOverlay;
using hom::HOMOverlayAnimFactory;

// Makes one animation per key and reads its class and direction back. The loop cannot tell a fast
// cross-fade from a plain one, so the end of the test checks that by duration.
TEST_F(AnimTest, TheFactoryMakesEachOfItsKeysAndNothingForOtherSpecs)
{
    struct Case {
        const char* key;
        const char* kind;
        bool opening;
    };
    // The last key is in capitals, so the lookup has to ignore case for that row to pass.
    const Case cases[] = {
        {"zoomfadein", "zoom", true},         {"zoomfadeout", "zoom", false},     {"fadein", "zoom", true},
        {"fadeout", "zoom", false},           {"zoomin", "zoom", true},           {"zoomout", "zoom", false},
        {"statefadein", "state", true},       {"statefadeout", "state", false},   {"crossfadein", "cross", true},
        {"crossfadeout", "cross", false},     {"fastcrossfadein", "cross", true}, {"fastcrossfadeout", "cross", false},
        {"gamestart", "game", true},          {"gameend", "game", false},         {"cubestart_l", "cube", true},
        {"cubeend_l", "cube", false},         {"cubestart_r", "cube", true},      {"cubeend_r", "cube", false},
        {"pageflipstart_f", "page", true},    {"pageflipend_f", "page", false},   {"pageflipstart_b", "page", true},
        {"PAGEFLIPEND_B", "page", false},
    };
    CountingOverlay overlay;
    for (const Case& c : cases) {
        // Make hands back a raw pointer that the caller must delete, hence the unique_ptr here and
        // the plain delete at the end of the test. The "[x]" suffix shows that the text in
        // brackets is split from the key and kept as params.
        std::unique_ptr<hom::HOMOverlayAnim> made(HOMOverlayAnimFactory::Get().Make(c.key + std::string("[x]"), &overlay));
        ASSERT_NE(made, nullptr) << c.key;
        EXPECT_EQ(made->params, "x") << c.key;
        EXPECT_EQ(made->overlay, &overlay);
        bool opening = false;
        std::string kind;
        // The classes store their direction differently. The zoom-fade has a closes flag, so it is
        // negated; the state fade has no flag, and counts as opening when its fromTo range rises.
        // A class that matches no branch leaves kind empty and fails the check below.
        if (auto* z = dynamic_cast<hom::HOMOverlayZoomFade*>(made.get()))
            kind = "zoom", opening = !z->closes;
        else if (auto* s = dynamic_cast<hom::HOMOverlayStateFade*>(made.get()))
            kind = "state", opening = s->fromTo.y > s->fromTo.x;
        else if (auto* x = dynamic_cast<hom::HOMOverlayCrossfade*>(made.get()))
            kind = "cross", opening = x->opening;
        else if (auto* g = dynamic_cast<hom::HOMMinigameOverlayAnim*>(made.get()))
            kind = "game", opening = g->opening;
        else if (auto* q = dynamic_cast<hom::HOMCubeRotOverlayAnim*>(made.get()))
            kind = "cube", opening = q->opening;
        else if (auto* p = dynamic_cast<hom::HOMMinigameOverlayAnimPageflip*>(made.get()))
            kind = "page", opening = p->opening;
        EXPECT_EQ(kind, c.kind) << c.key;
        EXPECT_EQ(opening, c.opening) << c.key;
    }
    // No key at all, parameters without a key, an unknown key, and a known stem without its "in"
    // or "out" all give null.
    for (const char* spec : {"", "[2]", "slidein", "zoomfade"})
        EXPECT_EQ(HOMOverlayAnimFactory::Get().Make(spec, &overlay), nullptr) << spec;
    auto* fast = dynamic_cast<hom::HOMOverlayCrossfade*>(HOMOverlayAnimFactory::Get().Make("fastcrossfadein", &overlay));
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->counter.duration, 0.01f);
    delete fast;
}

// The parameter counts when it is above zero: 0.25 is kept although it is below the default. A
// missing, zero, negative or non-numeric one gives 0.5 s.
TEST_F(AnimTest, AZoomFadeLastsItsParameterWhenAbovePointFiveSecondsOtherwise)
{
    const std::pair<const char*, float> cases[] = {
        {"zoomfadein[2]", 2.0f}, {"zoomfadein", 0.5f}, {"zoomfadein[0]", 0.5f}, {"zoomfadein[text]", 0.5f},
        {"fadeout[0.25]", 0.25f}, {"zoomin[-1]", 0.5f},
    };
    for (const auto& [spec, seconds] : cases) {
        CountingOverlay overlay;
        overlay.Open(spec, "");
        ASSERT_NE(overlay.animation, nullptr) << spec;
        EXPECT_EQ(overlay.animState, HOMOverlay::kOpening);
        EXPECT_FLOAT_EQ(overlay.animation->counter.duration, seconds) << spec;
        // The two ticks straddle the end: for "fadeout[0.25]" the animation still runs at 0.24 s
        // and has gone at 0.26 s. The overlay drops its animation pointer when the animation ends,
        // so it must not be read after that tick.
        overlay.Tick(seconds - 0.01f);
        EXPECT_NE(overlay.animation, nullptr) << spec << " still runs";
        overlay.Tick(0.02f);
        EXPECT_EQ(overlay.animation, nullptr) << spec << " has ended";
        EXPECT_EQ(overlay.animState, HOMOverlay::kIdle);
    }
}

TEST_F(AnimTest, ZoomOutShrinksTowardsTheCentreAtFullAlphaThenClosesTheOverlay)
{
    CountingOverlay overlay;
    // Opens without an animation, so that Close starts from an idle overlay and not from a
    // half-finished opening.
    overlay.Open("", "");
    overlay.Close("zoomout");
    ASSERT_NE(overlay.animation, nullptr);
    EXPECT_EQ(overlay.animState, HOMOverlay::kClosing);
    EXPECT_GE(overlay.renders, 1) << "the overlay is captured into the picture";
    // Half of the default 0.5 s, so the picture is at half size: 1366 / 2 = 683 wide and 768 / 2 =
    // 384 high. The screen's centre is at (683, 384) too, which is why the same numbers return in
    // the centring checks.
    overlay.Tick(0.25f);
    // Drops the draws recorded while the overlay was captured, so that LastQuad sees what the
    // animation itself draws.
    graphics.ClearRecords();
    overlay.animation->Render({0.0f, 0.0f}, 1.0f);
    ASSERT_FALSE(graphics.draws.empty());
    const auto quad = LastQuad();
    EXPECT_EQ(quad.colour, 0xFFFFFFFFu) << "no fade";
    EXPECT_NEAR(quad.right - quad.left, 683.0f, 1.0f) << "half the screen's width";
    EXPECT_NEAR(quad.bottom - quad.top, 384.0f, 1.0f);
    EXPECT_NEAR((quad.left + quad.right) / 2.0f, 683.0f, 1.0f) << "centred";
    EXPECT_NEAR((quad.top + quad.bottom) / 2.0f, 384.0f, 1.0f);
    EXPECT_FALSE(overlay.closed);
    overlay.Tick(0.26f);
    EXPECT_TRUE(overlay.closed);
}

TEST_F(AnimTest, ASkippedAnimationRunsThreeTimesAsFast)
{
    CountingOverlay overlay;
    overlay.Open("fadein[1]", "");
    overlay.Tick(0.1f);
    overlay.SkipAnimation();
    // Time before the skip counts once and time after it three times: 0.1 + 3 x 0.1 = 0.4 s of the
    // 1 s are used.
    overlay.Tick(0.1f);
    ASSERT_NE(overlay.animation, nullptr);
    EXPECT_NEAR(overlay.animation->Remaining(), 1.0f - 0.1f - 0.3f, 1e-5f);
    overlay.Tick(0.2f);
    EXPECT_EQ(overlay.animation, nullptr) << "0.6 s left ran out in 0.2 s";
}

TEST_F(AnimTest, CrossFadeOutClosesAtItsSecondTickWhateverItsDuration)
{
    for (const char* spec : {"crossfadeout", "fastcrossfadeout"}) {
        auto* overlay = new CountingOverlay(spec);
        // The third argument is the opening animation, the fourth the closing one and the last the
        // backdrop. Only the closing one is set here, so the first tick opens the overlay at once.
        stack.PushOverlay(overlay, true, "", spec, "");
        stack.Tick(0.01f);
        // Setting the flag starts nothing by itself; the next stack tick begins the close with the
        // animation named at the push.
        overlay->closeRequested = true;
        stack.Tick(0.001f);
        ASSERT_EQ(overlay->animState, HOMOverlay::kClosing) << spec;
        EXPECT_TRUE(overlay->animation->capturing) << "the overlay keeps drawing itself";
        EXPECT_FALSE(overlay->closed);
        stack.Tick(0.001f);
        // Looks the overlay up by name, because the stack has removed it and the old pointer may
        // no longer be valid.
        EXPECT_EQ(stack.FindOverlay(spec, -1, nullptr), nullptr) << spec << " closed and removed at its second tick";
    }
}

// A current game flow state that counts how often its scene is drawn.
class SceneState : public gameflow::GameState {
public:
    bool Render() override { return true; }
    void Prepare() override {}
    void RenderScene(bool, bool) override { ++scenes; }
    int scenes = 0;
};

TEST_F(AnimTest, AStateFadeKeepsShowingWhatItCapturedAtItsStart)
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    auto* scene = static_cast<SceneState*>(flow.AddState("scene", new SceneState));
    flow.JumpToState("scene");
    CountingOverlay overlay;
    overlay.Open("statefadein", "");
    auto* fade = dynamic_cast<hom::HOMOverlayStateFade*>(overlay.animation);
    ASSERT_NE(fade, nullptr);
    const auto begun = [this] { return std::count(Pool().journal.begin(), Pool().journal.end(), "begin"); };
    // Taken after Open, so the capture made at the start is part of the baseline and any later one
    // would raise the count.
    const auto atStart = begun();
    for (int i = 0; i < 5; ++i)
        overlay.Tick(0.1f);
    EXPECT_EQ(begun(), atStart) << "no capture after the start, though the overlay's scene changes";
    graphics.ClearRecords();
    // The offset and scale are deliberately not neutral: the captured picture must cover the
    // screen without following the view. Five ticks of 0.1 s are half of the fade, and 0.5 x 255 =
    // 127.5 is cut to an alpha of 127.
    fade->Render({0.2f, 0.2f}, 2.0f);
    ASSERT_FALSE(graphics.draws.empty());
    const auto quad = LastQuad();
    EXPECT_EQ(quad.colour >> 24, 127u) << "half-way";
    EXPECT_NEAR(quad.left, 0.0f, 1.0f) << "the whole screen, whatever the view";
    EXPECT_NEAR(quad.right, 1366.0f, 1.0f);
    EXPECT_EQ(scene->scenes, 1);
    EXPECT_FALSE(ui::UIManager::Get().enabled) << "no panels while a fade-in runs";
    overlay.Tick(0.6f);
    EXPECT_EQ(overlay.animation, nullptr);
    EXPECT_TRUE(ui::UIManager::Get().enabled) << "and back once it has gone";
    // The flow manager is shared, so the state added here is shut down before another test can
    // meet it. The scene pointer is not used after this.
    flow.Shutdown();
}

TEST_F(AnimTest, WithoutRenderTargetsAnAnimationEndsAtOnceAndStillClosesItsOverlay)
{
    // Without the pool there is nothing to capture into. The animations must still finish, or an
    // overlay that waits for its closing animation would stay open for good.
    graphics.imageCachePool.reset();
    for (const char* spec : {"zoomfadeout", "statefadeout", "gameend"}) {
        CountingOverlay overlay;
        overlay.Open("zoomfadein", "");
        overlay.Tick(0.0f);
        EXPECT_EQ(overlay.animation, nullptr) << "opened without a transition";
        overlay.Close(spec);
        EXPECT_EQ(overlay.animState, HOMOverlay::kClosing) << spec;
        // A tick of zero length is enough, yet it is needed: Close alone leaves the overlay in
        // kClosing, and closed is set by the tick.
        overlay.Tick(0.0f);
        EXPECT_TRUE(overlay.closed) << spec;
    }
}

} // namespace
