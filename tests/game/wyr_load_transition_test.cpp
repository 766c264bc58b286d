// The intro from the loading screen into the menu on its own: on an
// offscreen device the loading screen holds, then breaks into seeded pieces that fall off the
// screen, eight times sooner after a click, frames read back; with a video
// "intro_video" it plays that video to its last frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/gameflow/ui_state.h"
#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "game/states/wyr_load_transition.h"
#include "tests/support/device_graphics.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint32_t kWidth = 1366;
constexpr uint32_t kHeight = 768;
constexpr uint32_t kRed = 0xFFFF0000u;   // the loading screen's left half
constexpr uint32_t kBlue = 0xFF0000FFu;  // its right half
constexpr uint32_t kGreen = 0xFF00FF00u; // the menu under the intro
constexpr float kFrame = 1.0f / 60.0f;

// A loading screen painted red on the left and blue on the right.
class TwoColourScreen : public gameflow::UIState {
public:
    TwoColourScreen() : UIState(nullptr, "", "", "") {}
    void RenderLayers(const math::Vec2& offset, float scale, bool, bool) override
    {
        ++drawn;
        Graphics* graphics = Graphics::Get();
        graphics->SetDefaultStates();
        graphics->SetTexture(0, nullptr);
        ScreenVertex* v = Graphics::GetQuadVertices();
        Graphics::BuildQuad(offset, math::Vec2(0.5f, 1.0f) * scale, {0.0f, 0.0f}, {1.0f, 1.0f}, kRed, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
        Graphics::BuildQuad(offset + math::Vec2(0.5f, 0.0f) * scale, math::Vec2(0.5f, 1.0f) * scale, {0.0f, 0.0f},
                            {1.0f, 1.0f}, kBlue, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
    }
    int drawn = 0;
};

void Seed(uint32_t seed)
{
    math::CrtSrand(seed);
    math::Random::Instance().Seed(seed);
}

// Ticks frame by frame until the intro is done; the time it took.
float RunToEnd(WyrLoadTransition& intro, float limit = 30.0f)
{
    float t = 0.0f;
    while (!intro.IsDone() && t < limit) {
        intro.Tick(kFrame);
        t += kFrame;
    }
    return t;
}

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > tolerance)
            return false;
    }
    return true;
}

class WyrLoadTransitionPixelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        g_ = testkit::AttachGraphics(dev_, kWidth, kHeight);
        ASSERT_NE(g_, nullptr);
    }
    void TearDown() override
    {
        if (!g_)
            return;
        res::ResMan::Get().ReleaseAll();
        Dx9Graphics::DestroyInstance();
    }

    testkit::Picture Frame(WyrLoadTransition& intro)
    {
        EXPECT_TRUE(g_->BeginScene());
        g_->SetDefaultStates();
        g_->Clear(kGreen, 1.0f, 0, true, false, false);
        intro.Render();
        g_->EndScene();
        return dev_.Read();
    }

    // A fresh intro over the screen, seeded, ticked on to the time.
    std::unique_ptr<WyrLoadTransition> At(float seconds, uint32_t seed = 172)
    {
        Seed(seed);
        auto intro = std::make_unique<WyrLoadTransition>();
        EXPECT_TRUE(intro->Setup(screen_));
        for (float t = 0.0f; t + kFrame / 2 < seconds; t += kFrame)
            intro->Tick(kFrame);
        return intro;
    }

    testkit::OffscreenDevice dev_{testkit::OffscreenDevice::Options{kWidth, kHeight, false}};
    Dx9Graphics* g_ = nullptr;
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    TwoColourScreen screen_;
};

TEST_F(WyrLoadTransitionPixelsTest, TheScreenHoldsThenBreaksIntoPiecesThatAllFallOff)
{
    auto intro = At(0.0f);
    EXPECT_FALSE(intro->PlaysVideo());
    ASSERT_TRUE(intro->HasCapture());
    EXPECT_EQ(screen_.drawn, 2) << "the blurred copy and the sharp one";
    const size_t count = intro->Pieces().size();
    EXPECT_GE(count, 16u);
    EXPECT_EQ(intro->AlivePieces(), static_cast<int>(count));
    // The first piece waits a third of a second, each further one a little more.
    float last = 0.0f;
    for (const WyrLoadTransition::Piece& piece : intro->Pieces()) {
        EXPECT_GE(piece.delay.duration, last);
        EXPECT_LE(piece.delay.duration - last, last == 0.0f ? 0.33f : 0.025f + 1e-5f);
        last = piece.delay.duration;
    }
    EXPECT_FLOAT_EQ(intro->Pieces().front().delay.duration, 0.33f);

    // Held for 0.9 s: nothing moves.
    for (float t = 0.0f; t < 0.88f; t += kFrame)
        intro->Tick(kFrame);
    EXPECT_FALSE(intro->IsDone());
    for (const WyrLoadTransition::Piece& piece : intro->Pieces())
        EXPECT_FALSE(piece.moving);
    // Then piece after piece falls, and the intro ends with the last one
    // off the screen.
    const float rest = RunToEnd(*intro);
    EXPECT_TRUE(intro->IsDone());
    EXPECT_GT(rest, 0.33f);
    EXPECT_LT(rest, 10.0f);
    for (const WyrLoadTransition::Piece& piece : intro->Pieces()) {
        EXPECT_FALSE(piece.onScreen);
        for (int i = 0; i < 4; ++i) {
            const math::Vec2 at = piece.Corner(i);
            EXPECT_FALSE(at.x >= 0.0f && at.x <= 1.0f && at.y >= 0.0f && at.y <= 1.0f);
        }
    }
}

