// A background scene's soft-body element with the soft bodies installed as
// the application installs them: the element takes the body's size, draws
// its mesh at the element's place in the element's alpha, sways in its
// breeze, swings when clicked and is built again by a reset; a file that
// does not load leaves the element empty, its size as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/background/bg_element.h"
#include "engine/background/bg_softbody.h"
#include "engine/math/random.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "engine/vfx/softbody/soft_body_scene.h"
#include "tests/engine/background/background_kit.h"

namespace {

// A flag of 64 x 32 pixels pinned along its left edge, with a breeze to
// the right and a strong gust when clicked.
constexpr const char* kFlag = R"(
Softbody = { Image = "bg/rock.png", Type = "paper", Width = 4, Height = 3, Clamping = "left", Gravity = 0,
             Forces = { { Type = "wind", Duration = { 5, 5 }, Acceleration = { 0.05, 0.05 } } },
             ClickForces = { { Type = "wind", Duration = { 1, 1 }, Acceleration = { 1, 1 } } } }
)";

constexpr const char* kScene = R"(
BGScene = {
  Info = { Width = 1, Height = 1, TileSize = { 1, 1 } },
  BackgroundTiles = { { Img = "bg/sky.png" } },
  Background = {
    { Type = "softbody", Softbody = "bodies/flag.lua", Pos = { 0.2, 0.3 }, Alpha = 0.5, Sort = -1 },
    { Type = "softbody", Softbody = "bodies/none.lua", Pos = { 0.6, 0.3 }, Sort = -1 },
  },
}
)";

class SoftBodySceneTest : public bgkit::BackgroundTest {
protected:
    SoftBodySceneTest()
    {
        math::Random::Instance().Seed(7u);
        vfx::InstallSoftbodyScenes();
        files.Put("bodies/flag.lua", kFlag);
    }
    ~SoftBodySceneTest() override
    {
        vfx::UninstallSoftbodyScenes();
        vfx::SFXSoftbodyCache::Get().Clear();
        math::Random::Instance() = saved_;
    }

    // The draws of the scene's soft bodies: the indexed ones.
    std::vector<testkit::RecordingGraphics::Draw> BodyDraws(background::BGScene& scene)
    {
        graphics.ClearRecords();
        scene.Render(1.0f);
        std::vector<testkit::RecordingGraphics::Draw> draws;
        for (const auto& draw : graphics.draws)
            if (draw.kind == testkit::RecordingGraphics::DrawKind::kIndexed)
                draws.push_back(draw);
        return draws;
    }

private:
    math::Random saved_ = math::Random::Instance();
};

TEST_F(SoftBodySceneTest, TheElementShowsARealSoftBody)
{
    const auto scene = Read(kScene);
    ASSERT_EQ(scene->BackElements().size(), 2u);
    const background::BGElement& flag = *scene->BackElements()[0];
    ASSERT_EQ(flag.kind, background::kSoftbody);
    EXPECT_NEAR(flag.Size.x, 64.0f / 1366.0f, 1e-6f);
    EXPECT_NEAR(flag.Size.y, 32.0f / 768.0f, 1e-6f);
    const background::BGElement& missing = *scene->BackElements()[1];
    EXPECT_NE(static_cast<const background::BGSoftbody&>(missing).body, nullptr) << "stays attached, unloaded";
    EXPECT_FLOAT_EQ(missing.Size.x, 0.1f) << "keeps its size";

    // Only the flag draws: a mesh of 12 points at the element's place.
    auto draws = BodyDraws(*scene);
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].vertices.size(), 12u);
    EXPECT_NEAR(draws[0].vertices[0].x, 0.2f * 1366.0f, 0.01f);
    EXPECT_NEAR(draws[0].vertices[0].y, 0.3f * 768.0f, 0.01f);
    EXPECT_EQ(draws[0].vertices[0].colour >> 24, 0x7Fu) << "in the element's alpha";
    const float still = draws[0].vertices[11].x;

    // The breeze moves its free edge; a click moves it much further.
    for (int i = 0; i < 25; ++i)
        scene->Tick(0.02f);
    draws = BodyDraws(*scene);
    const float breeze = draws[0].vertices[11].x - still;
    EXPECT_GT(breeze, 0.0f);
    EXPECT_FLOAT_EQ(draws[0].vertices[0].x, 0.2f * 1366.0f) << "its pinned edge stays";
    scene->ClickElement(math::Vec2(0.21f, 0.31f));
    for (int i = 0; i < 25; ++i)
        scene->Tick(0.02f);
    draws = BodyDraws(*scene);
    EXPECT_GT(draws[0].vertices[11].x - still, 3.0f * breeze);

    // A reset builds it again, back at rest.
    scene->BackElements()[0]->ResetState();
    draws = BodyDraws(*scene);
    EXPECT_FLOAT_EQ(draws[0].vertices[11].x, still);
}

} // namespace
