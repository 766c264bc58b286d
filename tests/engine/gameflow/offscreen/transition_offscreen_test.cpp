// Screen transitions drawn for real on an offscreen device (64 x 64
// pixels) half-way through, their pixels read back: the cross-fade of a
// captured old screen over the new state, the wipes, and the swirl with
// and without the effects' swirl grids.
#include <gtest/gtest.h>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/game_state.h"
#include "engine/gameflow/transitions/transition_manager.h"
#include "engine/vfx/grids/swirl_grid_maker.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"

namespace {

using image_test::kScreen;

using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;
using testkit::kBlack;

// A state whose scene is a top and a bottom half of two colours.
class ColourState : public gameflow::GameState {
public:
    ColourState(uint32_t top, uint32_t bottom) : top_(top), bottom_(bottom) {}
    bool Render() override { return true; }
    void Prepare() override {}
    void RenderScene(bool, bool) override
    {
        Graphics* graphics = Graphics::Get();
        ScreenVertex* v = Graphics::GetQuadVertices();
        graphics->SetTexture(0, nullptr);
        Graphics::BuildQuad({0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, top_, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
        Graphics::BuildQuad({0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, bottom_, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
    }

private:
    uint32_t top_, bottom_;
};

class TransitionOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        flow.AddState("old", new ColourState(kRed, kGreen));
        flow.AddState("new", new ColourState(kBlue, kBlue));
        flow.JumpToState("old");
        // As the application connects it.
        gameflow::GameFlowManager::Connect();
    }
    void TearDown() override
    {
        flow.Shutdown();
        gameflow::GameFlowManager::Disconnect();
        ImageEnv::TearDown();
    }

    // A frame of the current state with the running transition over it.
    testkit::Picture Frame()
    {
        EXPECT_TRUE(g_->BeginScene());
        g_->SetDefaultStates();
        g_->Clear(kBlack, 1.0f, 0, true, false, false);
        flow.GetCurrentState()->RenderScene(true, true);
        transitions().Render();
        g_->EndScene();
        return dev_.Read();
    }

    gameflow::TransitionManager& transitions() { return flow.GetTransitionManager(); }

    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
};

TEST_F(TransitionOffscreenTest, HalfWayThroughTheCrossFadeTheOldScreenIsHalfOverTheNewOne)
{
    flow.ChangeState("xfade", "new", "", {});
    // The outgoing half ends at its first tick; the flow enters the state.
    transitions().Tick(0.01f);
    ASSERT_FALSE(transitions().IsOutgoingRunning());
    EXPECT_TRUE(flow.IsChanging());
    flow.JumpToState("new");
    transitions().Tick(1.0f); // half of 2 s

    const testkit::Picture picture = Frame();
    ASSERT_EQ(picture.width, kScreen);
    // Alpha 127 of the old picture over the new blue.
    const uint32_t top = 0xFF7F0080u;    // red over blue
    const uint32_t bottom = 0xFF007F80u; // green over blue
    for (uint32_t x : {2u, 32u, 61u}) {
        EXPECT_TRUE(testkit::NearColour(picture.At(x, 8) | kBlack, top)) << std::hex << picture.At(x, 8);
        EXPECT_TRUE(testkit::NearColour(picture.At(x, 56) | kBlack, bottom)) << std::hex << picture.At(x, 56);
    }
    // At the end only the new state shows, and the picture went back to the pool.
    transitions().Tick(1.2f);
    EXPECT_FALSE(transitions().IsRunning());
    uint32_t used = 0, free = 0, usedBytes = 0, freeBytes = 0;
    Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
    EXPECT_EQ(used, 0u);
    EXPECT_EQ(Frame().At(32, 8) | kBlack, kBlue);
}

TEST_F(TransitionOffscreenTest, HalfWayThroughAWipeHalfTheScreenIsCovered)
{
    struct Case {
        const char* kind;
        // (x, y, covered)
        struct Probe {
            uint32_t x, y;
            bool covered;
        } probes[4];
    };
    // Roll: a band from the left edge to the middle. Cross-wipe: bands of
    // four rows (1.6 pixels each) covered from the right, then the left.
    const Case cases[] = {
        {"roll", {{8, 8, true}, {28, 60, true}, {36, 8, false}, {60, 60, false}}},
        {"xwipe", {{48, 2, true}, {16, 2, false}, {16, 9, true}, {48, 9, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        flow.JumpToState("new");
        flow.ChangeState(c.kind, "old", "", {});
        transitions().Tick(0.4f); // half of 0.8 s
        const testkit::Picture picture = Frame();
        for (const auto& probe : c.probes)
            EXPECT_EQ(picture.At(probe.x, probe.y) | kBlack, probe.covered ? kBlack : kBlue)
                << probe.x << ", " << probe.y;
    }
}

TEST_F(TransitionOffscreenTest, WithoutSwirlGridsTheSwirlFadesItsCapturedPictureThroughBlack)
{
    flow.ChangeState("swirl", "new", "", {});
    transitions().Tick(0.4f); // captures the old screen, then half of 0.8 s
    const testkit::Picture picture = Frame();
    EXPECT_TRUE(testkit::NearColour(picture.At(32, 8) | kBlack, 0xFF7F0000u)) << std::hex << picture.At(32, 8);
    EXPECT_TRUE(testkit::NearColour(picture.At(32, 56) | kBlack, 0xFF007F00u)) << std::hex << picture.At(32, 56);
}

TEST_F(TransitionOffscreenTest, HalfWayThroughTheSwirlTheOldScreenIsTwistedAndHalfDark)
{
    // As the application installs them.
    vfx::InstallSwirlGrids();
    flow.ChangeState("swirl", "new", "", {});
    transitions().Tick(0.4f); // captures the old screen, then half of 0.8 s
    // The colour follows the progress a tick late.
    transitions().Tick(0.0f);
    const testkit::Picture picture = Frame();
    vfx::UninstallSwirlGrids();
    // Half of 540 degrees times the nearness to the middle: 4 pixels above
    // the middle the picture comes from below it, and the other way round;
    // at the edges it stays. Half as bright throughout.
    const uint32_t darkRed = 0xFF7F0000u;
    const uint32_t darkGreen = 0xFF007F00u;
    EXPECT_TRUE(testkit::NearColour(picture.At(32, 28) | kBlack, darkGreen, 24)) << std::hex << picture.At(32, 28);
    EXPECT_TRUE(testkit::NearColour(picture.At(32, 36) | kBlack, darkRed, 24)) << std::hex << picture.At(32, 36);
    for (uint32_t x : {1u, 32u, 62u}) {
        EXPECT_TRUE(testkit::NearColour(picture.At(x, 1) | kBlack, darkRed)) << std::hex << picture.At(x, 1);
        EXPECT_TRUE(testkit::NearColour(picture.At(x, 62) | kBlack, darkGreen)) << std::hex << picture.At(x, 62);
    }
}

} // namespace