TEST_F(WyrLoadTransitionPixelsTest, AClickPlaysTheBreakUpEightTimesAsFast)
{
    auto plain = At(0.0f);
    const float normal = RunToEnd(*plain);
    auto quick = At(0.0f);
    quick->SpeedUp();
    EXPECT_EQ(quick->Speed(), 8.0f);
    const float fast = RunToEnd(*quick);
    EXPECT_NEAR(fast, normal / 8.0f, 0.1f);
}

TEST_F(WyrLoadTransitionPixelsTest, FramesReadBackAtHalfASecondAndOnceTheBreakUpHasBegun)
{
    // At 0.5 s the loading screen stands as it was drawn, its halves whole.
    auto held = At(0.5f);
    const testkit::Picture half = Frame(*held);
    EXPECT_TRUE(Near(half.At(kWidth / 4, kHeight / 2), kRed, 8)) << std::hex << half.At(kWidth / 4, kHeight / 2);
    EXPECT_TRUE(Near(half.At(3 * kWidth / 4, kHeight / 2), kBlue, 8)) << std::hex << half.At(3 * kWidth / 4, kHeight / 2);
    EXPECT_TRUE(Near(half.At(60, 60), kRed, 8)) << std::hex << half.At(60, 60);

    // 0.6 s into the break-up the pieces are tinted, some have gone and
    // show the menu under them; the same seed draws the same frame.
    auto broken = At(1.5f);
    EXPECT_FALSE(broken->IsDone());
    const testkit::Picture one = Frame(*broken);
    const testkit::Picture two = Frame(*At(1.5f));
    EXPECT_EQ(one.argb, two.argb);
    int menu = 0, tinted = 0;
    const uint32_t tint = 0xFFC31900u; // red x (0.85, 0.75, 1.0) at 0.9 over green
    for (uint32_t y = 0; y < kHeight; y += 8)
        for (uint32_t x = 0; x < kWidth / 2; x += 8) {
            menu += Near(one.At(x, y), kGreen, 8) ? 1 : 0;
            tinted += Near(one.At(x, y), tint, 24) ? 1 : 0;
        }
    EXPECT_GT(menu, 0) << "the menu shows where pieces have left";
    EXPECT_GT(tinted, 0) << "the pieces left are tinted";
    // Another seed breaks the screen differently.
    EXPECT_NE(Frame(*At(1.5f, 7)).argb, one.argb);
}

// A video "intro_video" of two seconds (60 frames) in the cutscene folder.
class WyrLoadTransitionVideoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.WriteFile("cutscenes/intro_video.lua", R"(
VideoSettings = { AbsoluteRes = true }
VideoObjects = {
   { Type = "sprite", Name = "curtain", ID = 0, Vis = "sprite",
     Timeline = { { Frame = 0, Pos = { 0.5, 0.5 } }, { Frame = 59, Pos = { 0.5, 0.5 } } } },
}
)"));
    }
    void TearDown() override { cutscene::VFXEntryCacheSet::Get().Clear(false); }

    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
};

TEST_F(WyrLoadTransitionVideoTest, TheVideoPlaysToItsLastFrameEightTimesSoonerAfterAClick)
{
    TwoColourScreen screen;
    for (const bool click : {false, true}) {
        WyrLoadTransition intro;
        ASSERT_TRUE(intro.Setup(screen));
        ASSERT_TRUE(intro.PlaysVideo());
        EXPECT_FALSE(intro.Video()->IsLooping());
        EXPECT_EQ(screen.drawn, 0) << "the video needs no capture";
        if (click)
            intro.SpeedUp();
        int ticks = 0;
        while (!intro.IsDone() && ticks < 1000) {
            intro.Tick(1.0f / 30.0f);
            ++ticks;
        }
        EXPECT_TRUE(intro.IsDone());
        EXPECT_GE(intro.Video()->CurrentFrame(), intro.Video()->FrameCount());
        EXPECT_EQ(intro.Video()->FrameCount(), 60);
        EXPECT_NEAR(ticks, click ? 60 / 8 : 60, 1) << (click ? "clicked" : "plain");
    }
}

} // namespace
