// A still screen drawn for real on an offscreen device: once two frames in
// a row drew the same picture, frames that would draw it again are left
// out (nothing drawn, nothing presented), a change is drawn at once, and a
// real frame still comes every thirty frames or so.
#include <gtest/gtest.h>

#include "engine/camera/fb_camera.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/gameflow/ui_state.h"
#include "tests/engine/render/image_env.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

// A state that fills the screen with one colour behind its (empty) panels.
class SolidState : public gameflow::UIState {
public:
    explicit SolidState(camera::FbCamera* stateCamera) : UIState(stateCamera, "", "", "") {}
    bool RenderBehindUI() override
    {
        Graphics* graphics = Graphics::Get();
        ScreenVertex* v = Graphics::GetQuadVertices();
        graphics->SetTexture(0, nullptr);
        Graphics::BuildQuad({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, colour, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
        return true;
    }
    uint32_t colour = kRed;
};

class StillFrameOffscreenTest : public image_test::ImageEnv {
protected:
    // Renders a frame; whether it drew anything.
    bool Drew()
    {
        EXPECT_TRUE(state.Render());
        return g_->Device()->SceneGlDraws() > 0;
    }
    uint32_t Pixel() const { return Screen(32, 32, 1, 1)[0] | 0xFF000000u; }

    camera::FbCamera camera{math::Vector3D(0, 0, 0), math::Vector3D(0, 0, 1), math::Vector3D(0, 1, 0), 60.0f, 1.0f,
                            math::Vec2(1.0f, 5000.0f)};
    SolidState state{&camera};
};

TEST_F(StillFrameOffscreenTest, AStillScreenIsNotDrawnAgainUntilItChanges)
{
    EXPECT_TRUE(Drew());
    EXPECT_TRUE(Drew()) << "the second frame shows the screen still";
    EXPECT_FALSE(Drew()) << "the third draws what is shown";
    EXPECT_FALSE(Drew());
    EXPECT_EQ(Pixel(), kRed);

    state.colour = kGreen;
    EXPECT_TRUE(Drew()) << "a change is drawn at once";
    EXPECT_EQ(Pixel(), kGreen);
    EXPECT_TRUE(Drew());

    // Left out many frames in a row, a still screen is drawn again now and
    // then.
    int drawn = 0;
    for (int frame = 0; frame < 62; ++frame)
        drawn += Drew() ? 1 : 0;
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, 4);
    EXPECT_EQ(Pixel(), kGreen);

    // A screenshot asked for gets a real frame.
    ASSERT_FALSE(Drew());
    g_->RequestScreenshot("still", ScreenshotRequest::kInMemory, [](ScreenshotRequest*) {}, nullptr);
    EXPECT_TRUE(Drew());
}

} // namespace
